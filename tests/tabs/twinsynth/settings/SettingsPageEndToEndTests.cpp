// The settings page in the real Zarnel8, Ostral8 and Ostral5 tabs, through the real window,
// processor and device manager, against the simulated instruments: every setting a user changes
// reaches the instrument as its own message, on the instrument's channel; the instrument's
// replies and its settings dump set the controls and nothing goes back.

#include "tabs/twinsynth/NamedControls.h"
#include "tabs/twinsynth/TwinSynthTabTestSupport.h"
#include "tabs/twinsynth/settings/TwinSynthSettingsPage.h"
#include "ui/widgets/WidgetTestSupport.h"
#include "support/PanelFeed.h"

namespace korvane::test
{
namespace
{
using S = TwinSynth::PanelSlot;

// Counted from 1, as juce::MidiMessage counts channels. The instrument's settings bytes count from
// 0, so the dump carries this channel as 2.
constexpr int instrumentChannel = 3; // the instrument's channel: its channel messages start B2

/** Which models a case holds for: "Z" Zarnel8, "O" Ostral8, "5" Ostral5. */
bool holdsFor (const char* models, int model)
{
    // Any code other than 24 and 25 is taken for the Ostral5.
    const char letter = model == 24 ? 'Z' : (model == 25 ? 'O' : '5');
    return juce::String (models).containsChar (letter);
}

/** One setting: what the user sets, what the instrument then hears (the bytes after the model
    byte of each SysEx, or a whole channel message), the instrument's reply and the value it
    shows, and the dump byte with the value it shows. A toggle's user value 1 is one click from
    off; its shown values are 0 and 1. */
struct SettingCase
{
    // The control is looked up by this text, so it must match the page's caption exactly. It also
    // picks out "MPE Channels", whose dump value is converted differently.
    const char* caption;
    const char* models;
    int userValue;
    // In the order they must arrive. An empty list means that the change must send nothing at all.
    std::vector<const char*> sent;
    // Null skips the reply step.
    const char* reply; // "1A 02": a settings reply; "B2 7D 00": omni off; "NRPN v": NRPN 34/0, LSB v
    int shownAfterReply;
    // Counted over the raw message with F0 as byte 0, so the command is byte 5 and the first value
    // byte 6.
    int dumpByte; // -1: not in the dump
    int dumpValue; // a toggle shows on for any value but 0
};

// Each reply shows a value other than the user's, and each dump a value other than the one before
// it, so a step that did nothing cannot pass. Global Tuning goes from 127 to 63 (3F) to 10. "MPE
// Channels" travels one higher than its slider: 0 is sent as 01 and 46 05 shows 4. "Audio In > Fx"
// is inverted: on is sent as value 0, and a reply of 127 turns it off. Reply 0E 06 must leave DIN
// Thru off and 0E 01 must leave USB Thru off, so each reads its own bits.
const SettingCase settingCases[] = {
    { "Channel", "ZO5", 15, { "0A 0F" }, "0A 05", 5, 6, 2 },
    { "MPE Master Channel", "ZO5", 1, { "38 01" }, "38 00", 0, 26, 1 },
    { "MPE Channels", "ZO5", 0, { "46 01" }, "46 05", 4, 48, 3 },
    { "MPE PitchB", "ZO5", 48, { "37 30" }, "37 02", 2, 25, 24 },
    { "Clock Source", "ZO5", 3, { "23 03" }, "23 01", 1, 22, 2 },
    { "Pre Roll", "ZO5", 2, { "3A 02" }, "3A 01", 1, 28, 2 },
    { "Global Tuning", "ZO5", 127, { "3C 7F" }, "3C 3F", 63, 41, 10 },
    { "Velo Curve", "ZO5", 5, { "2A 05" }, "2A 00", 0, 33, 4 },
    { "AftT Curve", "ZO5", 1, { "2B 01" }, "2B 00", 0, 34, 2 },
    { "Expr Type", "ZO", 5, { "34 05" }, "34 02", 2, 39, 4 },
    { "LED Brightness", "ZO5", 127, { "27 7F" }, "27 40", 64, 32, 100 },
    { "LCD Brightness", "ZO5", 9, { "26 09" }, "26 05", 5, 29, 7 },
    { "Page Switch", "ZO5", 6, { "28 06" }, "28 03", 3, 30, 1 },
    { "Screensaver Time", "ZO5", 6, { "29 06" }, "29 00", 0, 31, 3 },
    { "Arp/Seq Out", "ZO5", 3, { "3B 03" }, "3B 01", 1, 40, 2 },
    { "Headphone Level", "ZO5", 2, { "48 02" }, "48 01", 1, 50, 0 },
    { "Gain Boost", "ZO5", 1, { "47 01" }, "47 00", 0, 49, 1 },
    { "X+ Cal", "ZO", 100, { "41 64" }, "41 10", 16, 43, 7 },
    { "X- Cal", "ZO", 100, { "42 64" }, "42 10", 16, 44, 7 },
    { "Y+ Cal", "ZO", 100, { "43 64" }, "43 10", 16, 45, 7 },
    { "Y- Cal", "ZO", 100, { "44 64" }, "44 10", 16, 46, 7 },
    { "Centre Calibration", "ZO", 100, { "45 64" }, "45 10", 16, 47, 7 },
    { "Z Curve", "5", 5, { "51 05" }, "51 00", 0, -1, 0 },
    { "Touch Mode", "5", 4, { "4E 04" }, "4E 01", 1, 39, 3 },
    // Toggles: "on when 1" settings read a 2 as off, the others read any value but 0 as on.
    { "Metro", "ZO5", 1, { "1A 01" }, "1A 02", 0, 20, 1 },
    { "Transport", "ZO5", 1, { "21 01" }, "21 02", 0, 21, 1 },
    { "Pbend Out", "ZO5", 1, { "2D 01" }, "2D 02", 0, 37, 1 },
    { "ModW Out", "ZO5", 1, { "36 01" }, "36 02", 0, 36, 1 },
    { "MIDI Local", "ZO5", 1, { "2F 01" }, "2F 02", 0, 38, 1 },
    { "Z (Expr) Out", "5", 1, { "50 01" }, "50 02", 0, 52, 1 },
    { "In Oct Offset", "ZO5", 1, { "3F 01" }, "3F 00", 0, 42, 2 },
    { "Auto Load", "ZO5", 1, { "49 01" }, "49 00", 0, 51, 1 },
    { "Z Locking", "5", 1, { "4D 01" }, "4D 00", 0, 56, 1 },
    { "MPE", "ZO5", 1, { "25 01" }, "25 00", 0, 24, 1 },
    { "Polychain Master", "ZO5", 1, { "19 01" }, "19 00", 0, -1, 0 },
    // The thru flags are set by one sub-command each and reported together in one byte.
    { "DIN Thru", "ZO5", 1, { "0F 00 01" }, "0E 06", 0, -1, 0 },
    { "USB Thru", "ZO5", 1, { "0F 01 01", "0F 02 01" }, "0E 01", 0, 12, 1 },
    // Omni travels as a channel-mode controller, on 124 (not 125).
    { "Omni", "ZO5", 1, { "B2 7C 00" }, "B2 7D 00", 0, 7, 1 },
    { "Audio In > Fx", "ZO", 1, { "B2 63 22", "B2 62 00", "B2 26 00", "B2 06 00" }, "NRPN 127", 0, -1, 0 },
    // Set by the dump only: the instrument takes no message for it.
    { "Sync Config", "5", 1, {}, nullptr, 0, 35, 0 },
};

/** A setting's control by its caption; null where the model has no such setting. */
juce::Component* settingControl (juce::Component& page, const juce::String& caption)
{
    return findOptionalControl<juce::Component> (page, caption);
}
ZarnelTextSlider* settingSlider (juce::Component& page, const juce::String& caption)
{
    // Null both for a missing control and for one that is a toggle; the tests use this to tell the
    // two kinds apart.
    return dynamic_cast<ZarnelTextSlider*> (settingControl (page, caption));
}
ZarnelToggleButton* settingToggle (juce::Component& page, const juce::String& caption)
{
    return dynamic_cast<ZarnelToggleButton*> (settingControl (page, caption));
}

/** The eight filter buttons of the DIN input's row or the output's. */
ControlRow<ZarnelButton, 8> filterRow (juce::Component& page, const juce::String& row)
{
    ControlRow<ZarnelButton, 8> buttons;
    // The row holds pointers to the page's own buttons, so it must not be used after the page is
    // gone. Index 0 is "Notes", the button that stands for bit 0 of the filter masks.
    for (size_t i = 0; i < 8; ++i)
        buttons.entries[i] = &control<ZarnelButton> (page, row + " " + TwinSynthSettings::filterTexts[i]);
    return buttons;
}

// Runs the page inside the whole editor, once per model. A test calls connect() first, then acts
// as the user through the controls or as the instrument through reply() and dump(), and reads what
// was sent with heard().
class SettingsPageEndToEnd : public EditorFixture, public ::testing::WithParamInterface<TwinModel>
{
protected:
    // The layout helper is one shared instance that outlives the test. Resetting it here keeps
    // compact mode from reaching the next test even when an assertion ends this one early.
    ~SettingsPageEndToEnd() override { WexenAppLayoutHelper::getInstance()->compactLayout = false; }

