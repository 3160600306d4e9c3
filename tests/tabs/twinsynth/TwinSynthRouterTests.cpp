// The router of the Zarnel8, Ostral8 and Ostral5 tabs: which panels each controller, NRPN and
// SysEx reaches, in which order, and what the header shows. Every slot holds a panel that records
// what the tab hands it.

#include "TwinSynthTabTestSupport.h"
#include "core/devices/TwinSynthDevice.h"
#include "support/sim/InstrumentDumps.h"

namespace korvane::test
{
namespace
{
using S = TwinSynth::PanelSlot;

// Fixture shared by the parameterized router tests. A test builds a message, sends it through
// receivedFor and compares the returned log lines, so a single string array checks both which
// panels were reached and in what order. The tests run once per twin, and model() tells them which
// expectations apply.
class TwinSynthRouterTest : public RecordingTabTest
{
protected:
    // Clears the log first, so the result holds only what this one message caused. numBytes goes
    // to the tab as given and is not measured from the message; panels that log a byte count show
    // this number.
    juce::StringArray receivedFor (const juce::MidiMessage& m, int numBytes = -1)
    {
        tab->log.clear();
        tab->receive (m, numBytes);
        return tab->log.lines;
    }

    // The log is cleared once, before the first message, so the lines of the whole series pile up
    // in arrival order. The byte count is fixed at 3, which fits controller messages and nothing
    // longer.
    juce::StringArray receivedFor (const juce::Array<juce::MidiMessage>& series)
    {
        tab->log.clear();
        for (const auto& m : series)
            tab->receive (m, 3);
        return tab->log.lines;
    }

    juce::MidiMessage sysEx (int command, std::initializer_list<int> body) const
    {
        return makerMessage (model(), command, body);
    }

    // The maker's header and the command fill bytes 0 to 5, so the bank is byte 6, the slot byte
    // 7, a zero byte 8, and the name starts at byte 9. "Pad" thus makes a message of 13 bytes: 6 +
    // 3 + 3 and the closing F7.
    static juce::MidiMessage nameReport (int modelCode, int command, int bank, int slot, const juce::String& name)
    {
        juce::Array<juce::uint8> body{ (juce::uint8) bank, (juce::uint8) slot, 0 };
        for (auto c : name)
            body.add ((juce::uint8) c);
        return makerMessage (modelCode, command, body);
    }

