// The Trumil's live page through its real tab on a recording link: the controller side's
// buttons and boxes, the four lanes with their NRPNs, the transport and recording controls, the
// lane reload from the device object, and the two arrangements with the mode switch.

#include "LivePageTestSupport.h"
#include "core/devices/PatchMaps.h"
#include "tabs/trumilfamily/live/TrumilFamilyLiveLayout.h"

#include <iostream>

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;

// Members are built in the order they are declared: the layout setting first, then the tab, then
// the page reference taken from the tab, then the controls taken from the page. Reordering them
// would bind a reference to something not yet constructed.
class TrumilLivePageTest : public OpenEditorFixture
{
protected:
    WideLayout wide;
    LiveTab<TrumilLiveSection> t{ *editor, 120 };
    TrumilLiveSection& page = *t.page;
    TrumilLiveControls ui{ page };

    // Returns only what this one click sent. triggerClick() posts a message rather than clicking
    // at once, so the message loop must run before the link is read; without settleMessages() the
    // result would be empty or late.
    juce::String clickSending (juce::Button& b)
    {
        t.link->clear();
        b.triggerClick();
        settleMessages();
        return t.sentJoined();
    }

    /** A press on the shown lane's graph at a step and a height. */
    void drawOn (int lane, int step, int value)
    {
        auto& graph = *ui.laneGraphs[lane];
        // Aims at the middle of the step's column, clear of rounding at its edges. With 16 steps
        // on a width of 800, step 5 is pressed at 5.5 * 800 / 16 = 275. The step must be below the
        // graph's current step count.
        const float x = ((float) step + 0.5f) * (float) graph.getWidth() / (float) graph.getNumSteps();
        float y = 0;
        // Walks down from the top one pixel at a time until the row's value is no longer above the
        // wanted one. A pixel row may not match the value exactly, so callers allow a small
        // difference and read back what was drawn.
        while (graph.valueAt ((int) y) > value && y < graph.getHeight())
            ++y;
        SyntheticMouse (graph).click (x, y);
    }

    // Replaces the device object's lane bytes, asking the callback for each index from 0 to size -
    // 1. The page is not told: a test follows this with the reload NRPN. The callback's int is
    // narrowed to eight bits, so 200 stays 200.
    void setLaneBlock (int size, std::function<int (int)> byte)
    {
        auto& block = t.trumil()->liveStepData;
        block.clearQuick();
        for (int i = 0; i < size; ++i)
            block.add ((juce::uint8) byte (i));
    }
};

} // namespace

TEST_F (TrumilLivePageTest, theArpeggiatorButtonsAndTransposeSendTheirValuesAndFollowTheInstrument)
{
    // The index is scaled to the controller range: rate 7 * 16 = 0x70, octave 3 * 32 = 0x60,
    // direction 2 * 21 = 0x2A. NOTE adds 64 to the direction, giving 0x6A.
    struct Case
    {
        juce::Button* button;
        const char* sent;
    } cases[] = {
        { ui.rateButtons[0], "B0 3D 00" },
        { ui.rateButtons[7], "B0 3D 70" },
        { ui.octaveButtons[3], "B0 3B 60" },
        { ui.directionButtons[2], "B0 3C 2A" },
        { &ui.noteButton, "B0 3C 6A" }, // PEND with NOTE
        { ui.directionButtons[0], "B0 3C 40" },
    };
    // The order of the cases matters. The fifth click leaves NOTE on, so the first direction
    // button then sends 0 + 64 = 0x40 and not 00.
    for (const auto& c : cases)
        EXPECT_EQ (clickSending (*c.button), c.sent) << c.button->getButtonText();

    // The direction value read back: NOTE from 62, the index taken round the three buttons.
    struct Received
    {
        int value, button;
        bool note;
    } received[] = { { 85, 1, true }, { 42, 2, false }, { 127, 0, true }, { 61, 2, false } };
    // The expected buttons fit value / 21 taken modulo 3: 85 / 21 = 4 wraps to 1, and 127 / 21 = 6
    // wraps to 0.
    for (const auto& r : received)
    {
        t.receiveController (60, r.value);
        EXPECT_TRUE (ui.directionButtons[r.button]->getToggleState()) << r.value;
        EXPECT_EQ (ui.noteButton.getToggleState(), r.note) << r.value;
    }
    // The top of the range must land on the last button although the page itself sends less for
    // it: 127 / 32 = 3 for the octave and 127 / 16 = 7 for the rate.
    t.receiveController (59, 127);
    EXPECT_TRUE (ui.octaveButtons[3]->getToggleState());
    t.receiveController (61, 127);
    EXPECT_TRUE (ui.rateButtons[7]->getToggleState());

    // The controller carries (semitones + 24) * 2, so -24 goes out as 0, 0 as 48 (0x30) and 36 as
    // 120 (0x78).
    for (auto [shown, sent] : { std::pair{ -24, "B0 4B 00" }, { 0, "B0 4B 30" }, { 36, "B0 4B 78" } })
    {
        // A slider set to the value it already holds notifies nobody, so the box is first moved
        // elsewhere in silence. That is 1 when the case itself is 0.
        ui.transposeBox.setValueAndText (shown == 0 ? 1 : 0, juce::dontSendNotification);
        t.link->clear();
        ui.transposeBox.setValue (shown, juce::sendNotificationSync);
        EXPECT_EQ (t.sentJoined(), sent);
    }
    // Reading back fits (value - 48) / 2 cut towards zero: 47 gives 0 and not -1, and 50 gives 1.
    // 127 would give 39 and is held at the box's top, 36.
    for (auto [value, shown] : { std::pair{ 47, 0 }, { 49, 0 }, { 50, 1 }, { 127, 36 } })
    {
        t.receiveController (75, value);
        EXPECT_EQ ((int) ui.transposeBox.getValue(), shown) << value;
    }
}

