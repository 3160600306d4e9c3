// The joystick panels of the Zarnel8, Ostral8 and Ostral5 on a recording tab link (no
// instrument, so the axes send nothing): the switches' NRPNs, the range SysEx, and what the
// instrument's messages set. The axes' bytes are in the end-to-end suite.

#include "PanelControls.h"
#include "SoundPanelTestSupport.h"
#include "tabs/twinsynth/TwinSynthTabTestSupport.h"
#include "support/TestSupport.h"
#include "tabs/twinsynth/panels/TwinSynthJoystickPanel.h"
#include "support/PanelFeed.h"

namespace korvane::test
{
namespace
{
using namespace TwinSynth;

// What differs between the models, so that each test body can run unchanged for all three.
struct JoystickCase
{
    const char* name;
    // Points to a shared description that the case does not own.
    const JoystickSpec* spec;
    // The model code, also the fifth byte of each SysEx message: 24, 25 and 26 are 18, 19 and 1A
    // hex.
    int model;
    /** The range shown as "12", what it sends, and the bytes that show "1" and "12". */
    const char* rangeTwelveSends;
    // The Ostral8 counts its ranges from 0 and the other two from 1, so "12" is byte 11 there and
    // byte 12 elsewhere.
    int byteForOne, byteForTwelve;
};

const JoystickCase joystickCases[] = {
    { "Zarnel8", &Joysticks::zarnel, 24, "F0 00 21 07 18 22 0C F7", 1, 12 },
    { "Ostral8", &Joysticks::ostral, 25, "F0 00 21 07 19 22 0B F7", 0, 11 },
    { "Ostral5", &Joysticks::ostral5, 26, "F0 00 21 07 1A 22 0C F7", 1, 12 },
};

// GoogleTest finds this by its name and prints the case as its model, not as raw bytes.
void PrintTo (const JoystickCase& c, std::ostream* out) { *out << c.name; }

// The panel under test sits on a link that records what it sends. Tests either move a control and
// read link.sent, or hand the panel a message and read its controls.
class JoystickPanelTest : public ::testing::TestWithParam<JoystickCase>
{
protected:
    const JoystickSpec& spec() const { return *GetParam().spec; }
    // Plays the instrument's side of NRPN 36/1. The value MSB picks the switch, 1 for the lock and
    // 0 for the model's other one, and the LSB carries its state.
    void receiveSwitch (int valueMsb, int valueLsb)
    {
        for (const auto& m : nrpnSeries (36, 1, valueMsb, valueLsb))
            feed (panel, m);
    }
    juce::MidiMessage sysEx (std::initializer_list<int> body) { return SimulatedInstrument::makerSysEx (GetParam().model, body); }
    // Compares the text shown and not the slider value, because the value behind "12" differs
    // between models.
    juce::String rangeText() const { return c.rangeSelector.getValueLabel().getText(); }
    // Controller 116 moves X to +40 and 118 moves Y to -30, so a test can tell a joystick that was
    // recentred from one that had not moved.
    void offCentre()
    {
        panel.handleIncomingMidiMessage (cc (116, 40), 3);
        panel.handleIncomingMidiMessage (cc (118, 30), 3);
    }