    /** What a panel logs when an NRPN is replayed to it: 98, 99, 38, 6. */
    static juce::StringArray replayed (const juce::String& panel, int msb, int lsb, int valueMsb, int valueLsb)
    {
        // The parameter's low half comes before its high half, and the value's low half before its
        // high half. For depth with 32, 12, 3, 90 the lines end in B0 62 0C, B0 63 20, B0 26 5A
        // and B0 06 03.
        juce::StringArray lines;
        for (auto [controller, value] : { std::pair{ 98, lsb }, std::pair{ 99, msb }, std::pair{ 38, valueLsb }, std::pair{ 6, valueMsb } })
            lines.add (panel + " " + toHex (juce::MidiMessage::controllerEvent (1, controller, value)));
        return lines;
    }
};

//==============================================================================
/** The receivers of each controller after the live page, as the routing tables give them: a
    group of controllers and the panels that take them, in order. */
struct Route
{
    // Controller numbers separated by blanks; "13-21" is a range that includes both ends. A
    // controller belongs in one row only, because expectedReceivers lets a later row replace an
    // earlier one.
    const char* controllers;
    // Panel names separated by blanks, in the order they must be reached. A name may be repeated
    // when the panel is expected to get the message more than once.
    const char* receivers;
};

// clang-format off
const Route zarnelRoutes[] = {
    { "3 5 13-21 30 31 62 63", "osc" },
    { "36 37 39 52 56", "lfo1 mod" },
    { "47 48 50 54 57", "lfo2 mod" },
    { "33-35 42", "filter" },
    { "9 59 64", "keyboard" },
    { "58", "keyboard live" },
    { "22-25 32 81", "feg" },
    { "26-29 51 80", "aeg" },
    { "12 41 55 73 83", "fx" },
    { "40 53 60 61 69-71 78 96", "live" },
    { "43-46 49 82", "meg mod" },
    { "65 66 88-95 100-115", "mod" },
    { "124 125", "settings" },
    { "84-87", "aeg feg meg" },
    { "1 116-118", "joystick" },
    { "67 68 79", "sequencer" },
};

// Here 3, 13, 21 and 54 belong to the third LFO, and 5 goes to the keyboard instead of the
// oscillators. Controller 52 reaches the three LFO panels, each followed by the mod panel, so mod
// must log it three times.
const Route ostral8Routes[] = {
    { "14-20 30 31 62 63", "osc" },
    { "36 37 39 56", "lfo1 mod" },
    { "47 48 50 57", "lfo2 mod" },
    { "3 13 21 54", "lfo3 mod" },
    { "52", "lfo1 mod lfo2 mod lfo3 mod" },
    { "33-35 42", "filter" },
    { "5 9 59 64", "keyboard" },
    { "58", "keyboard live" },
    { "22-25 32 81", "feg" },
    { "26-29 51 80", "aeg" },
    { "41 55 73 83", "fx" },
    { "40 53 60 61 69-71 78 96", "live" },
    { "43-46 49 82", "meg mod" },
    { "65 66 88-95 100-115", "mod" },
    { "124 125", "settings" },
    { "84-87", "aeg feg meg" },
    { "1 11 116-118", "joystick" },
    { "67 68 79", "sequencer" },
};

// Without a third LFO, controllers 3, 13, 21 and 54 appear in no row, which makes the sweep expect
// them on the live page alone. Controller 52 reaches two LFO panels and therefore mod twice.
const Route ostral5Routes[] = {
    { "14-20 30 31 62 63", "osc" },
    { "36 37 39 56", "lfo1 mod" },
    { "47 48 50 57", "lfo2 mod" },
    { "52", "lfo1 mod lfo2 mod" },
    { "33-35 42", "filter" },
    { "5 9 59 64", "keyboard" },
    { "58", "keyboard live" },
    { "22-25 32 81", "feg" },
    { "26-29 51 80", "aeg" },
    { "41 55 73 83", "fx" },
    { "40 53 60 61 69-71 78 96", "live" },
    { "43-46 49 82", "meg mod" },
    { "65 66 88-95 100-115", "mod" },
    { "124 125", "settings" },
    { "84-87", "aeg feg meg" },
    { "1 11 116-118", "joystick" },
    { "67 68 79", "sequencer" },
};
// clang-format on

/** Controllers the tab takes itself and never routes. */
bool handledByTheTab (int controller)
{
    // The sweep leaves these out because they need tests of their own: 6, 38, 98 and 99 make up
    // NRPNs, while 7, 72, 76, 77 and 119 set the header's volume, record, tempo and gain.
    for (int c : { 6, 7, 38, 72, 76, 77, 98, 99, 119 })
        if (c == controller)
            return true;
    return false;
}

// Expands a routing table into one entry per controller. The table is taken by reference to an
// array, so its length is deduced and a row added to it is picked up without a count to maintain.
template <size_t n>
std::map<int, juce::StringArray> expectedReceivers (const Route (&routes)[n])
{
    std::map<int, juce::StringArray> expected;
    for (const auto& route : routes)
    {
        for (auto group : juce::StringArray::fromTokens (route.controllers, " ", ""))
        {
            // Without a hyphen this returns the whole text, so a single number such as "30" parses
            // here as well.
            const int first = group.upToFirstOccurrenceOf ("-", false, false).getIntValue();
            // The check for a hyphen matters: for a single number the text after the hyphen would
            // be empty and read as 0, and the loop below would add nothing. "13-21" gives 13 to
            // 21, "30" gives 30 to 30.
            const int last = group.contains ("-") ? group.fromFirstOccurrenceOf ("-", false, false).getIntValue() : first;
            for (int c = first; c <= last; ++c)
                expected[c] = juce::StringArray::fromTokens (route.receivers, " ", "");
        }
    }
    return expected;
}
} // namespace

TEST_P (TwinSynthRouterTest, everyRoutedControllerReachesTheLivePageThenExactlyThePanelsOfItsMask)
{
    // The model codes are 24 for the Zarnel8, 25 for the Ostral8 and 26 for the Ostral5.
    const auto expected = model() == 24 ? expectedReceivers (zarnelRoutes)
                                        : (model() == 25 ? expectedReceivers (ostral8Routes) : expectedReceivers (ostral5Routes));

    for (int c = 0; c < 128; ++c)
    {
        if (handledByTheTab (c))
            continue;

        SCOPED_TRACE (c);
        const auto message = juce::MidiMessage::controllerEvent (1, c, 64);
        const auto hex = toHex (message);
        // The live page always comes first. A controller missing from the table keeps this single
        // line, so the comparison also fails if an unlisted controller reaches some other panel.
        // Controller 58 must log live, keyboard, live, since its row names the live page again.
        juce::StringArray want{ "live " + hex };
        if (auto found = expected.find (c); found != expected.end())
            for (const auto& receiver : found->second)
                want.add (receiver + " " + hex);

        EXPECT_EQ (receivedFor (message), want);
    }
}

TEST_P (TwinSynthRouterTest, theHeaderTakesVolumeRecordTempoAndGainWithoutAPanelOrASend)
{
    TwinHeaderControls h (*tab->tab);

    // Volume 0 is shown as a muted state, with its own text and colour; the 100 sent next must
    // bring the normal text back.
    EXPECT_TRUE (receivedFor (juce::MidiMessage::controllerEvent (1, 7, 0)).isEmpty());
    EXPECT_EQ (h.volumeLabel.getText(), "Muted");
    EXPECT_EQ (h.volumeLabel.findColour (juce::Label::textColourId), juce::Colour (0xCFFF473A));
    EXPECT_EQ (h.volumeSlider.getValue(), 0.0);
    receivedFor (juce::MidiMessage::controllerEvent (1, 7, 100));
    EXPECT_EQ (h.volumeLabel.getText(), "Volume");
    EXPECT_EQ (h.volumeSlider.getValue(), 100.0);

    // The flag handed to the sequencer is false for 127, while the button is on, and true for 0.
    EXPECT_EQ (receivedFor (juce::MidiMessage::controllerEvent (1, 72, 127)), texts ({ "sequencer record false" }));
    EXPECT_TRUE (h.recordButton.getToggleState());
    EXPECT_EQ (receivedFor (juce::MidiMessage::controllerEvent (1, 72, 0)), texts ({ "sequencer record true" }));

    // Coarse 40 with fine 84 gives 40 + 80 + 1 + 0.05 x 10 = 121.5, shown as 121. Fine 38 adds
    // only 0.95, so the tempo stays at 120. With both at 127 the sum is 296.55: the label says 296
    // while the slider stops at its end.
    struct Tempo
    {
        int coarse, fine;
        int slider;
        const char* label;
    };
    // 40 + 2 x coarse + bit 6 of fine + 0.05 x bits 1-5 of fine, truncated; the bar stops at 295.
    for (auto t : { Tempo{ 40, 84, 121, "121 bpm" }, Tempo{ 40, 64, 121, "121 bpm" }, Tempo{ 40, 40, 121, "121 bpm" },
                    Tempo{ 40, 38, 120, "120 bpm" }, Tempo{ 0, 0, 40, "40 bpm" }, Tempo{ 127, 127, 295, "296 bpm" } })
    {
        SCOPED_TRACE (t.label);
        EXPECT_TRUE (receivedFor (juce::MidiMessage::controllerEvent (1, 76, t.coarse)).isEmpty());
        EXPECT_TRUE (receivedFor (juce::MidiMessage::controllerEvent (1, 77, t.fine)).isEmpty());
        EXPECT_EQ (h.tempoSlider.getValue(), (double) t.slider);
        EXPECT_EQ (h.tempoLabel.getText(), t.label);
    }

    // A fine value alone combines with the last coarse one.
    receivedFor (juce::MidiMessage::controllerEvent (1, 77, 0));
    // The coarse value is still 127 from the last case above, so 40 + 254 + 0 gives 294.
    EXPECT_EQ (h.tempoLabel.getText(), "294 bpm");

    EXPECT_TRUE (receivedFor (juce::MidiMessage::controllerEvent (1, 119, 33)).isEmpty());
    EXPECT_EQ (h.patchGainSlider.getValue(), 33.0);

    EXPECT_TRUE (tab->link->sent.empty()) << "nothing goes back to the instrument";
}

TEST_P (TwinSynthRouterTest, theOstralsKeepTheirLfoClockSyncFromController52)
{
    // 0x7d is 1111101 in binary; its low three bits are 101, the 5 expected from the Ostrals.
    receivedFor (juce::MidiMessage::controllerEvent (1, 52, 0x7d));
    EXPECT_EQ (tab->tab->getClockSyncBits(), model() != 24 ? 5u : 0u) << "the Zarnel8's LFOs have a controller each";
}

TEST_P (TwinSynthRouterTest, transportAndPitchBendReachTheirPanelsAndOtherMessagesNothing)
{
    // Start and stop are one byte long, FA and FC. They reach the live page and also switch the
    // header's play button, which is checked after each.
    EXPECT_EQ (receivedFor (juce::MidiMessage::midiStart(), 1), texts ({ "live FA" }));
    EXPECT_TRUE (TwinHeaderControls (*tab->tab).playButton.getToggleState());
    EXPECT_EQ (receivedFor (juce::MidiMessage::midiStop(), 1), texts ({ "live FC" }));
    EXPECT_FALSE (TwinHeaderControls (*tab->tab).playButton.getToggleState());

    // Channel 3 makes the status byte E2, so the message is passed on with its own channel. The
    // centre value 0x2000 splits into a low half of 00 and a high half of 40.
    EXPECT_EQ (receivedFor (juce::MidiMessage::pitchWheel (3, 0x2000), 3), texts ({ "joystick E2 00 40" }));

    // Continue is in this list on purpose: unlike start, it must not reach the live page.
    for (const auto& m : { juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), juce::MidiMessage::programChange (1, 3),
                           juce::MidiMessage::midiContinue(), juce::MidiMessage::midiClock(),
                           juce::MidiMessage::channelPressureChange (1, 20) })
        EXPECT_TRUE (receivedFor (m).isEmpty()) << toHex (m);
}