// CC 21 is the chord switch and CC 64 the sustain pedal. The order within each pair is checked
// too: the chord goes off before sustain is held, and comes on before sustain is released.
TEST_F (TrumilLivePageTest, setChordHoldsSustainWhileOnAndSwitchesTheChordOnWhenReleased)
{
    // The chord is switched on first so that the next click has something to switch off.
    EXPECT_EQ (clickSending (ui.chordButton), "B0 15 7F");
    EXPECT_EQ (clickSending (ui.setChordButton), "B0 15 00 | B0 40 7F");
    EXPECT_FALSE (ui.chordButton.getToggleState());
    EXPECT_EQ (clickSending (ui.setChordButton), "B0 15 7F | B0 40 00");
    EXPECT_TRUE (ui.chordButton.getToggleState());
    t.receiveController (21, 0);
    EXPECT_FALSE (ui.chordButton.getToggleState());
}

TEST_F (TrumilLivePageTest, aToggleParameterIsAnOffOnSwitchUntilTheKnobIsReassigned)
{
    page.resized();
    auto& ringMod = *ui.knobSwitches[8];
    EXPECT_TRUE (ringMod.isVisible());
    EXPECT_FALSE (ui.knobBoxes[8]->isVisible());
    EXPECT_EQ (clickSending (ringMod), "B0 35 7F");

    // 63 and 64 pin the threshold: the upper half of the controller range reads as on.
    for (auto [value, on] : { std::pair{ 64, true }, { 63, false }, { 127, true } })
    {
        t.receiveController (53, value);
        EXPECT_EQ (ringMod.getToggleState(), on) << value;
    }

    // Its hidden box sends nothing.
    t.link->clear();
    // The box still exists behind the switch and still notifies when set, so the page has to
    // ignore it while the switch is the knob's face.
    ui.knobBoxes[8]->setValue (50, juce::sendNotificationSync);
    EXPECT_TRUE (t.link->sent.empty());

    // Puts 91 at each patch position mapped to parameter 34. The reassigned knob must pick up this
    // stored value instead of keeping the 50 left in its box.
    auto& values = t.state().currentPatchValues;
    values.resize (PatchMaps::patchMapSize (120));
    for (int i = 0; i < values.size(); ++i)
        if (PatchMaps::patchMap (120)[i] == 34) // CUTOFF
            values.set (i, 91);
    // The selector only names the new parameter; the assignment is checked after the end of the
    // drag, which is called by hand because no real drag takes place.
    ui.knobSelectors[8]->setValue (0, juce::sendNotificationSync);
    page.sliderDragEnded (ui.knobSelectors[8]);
    EXPECT_FALSE (ringMod.isVisible());
    EXPECT_TRUE (ui.knobBoxes[8]->isVisible());
    // A continuous parameter needs the full 0 to 127 range, whatever the box held while a toggle
    // was assigned.
    EXPECT_EQ (ui.knobBoxes[8]->getMaximum(), 127.0);
    EXPECT_EQ ((int) ui.knobBoxes[8]->getValue(), 91);

    // The sequencer mode and back: the switch stays the knob's face, not the box.
    ui.knobSelectors[9]->setValue (8, juce::sendNotificationSync);
    page.sliderDragEnded (ui.knobSelectors[9]);
    // The mode switch hides the knobs and shows them again. Showing both parts of a knob on the
    // way back would put the box over the switch.
    page.setSequencerMode (true);
    page.setSequencerMode (false);
    EXPECT_TRUE (ui.knobSwitches[9]->isVisible());
    EXPECT_FALSE (ui.knobBoxes[9]->isVisible());
}

