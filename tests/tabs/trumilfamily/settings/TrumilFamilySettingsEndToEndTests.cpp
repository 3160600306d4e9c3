// The settings pages of the Trumil and WS2 tabs in the real window, through the real processor
// and device manager, against the simulated instruments: each change a user makes reaches the
// instrument as its own message, on the instrument's channel; the instrument's reports set the
// controls and nothing goes back; the channel and MPE choices move the later channel messages.

#include "tabs/trumilfamily/TrumilFamilyTabTestSupport.h"
#include "core/MidiDevice.h"
#include "support/StdoutCapture.h"
#include "tabs/trumilfamily/settings/SettingsPageControls.h"
#include "tabs/trumilfamily/settings/TrumilSettingsSection.h"
#include "tabs/trumilfamily/settings/WexenSynth2SettingsSection.h"

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;

bool holdsFor (const char* models, int model) { return juce::String (models).containsChar (model == 120 ? 'T' : 'W'); }

/** A user's change: the button of that index clicked (or the slider moved to it), and what the
    instrument then hears, in order (SysEx as the bytes after the model byte). The cases of a
    model run in order, each from the state the one before left. */
struct UserCase
{
    const char* models; // "T" Trumil, "W" WS2
    const char* caption;
    int index;
    std::vector<const char*> heard;
};

const UserCase userCases[] = {
    // Omni travels as a channel-mode controller: 124 for ON, 125 for OFF; a lit button sends again.
    { "TW", "MIDI IN OMNI", 1, { "B0 7C 00" } },
    { "TW", "MIDI IN OMNI", 1, { "B0 7C 00" } },
    { "TW", "MIDI IN OMNI", 0, { "B0 7D 00" } },
    // A lit filter button lets its kind through: it sends a clear bit.
    { "T", "DIN MIDI IN FILTERS", 6, { "0D 00 06 00" } },
    { "T", "DIN MIDI IN FILTERS", 6, { "0D 00 06 01" } },
    { "T", "DIN MIDI OUT FILTERS", 7, { "0D 01 07 00" } },
    { "W", "DIN MIDI IN FILTERS", 0, { "0D 00 00 00" } },
    { "W", "DIN MIDI IN FILTERS", 0, { "0D 00 00 01" } },
    { "W", "DIN MIDI OUT FILTERS", 5, { "0D 01 06 00" } }, // CLOCK: bit 5 has no button
    { "W", "DIN MIDI OUT FILTERS", 6, { "0D 01 07 00" } },
    { "TW", "MIDI ROUTING", 0, { "0F 00 01" } },
    { "TW", "MIDI ROUTING", 1, { "0F 01 01", "0F 02 01" } },
    { "TW", "MIDI ROUTING", 1, { "0F 01 00", "0F 02 00" } },
    { "TW", "MIDI ROUTING", 0, { "0F 00 00" } },
    { "T", "METRONOME", 1, { "1A 01" } },
    { "T", "METRONOME", 0, { "1A 00" } },
    { "TW", "CLOCK SOURCE", 3, { "23 03" } },
    { "TW", "CLOCK SOURCE", 3, { "23 03" } },
    { "TW", "CLOCK SOURCE", 0, { "23 00" } },
    { "TW", "PITCHBEND RANGE", 11, { "22 0C" } },
    { "TW", "PITCHBEND RANGE", 0, { "22 01" } },
    // The Trumil's pairs start with neither lit: the first click sends once.
    { "T", "SEQ TRANSPORT", 1, { "21 01" } },
    { "T", "SEQ TRANSPORT", 0, { "21 00" } },
    { "T", "LOCAL", 1, { "25 01" } },
    { "T", "ARP/SEQ OUT", 0, { "26 00" } },
    { "T", "MPE NUM CHANS", 3, { "2A 04" } },
    { "T", "MPE PB RANGE", 96, { "29 60" } },
    { "T", "MIDI-IN OCT OFFSET", 1, { "2B 01" } },
    { "T", "MIDI-IN OCT OFFSET", 1, { "2B 01" } },
    { "T", "GLOBAL TUNING", 63, { "2C 3F" } },
    // Touch sends for the level its group turns off too: the new level goes last.
    { "T", "TOUCH SENSITIVITY", 0, { "2E 00 03" } },
    { "T", "TOUCH SENSITIVITY", 1, { "2E 00 03", "2E 00 02" } },
    { "T", "TOUCH SENSITIVITY", 1, { "2E 00 02" } },
    { "W", "MIDI LOCAL", 1, { "26 01" } },
    { "W", "MIDI LOCAL", 1, { "26 01" } },
    { "W", "ARP OUTPUT", 1, { "27 01" } },
    { "W", "MIDI IN OCTAVE", 1, { "28 01" } },
    { "W", "GLOBAL TUNE", 127, { "29 7F" } },
    { "W", "GLOBAL TUNE", 63, { "29 3F" } },
    { "W", "BREATH", 2, { "2A 02" } },
    // The channel: the old button reports first, then the new one.
    { "TW", "MIDI CHANNEL", 4, { "0A 00", "0A 04" } },
};