    int model() const { return GetParam().code; }

    // The instrument is fully set up before the editor opens and its port is chosen, because the
    // handshake already reads its channel and variant. The tests treat variant 1 as having a
    // keyboard and variant 2 as having none.
    void connect (int variant = 1)
    {
        synth = &addInstrument ("Synth", model());
        synth->setChannel (instrumentChannel);
        synth->setVariant (variant);
        // The instrument takes every settings command the page may send.
        for (int command = 0x0a; command <= 0x51; ++command)
            synth->onCommand (command, -1, [] (const juce::MidiMessage&) {});
        openEditor();
        editor->setSize (1200, 800);
        ASSERT_TRUE (choosePort ("Synth"));
        // A device alone is not enough: until the handshake has created the twin synth object and
        // handed over the channel, the page would send on another channel than the expected bytes
        // name.
        ASSERT_TRUE (waitFor ([&] {
            return device() != nullptr && device()->getTwinSynthDevice() != nullptr && device()->midiChannel == instrumentChannel;
        }));
        settle (100);

        tab = tabAs<TwinSynthTab>();
        ASSERT_NE (tab, nullptr);
        page = dynamic_cast<TwinSynthSettingsPage*> (tab->getPanel (S::settings));
        ASSERT_NE (page, nullptr);
        tab->showWidePage (5);
        editor->resized();
        settle (50);
        // Drops the handshake's traffic, so that each test counts messages from an empty list.
        synth->clearReceived();
    }

    bool waitFor (const std::function<bool()>& condition, int timeoutMs = 3000)
    {
        // The ports are flushed at every poll, so what the simulated instrument sent is delivered
        // while the condition is being waited for.
        return pumpUntil ([&] { ports.flushInput(); return condition(); }, timeoutMs);
    }

    /** What the instrument heard: SysEx as the bytes after the model byte, the rest whole. */
    juce::StringArray heard()
    {
        // The five header bytes take three characters each, 15 in all, and the closing " F7"
        // another three: "F0 00 21 07 18 0A 0F F7" becomes "0A 0F".
        juce::StringArray hex;
        for (const auto& m : synth->received())
            hex.add (m.isSysEx() ? toHex (m).substring (15).dropLastCharacters (3) : toHex (m));
        return hex;
    }

    // Returns everything heard, not just the first count messages, so a surplus one makes the
    // comparison fail. With a count of 0 the wait ends at once and the settling time alone gives
    // an unwanted message the chance to show up.
    juce::StringArray heardAfter (int count)
    {
        waitFor ([&] { return heard().size() >= count; }, 1000);
        settle (40); // nothing more follows
        return heard();
    }