TEST_F (TrumilLivePageTest, anAltClickOnTheSwingBarSendsTheCentreOnce)
{
    page.resized();
    SyntheticMouse mouse (ui.swingSlider, juce::ModifierKeys::altModifier);
    t.link->clear();
    mouse.press (10, 10);
    // The framework hands the press to the page as the bar's mouse listener.
    page.mouseDown (mouse.eventAt ({ 10, 10 }, true, false));
    mouse.release();
    // Lets posted messages run before the value is read, so that a reset which was deferred has
    // also arrived.
    settleMessages();

    EXPECT_EQ ((int) ui.swingSlider.getValue(), 63);
    // The press itself may move the bar to the mouse position, so other values can precede the
    // centre. What counts is that 63 (0x3F) is the last message, or the instrument would be left
    // off centre.
    EXPECT_EQ (t.sent().indexOf ("B0 4E 3F"), t.sent().size() - 1);
    EXPECT_EQ (t.sentJoined().indexOf ("B0 4E 3F"), t.sentJoined().lastIndexOf ("B0 4E 3F")) << t.sentJoined();

    // At the centre already: no reset lingers to swallow the next value.
    page.mouseDown (mouse.eventAt ({ 10, 10 }, true, false));
    settleMessages();
    t.link->clear();
    // 70 is 0x46. A reset still pending from the second press would replace or suppress this
    // ordinary change.
    ui.swingSlider.setValue (70, juce::sendNotificationSync);
    EXPECT_EQ (t.sentJoined(), "B0 4E 46");
}

TEST_F (TrumilLivePageTest, aDrawnStepGoesOutAsTheLaneNrpnAndTheInstrumentsStepsComeBack)
{
    page.setSequencerMode (true);
    page.resized();
    // Only the selected lane's graph is shown, so the lane must be chosen before anything is drawn
    // on it.
    ui.laneButtons[2]->triggerClick();
    settleMessages();
    ASSERT_EQ (page.getLanes().getSelectedLane(), 2);
    ASSERT_TRUE (ui.laneGraphs[2]->isVisible());
    ASSERT_FALSE (ui.laneGraphs[0]->isVisible());

    t.link->clear();
    drawOn (2, 5, 100);
    // The expected message is built from the value the graph really took, since the pixel search
    // may end a little off 100.
    const int drawn = ui.laneGraphs[2]->getStepValues()[5];
    EXPECT_NEAR (drawn, 100, 2);
    // The NRPN is 33 (0x21) with the lane as its low byte. Data entry holds the value in the low
    // byte, CC 38, and the step in the high byte, CC 6. toHexString() does not pad, which is
    // enough here because the value is near 100.
    EXPECT_EQ (t.sentJoined(), "B0 63 21 | B0 62 02 | B0 26 " + juce::String::toHexString (drawn).toUpperCase() + " | B0 06 05");

    t.link->clear();
    struct Case
    {
        int lsb, value;
        int lane, step, expected; // the step's value after it (-1: no step changes)
    } cases[] = {
        { 2, (5 << 7) | 100, 2, 5, 100 },
        { 0, (63 << 7) | 7, 0, 63, 7 },
        { 0, (100 << 7) | 9, 0, 63, 7 }, // a step past the longest lane
        { 4, (1 << 7) | 9, 0, 1, 0 }, // no lane 4
    };
    // A received step packs both numbers as step * 128 + value, so step 5 at 100 is 740. Step 100
    // must be dropped, not clamped: step 63 keeps the 7 it got one case earlier.
    for (const auto& c : cases)
    {
        t.receiveNrpn (33, c.lsb, c.value);
        EXPECT_EQ (ui.laneGraphs[c.lane]->getStepValues()[c.step], c.expected) << c.lsb << " " << c.value;
    }
    for (auto* graph : ui.laneGraphs)
        EXPECT_LE (graph->getStepValues().size(), KorvaneSeqParamGraph::maxSteps + 1) << "no graph grew";

    // Low byte 22 fills a whole lane: the lane sits above bit 7 and the value below it, so 1 * 128
    // + 64 sets lane 1 to 64.
    t.receiveNrpn (33, 22, (1 << 7) | 64);
    for (int step = 0; step < 64; ++step)
        EXPECT_EQ (ui.laneGraphs[1]->getStepValues()[step], 64) << step;
    t.receiveNrpn (33, 22, (4 << 7) | 11); // lane 4: nothing
    // 11 is used nowhere else in this test, so finding it in a graph would betray a write for a
    // lane outside 0 to 3.
    t.receiveNrpn (33, 22, (5 << 7) | 11);
    for (auto* graph : ui.laneGraphs)
        EXPECT_EQ (graph->getStepValues().indexOf (11), -1);
    EXPECT_TRUE (t.link->sent.empty()) << "received steps are not sent back";
}