//==============================================================================
TEST_P (TwinSynthRouterTest, everyNrpnControllerReachesTheLivePageBeforeTheNrpnIsDispatchedByItsMsb)
{
    // Parameter 32/12 with the value 3/90, sent as four controllers. Each is logged by the live
    // page as it arrives, so those four lines must stand before anything the completed NRPN
    // causes.
    const auto series = nrpnSeries (32, 12, 3, 90);
    const auto got = receivedFor (series);
    // An ASSERT, not an EXPECT, so the test ends here if the log is too short for the entries
    // compared next.
    ASSERT_GE (got.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (got[i], "live " + toHex (series[i]));

    // Then the depth panel gets the NRPN replayed as its controllers: 98, 99, 38, 6.
    auto rest = got;
    rest.removeRange (0, 4);
    EXPECT_EQ (rest, replayed ("depth", 32, 12, 3, 90));
}

TEST_P (TwinSynthRouterTest, completedNrpnsGoWhereTheirParameterMsbSends)
{
    auto& object = deviceObject();
    // The two sizes differ and are unusual, so the sequencer's log lines, which carry them, show
    // which of the two arrays it was handed.
    object.sequenceSettings.resize (532);
    object.sequenceSteps.resize (3073);

    struct Case
    {
        int msb, lsb, valueMsb, valueLsb;
        // An empty list means that the completed NRPN reaches nobody beyond the live page.
        std::vector<const char*> receivers; // panels that get the NRPN replayed, or sequencer lines
    };
    // The MSB alone does not always decide: 32/0 goes to mod but 32/12 to depth. For 33/127 the
    // value's high half decides whether the notes follow the settings. The other sequencer NRPNs
    // arrive as one joined number, so 2 and 44 become 2 x 128 + 44 = 300.
    const Case cases[] = {
        { 32, 0, 10, 64, { "mod" } },
        { 32, 12, 2, 1, { "depth" } },
        { 34, 2, 3, 100, { "fx", "settings" } },
        { 33, 127, 1, 1, { "sequencer settings 532", "sequencer notes 3073" } },
        { 33, 127, 0, 1, { "sequencer settings 532" } },
        { 33, 4, 2, 44, { "sequencer nrpn 33/4 300" } },
        { 35, 9, 0, 7, { "sequencer nrpn 35/9 7" } },
        { 31, 0, 0, 1, {} },
        { 37, 0, 0, 1, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.msb) + "/" + juce::String (c.lsb));
        auto lines = receivedFor (nrpnSeries (c.msb, c.lsb, c.valueMsb, c.valueLsb));
        lines.removeRange (0, 4); // the live page's copies of the four controllers

        juce::StringArray want;
        // An entry starting with "sequencer" is a complete log line and is expected as it stands;
        // any other entry is a panel's name and stands for the four replayed controllers.
        for (const juce::String receiver : c.receivers)
            if (receiver.startsWith ("sequencer"))
                want.add (receiver);
            else
                want.addArray (replayed (receiver, c.msb, c.lsb, c.valueMsb, c.valueLsb));
        EXPECT_EQ (lines, want);
    }
}