    // Takes the body as hex text, command first, and leaves the header and the end byte to
    // makerSysEx: "0A 05" reports channel 6.
    void reply (const juce::String& body)
    {
        juce::Array<juce::uint8> bytes;
        for (const auto& token : juce::StringArray::fromTokens (body, " ", {}))
            bytes.add ((juce::uint8) token.getHexValue32());
        synth->send (SimulatedInstrument::makerSysEx (model(), bytes));
    }

    /** A settings dump as long as the longest the instruments send, byte 6 the channel, byte 48
        two MPE channels, every other byte 0 unless given. */
    juce::MidiMessage dump (int byte = -1, int value = 0)
    {
        // The body starts at byte 5 of the raw message, after F0, the three maker bytes and the
        // model, so byte n of the message is entry n - 5 here.
        juce::Array<juce::uint8> body{ 0x2e };
        body.insertMultiple (1, 0, 52); // bytes 6 to 57
        body.set (6 - 5, instrumentChannel - 1);
        body.set (48 - 5, 2);
        // Written last, so a given byte replaces the default channel or MPE count. With -1 the
        // dump stays neutral.
        if (byte >= 0)
            body.set (byte - 5, (juce::uint8) value);
        return SimulatedInstrument::makerSysEx (model(), body);
    }

    // Brings sliders and toggles to one number, so the case table can hold either. The caption
    // must belong to the model, since the toggle is used without a null check.
    int shown (const juce::String& caption)
    {
        if (auto* slider = settingSlider (*page, caption))
            return (int) slider->getValue();
        return settingToggle (*page, caption)->getToggleState() ? 1 : 0;
    }

    void click (juce::Button& button)
    {
        // triggerClick only posts a message; the button changes and sends once the message loop
        // has run.
        button.triggerClick();
        pumpFor (5);
    }

    /** Sends the neutral dump and waits until it has set the page. */
    void neutralise()
    {
        // Omni is first switched on by one dump and then off by the next, because most cases find
        // it off already: waiting for "off" alone would succeed before the dump had arrived, and
        // the late dump could then overwrite the value under test.
        synth->send (dump (7, 1));
        ASSERT_TRUE (waitFor ([&] { return settingToggle (*page, "Omni")->getToggleState(); }));
        synth->send (dump());
        ASSERT_TRUE (waitFor ([&] { return ! settingToggle (*page, "Omni")->getToggleState(); }));
        settle (20);
        // Anything the previous case sent must not count for the next one.
        synth->clearReceived();
    }