TEST_F (TrumilLivePageTest, theLaneAndTransportControllersTravelBothWays)
{
    page.setSequencerMode (true);
    ui.laneButtons[2]->triggerClick();
    settleMessages();

    // The bar index goes out times 32, and each step of it doubles the lane length: index 0 is 8
    // steps, 1 is 16 and 3 is 64. The length applies to the four graphs together.
    EXPECT_EQ (clickSending (*ui.barButtons[3]), "B0 43 60");
    for (auto* graph : ui.laneGraphs)
        EXPECT_EQ (graph->getNumSteps(), 64);
    t.receiveController (67, 32);
    EXPECT_TRUE (ui.barButtons[1]->getToggleState());
    EXPECT_EQ (ui.laneGraphs[0]->getNumSteps(), 16);

    // Step 40 lies beyond the 16 steps now in use. Clearing must wipe it as well, or it would
    // reappear when the lane is lengthened.
    ui.laneGraphs[2]->setStepValue (40, 9);
    // The clear controller is a bit mask: lane 2 is 1 << 2 = 4, and the note clear is the bit
    // after the four lanes, 16.
    EXPECT_EQ (clickSending (*ui.laneClearButtons[2]), "B0 45 04");
    EXPECT_EQ (ui.laneGraphs[2]->getStepValues().indexOf (9), -1);
    EXPECT_EQ (clickSending (ui.clearNoteButton), "B0 45 10");

    // Lanes 1 and 3 enabled, MUTE on: 1 + 4 + 16.
    ui.laneEnableButtons[1]->setToggleState (false, juce::dontSendNotification);
    // The array counts from 0, so switching off indices 1 and 3 leaves the first and third lanes
    // enabled.
    ui.laneEnableButtons[3]->setToggleState (false, juce::dontSendNotification);
    EXPECT_EQ (clickSending (ui.muteButton), "B0 44 15");
    // Zero first clears the enables and the mute, so the state checked below can only come from
    // the 21 that follows.
    t.receiveController (68, 0);
    t.receiveController (68, 21);
    const bool enables[] = { true, false, true, false };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (ui.laneEnableButtons[i]->getToggleState(), enables[i]) << i;
    EXPECT_TRUE (ui.muteButton.getToggleState());

    // RECORD: every REC on and every lane control disabled; a lane's REC alone disables its own.
    EXPECT_EQ (clickSending (ui.recordButton), "B0 48 7F");
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE (ui.laneRecordButtons[i]->getToggleState());
        EXPECT_FALSE (ui.laneEnableButtons[i]->isEnabled());
        EXPECT_FALSE (ui.laneGraphs[i]->isEnabled());
    }
    EXPECT_EQ (clickSending (ui.recordButton), "B0 48 00");
    // With RECORD off, the same controller carries a mask of single lanes, here 1 << 2. The lane's
    // own REC button stays enabled, as it is the way to end its recording.
    EXPECT_EQ (clickSending (*ui.laneRecordButtons[2]), "B0 48 04");
    EXPECT_FALSE (ui.laneGraphs[2]->isEnabled());
    EXPECT_FALSE (ui.laneClearButtons[2]->isEnabled());
    EXPECT_TRUE (ui.laneRecordButtons[2]->isEnabled());
    EXPECT_TRUE (ui.laneGraphs[1]->isEnabled());
    t.receiveController (72, 127);
    EXPECT_TRUE (ui.recordButton.getToggleState());
    // 127 means RECORD as a whole, while 2 is the mask for lane 1 alone. The new mask replaces the
    // old state, so lane 2 goes off.
    t.receiveController (72, 2);
    EXPECT_FALSE (ui.recordButton.getToggleState());
    EXPECT_TRUE (ui.laneRecordButtons[1]->getToggleState());
    EXPECT_FALSE (ui.laneRecordButtons[2]->getToggleState());

    ui.divisionSelector.setValue (2, juce::sendNotificationSync);
    t.link->clear();
    // Moved away silently so that choosing 2 again is a change. The division goes out times 32,
    // and a received value is divided back: 100 / 32 = 3.
    ui.divisionSelector.setValue (0, juce::dontSendNotification);
    ui.divisionSelector.setValue (2, juce::sendNotificationSync);
    EXPECT_EQ (t.sentJoined(), "B0 4F 40");
    for (auto [value, shown] : { std::pair{ 100, 3 }, { 40, 1 }, { 0, 0 } })
    {
        t.receiveController (79, value);
        EXPECT_EQ ((int) ui.divisionSelector.getValue(), shown) << value;
    }

    auto& destination = *ui.laneDestinationSelectors[1];
    destination.setValue (1, juce::sendNotificationSync);
    t.link->clear();
    // What goes out is the parameter's number, 34 (0x22), not its list position 1.
    page.getLanes().sliderDragEnded (&destination);
    EXPECT_EQ (t.sentJoined(), "B0 51 22");
    // The number is looked up in the list: 46 is entry 31 and 18 is entry 6. Numbers without an
    // entry show entry 0, the "-", instead of a neighbour.
    for (auto [value, shown] : { std::pair{ 46, 31 }, { 18, 6 }, { 0, 0 }, { 127, 0 }, { 1, 0 } })
    {
        t.receiveController (81, value);
        EXPECT_EQ ((int) destination.getValue(), shown) << value;
    }
    destination.setValue (5, juce::dontSendNotification);
    destination.setValue (0, juce::sendNotificationSync);
    EXPECT_EQ ((int) destination.getValue(), 1) << "\"-\" is not the user's to choose";
}