TEST_P (TwinSynthRouterTest, nrpn36GoesToTheModelsPanelsAsAnInternalNumberOrAsItself)
{
    // One expectation per model, because the same NRPN can go to different panels in different
    // forms. The second byte in the table, such as 97 or C2 in hex, lies above 127, so it cannot
    // be mistaken for a controller received over MIDI. Numbers 3 and 7 are covered by tests of
    // their own.
    struct Case
    {
        int lsb;
        const char* zarnel8;
        const char* ostral8;
        const char* ostral5;
    };
    // A panel name alone: the NRPN replayed to it; with bytes: that one message.
    // clang-format off
    const Case cases[] = {
        { 0,  "keyboard B0 97 05",  "osc B0 97 05",      "osc" },
        { 1,  "joystick",           "joystick",          "joystick" },
        { 2,  "keyboard B0 98 05",  "keyboard B0 98 05", "keyboard" },
        { 4,  "",                   "",                  "" },
        { 6,  "",                   "",                  "" },
        { 8,  "osc B0 C2 05",       "",                  "" },
        { 9,  "osc B0 C3 05",       "osc B0 C3 05",      "" },
        { 10, "keyboard B0 C4 05",  "keyboard B0 C4 05", "" },
        { 11, "filter B0 C5 05",    "filter B0 C5 05",   "" },
        { 12, "",                   "",                  "" },
    };
    // clang-format on

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.lsb);
        auto lines = receivedFor (nrpnSeries (36, c.lsb, 0, 5));
        lines.removeRange (0, 4);

        const juce::String want = model() == 24 ? c.zarnel8 : (model() == 25 ? c.ostral8 : c.ostral5);
        // The form of the text picks the check: empty means no panel, a name without a blank means
        // the four replayed controllers, and a name with bytes means exactly that one message. For
        // number 0 the Ostral5 expects a replay where the Ostral8 expects B0 97 05.
        if (want.isEmpty())
            EXPECT_TRUE (lines.isEmpty()) << lines.joinIntoString (", ");
        else if (! want.contains (" "))
            EXPECT_EQ (lines, replayed (want, 36, c.lsb, 0, 5));
        else
            EXPECT_EQ (lines, texts ({ want }));
    }
}

