// The Trumil's live page: the four parameter lanes, their step graphs and NRPNs, the lane reload
// and the sequencer's transport and recording controls.

#include "TrumilLiveSection.h"
#include "core/devices/Trumil.h"
#include "tabs/trumilfamily/TrumilFamilyMessages.h"
#include "tabs/trumilfamily/TrumilFamilyPageLink.h"
#include "ui/shell/DeviceTabLink.h"

using namespace TrumilFamily;

namespace
{
enum Controller
{
    barController = 67,
    laneMaskController = 68,
    clearController = 69,
    holdController = 70,
    loopController = 71,
    recordController = 72,
    divisionController = 79,
    firstDestinationController = 80
};

// All lane NRPNs share the upper parameter number 33. The lower one is the lane itself (0 to 3),
// 22 to fill a whole lane, or 127 to reload.
constexpr int laneParameterMsb = 33, fillLaneLsb = 22, reloadLsb = 127;
constexpr int playStateCommand = 0x24;
// Both values sit just above the four lane bits (1, 2, 4, 8), so they can never be mistaken for a
// lane.
constexpr int clearNoteMask = 16, muteBit = 16;

// Index 0 to 3 gives 8, 16, 32 or 64 steps; the clamp keeps the shift in that range.
int stepsOfBar (int index) noexcept { return 8 << juce::jlimit (0, 3, index); }
} // namespace

// Adds every control hidden (addChildComponent) and sets the starting states without notification,
// so building the page does not report them as user edits.
void TrumilLiveSection::buildSequencerSide()
{
    for (auto* b : { &clearNoteButton, &muteButton, &holdButton, &loopButton })
    {
        b->addListener (this);
        addChildComponent (*b);
    }
    muteButton.setClickingTogglesState (true);
    // HOLD and LOOP act on press and release (buttonStateChanged), not on clicks.
    holdButton.setTriggeredOnMouseDown (true);

    divisionSelector.setRange (0.0, 3.0, 1.0);
    divisionSelector.valueNames.addArray ({ "OFF", "1/32", "1/16", "1/8" });
    divisionSelector.setValueAndText (0.0, juce::dontSendNotification);
    divisionSelector.setTextHeightFactor (0.3);
    divisionSelector.setValueOnly (true);
    divisionSelector.addListener (this);
    addChildComponent (divisionSelector);

    for (int i = 0; i < numLanes; ++i)
    {
        auto* lane = laneButtons.add (new juce::TextButton ("ANIM " + juce::String (i + 1)));
        lane->setClickingTogglesState (true);
        // Lane and bar buttons are two separate radio groups, 5 and 6: lighting one puts out the
        // others of its own group only.
        lane->setRadioGroupId (5);

        auto* bar = barButtons.add (new juce::TextButton (juce::String (1 << i) + " BAR"));
        bar->setClickingTogglesState (true);
        bar->setRadioGroupId (6);

        auto* enable = laneEnableButtons.add (new juce::TextButton (juce::String (i + 1)));
        enable->setClickingTogglesState (true);
        enable->setToggleState (true, juce::dontSendNotification);

        auto* destination = laneDestinationSelectors.add (new TrumilTextSlider());
        destination->setRange (0.0, (double) std::size (laneDestinations) - 1, 1.0);
        for (const auto& d : laneDestinations)
            destination->valueNames.add (d.name);
        destination->setTextColour (juce::Colour (0xffffffff));
        // Each lane starts on a different destination, lane 1 on the first entry of the table,
        // lane 2 on the second, and so on.
        destination->setValueAndText (i, juce::dontSendNotification);
        destination->setTextHeightFactor (0.3);
        destination->setValueOnly (true);
        destination->addListener (this);

        auto* record = laneRecordButtons.add (new juce::TextButton ("REC"));
        record->setClickingTogglesState (true);

        auto* clear = laneClearButtons.add (new juce::TextButton ("CLEAR"));

        for (auto* b : { lane, bar, enable, record, clear })
        {
            b->addListener (this);
            addChildComponent (b);
        }
        addChildComponent (destination);

        auto* graph = laneGraphs.add (new KorvaneSeqParamGraph (this));
        graph->addListener (this);
        graph->numSteps = 16;
        graph->loopEnd = 15;
        for (int step = 0; step <= KorvaneSeqParamGraph::maxSteps; ++step)
            graph->setStepValue (step, 0);
        addChildComponent (graph);
    }
    laneButtons[0]->setToggleState (true, juce::dontSendNotification);
    // Button 1 is "2 BAR", which stands for 16 steps and so matches the numSteps of 16 and loopEnd
    // of 15 given to each graph above.
    barButtons[1]->setToggleState (true, juce::dontSendNotification);
}