    SimulatedInstrument* synth = nullptr;
    // The tab and its page go when the editor is closed, so a test that reopens the window has to
    // fetch both again. The instrument stays.
    TwinSynthTab* tab = nullptr;
    TwinSynthSettingsPage* page = nullptr;
};
} // namespace

// Each row goes through the same three steps on a neutral page: the user's change is sent, the
// instrument's reply moves the control, then a dump moves it again. The received list is cleared
// after the first step, so the last check covers only the reply and the dump.
TEST_P (SettingsPageEndToEnd, everySettingSendsItsMessageAndTheReplyAndTheDumpSetItWithoutSendingBack)
{
    connect();
    EXPECT_TRUE (heard().isEmpty()) << "building and showing the page asks nothing";

    for (const auto& c : settingCases)
    {
        const bool here = holdsFor (c.models, model());
        // Checked in both directions: a setting the model lacks must have no control at all.
        EXPECT_EQ (settingControl (*page, c.caption) != nullptr, here) << c.caption;
        if (! here)
            continue;

        SCOPED_TRACE (c.caption);
        neutralise();

        // The slider notifies synchronously and sends before setValue returns, while the toggle
        // needs the message loop.
        if (auto* slider = settingSlider (*page, c.caption))
            slider->setValue (c.userValue, juce::sendNotificationSync);
        else
            click (*settingToggle (*page, c.caption));
        EXPECT_EQ (shown (c.caption), c.userValue);

        juce::StringArray expected;
        for (auto* bytes : c.sent)
            expected.add (bytes);
        EXPECT_EQ (heardAfter (expected.size()), expected);

        synth->clearReceived();
        if (c.reply != nullptr)
        {
            const juce::String r (c.reply);
            // The form of the text selects the transport: "NRPN 127" becomes a controller series
            // with value LSB 127, a leading B the omni-off controller, and the rest a SysEx body.
            // This works because no settings reply in the table begins with B.
            if (r.startsWith ("NRPN"))
                for (const auto& m : nrpnSeries (34, 0, 0, r.getTrailingIntValue(), true, instrumentChannel))
                    synth->send (m);
            else if (r.startsWith ("B"))
                synth->send (juce::MidiMessage::controllerEvent (instrumentChannel, 125, 0));
            else
                reply (r);
            EXPECT_TRUE (waitFor ([&] { return shown (c.caption) == c.shownAfterReply; }, 1000)) << "reply " << c.reply;
        }

        if (c.dumpByte >= 0)
        {
            synth->send (dump (c.dumpByte, c.dumpValue));
            // The dump holds the number of MPE channels while the slider starts at 0, so a 3 shows
            // as 2. A toggle shows every value but 0 as on, so the 2 for "In Oct Offset" becomes
            // 1.
            const int expectedValue = juce::String (c.caption) == "MPE Channels" ? c.dumpValue - 1
                : settingToggle (*page, c.caption) != nullptr                    ? (c.dumpValue != 0 ? 1 : 0)
                                                                                 : c.dumpValue;
            EXPECT_TRUE (waitFor ([&] { return shown (c.caption) == expectedValue; }, 1000)) << "dump byte " << c.dumpByte;
        }

        // Gives an echo time to arrive before the check that there is none.
        settle (30);
        EXPECT_TRUE (heard().isEmpty()) << "replies are never sent back: " << heard().joinIntoString (", ");
    }
}

TEST_P (SettingsPageEndToEnd, theFilterButtonsSendTheirRowAndKindAndFollowTheMasks)
{
    connect();
    const auto inRow = filterRow (*page, "DIN In");
    const auto outRow = filterRow (*page, "DIN Out");

    // The message is 0D, the row (0 in, 1 out), the kind and a flag that is 1 for blocked. A lit
    // button lets its kind pass, so the flag is the button's state inverted: the first click sends
    // 00, the second 01.
    click (outRow[6]); // "Clock" passes
    click (outRow[6]); // and is blocked again
    click (inRow[0]);
    click (*settingToggle (*page, "Metro"));
    EXPECT_EQ (heardAfter (4), juce::StringArray ({ "0D 01 06 00", "0D 01 06 01", "0D 00 00 00", "1A 01" }))
        << "a message after a filter message is as short as its own";

    // One character per button, lowest mask bit first, so the text runs in the opposite direction
    // to a mask written in binary.
    auto states = [] (const ControlRow<ZarnelButton, 8>& row) {
        juce::String s;
        for (auto& b : row)
            s << (b.getToggleState() ? "1" : "0");
        return s;
    };

    synth->clearReceived();
    // After the row come the high and the low nibble of the mask, and a set bit blocks its kind.
    // 0F 0E gives FE, where only bit 0 is clear, so only the first button lights; 01 00 gives 10,
    // where only bit 4 is set, so only the fifth goes dark.
    reply ("0C 00 0F 0E"); // mask FE: only "Notes" passes
    ASSERT_TRUE (waitFor ([&] { return states (inRow) == "10000000"; }));
    reply ("0C 01 01 00"); // mask 10: all but "PitchB" pass
    ASSERT_TRUE (waitFor ([&] { return states (outRow) == "11110111"; }));
    reply ("0C 02 00 00"); // no such row
    // Nothing is expected to change, so there is no condition to wait for; both rows are compared
    // with their earlier state.
    settle (40);
    EXPECT_EQ (states (inRow), "10000000");
    EXPECT_EQ (states (outRow), "11110111");

    // Bytes 12 and 13 hold the DIN In mask (0F: the first four kinds blocked), 14 and 15 the
    // DIN Out mask (FC: only "Notes" and "CC" pass).
    const auto m = dump (13, 0x0f);
    // dump() sets one byte of choice, so the others are changed in a copy of its raw bytes. The
    // indices are raw positions, and nibbles are stored high first: 0F 0C is FC, shown as
    // 11000000.
    juce::Array<juce::uint8> bytes (m.getRawData(), m.getRawDataSize());
    bytes.set (14, 0x0f);
    bytes.set (15, 0x0c);
    synth->send (juce::MidiMessage (bytes.getRawDataPointer(), bytes.size()));
    ASSERT_TRUE (waitFor ([&] { return states (inRow) == "00001111" && states (outRow) == "11000000"; }))
        << states (inRow) << " " << states (outRow);
    settle (20);
    EXPECT_TRUE (heard().isEmpty());
}

// Follows one channel through the port, the twin synth object and the bytes sent. The steps build
// on each other: omni is switched on and off in turn, and the channel and MPE state left by one
// step decide the status byte expected in the next.
TEST_P (SettingsPageEndToEnd, channelAndMpeSettingsMoveTheChannelOfEveryLaterMessage)
{
    connect();
    auto* port = device();
    auto* object = port->getTwinSynthDevice();
    auto& omni = *settingToggle (*page, "Omni");

    // The user's channel: the port and the object take it before the message leaves.
    settingSlider (*page, "Channel")->setValue (9, juce::sendNotificationSync);
    // The slider starts at 0 and the stored channel at 1, so 9 becomes channel 10 and the omni
    // message starts with B9.
    EXPECT_EQ (port->midiChannel, 10);
    EXPECT_EQ (object->midiChannel, 10);
    click (omni);
    EXPECT_EQ (heardAfter (2), juce::StringArray ({ "0A 09", "B9 7C 00" }));
    EXPECT_TRUE (object->omniOff) << "the object's omni flag is set while omni is on";

    // The instrument's own channel report.
    synth->clearReceived();
    // Sent by the instrument instead of the user, the same command must move port and object too,
    // or the next click would still go out on channel 10.
    reply ("0A 0F");
    ASSERT_TRUE (waitFor ([&] { return settingSlider (*page, "Channel")->getValue() == 15; }));
    EXPECT_EQ (port->midiChannel, 16);
    EXPECT_EQ (object->midiChannel, 16);
    click (omni);
    EXPECT_EQ (heardAfter (1), juce::StringArray ({ "BF 7D 00" }));
    EXPECT_FALSE (object->omniOff);

    // MPE on channel 16 as master: the port sends controllers on the master channel.
    synth->clearReceived();
    settingSlider (*page, "MPE Channels")->setValue (14, juce::sendNotificationSync);
    // The object keeps the number as it is sent, one above the slider: 14 is stored as 15 and
    // leaves as 46 0F.
    EXPECT_EQ (object->setting70Value, 15);
    // Master value 0 stands for channel 1 and value 1 for channel 16. The master is set before MPE
    // is switched on.
    reply ("38 00");
    reply ("25 01");
    ASSERT_TRUE (waitFor ([&] { return settingToggle (*page, "MPE")->getToggleState(); }));
    EXPECT_TRUE (port->useAlternateChannel);
    EXPECT_TRUE (object->useAlternateChannel);
    EXPECT_EQ (port->alternateChannel, 1);
    EXPECT_EQ (object->alternateChannel, 1);
    EXPECT_FALSE (settingToggle (*page, "Polychain Master")->isEnabled());
    click (omni);
    // The synth's own channel is still 16, yet omni leaves as B0, because with MPE on the
    // alternate channel 1 is used.
    EXPECT_EQ (heardAfter (2), juce::StringArray ({ "46 0F", "B0 7C 00" }));

    synth->clearReceived();
    settingSlider (*page, "MPE Master Channel")->setValue (1, juce::sendNotificationSync);
    EXPECT_EQ (port->alternateChannel, 16);
    EXPECT_EQ (object->alternateChannel, 16);
    click (*settingToggle (*page, "MPE"));
    // Own channel and master channel are both 16 at this point, so BF below would look the same
    // either way; these two flags show that the port and the object have really left MPE.
    EXPECT_FALSE (port->useAlternateChannel);
    EXPECT_FALSE (object->useAlternateChannel);
    EXPECT_TRUE (settingToggle (*page, "Polychain Master")->isEnabled());
    click (omni);
    EXPECT_EQ (heardAfter (3), juce::StringArray ({ "38 01", "25 00", "BF 7D 00" }));

    // The dump names the channel and the MPE state for port and object alike.
    synth->clearReceived();
    // One dump carries the whole state: channel 4 becomes 5, master 0 becomes channel 1, and an
    // MPE count of 6 is kept as 6 but shown as 5.
    auto m = dump (24, 1);
    juce::Array<juce::uint8> bytes (m.getRawData(), m.getRawDataSize());
    bytes.set (6, 4);
    bytes.set (26, 0);
    bytes.set (48, 6);
    synth->send (juce::MidiMessage (bytes.getRawDataPointer(), bytes.size()));
    ASSERT_TRUE (waitFor ([&] { return settingSlider (*page, "Channel")->getValue() == 4; }));
    EXPECT_EQ (port->midiChannel, 5);
    EXPECT_EQ (object->midiChannel, 5);
    EXPECT_TRUE (port->useAlternateChannel);
    EXPECT_TRUE (object->useAlternateChannel);
    EXPECT_EQ (port->alternateChannel, 1);
    EXPECT_EQ (object->setting70Value, 6);
    EXPECT_EQ (settingSlider (*page, "MPE Channels")->getValue(), 5);
    settle (20);
    EXPECT_TRUE (heard().isEmpty());
}

// The exclusion works by disabling the other toggle. It is checked for both ways a toggle can
// change, a click and a reply from the instrument.
TEST_P (SettingsPageEndToEnd, polychainMasterAndMpeExcludeEachOther)
{
    connect();
    auto& mpe = *settingToggle (*page, "MPE");
    auto& polychain = *settingToggle (*page, "Polychain Master");

    click (polychain);
    EXPECT_FALSE (mpe.isEnabled());
    click (polychain);
    EXPECT_TRUE (mpe.isEnabled());

    reply ("19 01");
    ASSERT_TRUE (waitFor ([&] { return polychain.getToggleState(); }));
    EXPECT_FALSE (mpe.isEnabled());
    // The order matters: polychain is released before MPE is reported, so once MPE shows as on,
    // the first reply has been handled as well.
    reply ("19 00");
    reply ("25 01");
    ASSERT_TRUE (waitFor ([&] { return mpe.getToggleState(); }));
    EXPECT_TRUE (mpe.isEnabled());
    EXPECT_FALSE (polychain.isEnabled());
    EXPECT_FALSE (polychain.getToggleState());

    // Only the two clicks were sent; the three replies caused no message, although they changed
    // both toggles.
    EXPECT_EQ (heardAfter (2), juce::StringArray ({ "19 01", "19 00" }));
}

TEST_P (SettingsPageEndToEnd, theFirmwareReportShowsTheVersionAndTheZarnelGatesItsClockAndAutoLoad)
{
    connect();
    auto& clock = *settingSlider (*page, "Clock Source");
    auto& autoLoad = *settingToggle (*page, "Auto Load");
    const bool zarnel = model() == 24;

    // On the Zarnel8 either number may be the one above 2 for "Auto Load": 1.3 has it in its minor
    // part and 3.0 in its major part, while 2.2 has it in neither. The clock goes by the version
    // as a whole, so 1.3 and 2.2 stop at 3. The other two models ignore both limits.
    struct Report
    {
        int major, minor;
        double clockTop;
        bool autoLoadEnabled;
    };
    // From 2.4 on "Master" is a clock source; "Auto Load" needs a field above 2.
    const Report reports[] = { { 2, 4, 4, true }, { 2, 2, 3, false }, { 1, 3, 3, true }, { 3, 0, 4, true } };
    for (const auto& r : reports)
    {
        // Each number is written as one hex digit after a 0, so 2.4 is sent as "09 02 04"; the
        // values must stay below 10.
        reply ("09 0" + juce::String (r.major) + " 0" + juce::String (r.minor));
        const auto text = "v" + juce::String (r.major) + "." + juce::String (r.minor);
        // Every report has a version of its own, so this wait cannot succeed on the text of the
        // one before.
        ASSERT_TRUE (waitFor ([&] { return control<juce::Label> (*page, "Version").getText() == text; })) << text;
        EXPECT_EQ (clock.getMaximum(), zarnel ? r.clockTop : 4.0) << text;
        EXPECT_EQ (autoLoad.isEnabled(), zarnel ? r.autoLoadEnabled : true) << text;
        // The clock stood at 4 after the 2.4 report, so the 2.2 report has to pull it down to 3.
        if (zarnel && r.clockTop == 3)
        {
            EXPECT_EQ (clock.getValue(), 3.0) << "a narrowed range moves the value, without sending it";
        }
        // Puts the value at the top again for the next report to act on; without a notification,
        // so nothing is sent and the check at the end still holds.
        clock.setValue (4, juce::dontSendNotification); // "Master" where it is offered
    }
    settle (20);
    EXPECT_TRUE (heard().isEmpty());
}

TEST_P (SettingsPageEndToEnd, aFirmwareReportMadeWhileTheWindowWasClosedIsShownAndGatesTheNewTab)
{
    connect();

    // The instrument reports its firmware once, while no tab exists; the dump the new tab asks
    // for carries no report of its own.
    editor = nullptr;
    // The firmware report is left out of the data the instrument will give the new tab.
    // getSysExData starts after F0, so the command that is byte 5 of the raw message has index 4
    // here.
    juce::Array<juce::MidiMessage> data;
    for (const auto& m : SimulatedInstrument::defaultDeviceData (model(), instrumentChannel))
        if (! (m.isSysEx() && m.getSysExDataSize() > 4 && m.getSysExData()[4] == 0x09))
            data.add (m);
    synth->setDeviceData (data);
    reply ("09 02 02");
    // With no tab open the device object is the only place where the version can be seen, and it
    // is from there that the new page has to take it.
    ASSERT_TRUE (waitFor ([&] { return device()->getTwinSynthDevice()->firmwareVersion == "2.2"; }));

    openEditor();
    ASSERT_TRUE (waitForSettledTab (2000));
    // The old pointers went with the closed window, so the tab and page are looked up again.
    tab = tabAs<TwinSynthTab>();
    ASSERT_NE (tab, nullptr);
    page = dynamic_cast<TwinSynthSettingsPage*> (tab->getPanel (S::settings));
    ASSERT_NE (page, nullptr);
    // Lets the data the new tab asked for come in first, since it must not undo what the stored
    // version has set.
    settle (200);

    EXPECT_EQ (control<juce::Label> (*page, "Version").getText(), "v2.2");
    // Below 2.4 the Zarnel8 offers no "Master" clock; "Auto Load" needs a field above 2.
    const bool zarnel = model() == 24;
    // Version 2.2 lies below 2.4 and has no part above 2, so on the Zarnel8 both limits apply.
    EXPECT_EQ (settingSlider (*page, "Clock Source")->getMaximum(), zarnel ? 3.0 : 4.0);
    EXPECT_EQ (settingToggle (*page, "Auto Load")->isEnabled(), ! zarnel);
}

TEST_P (SettingsPageEndToEnd, theKeyboardlessVariantDisablesTheKeyboardSettingsOnEveryPage)
{
    connect (2);
    // Page 0 is visited twice to show that leaving and returning does not enable the controls
    // again. They stay disabled on page 1 too, where they are hidden.
    for (int p : { 0, 1, 0 })
    {
        page->setPage (p);
        for (auto* caption : { "Velo Curve", "AftT Curve", "MIDI Local" })
        {
            EXPECT_FALSE (settingControl (*page, caption)->isEnabled()) << caption;
            EXPECT_EQ (settingControl (*page, caption)->isVisible(), p == 0) << caption;
        }
        // A setting that has nothing to do with the keyboard must stay usable, so disabling the
        // whole page would fail here.
        EXPECT_TRUE (settingControl (*page, "Global Tuning")->isEnabled());
    }
}

// Walks through the wide pages, the compact views and back, saving a picture of each. The parts
// depend on their order: page 2 is left open before the compact views so that the return to the
// wide layout can be checked.
TEST_P (SettingsPageEndToEnd, thePagesAndTheCompactViewsShowTheirOwnControlsAndArePictured)
{
    connect();
    // Goes through the model's own rows, so settings it lacks are never looked up; the captions
    // come in the order of that table.
    auto visible = [&] {
        juce::StringArray shown;
        for (int i = 0; i < page->getModel().numRows; ++i)
            if (settingControl (*page, page->getModel().rows[i].caption)->isVisible())
                shown.add (page->getModel().rows[i].caption);
        return shown;
    };
    auto save = [&] (const juce::String& name) {
        // Lays out the editor and the page before the picture is taken, so it shows the view just
        // chosen.
        editor->resized();
        page->resized();
        const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
        const auto file = snapshotFolder ("tabs").getChildFile (juce::String (GetParam().name) + "-settings-" + name + ".png");
        EXPECT_TRUE (savePng (image, file)) << file.getFullPathName();
    };

    // The wide pages.
    EXPECT_TRUE (control<ZarnelButton> (*page, "Page 1").getToggleState());
    EXPECT_TRUE (settingControl (*page, "Channel")->isVisible());
    EXPECT_FALSE (settingControl (*page, "MPE")->isVisible());
    EXPECT_TRUE (control<juce::Label> (*page, "Firmware Version").isVisible());
    EXPECT_FALSE (control<juce::Label> (*page, "Title").isVisible());
    EXPECT_FALSE (control<juce::ComboBox> (*page, "Category").isVisible());
    // "MPE" belongs to the second page and is hidden here, yet it must already have been given its
    // place.
    for (auto* control : { settingControl (*page, "Channel"), settingControl (*page, "LED Brightness"), settingControl (*page, "MPE") })
        EXPECT_FALSE (control->getBounds().isEmpty());
    save ("wide-page1");

    click (control<ZarnelButton> (*page, "Page 2"));
    EXPECT_FALSE (control<ZarnelButton> (*page, "Page 1").getToggleState());
    EXPECT_FALSE (settingControl (*page, "Channel")->isVisible());
    EXPECT_FALSE (filterRow (*page, "DIN In")[0].isVisible());
    EXPECT_FALSE (control<juce::Label> (*page, "Firmware Version").isVisible());
    EXPECT_TRUE (settingControl (*page, "MPE")->isVisible());
    EXPECT_TRUE (settingControl (*page, "Auto Load")->isVisible());
    save ("wide-page2");
    // The page buttons act as a choice of one, so pressing the lit one must not turn it off.
    click (control<ZarnelButton> (*page, "Page 2"));
    EXPECT_TRUE (control<ZarnelButton> (*page, "Page 2").getToggleState()) << "a second press keeps the page";

    // The compact views.
    auto& service = *WexenAppLayoutHelper::getInstance();
    editor->setSize (540, 960);
    service.compactLayout = true;
    // The size and the compact flag are set before the view is chosen, and resized() then applies
    // them to the tab.
    tab->showCompactPage (16); // "MIDI"
    editor->resized();
    EXPECT_EQ (control<juce::Label> (*page, "Title").getText(), "MIDI");
    EXPECT_FALSE (control<juce::ComboBox> (*page, "Category").isVisible());
    EXPECT_TRUE (filterRow (*page, "DIN Out")[7].isVisible());
    const juce::StringArray midiView = model() == 26
        ? juce::StringArray ({ "Channel", "Omni", "DIN Thru", "USB Thru", "In Oct Offset" })
        : juce::StringArray ({ "Channel", "DIN Thru", "USB Thru", "Omni", "Audio In > Fx", "In Oct Offset" });
    // The expected lists are not in the order of the model's rows, so both sides are sorted and
    // only their contents count. The list is taken by value because sort() works in place.
    auto sorted = [] (juce::StringArray a) {
        a.sort (false);
        return a;
    };
    EXPECT_EQ (sorted (visible()), sorted (midiView));
    save ("compact-MIDI");

    tab->showCompactPage (17); // "Settings"
    editor->resized();
    EXPECT_EQ (control<juce::Label> (*page, "Title").getText(), "Settings");
    EXPECT_TRUE (control<juce::ComboBox> (*page, "Category").isVisible());
    EXPECT_TRUE (control<juce::Label> (*page, "Version").isVisible());
    // The first category holds only the firmware version, so none of the model's settings may be
    // visible.
    EXPECT_TRUE (visible().isEmpty()) << visible().joinIntoString (", ");
    save ("compact-Version");

    // Combo box ids start at 1, and 1 is the version view, so the settings' categories 1 to 8 have
    // the ids 2 to 9.
    for (int id = 2; id <= 9; ++id)
    {
        control<juce::ComboBox> (*page, "Category").setSelectedId (id, juce::sendNotificationSync);
        const auto shown = visible();
        EXPECT_FALSE (shown.isEmpty()) << id;
        EXPECT_FALSE (control<juce::Label> (*page, "Version").isVisible());
        for (const auto& caption : shown)
        {
            EXPECT_EQ (page->getRow (caption)->category, id - 1) << caption;
            // Each control needs a real area, inside the page and clear of its neighbours; an
            // overlap would hide one control or take its clicks.
            const auto bounds = settingControl (*page, caption)->getBounds();
            EXPECT_FALSE (bounds.isEmpty()) << caption;
            EXPECT_TRUE (page->getLocalBounds().contains (bounds)) << caption;
            for (const auto& other : shown)
                if (other != caption)
                {
                    EXPECT_FALSE (bounds.intersects (settingControl (*page, other)->getBounds())) << caption << " / " << other;
                }
        }
        // getItemText counts from 0, so id - 1 is the item just selected. Spaces are replaced for
        // the file name.
        save ("compact-" + control<juce::ComboBox> (*page, "Category").getItemText (id - 1).replace (" ", "_"));
    }
    if (model() == 24)
    {
        control<juce::ComboBox> (*page, "Category").setSelectedId (6, juce::sendNotificationSync);
        EXPECT_EQ (sorted (visible()), sorted ({ "X+ Cal", "X- Cal", "Y+ Cal", "Y- Cal", "Centre Calibration", "Pbend Out", "ModW Out" }));
    }

    // Back to the wide layout: the page in view comes back.
    service.compactLayout = false;
    editor->setSize (1200, 800);
    tab->showWidePage (5);
    editor->resized();
    // Page 2 was open before the compact views, so its controls must show again and those of page
    // 1 stay hidden.
    EXPECT_TRUE (control<ZarnelButton> (*page, "Page 1").isVisible());
    EXPECT_TRUE (settingControl (*page, "MPE")->isVisible());
    EXPECT_FALSE (settingControl (*page, "Channel")->isVisible());
    settle (20);
    EXPECT_TRUE (heard().isEmpty()) << "switching pages and categories sends nothing";
}

// Every test runs once per model, with the model's name as its suffix. GoogleTest accepts only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P (TwinTabs, SettingsPageEndToEnd, ::testing::ValuesIn (twinModels),
                          [] (const auto& info) { return std::string (info.param.name); });