TEST_P (TwinSynthRouterTest, theChordInversionNrpnReachesTheLivePageWholeAfterItsControllers)
{
    // The live page gets this NRPN twice over: four lines as the controllers arrive, removed
    // below, then four more in the replay order.
    auto lines = receivedFor (nrpnSeries (36, 7, 0, 12));
    lines.removeRange (0, 4);
    EXPECT_EQ (lines, replayed ("live", 36, 7, 0, 12));
}

TEST_P (TwinSynthRouterTest, nrpn36_3SetsTheLinkedSequenceWithoutAPanel)
{
    auto& slider = TwinHeaderControls (*tab->tab).linkedSeqSlider;
    struct Case
    {
        int value, position;
    };
    // Values 0 to 99 show as the position one higher, so 4 becomes 5 and 99 becomes 100. The two
    // values tried above that range, 100 and 127, both give position 0.
    for (auto c : { Case{ 127, 0 }, Case{ 4, 5 }, Case{ 99, 100 }, Case{ 100, 0 }, Case{ 0, 1 } })
    {
        auto lines = receivedFor (nrpnSeries (36, 3, 0, c.value));
        EXPECT_EQ (lines.size(), 4) << "only the live page's controllers";
        EXPECT_EQ (slider.getValue(), (double) c.position) << c.value;
    }

    // A 7-bit NRPN carries its value in the data-entry MSB.
    receivedFor (nrpnSeries (36, 3, 9, 0, false));
    // The value 9 came in the high half with no low half after it, and 9 + 1 is 10. Reading the
    // low half instead would have given 1.
    EXPECT_EQ (slider.getValue(), 10.0);
    EXPECT_TRUE (tab->link->sent.empty());
}

//==============================================================================
TEST_P (TwinSynthRouterTest, sysExGoesByItsCommandAndAlwaysEndsWithThePresetPage)
{
    struct Case
    {
        int command;
        const char* receivers;
    };
    // Only 0x22 and 0x40 have a panel of their own here; the other commands tried go to the
    // settings page. The preset page follows in each case.
    for (auto c : { Case{ 0x22, "joystick preset" }, Case{ 0x40, "sequencer preset" }, Case{ 0x05, "settings preset" },
                    Case{ 0x01, "settings preset" }, Case{ 0x41, "settings preset" }, Case{ 0x7f, "settings preset" } })
    {
        SCOPED_TRACE (c.command);
        const auto m = sysEx (c.command, { 1, 2, 3 });
        juce::StringArray want;
        // The panels log the byte count they were handed, here 8, but the sequencer's line carries
        // none, so its expected text must leave it out.
        for (const auto& receiver : juce::StringArray::fromTokens (c.receivers, " ", ""))
            want.add (receiver + " " + toHex (m) + (receiver == "sequencer" ? "" : " (8)"));
        EXPECT_EQ (receivedFor (m, 8), want);
    }
}