//==============================================================================
void TrumilLiveSection::setStepValue (int step, int value)
{
    // Edits from the page go to the lane that is selected; the clamp keeps the index inside the
    // four graphs.
    laneGraphs[juce::jlimit (0, numLanes - 1, selectedLane)]->setStepValue (step, value);
}

void TrumilLiveSection::stepValueChanged (KorvaneSeqParamGraph* graph, int step, int value)
{
    // The graph's position in laneGraphs is the lane number and so the NRPN's lower parameter
    // number. Step 5 with value 100 goes out as 5 * 128 + 100 = 740.
    const int lane = indexIn (laneGraphs, graph);
    if (lane < 0)
        return;
    // The step rides in the value's upper half, the value in its lower (38 before 6 on the wire).
    tab.sendNrpn (laneParameterMsb, lane, ((step & 0x7f) << 7) | (value & 0x7f), Sender::live, 0xb0);
}

// Applies one length to all four lanes. The index must be 0 to 3, since it also picks the button
// to light. It sends nothing, so incoming messages and reloads can use it too; a click sends the
// controller itself.
void TrumilLiveSection::setBarLength (int index)
{
    barButtons[index]->setToggleState (true, juce::dontSendNotification);
    for (auto* graph : laneGraphs)
    {
        graph->numSteps = stepsOfBar (index);
        // loopEnd is the zero-based last step, so 16 steps end at 15. It has to follow numSteps,
        // and resized() then lays the graph out for the new count.
        graph->loopEnd = graph->numSteps - 1;
        graph->resized();
    }
}

// Changes visibility only: selectedLane stays as it is, so the caller updates it between hiding
// the old lane and showing the new one.
void TrumilLiveSection::showLane (int lane, bool shown)
{
    for (auto* c : std::initializer_list<juce::Component*>{ laneEnableButtons[lane], laneRecordButtons[lane],
                                                            laneDestinationSelectors[lane], laneClearButtons[lane],
                                                            laneGraphs[lane] })
        c->setVisible (shown);
}

void TrumilLiveSection::showPlayState()
{
    const juce::String text = playButton.getToggleState() ? "STOP" : "PLAY";
    // Comparing first avoids a repaint when the text already fits, as this also runs on every
    // updateLaneControls.
    if (playButton.getButtonText() != text)
    {
        playButton.setButtonText (text);
        playButton.repaint();
    }
}

// Reads everything from the toggle states of PLAY, RECORD and the lane RECs, so callers set those
// first and call this last.
void TrumilLiveSection::updateLaneControls()
{
    showPlayState();
    const bool recording = recordButton.getToggleState();
    for (int i = 0; i < numLanes; ++i)
    {
        laneEnableButtons[i]->setEnabled (! recording);
        laneRecordButtons[i]->setEnabled (! recording);
        const bool editable = ! recording && ! laneRecordButtons[i]->getToggleState();
        for (auto* c : std::initializer_list<juce::Component*>{ laneGraphs[i], laneDestinationSelectors[i], laneClearButtons[i] })
            c->setEnabled (editable);
    }
}

// Lanes 1 to 4 are bits 0 to 3 and MUTE is bit 4. Lanes 1 and 3 enabled with MUTE on give 1 + 4 +
// 16 = 21. The whole state goes out each time, so one changed button needs no message of its own.
void TrumilLiveSection::sendLaneMask()
{
    int mask = muteButton.getToggleState() ? muteBit : 0;
    for (int i = 0; i < numLanes; ++i)
        if (laneEnableButtons[i]->getToggleState())
            mask |= 1 << i;
    sendController (laneMaskController, mask);
}