/** A report of the instrument and what its row then shows: the lit buttons' texts ("-": none)
    or the slider's value name. The cases run in order. */
struct ReportCase
{
    const char* models;
    const char* caption;
    const char* report; // the bytes after the model byte
    const char* shown;
};

const ReportCase reportCases[] = {
    { "TW", "MIDI CHANNEL", "0A 04", "5" },
    // Only the low nibbles of the mask count; a set bit is a button off.
    { "T", "DIN MIDI IN FILTERS", "0C 00 05 0A", "NOTE PROG TRNS SYSX" },
    { "T", "DIN MIDI IN FILTERS", "0C 00 75 7A", "NOTE PROG TRNS SYSX" },
    { "T", "DIN MIDI OUT FILTERS", "0C 01 0F 0F", "-" },
    { "T", "DIN MIDI OUT FILTERS", "0C 02 00 00", "-" },
    { "W", "DIN MIDI IN FILTERS", "0C 00 02 00", "NOTES CC PROGRAM AFTT PITCHB CLOCK SYSEX" },
    { "W", "DIN MIDI IN FILTERS", "0C 00 00 01", "CC PROGRAM AFTT PITCHB CLOCK SYSEX" },
    { "W", "DIN MIDI OUT FILTERS", "0C 01 12 03", "PROGRAM AFTT PITCHB CLOCK SYSEX" },
    // Each thru switch follows its own bits: a report can turn one off.
    { "TW", "MIDI ROUTING", "0E 07", "DIN THRU USB THRU" },
    { "TW", "MIDI ROUTING", "0E 04", "USB THRU" },
    { "TW", "MIDI ROUTING", "0E 01", "DIN THRU" },
    { "TW", "MIDI ROUTING", "0E 00", "-" },
    { "T", "METRONOME", "1A 05", "ON" },
    { "T", "METRONOME", "1A 00", "OFF" },
    { "TW", "CLOCK SOURCE", "23 03", "AUTO" },
    { "TW", "CLOCK SOURCE", "23 04", "-" },
    { "TW", "CLOCK SOURCE", "23 01", "EXT MIDI" },
    { "TW", "PITCHBEND RANGE", "22 00", "1" },
    { "TW", "PITCHBEND RANGE", "22 07", "7" },
    { "TW", "PITCHBEND RANGE", "22 28", "12" },
    { "T", "SEQ TRANSPORT", "21 01", "ON" },
    { "T", "LOCAL", "25 00", "OFF" },
    { "T", "ARP/SEQ OUT", "26 02", "ON" },
    { "T", "MPE MASTER CHAN", "28 05", "16" },
    { "T", "MPE NUM CHANS", "2A 00", "1" },
    { "T", "MPE NUM CHANS", "2A 14", "15" },
    { "T", "MPE PB RANGE", "29 78", "96" },
    { "T", "MIDI-IN OCT OFFSET", "2B 01", "ON" },
    { "T", "GLOBAL TUNING", "2C 7F", "64" },
    // The first packed level (the two low bits of byte 7) selects 3 - level.
    { "T", "TOUCH SENSITIVITY", "2D 00 03 00 00 00", "MIN" },
    { "T", "TOUCH SENSITIVITY", "2D 7F 00 7F 7F 7F", "MAX" },
    { "T", "TOUCH SENSITIVITY", "2D 00 7D 00 00 02", "HIGH" },
    { "W", "MIDI LOCAL", "26 01", "ON" },
    { "W", "MIDI LOCAL", "26 02", "ON" }, // no button of that index: nothing moves
    { "W", "ARP OUTPUT", "27 01", "ON" },
    { "W", "MIDI IN OCTAVE", "28 00", "OFF" },
    { "W", "GLOBAL TUNE", "29 00", "-63" },
    { "W", "GLOBAL TUNE", "29 3F", "0" },
    { "W", "BREATH", "2A 03", "EXPR" },
    { "W", "BREATH", "2A 04", "EXPR" },
};