TEST_P (TwinSynthRouterTest, aLoadedPatchResetsTheSlotButtonsAndHeldButtonsUnlessATransferRuns)
{
    // The first check has to run before deviceObject() is called below, because it depends on
    // there being no device object yet.
    const auto m = sysEx (0x02, { 0, 0 });
    const auto hex = toHex (m) + " (9)";

    // Without a device object nothing but the preset page sees it.
    EXPECT_EQ (receivedFor (m, 9), texts ({ "preset " + hex }));

    auto& object = deviceObject();
    EXPECT_EQ (receivedFor (m, 9), texts ({ "mod slots on", "joystick buttons off", "live buttons off", "preset " + hex }));

    // With a transfer running, the same message must again reach only the preset page, leaving the
    // slots and held buttons as they are.
    object.transferInProgress = true;
    EXPECT_EQ (receivedFor (m, 9), texts ({ "preset " + hex }));
}

TEST_P (TwinSynthRouterTest, theSettingsDumpShowsTempoAndVolumeAndReachesItsPages)
{
    juce::Array<juce::uint8> body;
    // Sixty zeros fill bytes 6 to 65 of the message. The positions below are written as the
    // message's byte number minus the 6 bytes ahead of the body.
    body.insertMultiple (0, 0, 60);
    body.set (17 - 6, 64); // fine: odd tempo
    body.set (18 - 6, 40); // coarse
    body.set (19 - 6, 100); // volume
    const auto m = makerMessage (model(), 0x2e, body);
    // Muting first makes the last check meaningful: the label reads "Muted" here, so "Volume" at
    // the end can only come from the dump.
    receivedFor (juce::MidiMessage::controllerEvent (1, 7, 0));

    const auto hex = toHex (m);
    EXPECT_EQ (receivedFor (m, 64),
               texts ({ "settings " + hex + " (64)", "joystick " + hex + " (64)", "sequencer " + hex, "preset " + hex + " (64)" }));
    // Coarse 40 and fine 64 give 40 + 80 + 1 = 121.
    EXPECT_EQ (TwinHeaderControls (*tab->tab).tempoLabel.getText(), "121 bpm");
    EXPECT_EQ (tab->tab->getHeader().getTempoCoarse(), 40);
    EXPECT_EQ (TwinHeaderControls (*tab->tab).volumeSlider.getValue(), 100.0);
    EXPECT_EQ (TwinHeaderControls (*tab->tab).volumeLabel.getText(), "Volume") << "the label follows the dump's volume";
}

TEST_P (TwinSynthRouterTest, aVolumeFromTheSettingsDumpShowsItsLabelAsAControllersVolumeDoes)
{
    TwinHeaderControls h (*tab->tab);
    // Builds a settings dump that is zero except for the volume in byte 19.
    auto dump = [&] (int volume) {
        juce::Array<juce::uint8> body;
        body.insertMultiple (0, 0, 60);
        body.set (19 - 6, (juce::uint8) volume);
        return makerMessage (model(), 0x2e, body);
    };

    struct Case
    {
        const char* way;
        juce::MidiMessage message;
        int volume;
    };
    // The volumes alternate between zero and non-zero, so each step has to change the label the
    // step before it left; a way that forgot to update it would fail at once. The value 1 checks
    // the lowest volume that is not muted.
    const Case cases[] = {
        { "controller", juce::MidiMessage::controllerEvent (1, 7, 0), 0 },
        { "dump", dump (100), 100 },
        { "dump", dump (0), 0 },
        { "controller", juce::MidiMessage::controllerEvent (1, 7, 1), 1 },
        { "dump", dump (0), 0 },
        { "dump", dump (1), 1 },
    };
    for (const auto& c : cases)
    {
        receivedFor (c.message, c.message.getRawDataSize());
        const bool muted = c.volume == 0;
        EXPECT_EQ (h.volumeSlider.getValue(), (double) c.volume) << c.way << " " << c.volume;
        EXPECT_EQ (h.volumeLabel.getText(), muted ? "Muted" : "Volume") << c.way << " " << c.volume;
        // The unmuted colour is compared with the look and feel's, so the label must return to the
        // theme's colour and not to a fixed one.
        EXPECT_EQ (h.volumeLabel.findColour (juce::Label::textColourId),
                   muted ? juce::Colour (0xCFFF473A) : tab->tab->getLookAndFeel().findColour (juce::Label::textColourId))
            << c.way << " " << c.volume;
    }
    EXPECT_TRUE (tab->link->sent.empty()) << "nothing goes back to the instrument";
}