    // The order of these members matters: the panel is built on the link and the controls are
    // looked up in the panel. Destruction runs the other way round, so the link outlives the
    // panel.
    RecordingTabLink link{ GetParam().model };
    TwinSynthJoystickPanel panel{ link, 0, spec() };
    const JoystickControls c{ panel };
    PanelFeed feed;
};

TEST_P (JoystickPanelTest, theSwitchesGoOutOnNrpn36Slash1AndTheRangeAsSysEx)
{
    // Building the panel must not send anything to the instrument.
    EXPECT_TRUE (link.sent.empty());
    EXPECT_EQ (c.lockButton.getButtonText(), spec().lockText);

    c.lockButton.setToggleState (true, juce::sendNotificationSync);
    EXPECT_TRUE (c.joystickGraph.isLatched());
    // 24 hex is 36. The state is in controller 38 (7F is on) and the switch in controller 6 (01 is
    // the lock).
    EXPECT_EQ (takeSent (link), lines ({ "10000: B1 63 24", "10000: B1 62 01", "10000: B1 26 7F", "10000: B1 06 01" }));
    c.lockButton.setToggleState (false, juce::sendNotificationSync);
    EXPECT_FALSE (c.joystickGraph.isLatched());
    // Entry 2 is controller 38, the state; the other three messages are the same as for switching
    // on.
    EXPECT_EQ (takeSent (link)[2], "10000: B1 26 00");

    // Value MSB 0 is a pitch bend button on some models and a patch mode list on the others, and
    // the spec tells which control to use.
    if (spec().pitchBendSwitch)
    {
        c.pitchBendButton->setToggleState (true, juce::sendNotificationSync);
        EXPECT_EQ (takeSent (link), lines ({ "10000: B1 63 24", "10000: B1 62 01", "10000: B1 26 7F", "10000: B1 06 00" }));
    }
    else
    {
        c.patchModeSlider->setValue (5, juce::sendNotificationSync);
        EXPECT_EQ (c.patchModeSlider->getValueLabel().getText(), "Classic XY");
        EXPECT_EQ (takeSent (link), lines ({ "10000: B1 63 24", "10000: B1 62 01", "10000: B1 26 05", "10000: B1 06 00" }));
    }

    // A JUCE slider notifies only when its value changes, so it is first moved silently to the
    // other end. Otherwise nothing would be sent if it already stood at the maximum.
    c.rangeSelector.setValue (spec().rangeMinimum, juce::dontSendNotification);
    c.rangeSelector.setValue (spec().rangeMaximum, juce::sendNotificationSync);
    EXPECT_EQ (rangeText(), "12");
    EXPECT_EQ (takeSent (link), juce::StringArray (juce::String ("10000: ") + GetParam().rangeTwelveSends));
}

TEST_P (JoystickPanelTest, theInstrumentsRangeShowsItsEntryAndOutOfRangeBytesStopAtTheEnds)
{
    panel.handleIncomingMidiMessage (sysEx ({ 0x22, GetParam().byteForOne }), 8);
    EXPECT_EQ (rangeText(), "1");
    panel.handleIncomingMidiMessage (sysEx ({ 0x22, GetParam().byteForTwelve }), 8);
    EXPECT_EQ (rangeText(), "12");
    // Moves the range to "12" first, so that the next byte has to bring it back to "1". For the
    // Ostral8 12 is already one past its last byte, 11, and stops at the end.
    panel.handleIncomingMidiMessage (sysEx ({ 0x22, 12 }), 8);
    panel.handleIncomingMidiMessage (sysEx ({ 0x22, 0 }), 8);
    EXPECT_EQ (rangeText(), "1") << "a byte below the first entry shows the first";
    panel.handleIncomingMidiMessage (sysEx ({ 0x22, 100 }), 8);
    EXPECT_EQ (rangeText(), "12");

    // The settings dump carries it in byte 23; a dump too short to hold it changes nothing.
    juce::Array<juce::uint8> bytes{ 0x00, 0x21, 0x07, (juce::uint8) GetParam().model, 0x2e };
    bytes.insertMultiple (-1, 0, 60);
    // Byte 23 counts from F0 as byte 0, and the array lacks F0, hence index 22. "7" is six entries
    // above "1": byte 7 where counting starts at 1, byte 6 on the Ostral8.
    bytes.set (23 - 1, (juce::uint8) (GetParam().byteForOne + 6)); // "7"; the array starts after F0
    panel.handleIncomingMidiMessage (juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size()), bytes.size());
    EXPECT_EQ (rangeText(), "7");
    // This message is ten bytes long with its frame, so it has no byte 23 and the range must stay.
    panel.handleIncomingMidiMessage (sysEx ({ 0x2e, 1, 2, 3 }), 6);
    EXPECT_EQ (rangeText(), "7");
    // With no value after 22 the next byte is the closing F7, which must not be read as a range.
    panel.handleIncomingMidiMessage (sysEx ({ 0x22 }), 3);
    EXPECT_EQ (rangeText(), "7");
    EXPECT_TRUE (link.sent.empty());
}

// A round trip over the whole range. It catches an offset used when sending but not when reading,
// or the reverse, on a model that counts from 0.
TEST_P (JoystickPanelTest, everyRangeTheUserPicksComesBackFromTheInstrumentAsPicked)
{
    const int first = spec().rangeMinimum, last = spec().rangeMaximum;
    for (int v = first; v <= last; ++v)
    {
        // Starts silently from a different entry, so that each pick is a real change and sends
        // exactly one message.
        c.rangeSelector.setValue (v == first ? last : first, juce::dontSendNotification);
        c.rangeSelector.setValue (v, juce::sendNotificationSync);
        const auto picked = rangeText();
        ASSERT_EQ (link.sent.size(), 1u) << picked;
        // Taken as a copy, because the list is cleared on the next line.
        const auto sent = link.sent[0].message;
        link.sent.clear();

        // The instrument answers with what it stored: the same byte, alone or in its settings dump.
        c.rangeSelector.setValue (v == first ? last : first, juce::dontSendNotification);
        panel.handleIncomingMidiMessage (sent, sent.getRawDataSize());
        EXPECT_EQ (rangeText(), picked) << toHex (sent);

        juce::Array<juce::uint8> dump{ 0x00, 0x21, 0x07, (juce::uint8) GetParam().model, 0x2e };
        dump.insertMultiple (-1, 0, 60);
        // Byte 6 of the sent message is the range, after F0, three maker bytes, the model and 22.
        // It goes into the dump unchanged.
        dump.set (23 - 1, sent.getRawData()[6]);
        c.rangeSelector.setValue (v == first ? last : first, juce::dontSendNotification);
        panel.handleIncomingMidiMessage (juce::MidiMessage::createSysExMessage (dump.getRawDataPointer(), dump.size()), dump.size() + 2);
        EXPECT_EQ (rangeText(), picked) << "from the settings dump";
    }
    EXPECT_TRUE (link.sent.empty()) << "nothing read back is sent again";
}

// The incoming controllers carry 0 to 127 without a sign; the controller number decides which half
// of the axis is meant.
TEST_P (JoystickPanelTest, pitchBendMovesXAndTheAxisControllersSetTheirHalves)
{
    struct Bend
    {
        int value, x;
    };
    // Pitch bend has 14 bits with its centre at 8192. The value just below also shows 0, the ends
    // show -127 and 127, and 12288, halfway up, shows 64.
    for (auto bend : { Bend{ 0, -127 }, Bend{ 8191, 0 }, Bend{ 8192, 0 }, Bend{ 12288, 64 }, Bend{ 16383, 127 } })
    {
        panel.handleIncomingMidiMessage (juce::MidiMessage::pitchWheel (3, bend.value), 3);
        EXPECT_EQ ((int) c.xSlider.getValue(), bend.x) << bend.value;
    }
    panel.handleIncomingMidiMessage (cc (117, 10), 3);
    EXPECT_EQ ((int) c.xSlider.getValue(), -10);
    panel.handleIncomingMidiMessage (cc (118, 127), 3);
    EXPECT_EQ ((int) c.ySlider.getValue(), -127);
    panel.handleIncomingMidiMessage (cc (1, 5), 3);
    EXPECT_EQ ((int) c.ySlider.getValue(), 5);
    // Leaves time for a delayed send to happen before the link is found empty.
    pumpFor (30);
    EXPECT_TRUE (link.sent.empty());
}

TEST_P (JoystickPanelTest, theInstrumentsLockFollowsTheModelsRuleAndReleasingItRecentresTheJoystick)
{
    // Each state byte with the result under both rules. One takes 64 and above as on, the other
    // 127 alone, so 64 and 126 tell them apart and 63 is the last value that is off under both.
    struct Lock
    {
        int lsb;
        bool zarnelRule, ostral5Rule;
    };
    for (auto lock : { Lock{ 127, true, true }, Lock{ 64, false, true }, Lock{ 63, false, false }, Lock{ 126, false, true }, Lock{ 0, false, false } })
    {
        // Repeated on each pass, so that a release has something to recentre and a lock something
        // to hold.
        offCentre();
        receiveSwitch (1, lock.lsb);
        // The threshold in the spec picks the column, not the model's name.
        const bool on = spec().lockOnAbove == 63 ? lock.ostral5Rule : lock.zarnelRule;
        EXPECT_EQ (panel.isLocked(), on) << lock.lsb;
        EXPECT_EQ (c.joystickGraph.isLatched(), on) << lock.lsb;
        // Gives the joystick time to return before its axes are read; if locked it must still be
        // at 40 and -30.
        pumpFor (20);
        EXPECT_EQ ((int) c.xSlider.getValue(), on ? 40 : 0) << lock.lsb;
        EXPECT_EQ ((int) c.ySlider.getValue(), on ? -30 : 0) << lock.lsb;
    }

    // Value MSB 0 is the model's other switch; other value MSBs and 7-bit values nothing.
    receiveSwitch (0, 127);
    if (spec().pitchBendSwitch)
    {
        EXPECT_TRUE (c.pitchBendButton->getToggleState());
    }
    else
    {
        EXPECT_EQ (c.patchModeSlider->getValueLabel().getText(), "Classic XY") << "a value past the list stops at its end";
    }
    receiveSwitch (0, 64);
    if (spec().pitchBendSwitch)
    {
        EXPECT_FALSE (c.pitchBendButton->getToggleState()) << "only 127 is on";
    }
    // Locks first, so that either of the two messages after it would show up as an unlock if it
    // were taken for the lock's state.
    receiveSwitch (1, 127);
    receiveSwitch (2, 0);
    for (const auto& m : nrpnSeries (36, 1, 1, 0, false))
        feed (panel, m);
    EXPECT_TRUE (panel.isLocked());
}

TEST_P (JoystickPanelTest, aLoadedPatchReleasesTheLockOnScreenAndSendsNothing)
{
    c.lockButton.setToggleState (true, juce::sendNotificationSync);
    // Drops the messages sent by pressing the lock, so the last check sees only what the release
    // does.
    link.clear();
    offCentre();

    panel.releaseHeldButtons();
    pumpFor (30);
    EXPECT_FALSE (panel.isLocked());
    EXPECT_FALSE (c.joystickGraph.isLatched()) << "the graph's lock goes with the button's";
    EXPECT_EQ ((int) c.xSlider.getValue(), 0);
    EXPECT_EQ ((int) c.ySlider.getValue(), 0);
    EXPECT_TRUE (link.sent.empty());
}

INSTANTIATE_TEST_SUITE_P (AllModels, JoystickPanelTest, ::testing::ValuesIn (joystickCases),
                          [] (const auto& info) { return std::string (info.param.name); });

// Z locking is switched by SysEx 4D. Turning it on keeps the present Z of 90, turning it off lets
// Z fall to 0, and neither may send anything back.
TEST (JoystickPanelOstral5, zLockingFromTheInstrumentDropsZOnScreenOnly)
{
    RecordingTabLink link (26);
    TwinSynthJoystickPanel panel (link, 0, Joysticks::ostral5);
    const JoystickControls c (panel);
    panel.handleIncomingMidiMessage (cc (11, 90), 3);
    EXPECT_EQ ((int) c.zSlider->getValue(), 90);

    panel.handleIncomingMidiMessage (SimulatedInstrument::makerSysEx (26, { 0x4d, 1 }), 6);
    EXPECT_TRUE (panel.isZLockingEnabled());
    EXPECT_EQ ((int) c.zSlider->getValue(), 90);
    panel.handleIncomingMidiMessage (SimulatedInstrument::makerSysEx (26, { 0x4d, 0 }), 6);
    EXPECT_FALSE (panel.isZLockingEnabled());
    EXPECT_EQ ((int) c.zSlider->getValue(), 0);
    pumpFor (20);
    EXPECT_TRUE (link.sent.empty());
}

TEST (JoystickPanelLayout, theZarnelWideArrangementPlacesTheSwitchesBesideASquareGraph)
{
    RecordingTabLink link (24);
    TwinSynthJoystickPanel panel (link, 0, Joysticks::zarnel);
    const JoystickControls c (panel);
    // Has to be set before setBounds(), which triggers the layout; with no spacing the expected
    // numbers are plain fractions of 400 by 200.
    WexenAppLayoutHelper::getInstance()->sectionSpacing = 0.0f;
    panel.setBounds (0, 0, 400, 200);
    EXPECT_EQ (control<juce::Label> (panel, "Title").getBounds(), juce::Rectangle<int> (0, 0, 400, 20));
    EXPECT_EQ (c.lockButton.getBounds(), juce::Rectangle<int> (300, 20, 75, 20));
    EXPECT_EQ (c.pitchBendButton->getBounds(), juce::Rectangle<int> (300, 100, 75, 20));
    EXPECT_EQ (c.rangeSelector.getBounds(), juce::Rectangle<int> (300, 140, 75, 40));
    // The title takes the top 20 pixels and 20 stay free below, which leaves a square of 160.
    // Centred in the 300 pixels left of the switches it starts at (300 - 160) / 2 = 70.
    EXPECT_EQ (c.joystickGraph.getBounds(), juce::Rectangle<int> (70, 20, 160, 160));
    EXPECT_FALSE (c.modWheelButton->isVisible());
    EXPECT_EQ (panel.getCompanion(), nullptr);
}
} // namespace
} // namespace korvane::test