class TrumilFamilySettingsEndToEnd : public ModelTabFixture,
                                     public ::testing::WithParamInterface<FamilyModel>
{
protected:
    int model() const { return GetParam().code; }

    void open (int channel = 1)
    {
        addModel (model(), channel);
        if (model() == 120)
            tab = connectTab<TrumilSection>();
        else
            tab = connectTab<WexenSynth2Section>();
        ASSERT_NE (tab, nullptr);
        page = dynamic_cast<TrumilFamilySettingsPage*> (tab->getPage (PageSlot::settings));
        ASSERT_NE (page, nullptr);
        dynamic_cast<juce::Button&> (tab->getHeader().get (Control::settingsButton)).triggerClick();
        settle (50);
        synth->clearReceived();
    }

    /** What the instrument heard: SysEx as the bytes after the model byte, the rest whole. */
    juce::StringArray heard() const
    {
        juce::StringArray hex;
        for (const auto& m : synth->received())
            hex.add (m.isSysEx() ? toHex (m).substring (15).dropLastCharacters (3) : toHex (m));
        return hex;
    }

    juce::StringArray heardAfter (int count)
    {
        waitFor ([&] { return heard().size() >= count; }, 2000);
        settle (40); // nothing more follows
        return heard();
    }

    /** Clicks the button (or moves the slider) of a row as a user does, on whichever page it is;
        a channel row is moved through whichever of its controls the layout shows. */
    void act (const juce::String& caption, int index)
    {
        auto* slider = page->getSlider (caption);
        const auto buttons = page->getButtons (caption);
        if (slider != nullptr && (slider->isVisible() || buttons.isEmpty()))
            slider->setValue (index, juce::sendNotificationSync);
        else if (auto* button = buttons[index])
            button->triggerClick();
        else
            ADD_FAILURE() << caption << " has no control " << index;
        settle (30);
    }

    juce::String shown (const juce::String& caption) const
    {
        if (auto* slider = page->getSlider (caption))
            return slider->getValueLabel().getText();
        juce::StringArray lit;
        for (auto* button : page->getButtons (caption))
            if (button->getToggleState())
                lit.add (button->getButtonText());
        return lit.isEmpty() ? "-" : lit.joinIntoString (" ");
    }

    void report (const juce::String& hex)
    {
        juce::Array<juce::uint8> bytes;
        for (const auto& b : juce::StringArray::fromTokens (hex, " ", ""))
            bytes.add ((juce::uint8) b.getHexValue32());
        synth->send (SimulatedInstrument::makerSysEx (model(), bytes));
    }

    TrumilFamilyTab* tab = nullptr;
    TrumilFamilySettingsPage* page = nullptr;
};
} // namespace