// Returns true when the button belonged to the sequencer side, false to leave it to the caller.
// Toggling buttons have already changed when the click arrives, so "on" is the new state.
bool TrumilLiveSection::laneButtonClicked (juce::Button* b)
{
    const bool on = b->getToggleState();

    if (b == &playButton)
    {
        send (Sender::settings, makerMessage (0x78, { playStateCommand, on ? 1 : 0 }));
        showPlayState();
        return true;
    }
    if (b == &recordButton)
    {
        sendController (recordController, on ? 127 : 0);
        // The lane RECs follow RECORD because 127 has all four lane bits set; handleLaneController
        // reads the same value back in the same way.
        for (auto* rec : laneRecordButtons)
            rec->setToggleState (on, juce::dontSendNotification);
        updateLaneControls();
        return true;
    }
    if (b == &clearNoteButton)
    {
        sendController (clearController, clearNoteMask);
        return true;
    }
    if (b == &muteButton || indexIn (laneEnableButtons, b) >= 0)
    {
        sendLaneMask();
        return true;
    }
    if (const int i = indexIn (laneRecordButtons, b); i >= 0)
    {
        // The lane RECs exclude each other by hand rather than as a radio group, since a lit radio
        // button cannot be clicked off. The others go out silently so that they send no message of
        // their own.
        if (on)
            for (auto* other : laneRecordButtons)
                if (other != b)
                    other->setToggleState (false, juce::dontSendNotification);
        updateLaneControls();
        // The value holds the selected lane's bit, 4 for the third lane, or 0 when REC is switched
        // off.
        sendController (recordController, ((on ? 1 : 0) << selectedLane) & 0x7f);
        return true;
    }
    if (const int i = indexIn (laneClearButtons, b); i >= 0)
    {
        // The message carries the selected lane as a bit, 8 for the fourth lane; the loop below
        // empties the graph on screen to match.
        sendController (clearController, (1 << selectedLane) & 0x7f);
        for (int step = 0; step < KorvaneSeqParamGraph::maxSteps; ++step)
            laneGraphs[i]->setStepValue (step, 0);
        return true;
    }
    if (const int j = indexIn (barButtons, b); j >= 0)
    {
        // The button that the radio group switches off can report a click as well; only the one
        // that came on may set the length and send.
        if (on)
        {
            setBarLength (j);
            // The four lengths are spread over the controller's range as 0, 32, 64 and 96; the
            // receiving side gets the index back with value >> 5.
            sendController (barController, 32 * j);
        }
        return true;
    }
    if (const int i = indexIn (laneButtons, b); i >= 0)
    {
        if (on)
        {
            // The old lane must be hidden before selectedLane changes, or its controls would stay
            // on top of the new lane's.
            showLane (selectedLane, false);
            selectedLane = i;
            showLane (selectedLane, true);
        }
        return true;
    }
    return false;
}

void TrumilLiveSection::buttonStateChanged (juce::Button* b)
{
    const bool down = b->getState() == juce::Button::buttonDown;

    if (b == &holdButton)
    {
        // Hovering changes the button state too. holdDown remembers what was last sent, so one
        // press gives a single 127 and its release a single 0.
        if (down && ! holdDown)
        {
            sendController (holdController, 127);
            holdDown = true;
        }
        else if (! down && holdDown)
        {
            sendController (holdController, 0);
            holdDown = false;
        }
        holdButton.setToggleState (holdDown, juce::dontSendNotification);
    }
    else if (b == &loopButton)
    {
        // One message for the press and one for its release: hovering over the button is no
        // release.
        if (down && ! loopPressed)
        {
            // The first tap sends 127 and arms, and its release sends 0 and starts the blinking.
            // The next tap sends 127, disarms and stops the timer, and its release sends nothing.
            loopPressed = true;
            sendController (loopController, 127);
            loopArmed = ! loopArmed;
            if (! loopArmed)
                stopTimer();
            loopButton.setToggleState (loopArmed, juce::dontSendNotification);
        }
        else if (! down && loopPressed)
        {
            loopPressed = false;
            if (loopArmed)
            {
                sendController (loopController, 0);
                if (! isTimerRunning())
                    startTimer (loopBlinkMs);
            }
        }
    }
}

void TrumilLiveSection::timerCallback()
{
    if (! loopArmed)
        return;
    // Blinks by swapping the "on" colour, not the toggle state, which keeps meaning that LOOP is
    // armed. An even count gives grey and an odd one orange; the 8-bit count wraps from 255 to 0
    // without breaking the alternation.
    loopButton.setColour (juce::TextButton::buttonOnColourId,
                          juce::Colour ((loopBlinkCount & 1) != 0 ? 0xfff47b20 : 0xff373737));
    ++loopBlinkCount;
}

//==============================================================================
bool TrumilLiveSection::handleLaneController (int controller, int value)
{
    // These values come from outside, so the controls are set without notification; otherwise they
    // would be treated as user edits and sent again. True means that the controller was handled
    // here.
    constexpr auto quiet = juce::dontSendNotification;
    switch (controller)
    {
        // Undoes the 32 * j of the bar buttons: 64 >> 5 is 2, the "4 BAR" button with 32 steps.
        // Controller values up to 127 cannot give more than 3.
        case barController: setBarLength (value >> 5); return true;
        case laneMaskController:
            // Takes apart the mask that sendLaneMask builds: 21 enables lanes 1 and 3 and lights
            // MUTE.
            for (int i = 0; i < numLanes; ++i)
                laneEnableButtons[i]->setToggleState ((value & (1 << i)) != 0, quiet);
            muteButton.setToggleState ((value & muteBit) != 0, quiet);
            updateLaneControls();
            return true;
        case loopController:
            // LOOP is a press (127) and a release (0) of the page's own button; the tab's echo of
            // them must not undo what the press just armed or disarmed.
            if (sendingOwnMessage)
                return true;
            if (value == 0)
            {
                loopArmed = false;
                stopTimer();
            }
            else if (value == 127)
            {
                // Counting from zero makes the first tick dark, so the blinking starts the same
                // way each time. Values other than 0 and 127 leave the armed state alone.
                loopBlinkCount = 0;
                loopArmed = true;
                startTimer (loopBlinkMs);
            }
            loopButton.setToggleState (loopArmed, quiet);
            return true;
        case recordController:
            // Only 127 stands for RECORD and then lights all four lane RECs; 4 lights the third
            // lane's alone, and 0 puts all of them out.
            recordButton.setToggleState (value == 127, quiet);
            for (int i = 0; i < numLanes; ++i)
                laneRecordButtons[i]->setToggleState ((value & (1 << i)) != 0, quiet);
            updateLaneControls();
            return true;
        // Four equal ranges of 32: 0 to 31 is OFF, 32 to 63 is 1/32, 64 to 95 is 1/16 and 96 to
        // 127 is 1/8.
        case divisionController: divisionSelector.setValueAndText (value >> 5, quiet); return true;
        default: break;
    }
    // Controllers 80 to 83 are the destinations of lanes 1 to 4, so 82 sets the third lane's.
    if (controller >= firstDestinationController && controller < firstDestinationController + numLanes)
    {
        laneDestinationSelectors[controller - firstDestinationController]->setValueAndText (laneDestinationOf (value), quiet);
        return true;
    }
    return false;
}