TEST_F (TrumilLivePageTest, holdSendsWhileHeldAndAnArmedLoopBlinksUntilPressedAgain)
{
    page.setSequencerMode (true);
    // setState() notifies listeners before it returns, so the result can be read without running
    // the message loop. Down to over is a release inside the button; over to normal is the mouse
    // leaving.
    auto press = [this] (juce::Button& b, juce::Button::ButtonState state) {
        t.link->clear();
        b.setState (state);
        return t.sentJoined();
    };
    EXPECT_EQ (press (ui.holdButton, juce::Button::buttonDown), "B0 46 7F");
    EXPECT_TRUE (ui.holdButton.getToggleState());
    EXPECT_EQ (press (ui.holdButton, juce::Button::buttonOver), "B0 46 00");
    EXPECT_EQ (press (ui.holdButton, juce::Button::buttonNormal), "");
    EXPECT_FALSE (ui.holdButton.getToggleState());

    EXPECT_EQ (press (ui.loopButton, juce::Button::buttonDown), "B0 47 7F");
    EXPECT_TRUE (ui.loopButton.getToggleState());
    // Releasing sends the off value yet leaves the button lit and starts the 500 ms blink: the
    // loop is now armed.
    EXPECT_EQ (press (ui.loopButton, juce::Button::buttonOver), "B0 47 00");
    EXPECT_TRUE (page.getLanes().isTimerRunning());
    EXPECT_EQ (page.getLanes().getTimerInterval(), 500);
    EXPECT_EQ (press (ui.loopButton, juce::Button::buttonNormal), "") << "leaving the button is no release";

    // The blink, driven by hand: orange on odd counts, dark on even.
    page.getLanes().stopTimer();
    const auto colour = [this] { return ui.loopButton.findColour (juce::TextButton::buttonOnColourId).getARGB(); };
    // Arming starts the count at 0, which is even, so the first tick is dark and the second
    // orange.
    page.getLanes().timerCallback();
    EXPECT_EQ (colour(), 0xff373737u);
    page.getLanes().timerCallback();
    EXPECT_EQ (colour(), 0xfff47b20u);

    // The second press still sends 127, but its release disarms the loop and sends nothing.
    EXPECT_EQ (press (ui.loopButton, juce::Button::buttonDown), "B0 47 7F");
    EXPECT_EQ (press (ui.loopButton, juce::Button::buttonOver), "");
    EXPECT_FALSE (ui.loopButton.getToggleState());
    EXPECT_FALSE (page.getLanes().isTimerRunning());

    t.receiveController (71, 127);
    EXPECT_TRUE (ui.loopButton.getToggleState());
    EXPECT_TRUE (page.getLanes().isTimerRunning());
    EXPECT_EQ (page.getLanes().getLoopBlinkCount(), 0);
    t.receiveController (71, 0);
    EXPECT_FALSE (ui.loopButton.getToggleState());
    EXPECT_FALSE (page.getLanes().isTimerRunning());
}