//==============================================================================
// The page on its own, as the tab builds it before the instrument's handshake reply, and the
// reports too short to hold what they name.

namespace
{
// Returns a reference to the shared table, which the page is built from directly because there is
// no handshake to choose it.
const TwinSynthSettings::Model& settingsOf (int model)
{
    return model == 24 ? TwinSynthSettings::zarnel8 : (model == 25 ? TwinSynthSettings::ostral8 : TwinSynthSettings::ostral5);
}

// Builds the page without editor, port or instrument. What it sends is recorded by the link, and
// what it receives is handed straight to its MIDI handler, so nothing has to be waited for except
// clicks.
class SettingsPageOnItsOwn : public ::testing::TestWithParam<TwinModel>
{
protected:
    SettingsPageOnItsOwn() : link (GetParam().code),
                             page (link, 0, settingsOf (GetParam().code)) { page.setSize (1200, 320); }

    int model() const { return GetParam().code; }

    juce::MidiMessage sysEx (std::initializer_list<int> body)
    {
        juce::Array<juce::uint8> bytes;
        for (int b : body)
            bytes.add ((juce::uint8) b);
        return SimulatedInstrument::makerSysEx (model(), bytes);
    }

    // Whole messages with header and end byte, unlike heard() in the other fixture.
    juce::StringArray sentHex()
    {
        juce::StringArray hex;
        for (const auto& s : link.sent)
            hex.add (toHex (s.message));
        return hex;
    }