TEST_P (TrumilFamilySettingsEndToEnd, everyChangeOfTheUserReachesTheInstrumentAsItsOwnMessage)
{
    open();
    for (const auto& c : userCases)
    {
        if (! holdsFor (c.models, model()))
            continue;
        SCOPED_TRACE (juce::String (c.caption) + " " + juce::String (c.index));
        synth->clearReceived();
        act (c.caption, c.index);
        juce::StringArray expected;
        for (const auto* h : c.heard)
            expected.add (h);
        EXPECT_EQ (heardAfter (expected.size()).joinIntoString (" | "), expected.joinIntoString (" | "));
    }
    EXPECT_EQ (shown ("MIDI CHANNEL"), "5");
    EXPECT_EQ (device()->midiChannel.load(), 5);
}

TEST_P (TrumilFamilySettingsEndToEnd, theInstrumentsReportsSetTheControlsAndNothingGoesBack)
{
    open();
    for (const auto& c : reportCases)
    {
        if (! holdsFor (c.models, model()))
            continue;
        SCOPED_TRACE (juce::String (c.caption) + " <- " + c.report);
        report (c.report);
        EXPECT_TRUE (waitFor ([&] { return shown (c.caption) == c.shown; }, 2000)) << shown (c.caption);
    }
    settle (60);
    EXPECT_TRUE (heard().isEmpty()) << heard().joinIntoString (" | ");
}

TEST_P (TrumilFamilySettingsEndToEnd, theClockSourceValueShowsTheReportedSourceBesideAutoOnly)
{
    open();
    const auto& label = control<juce::Label> (*page, "Clock Value");
    report ("16 01");
    ASSERT_TRUE (waitFor ([&] { return label.getText() == "EXT MIDI"; }, 2000)) << label.getText();
    EXPECT_FALSE (label.isVisible()) << "the text changes while the label is hidden";

    report ("16 03"); // no text of its own
    act ("CLOCK SOURCE", 3);
    EXPECT_TRUE (label.isVisible());
    EXPECT_EQ (label.getText(), "EXT MIDI");
    report ("23 00");
    EXPECT_TRUE (waitFor ([&] { return ! label.isVisible(); }, 2000));
    report ("23 03");
    EXPECT_TRUE (waitFor ([&] { return label.isVisible(); }, 2000));

    if (model() == 120)
    {
        // Another page hides it with its row; back on page 1 it shows again.
        settingsPageButton (*page, 1).triggerClick();
        settle (30);
        EXPECT_FALSE (label.isVisible());
        settingsPageButton (*page, 0).triggerClick();
        settle (30);
        EXPECT_TRUE (label.isVisible());
    }
}

TEST_P (TrumilFamilySettingsEndToEnd, omniFollowsTheInstrumentBothWaysAndTheDeviceObjectKeepsIt)
{
    open (5);
    auto* object = device()->getTrumilFamilyDevice();
    ASSERT_NE (object, nullptr);
    auto omniOn = [&] {
        if (auto* trumil = dynamic_cast<Trumil*> (object))
            return trumil->omniOff;
        return object->getSharedState().settingsFlag;
    };

    synth->send (juce::MidiMessage::controllerEvent (5, 124, 127));
    EXPECT_TRUE (waitFor ([&] { return shown ("MIDI IN OMNI") == "ON"; }, 2000));
    EXPECT_TRUE (omniOn());
    synth->send (juce::MidiMessage::controllerEvent (1, 125, 0));
    EXPECT_TRUE (waitFor ([&] { return shown ("MIDI IN OMNI") == "OFF"; }, 2000));
    EXPECT_FALSE (omniOn());
    settle (60);
    EXPECT_TRUE (heard().isEmpty()) << heard().joinIntoString (" | ");

    act ("MIDI IN OMNI", 1);
    EXPECT_EQ (heardAfter (1).joinIntoString (" | "), "B4 7C 00") << "on the instrument's channel";
    EXPECT_TRUE (omniOn());
}