TEST_F (TrumilLivePageTest, playIsTheSysExOfThePlayStateAndTheInstrumentsStopEndsRecording)
{
    // 0x78 is 120, the number this tab was opened with. After the 0x24 command, 01 is playing and
    // 00 stopped.
    EXPECT_EQ (clickSending (ui.playButton), "F0 00 21 07 78 24 01 F7 @2000");
    EXPECT_EQ (ui.playButton.getButtonText(), "STOP");
    // Set silently, as if recording were under way, so that the stop received next has something
    // to end.
    ui.recordButton.setToggleState (true, juce::dontSendNotification);
    t.link->clear();

    t.receive (SimulatedInstrument::makerSysEx (120, { 0x24, 0x00 }));
    EXPECT_EQ (ui.playButton.getButtonText(), "PLAY");
    EXPECT_FALSE (ui.recordButton.getToggleState());
    t.receive (SimulatedInstrument::makerSysEx (120, { 0x24, 0x01 }));
    EXPECT_EQ (ui.playButton.getButtonText(), "STOP");
    t.receive (SimulatedInstrument::makerSysEx (120, { 0x24 })); // no state: ignored
    EXPECT_EQ (ui.playButton.getButtonText(), "STOP");
    EXPECT_TRUE (t.link->sent.empty());
}

TEST_F (TrumilLivePageTest, theReloadSignalFillsTheLanesFromTheDeviceObjectsBlock)
{
    const int destinations[] = { 34, 46, 18, 3 };
    // Builds the block as four lanes of 67 bytes: the destination, 64 steps, one further byte and
    // the enable flag at 66. Byte 268 follows with the bar length. Byte 144 is thus lane 2,
    // position 10.
    auto laneByte = [&] (int i) {
        if (i >= 268)
            return i == 268 ? 0x60 : 0;
        const int lane = i / 67, k = i % 67;
        if (k == 0)
            return destinations[lane];
        if (k == 66)
            return lane == 1 ? 0 : 1;
        return k == 10 ? 200 : (lane * 20 + k) & 0x7f; // one byte out of range a lane
    };
    setLaneBlock (271, laneByte);
    t.receiveNrpn (33, 127, 1);

    EXPECT_TRUE (ui.barButtons[3]->getToggleState()) << "byte 268 = 0x60: 8 BAR";
    // The last destination, 3, is not in the list and so shows entry 0.
    const int shownDestinations[] = { 1, 31, 6, 0 };
    for (int lane = 0; lane < 4; ++lane)
    {
        EXPECT_EQ ((int) ui.laneDestinationSelectors[lane]->getValue(), shownDestinations[lane]) << lane;
        EXPECT_EQ (ui.laneEnableButtons[lane]->getToggleState(), lane != 1) << lane;
        EXPECT_EQ (ui.laneGraphs[lane]->getNumSteps(), 64);
        // Step n is read from position n + 1 of its lane, after the destination byte. For lane 3
        // the first step is 61 and the last is 60 + 64 = 124.
        EXPECT_EQ (ui.laneGraphs[lane]->getStepValues()[0], (lane * 20 + 1) & 0x7f);
        EXPECT_EQ (ui.laneGraphs[lane]->getStepValues()[9], 0) << "a byte of 128 or more is 0";
        EXPECT_EQ (ui.laneGraphs[lane]->getStepValues()[63], (lane * 20 + 64) & 0x7f);
    }

    // A 268-byte block has no bar byte: 1 BAR. A short one reads 0 past its end.
    setLaneBlock (268, laneByte);
    t.receiveNrpn (33, 127, 2);
    EXPECT_TRUE (ui.barButtons[0]->getToggleState());
    EXPECT_EQ (ui.laneGraphs[0]->getNumSteps(), 8);
    // Lane 1 starts at byte 67, so 70 bytes hold its destination and steps 0 and 1 only. Step 2
    // and the destination of lane 2 would lie past the end.
    setLaneBlock (70, [] (int) { return 5; });
    t.receiveNrpn (33, 127, 1);
    EXPECT_EQ (ui.laneGraphs[1]->getStepValues()[1], 5);
    EXPECT_EQ (ui.laneGraphs[1]->getStepValues()[2], 0);
    EXPECT_EQ ((int) ui.laneDestinationSelectors[2]->getValue(), 0);

    // Not while the librarian transfers, nor for any other value, nor without a device object.
    setLaneBlock (271, [] (int) { return 77; });
    t.trumil()->transferInProgress = true;
    t.receiveNrpn (33, 127, 1);
    // Lowered again so that the next signal is refused for its value 3 alone. The 5 from the short
    // block must outlast the three refusals; a reload would show 77.
    t.trumil()->transferInProgress = false;
    t.receiveNrpn (33, 127, 3);
    // The device object is removed last, because the steps before need it.
    t.link->trumilFamily = nullptr;
    t.receiveNrpn (33, 127, 1);
    EXPECT_EQ (ui.laneGraphs[1]->getStepValues()[1], 5);
    EXPECT_TRUE (t.link->sent.empty());
}