    // Declared before the page because the page is constructed with it; members are built in this
    // order and destroyed in reverse, so the link outlives the page.
    RecordingTabLink link;
    TwinSynthSettingsPage page;
    PanelFeed feed;
};
} // namespace

TEST_P (SettingsPageOnItsOwn, beforeTheHandshakeThePageWorksOnChannelOneWithEveryControlEnabled)
{
    // The link has no object until a test calls makeTwinSynthDevice, which is the state before the
    // handshake.
    EXPECT_EQ (link.getTwinSynthDevice(), nullptr);
    EXPECT_TRUE (link.sent.empty()) << "building the page sends nothing";
    EXPECT_EQ (settingSlider (page, "Channel")->getValueLabel().getText(), "1");
    EXPECT_EQ (settingSlider (page, "MPE Channels")->getValueLabel().getText(), "2");
    EXPECT_EQ (settingSlider (page, "LCD Brightness")->getValueLabel().getText(), "10");
    EXPECT_EQ (settingSlider (page, "Screensaver Time")->getValueLabel().getText(), "1 minute");
    for (auto* caption : { "Velo Curve", "AftT Curve", "MIDI Local" })
        EXPECT_TRUE (settingControl (page, caption)->isEnabled()) << caption << ": no variant counts as a keyboard";

    // With no object to keep the new channel, the omni message expected below still starts with
    // B0, channel 1, although the slider stands at 6.
    settingSlider (page, "Channel")->setValue (6, juce::sendNotificationSync);
    for (auto* caption : { "Omni", "MPE" })
    {
        settingToggle (page, caption)->triggerClick();
        // Clicks are posted, so the loop runs after each one; otherwise the messages could come
        // after the slider's and the expected order would break.
        pumpFor (5);
    }
    settingSlider (page, "MPE Master Channel")->setValue (1, juce::sendNotificationSync);
    const auto m = juce::String::toHexString (model()).toUpperCase();
    const juce::String header = "F0 00 21 07 " + m;
    juce::StringArray expected;
    expected.add (header + " 0A 06 F7");
    expected.add ("B0 7C 00");
    expected.add (header + " 25 01 F7");
    expected.add (header + " 38 01 F7");
    EXPECT_EQ (sentHex(), expected);
    EXPECT_TRUE (std::all_of (link.sent.begin(), link.sent.end(), [] (const auto& s) { return s.senderCode == 0x2000; }));

    // The instrument's replies still set the controls.
    page.handleIncomingMidiMessage (juce::MidiMessage::controllerEvent (4, 125, 0), 3);
    // The controller arrived on channel 4 while the page itself sends on channel 1, and it still
    // has to set the toggle.
    EXPECT_FALSE (settingToggle (page, "Omni")->getToggleState());
    page.handleIncomingMidiMessage (sysEx ({ 0x0a, 0x0c }), 8);
    EXPECT_EQ (settingSlider (page, "Channel")->getValue(), 12);
}