void TrumilLiveSection::handlePageMessage (const juce::MidiMessage& message)
{
    if (sysExByte (message, 5) != playStateCommand)
        return;
    const int state = sysExByte (message, 6);
    // A negative state means there is no usable state byte, so the buttons stay as they are.
    if (state < 0)
        return;
    playButton.setToggleState (state != 0, juce::dontSendNotification);
    // Stopping also ends RECORD. updateLaneControls must come after this, as it reads both buttons
    // to enable the lane controls again.
    if (state == 0)
        recordButton.setToggleState (false, juce::dontSendNotification);
    updateLaneControls();
}

void TrumilLiveSection::handleIncomingNrpn (const juce::MidiRPNMessage& nrpn)
{
    if ((nrpn.parameterNumber >> 7) != laneParameterMsb)
        return;
    const int lsb = nrpn.parameterNumber & 0x7f;
    // The reverse of stepValueChanged: parameter 4226 is 33 * 128 + 2, the third lane, and value
    // 740 splits into step 5 and value 100.
    const int value = nrpn.value & 0x7f, high = nrpn.value >> 7;

    if (lsb < numLanes)
    {
        // A step past the longest lane would only grow the graph.
        if (high < KorvaneSeqParamGraph::maxSteps)
            laneGraphs[lsb]->setStepValue (high, value);
    }
    else if (lsb == fillLaneLsb)
    {
        // For the fill message the upper half is the lane, not a step, and the lower half goes
        // into every step of that lane.
        if (high < numLanes)
            for (int step = 0; step < KorvaneSeqParamGraph::maxSteps; ++step)
                laneGraphs[high]->setStepValue (step, value);
    }
    else if (lsb == reloadLsb && (value == 1 || value == 2))
    {
        reloadLanes();
    }
}

void TrumilLiveSection::reloadLanes()
{
    // While the librarian moves sequences the block is not the one the instrument plays.
    auto* trumil = dynamic_cast<Trumil*> (link.getTrumilFamilyDevice());
    if (trumil == nullptr || trumil->transferInProgress)
        return;

    const auto& block = trumil->liveStepData;
    // Bytes past the end of the block read as 0, so a short block gives empty steps and disabled
    // lanes instead of an access out of range.
    auto byteAt = [&block] (int index) { return index < block.size() ? (int) block[index] : 0; };
    constexpr auto quiet = juce::dontSendNotification;

    for (int i = 0; i < numLanes; ++i)
    {
        // Each lane takes 67 bytes: the destination first, then the steps, with the enable flag at
        // offset 66. The third lane starts at 134, its steps at 135 and its flag is byte 200.
        const int base = laneBlockSize * i;
        laneDestinationSelectors[i]->setValueAndText (laneDestinationOf (juce::jmin (byteAt (base), 127)), quiet);
        for (int step = 0; step < KorvaneSeqParamGraph::maxSteps; ++step)
        {
            const int b = byteAt (base + 1 + step);
            // Step values have seven bits; a byte from 128 up is no valid value and shows as 0.
            laneGraphs[i]->setStepValue (step, b < 128 ? b : 0);
        }
        laneEnableButtons[i]->setToggleState (byteAt (base + 66) != 0, quiet);
    }

    // The bar length follows the four lanes, at 4 * 67 = 268. A block without that byte gives 1
    // BAR; a code of 96 gives index 3 and 64 steps; a code from 128 up leaves the length as it is.
    if (block.size() <= barLengthByte)
        setBarLength (0);
    else if (const int code = block[barLengthByte]; code < 128)
        setBarLength ((code >> 5) & 3);

    updateLaneControls();
}