// The page is 1100 by 600 here. The bounds fall on cells of 100 by 40, except that the four bar
// buttons share 300 pixels, 75 each from x = 700 to 1000.
TEST_F (TrumilLivePageTest, theWideArrangementPlacesEveryPartOnItsCells)
{
    page.resized();
    EXPECT_EQ (ui.spanButtons[0]->getBounds(), juce::Rectangle<int> (0, 40, 100, 40));
    EXPECT_EQ (ui.playButton.getBounds(), juce::Rectangle<int> (300, 40, 100, 40));
    EXPECT_EQ (ui.tempoSlider.getBounds(), juce::Rectangle<int> (800, 40, 300, 40));
    EXPECT_EQ (ui.laneGraphs[3]->getBounds(), juce::Rectangle<int> (300, 160, 800, 160));
    EXPECT_EQ (ui.keyboardViewport.getBounds(), juce::Rectangle<int> (0, 320, 1100, 280));
    EXPECT_EQ (ui.knobSelectors[9]->getBounds(), juce::Rectangle<int> (400, 240, 100, 22));
    EXPECT_EQ (ui.barButtons[0]->getBounds(), juce::Rectangle<int> (700, 120, 75, 40));
    EXPECT_EQ (ui.barButtons[3]->getBounds(), juce::Rectangle<int> (925, 120, 75, 40));
    EXPECT_EQ (page.getMasks()[1]->getBounds(), juce::Rectangle<int> (0, 360, 1100, 240));
    EXPECT_TRUE (page.getMasks()[6]->getBounds().isEmpty());

    // The sequencer mode keeps the keyboard and the wheels and trades the knobs for the lane.
    page.setSequencerMode (true);
    EXPECT_TRUE (ui.keyboardViewport.isVisible());
    EXPECT_TRUE (ui.pitchBendWheel.isVisible());
    // The knobs and the lane graph occupy the same area: knob 9 at (400, 240) lies inside the
    // graph's rectangle. Only one of the two groups may be visible.
    EXPECT_FALSE (ui.knobSelectors[0]->isVisible());
    EXPECT_FALSE (ui.rateButtons[0]->isVisible());
    EXPECT_FALSE (ui.noteButton.isVisible()) << "CLEAR shares its cell";
    EXPECT_TRUE (ui.laneGraphs[0]->isVisible());
    EXPECT_TRUE (ui.laneClearButtons[0]->isVisible());
    EXPECT_FALSE (ui.laneGraphs[1]->isVisible());
    EXPECT_TRUE (page.getMasks()[18]->isVisible());
    EXPECT_FALSE (page.getMasks()[14]->isVisible());
    page.setSequencerMode (false);
    EXPECT_TRUE (ui.noteButton.isVisible());
    EXPECT_FALSE (ui.laneGraphs[0]->isVisible());
    EXPECT_FALSE (ui.holdButton.isVisible());
}