TEST_P (SettingsPageOnItsOwn, aReportOrADumpTooShortForWhatItNamesIsIgnored)
{
    auto& object = link.makeTwinSynthDevice();
    object.omniOff = false;
    auto& channel = *settingSlider (page, "Channel");
    // A marker value: the dumps below are filled with 0F, so reading any of them would move the
    // slider from 4 to 15.
    channel.setValue (4, juce::dontSendNotification);
    const auto outRow = filterRow (page, "DIN Out");
    // The last byte the page reads is "Z Locking" at 56 on the Ostral5 and "Auto Load" at 51 on
    // the other two.
    const int longest = model() == 26 ? 56 : 51;

    auto dumpOf = [&] (int lastByte) {
        juce::Array<juce::uint8> body{ 0x2e };
        // Fills bytes 6 to lastByte: for 51 that is 46 values after the command, with the end byte
        // following at 52.
        body.insertMultiple (1, 0x0f, lastByte - 5);
        return SimulatedInstrument::makerSysEx (model(), body);
    };

    const juce::MidiMessage shortOnes[] = {
        sysEx ({ 0x0a }), // no value byte
        sysEx ({ 0x0c, 0x01, 0x00 }), // a filter row without its low nibble
        sysEx ({ 0x0c, 0x01 }),
        dumpOf (longest - 1), // one byte short of the last the page reads
        dumpOf (20),
        juce::MidiMessage (std::vector<juce::uint8>{ 0xf0, 0x00, 0x21, 0x07, (juce::uint8) model(), 0x2e }.data(), 6),
    };
    for (const auto& m : shortOnes)
    {
        // A dump has to be refused as a whole: the channel sits at byte 6 and is present even in a
        // dump cut off at byte 20, yet it must not be taken over.
        page.handleIncomingMidiMessage (m, m.getRawDataSize());
        EXPECT_EQ (channel.getValue(), 4) << toHex (m);
        EXPECT_FALSE (outRow[0].getToggleState()) << toHex (m);
    }

    // One byte longer and the same dump is read.
    const auto full = dumpOf (longest);
    page.handleIncomingMidiMessage (full, full.getRawDataSize());
    // Each value is the fill byte 0F as its setting reads it: 15 for the channel, one less for the
    // MPE channels, and on for the toggle.
    EXPECT_EQ (channel.getValue(), 15);
    EXPECT_EQ (settingSlider (page, "MPE Channels")->getValue(), 14);
    EXPECT_TRUE (settingToggle (page, "Auto Load")->getToggleState());
    EXPECT_FALSE (outRow[0].getToggleState()) << "mask FF blocks every kind";
    EXPECT_TRUE (link.sent.empty());
}