TEST_P (TwinSynthRouterTest, aPatchNameShowsInTheHeaderOnlyWhileThePresetPageIsIdle)
{
    TwinHeaderControls h (*tab->tab);
    auto& object = deviceObject();

    const auto report = nameReport (model(), 0x03, 1, 7, "Pad");
    const auto hex = toHex (report);
    // The message has 13 bytes, and leaving out F0 and F7 gives the 11 in the expected line. The 0
    // after "name" marks a patch; sequences use 1 and FX presets 2.
    EXPECT_EQ (receivedFor (report, report.getRawDataSize() - 2),
               texts ({ "preset name 0 Pad 1 7", "mod slots on", "preset " + hex + " (11)" }));
    EXPECT_EQ (h.presetNameLabel.getText(), "Pad");
    // The number is the bank digit followed by the slot in two digits: bank 1, slot 7 is 107, and
    // bank 0, slot 5 is 005.
    EXPECT_EQ (h.presetNumberLabel.getText(), "107");

    receivedFor (nameReport (model(), 0x03, 0, 5, "Bass"));
    EXPECT_EQ (h.presetNumberLabel.getText(), "005");

    // An empty name: byte 9 is the closing F7.
    receivedFor (nameReport (model(), 0x03, 0, 1, ""));
    EXPECT_EQ (h.presetNameLabel.getText(), "");

    // Each flag is raised alone and lowered again, which proves that either one is enough to keep
    // the name out of the header. The number stays at 001 from the report before the loop.
    for (bool* flag : { &object.presetRequestPending, &object.transferInProgress })
    {
        *flag = true;
        const auto dumpEntry = nameReport (model(), 0x03, 0, 9, "Entry");
        EXPECT_EQ (receivedFor (dumpEntry, 12), texts ({ "preset " + toHex (dumpEntry) + " (12)" }));
        EXPECT_EQ (h.presetNumberLabel.getText(), "001");
        *flag = false;
    }
}

TEST_P (TwinSynthRouterTest, sequenceAndFxPresetNamesReachThePresetPageEvenDuringADump)
{
    auto& object = deviceObject();
    const auto sequence = nameReport (model(), 0x11, 0, 42, "Groove");
    const auto fx = nameReport (model(), 0x31, 0, 3, "Hall");

    // The count of 0 is passed on unchanged and does not stop the name from being read out of the
    // message.
    EXPECT_EQ (receivedFor (sequence, 0),
               texts ({ "sequencer loaded Groove 0 42", "preset name 1 Groove 0 42", "preset " + toHex (sequence) + " (0)" }));

    if (model() == 26)
        EXPECT_EQ (receivedFor (fx, 0), texts ({ "settings " + toHex (fx) + " (0)", "preset " + toHex (fx) + " (0)" }))
            << "the Ostral5 has no FX presets: the command is the settings page's";
    else
        EXPECT_EQ (receivedFor (fx, 0), texts ({ "preset fx preset marked", "fx fx preset Hall 0 3", "preset name 2 Hall 0 3", "preset " + toHex (fx) + " (0)" }));

    // While the request is pending, the sequencer and the FX page no longer hear of the name, and
    // the FX preset is not marked; the name itself still goes to the preset page.
    object.presetRequestPending = true;
    EXPECT_EQ (receivedFor (sequence, 0), texts ({ "preset name 1 Groove 0 42", "preset " + toHex (sequence) + " (0)" }));
    if (model() != 26)
    {
        EXPECT_EQ (receivedFor (fx, 0), texts ({ "preset name 2 Hall 0 3", "preset " + toHex (fx) + " (0)" }));
    }
}