TEST_F (TrumilLivePageTest, theLayoutIsComputedWithoutAPageAndThePageTakesItAsItIs)
{
    using TrumilFamilyLiveLayout::compute;
    // The size has to match the page's own, since the bounds computed here are compared with the
    // real components below.
    const auto wide = compute (trumilLive, false, 1100, 600);
    EXPECT_EQ (wide.find (LivePart::bars, 3), juce::Rectangle<int> (925, 120, 75, 40)) << "the last of four takes the rest";
    EXPECT_EQ (wide.find (LivePart::knobSelector, 9), juce::Rectangle<int> (400, 240, 100, 22)) << "a row of eight";
    EXPECT_FALSE (wide.find (LivePart::mask, 6).has_value());
    EXPECT_EQ (wide.scrollBarThickness, 40) << "two rows";

    const auto compact = compute (trumilLive, true, 960, 420);
    EXPECT_EQ (compact.find (LivePart::laneGraph), juce::Rectangle<int> (0, 180, 960, 120));
    EXPECT_EQ (compact.find (LivePart::loop), juce::Rectangle<int> (840, 300, 120, 60));
    EXPECT_EQ (compact.scrollBarThickness, 60);
    EXPECT_EQ (compute (ws2Live, true, 960, 420).scrollBarThickness, 52) << "an eighth of the page, 52.5 to even";
    EXPECT_EQ (compute (trumilLive, false, 1100, 5).scrollBarThickness, 0) << "under a pixel: the look-and-feel's own";

    // The page gives every part it has the bounds the layout computed.
    page.resized();
    // A part may have several components or null ones. Looking a listed place up again in the same
    // layout cannot come back empty, so its result is dereferenced directly.
    for (const auto& placed : wide.places)
        for (auto* c : page.componentsOf (placed.part, placed.index))
            if (c != nullptr && c != &ui.keyboardViewport)
            {
                EXPECT_EQ (c->getBounds(), *wide.find (placed.part, placed.index)) << (int) placed.part << " " << placed.index;
            }
    EXPECT_EQ (ui.keyboardViewport.getScrollBarThickness(), 40);
}

TEST_F (TrumilLivePageTest, theCompactSequencerModeShowsTheLaneWhereTheKeyboardWas)
{
    // The flag must be set before the bounds change, because the resize is what picks the
    // arrangement.
    WexenAppLayoutHelper::getInstance()->compactLayout = true;
    page.setBounds (0, 0, 960, 420); // P = 30, Q = 120
    page.setSequencerMode (false);
    EXPECT_EQ (ui.keyboardViewport.getBounds(), juce::Rectangle<int> (240, 180, 720, 240));
    EXPECT_EQ (ui.keyboard.getKeyWidth(), 34.0f) << "720 / 21 in whole pixels";
    EXPECT_TRUE (ui.keyboardViewport.isVisible());
    EXPECT_FALSE (ui.knobBoxes[0]->isVisible());
    // Parts without a place in this arrangement get empty bounds, so none keeps a stale rectangle
    // from the wide one.
    EXPECT_TRUE (ui.knobBoxes[0]->getBounds().isEmpty());
    EXPECT_TRUE (ui.rateButtons[0]->getBounds().isEmpty());

    page.setSequencerMode (true);
    EXPECT_FALSE (ui.keyboardViewport.isVisible());
    EXPECT_TRUE (ui.laneGraphs[0]->isVisible());
    // The lane takes y 180 to 300 over the full width, and the loop button ends the row beneath it
    // at 840 + 120 = 960. Both lie where the keyboard was, which is why it is hidden in this mode.
    EXPECT_EQ (ui.laneGraphs[0]->getBounds(), juce::Rectangle<int> (0, 180, 960, 120));
    EXPECT_EQ (ui.loopButton.getBounds(), juce::Rectangle<int> (840, 300, 120, 60));
    EXPECT_FALSE (page.getMasks()[0]->isVisible());
    EXPECT_TRUE (page.getMasks()[17]->isVisible());

    page.setSequencerMode (false);
    EXPECT_TRUE (ui.keyboardViewport.isVisible());
    EXPECT_FALSE (ui.laneGraphs[0]->isVisible());
}
} // namespace korvane::test