TEST_P (SettingsPageOnItsOwn, anIncomingNrpnSetsAudioInOnlyWithItsValueLsb)
{
    auto* audioIn = settingToggle (page, "Audio In > Fx");
    if (model() == 26)
    {
        EXPECT_EQ (audioIn, nullptr) << "the Ostral5 has no such setting";
        return;
    }

    struct Case
    {
        int lsb, valueMsb, valueLsb;
        bool withLsb;
        bool on;
    };
    // The order counts, as each case starts from the state the last one left. The first three show
    // that 0 turns the toggle on and 127 off; the last three start from on and would turn it off
    // if the other parameter, the value MSB or the absent LSB were ignored.
    const Case cases[] = {
        { 0, 0, 0, true, true },
        { 0, 0, 127, true, false },
        { 0, 0, 0, true, true },
        { 1, 0, 127, true, true }, // another parameter
        { 0, 1, 127, true, true }, // a value MSB other than 0
        { 0, 0, 127, false, true }, // no value LSB: nothing known
    };
    for (const auto& c : cases)
    {
        for (const auto& m : nrpnSeries (34, c.lsb, c.valueMsb, c.valueLsb, c.withLsb, 2))
            feed (page, m);
        EXPECT_EQ (audioIn->getToggleState(), c.on) << c.lsb << " " << c.valueMsb << " " << c.valueLsb;
    }
    EXPECT_TRUE (link.sent.empty());

    audioIn->triggerClick();
    pumpFor (10);
    // The click turns the toggle off, which is sent as value LSB 7F, again the inverse of its
    // state. The parameter is 34, hex 22, and the LSB (26) goes before the MSB (06).
    EXPECT_EQ (sentHex(), juce::StringArray ({ "B1 63 22", "B1 62 00", "B1 26 7F", "B1 06 00" }));
    // Unlike the settings sent in the test before the handshake, this one has a sender code that
    // depends on the model.
    EXPECT_EQ (link.sent.front().senderCode, model() == 25 ? 0x80 : 0x2000);
}

INSTANTIATE_TEST_SUITE_P (TwinTabs, SettingsPageOnItsOwn, ::testing::ValuesIn (twinModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