TEST_P (TrumilFamilySettingsEndToEnd, theChannelAndMpeChoicesMoveTheLaterChannelMessages)
{
    open();
    act ("MIDI CHANNEL", 2);
    EXPECT_EQ (heardAfter (2).joinIntoString (" | "), "0A 00 | 0A 02") << "the new channel goes last";
    EXPECT_EQ (device()->midiChannel.load(), 3);
    EXPECT_EQ (device()->getTrumilFamilyDevice()->getSharedState().midiChannel, 3);
    EXPECT_EQ (shown ("MIDI CHANNEL"), "3");

    synth->clearReceived();
    act ("MIDI IN OMNI", 1);
    EXPECT_EQ (heardAfter (1).joinIntoString (" | "), "B2 7C 00");

    if (model() != 120)
        return;

    auto* trumil = dynamic_cast<Trumil*> (device()->getTrumilFamilyDevice());
    ASSERT_NE (trumil, nullptr);
    act ("MPE MASTER CHAN", 1);
    EXPECT_EQ (device()->alternateChannel.load(), 16);
    EXPECT_FALSE (device()->useAlternateChannel.load()) << "the master channel alone changes no channel";
    act ("MPE MODE", 1);
    EXPECT_TRUE (device()->useAlternateChannel.load());
    EXPECT_TRUE (trumil->useAlternateChannel);
    EXPECT_EQ (trumil->alternateChannel, 16);

    synth->clearReceived();
    act ("MIDI IN OMNI", 0);
    EXPECT_EQ (heardAfter (1).joinIntoString (" | "), "BF 7D 00") << "on the MPE master channel";

    act ("MPE MODE", 0);
    synth->clearReceived();
    act ("MIDI IN OMNI", 1);
    EXPECT_EQ (heardAfter (1).joinIntoString (" | "), "B2 7C 00");
}

TEST_P (TrumilFamilySettingsEndToEnd, theFirmwareRowShowsTheReportedVersion)
{
    open();
    EXPECT_FALSE (control<juce::TextButton> (*page, "Firmware Notice").isEnabled());
    EXPECT_EQ (control<juce::TextButton> (*page, "Firmware Notice").getButtonText(), "PLEASE USE KORVANEAPP FOR FIRMWARE UPDATING");

    StdoutCapture out;
    report ("09 01 0C");
    EXPECT_TRUE (waitFor ([&] { return control<juce::Label> (*page, "Firmware Version").getText() == "v1.12"; }, 2000))
        << control<juce::Label> (*page, "Firmware Version").getText();
    EXPECT_TRUE (out.text().contains ("Current Version: 1.12 latestVersion:  0\n")) << out.text();
}

/** A version report as the device link hands it to the tab, and what follows. */
struct FirmwareCase
{
    const char* version;
    const char* latest;
    const char* label; // after the report
    bool line; // the status line is written
    bool breath; // the WS2's BREATH buttons work
};

const FirmwareCase firmwareCases[] = {
    { "1.3", "", "v1.3", true, false },
    { "1.10", "", "v1.10", true, true }, // whole-number fields: 1.10 is above 1.4
    { "0.7", "", "v0.7", true, false },
    { "1.4", "", "v1.4", true, true },
    { "1.2", "Error: no connection", "v1.4", false, false }, // the gate follows, nothing else
    { "2.0", "", "v2.0", true, true }, // a newer report enables BREATH again
    { "", "", "v", true, false },
};