TEST_P (TwinSynthRouterTest, hostileSysExIsIgnoredWholeBeforeAnyByteOfItIsUsed)
{
    deviceObject();
    // The Ostral5 has three patch banks and the others five. Banks count from 0, so this number is
    // itself the first bank that must be refused.
    const int banks = model() == 26 ? 3 : 5;
    TwinHeaderControls h (*tab->tab);

    struct Case
    {
        const char* what;
        juce::MidiMessage message;
    };
    // Any twin other than the one under test will do: 25 when testing the Zarnel8, otherwise 24.
    const auto wrongModel = model() == 24 ? 25 : 24;
    // Each message breaks one rule of length, sender or range. The long name has 17 characters.
    // The short dump fills bytes 6 to 18, so byte 19, where a full dump holds the volume, is
    // already the closing F7.
    const Case cases[] = {
        { "a header alone", juce::MidiMessage (std::vector<juce::uint8>{ 0xf0, 0x00, 0x21, 0x07, (juce::uint8) model(), 0xf7 }.data(), 6) },
        { "a command without its closing byte", juce::MidiMessage (std::vector<juce::uint8>{ 0xf0, 0x00, 0x21, 0x07, (juce::uint8) model(), 0x05, 0x01 }.data(), 7) },
        { "another maker", juce::MidiMessage (std::vector<juce::uint8>{ 0xf0, 0x00, 0x21, 0x08, (juce::uint8) model(), 0x05, 0x01, 0xf7 }.data(), 8) },
        { "another model", makerMessage (wrongModel, 0x05, { 1 }) },
        { "a name report without its name", makerMessage (model(), 0x03, { 1, 7 }) },
        { "a name longer than the instrument's", nameReport (model(), 0x03, 1, 7, "Seventeen letters") },
        { "a patch bank past the last", nameReport (model(), 0x03, banks, 7, "Pad") },
        { "bank 127", nameReport (model(), 0x03, 127, 7, "Pad") },
        { "slot 100", nameReport (model(), 0x03, 0, 100, "Pad") },
        { "slot 127", nameReport (model(), 0x03, 0, 127, "Pad") },
        { "a second sequence bank", nameReport (model(), 0x11, 1, 7, "Seq") },
        { "a sequence slot 100", nameReport (model(), 0x11, 0, 100, "Seq") },
        { "a settings dump too short for the tempo", makerMessage (model(), 0x2e, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 }) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Not even the preset page, which otherwise ends every SysEx, may log a line, and the
        // header must still show its starting name and number.
        EXPECT_TRUE (receivedFor (c.message, c.message.getRawDataSize()).isEmpty()) << tab->log.lines.joinIntoString (", ");
        EXPECT_EQ (h.presetNameLabel.getText(), "Init Patch 000");
        EXPECT_EQ (h.presetNumberLabel.getText(), "000");
    }

    // The last patch bank and slot are still taken.
    receivedFor (nameReport (model(), 0x03, banks - 1, 99, "Last"));
    // The highest accepted pair is 499, or 299 on the Ostral5, so the range checks do not cut off
    // a valid slot.
    EXPECT_EQ (h.presetNumberLabel.getText(), juce::String (banks - 1) + "99");

    if (model() != 26)
    {
        EXPECT_TRUE (receivedFor (nameReport (model(), 0x31, 1, 3, "Hall")).isEmpty()) << "a second FX bank";
        EXPECT_FALSE (receivedFor (nameReport (model(), 0x31, 0, 99, "Hall")).isEmpty());
    }

    // The Ostral5's joystick reads byte 56 of the settings dump: a shorter dump reaches nobody.
    juce::Array<juce::uint8> body;
    // With 50 body bytes, byte 56 is the closing F7 and not data. The one byte added below moves
    // F7 to 57, after which every model takes the dump.
    body.insertMultiple (0, 0, 50); // bytes 6 to 55
    const auto shortDump = makerMessage (model(), 0x2e, body);
    EXPECT_EQ (receivedFor (shortDump).isEmpty(), model() == 26);
    body.add (0);
    EXPECT_FALSE (receivedFor (makerMessage (model(), 0x2e, body)).isEmpty());
}

TEST (TwinSynthNrpnDecoding, theDataBytesComeInTheGeneratorsOrderAndNothingPastThem)
{
    // Filled with -1, which no 7-bit data byte can be, so an entry the decoder leaves alone is
    // noticed.
    int out[4] = { -1, -1, -1, -1 };

    // Parameter and value are each packed as high half x 128 + low half: the value 2 x 128 + 44 is
    // 300. Decoding yields parameter low, parameter high, value low, value high.
    juce::MidiRPNMessage fourteenBit{ 1, (36 << 7) | 3, (2 << 7) | 44, true, true };
    TwinSynthRouter::decodeNrpn (fourteenBit, out);
    EXPECT_EQ (std::vector<int> (out, out + 4), (std::vector<int>{ 3, 36, 44, 2 }));

    // A 7-bit NRPN has three controllers: the last entry is cleared, not left or read.
    juce::MidiRPNMessage sevenBit{ 1, (32 << 7) | 12, 90, true, false };
    // Refilled so that the 0 expected in the last entry must be written by this call.
    std::fill (out, out + 4, -1);
    TwinSynthRouter::decodeNrpn (sevenBit, out);
    EXPECT_EQ (std::vector<int> (out, out + 4), (std::vector<int>{ 12, 32, 90, 0 }));
}

// Runs each TEST_P above once per twin. The twin's name becomes part of the test's name, so names
// in twinModels must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P (EveryTwin, TwinSynthRouterTest, ::testing::ValuesIn (twinModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