TEST_P (TrumilFamilySettingsEndToEnd, theFirmwareRowAndBreathFollowEveryReport)
{
    open();
    for (const auto& c : firmwareCases)
    {
        SCOPED_TRACE (c.version);
        StdoutCapture out;
        tab->showFirmwareVersion (c.version, c.latest, false);
        const auto text = out.text();
        EXPECT_EQ (control<juce::Label> (*page, "Firmware Version").getText(), c.label);
        EXPECT_EQ (text.contains ("Current Version: " + juce::String (c.version) + " latestVersion: " + c.latest + " 0"),
                   c.line)
            << text;
        if (model() != 120)
        {
            for (auto* button : page->getButtons ("BREATH"))
                EXPECT_EQ (button->isEnabled(), c.breath);
        }
        EXPECT_TRUE (tab->isEnabled());
    }
}

TEST_P (TrumilFamilySettingsEndToEnd, aKnownNewerFirmwareAsksForAnUpdateAndEitherAnswerEnablesTheTab)
{
    open();
    tab->showFirmwareVersion ("1.10", "1.9", false);
    EXPECT_TRUE (tab->isEnabled()) << "whole-number fields: 1.10 is above 1.9";
    tab->showFirmwareVersion ("1.6", "1.6", false);
    EXPECT_TRUE (tab->isEnabled());

    for (int answer : { 0, 1 })
    {
        tab->showFirmwareVersion ("1.5", "1.6", true);
        if (model() != 120)
        {
            EXPECT_TRUE (tab->isEnabled()) << "the WS2 only shows its version";
            break;
        }
        EXPECT_FALSE (tab->isEnabled());
        ASSERT_NE (editor->getAlertWindow(), nullptr);
        auto& alert = *editor->getAlertWindow();
        EXPECT_EQ (alert.getTitleLabel().getText().toUpperCase(), "UPDATE REQUIRED");
        EXPECT_TRUE (alert.getMessageLabel().getText().containsIgnoreCase ("You must update Trumil to v1.6 in order"))
            << alert.getMessageLabel().getText();
        ASSERT_NE (alert.getButton (answer), nullptr);
        alert.getButton (answer)->triggerClick();
        settle (30);
        EXPECT_TRUE (tab->isEnabled()) << "no update starts: answer " << answer;
    }
    EXPECT_EQ (control<juce::Label> (*page, "Firmware Version").getText(), "v1.5");
}

TEST_P (TrumilFamilySettingsEndToEnd, shortAndHostileReportsAreIgnored)
{
    open();
    report ("0C 00 0F 0F"); // a whole filter report first, so that every button is off
    waitFor ([&] { return shown ("DIN MIDI IN FILTERS") == "-"; }, 2000);
    const auto before = shown ("DIN MIDI IN FILTERS");
    const auto range = shown ("PITCHBEND RANGE");

    // Straight to the tab as the device link hands them on, the length counted on the message.
    auto deliver = [&] (std::initializer_list<int> bytes) {
        tab->handleIncomingMidiMessage (SimulatedInstrument::makerSysEx (model(), bytes), 64);
    };
    deliver ({ 0x0c, 0x00 });
    deliver ({ 0x0c, 0x00, 0x00 });
    deliver ({ 0x22 });
    deliver ({ 0x2d, 0x00, 0x03 });
    deliver ({ 0x23 });
    deliver ({});
    const juce::uint8 truncated[] = { 0xf0, 0x00, 0x21 };
    tab->handleIncomingMidiMessage (juce::MidiMessage (truncated, 3), 3);

    EXPECT_EQ (shown ("DIN MIDI IN FILTERS"), before);
    EXPECT_EQ (shown ("PITCHBEND RANGE"), range);
    EXPECT_EQ (shown ("CLOCK SOURCE"), "-");
    if (model() == 120)
    {
        EXPECT_EQ (shown ("TOUCH SENSITIVITY"), "-");
    }
    settle (40);
    EXPECT_TRUE (heard().isEmpty()) << heard().joinIntoString (" | ");
}

INSTANTIATE_TEST_SUITE_P (BothTabs, TrumilFamilySettingsEndToEnd, ::testing::ValuesIn (familyModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
