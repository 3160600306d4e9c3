/*
 * Runs the step-sequencer side of the live page: transport, record, mute, hold and loop buttons,
 * plus a destination, a graph and switches for each lane. Clicks and drags become controller, NRPN
 * or SysEx messages; incoming ones of the same kinds set the same widgets silently, so that an
 * update is not sent back. The widgets themselves hold most of the state, such as which lanes are
 * enabled or recording, and only one lane's own controls are visible at a time. After a change of
 * play or record state, updateLaneControls has to run to lock or unlock the lanes.
 */
#include "TrumilLiveLanes.h"
#include "core/devices/Trumil.h"
#include "tabs/trumilfamily/common/TrumilFamilyMessages.h"
#include "tabs/trumilfamily/common/TrumilFamilyPage.h"
#include "tabs/frame/PageSendPath.h"
#include "ui/shell/DeviceTabLink.h"

using namespace TrumilFamily;

namespace
{
// Used in both directions: the click handlers send these numbers and handleController reads them
// back, so a change here alters both.
enum Controller
{
    barController = 67,
    laneMaskController = 68,
    clearController = 69,
    holdController = 70,
    loopController = 71,
    recordController = 72,
    divisionController = 79,
    // The first of one controller per lane: lane index i uses 80 + i.
    firstDestinationController = 80
};

// NRPN parameters with MSB 33 belong to the lanes. An LSB below numLanes names a lane; the other
// two are commands, taken apart in handleNrpn.
constexpr int laneParameterMsb = 33, fillLaneLsb = 22, reloadLsb = 127;
constexpr int playStateCommand = 0x24;
// Bit 4 in two different controller values, above the bits 1 << i that stand for the lanes.
constexpr int clearNoteMask = 16, muteBit = 16;

// Doubles with each bar button: 8, 16, 32, 64 steps for index 0 to 3. The clamp keeps the shift
// within that range.
int stepsOfBar (int index) noexcept { return 8 << juce::jlimit (0, 3, index); }
} // namespace

// Sets up the widgets and their start state but gives them no parent; addTransport and
// addSequencerSide put them on the page. Start values are set without notification, so building
// the page sends nothing.
TrumilLiveLanes::TrumilLiveLanes (Page& livePage, PageSendPath& tabPath, DeviceTabLink& tabLink)
    : page (livePage),
      tab (tabPath),
      link (tabLink)
{
    for (auto* b : { &playButton, &recordButton })
    {
        // The button flips its own state before buttonClicked is called, so the handler reads the
        // new state.
        b->setClickingTogglesState (true);
        b->addListener (this);
    }
    for (auto* b : { &clearNoteButton, &muteButton, &holdButton, &loopButton })
        b->addListener (this);
    muteButton.setClickingTogglesState (true);
    // HOLD and LOOP act on press and release (buttonStateChanged), not on clicks.
    holdButton.setTriggeredOnMouseDown (true);

    // Four positions, sent as 32 times the position and read back with a shift by 5.
    divisionSelector.setRange (0.0, 3.0, 1.0);
    divisionSelector.setValueNames ({ "OFF", "1/32", "1/16", "1/8" });
    divisionSelector.setValueAndText (0.0, juce::dontSendNotification);
    divisionSelector.setTextHeightFactor (0.3);
    divisionSelector.setValueOnly (true);
    divisionSelector.addListener (this);

    for (int i = 0; i < numLanes; ++i)
    {
        auto* lane = laneButtons.add (new juce::TextButton ("ANIM " + juce::String (i + 1)));
        lane->setClickingTogglesState (true);
        // Radio groups work among siblings in one parent. The lane and bar buttons share the page,
        // so they need different ids (5 and 6) or they would switch each other off.
        lane->setRadioGroupId (5);

        auto* bar = barButtons.add (new juce::TextButton (juce::String (1 << i) + " BAR"));
        bar->setClickingTogglesState (true);
        bar->setRadioGroupId (6);

        auto* enable = laneEnableButtons.add (new juce::TextButton (juce::String (i + 1)));
        enable->setClickingTogglesState (true);
        enable->setToggleState (true, juce::dontSendNotification);

        auto* destination = laneDestinationSelectors.add (new TrumilTextSlider());
        // The slider value is a row of laneDestinations, 0 to 41, and the names must be added in
        // that same order.
        destination->setRange (0.0, (double) std::size (laneDestinations) - 1, 1.0);
        for (const auto& d : laneDestinations)
            destination->addValueName (d.name);
        destination->setTextColour (juce::Colour (0xffffffff));
        destination->setValueAndText (i, juce::dontSendNotification);
        destination->setTextHeightFactor (0.3);
        destination->setValueOnly (true);
        destination->addListener (this);

        auto* record = laneRecordButtons.add (new juce::TextButton ("REC"));
        record->setClickingTogglesState (true);

        auto* clear = laneClearButtons.add (new juce::TextButton ("CLEAR"));

        for (auto* b : { lane, bar, enable, record, clear })
            b->addListener (this);

        auto* graph = laneGraphs.add (new KorvaneSeqParamGraph (this));
        graph->addListener (this);
        // 16 steps match the second bar button, which is lit below; the loop ends on the last
        // step, counted from 0.
        graph->setNumSteps (16);
        graph->setLoopEnd (15);
        for (int step = 0; step <= KorvaneSeqParamGraph::maxSteps; ++step)
            graph->setStepValue (step, 0);
    }
    laneButtons[0]->setToggleState (true, juce::dontSendNotification);
    barButtons[1]->setToggleState (true, juce::dontSendNotification);

    using namespace TrumilFamily;
    for (auto [control, name] : { std::pair<juce::Component*, const char*> (&recordButton, "Record"), { &playButton, "Play" }, { &clearNoteButton, "ClearNote" }, { &muteButton, "Mute" }, { &holdButton, "Hold" }, { &loopButton, "Loop" }, { &divisionSelector, "Division" } })
        ControlName::give (*control, name);
    nameRow (laneButtons, "Lane");
    nameRow (laneEnableButtons, "LaneEnable");
    nameRow (laneRecordButtons, "LaneRecord");
    nameRow (laneClearButtons, "LaneClear");
    nameRow (barButtons, "Bar");
    nameRow (laneDestinationSelectors, "LaneDestination");
    nameRow (laneGraphs, "LaneGraph");
}

TrumilLiveLanes::~TrumilLiveLanes()
{
    // timerCallback recolours loopButton, so the timer must end before the members are destroyed.
    stopTimer();
}

void TrumilLiveLanes::addTransport (juce::Component& livePage)
{
    for (auto* b : { &playButton, &recordButton })
        livePage.addAndMakeVisible (*b);
}

// addChildComponent leaves the widgets hidden; showSequencer decides when they appear.
void TrumilLiveLanes::addSequencerSide (juce::Component& livePage)
{
    for (auto* b : { &clearNoteButton, &muteButton, &holdButton, &loopButton })
        livePage.addChildComponent (*b);
    livePage.addChildComponent (divisionSelector);
    for (int i = 0; i < numLanes; ++i)
    {
        for (auto* b : { laneButtons[i], barButtons[i], laneEnableButtons[i], laneRecordButtons[i], laneClearButtons[i] })
            livePage.addChildComponent (b);
        livePage.addChildComponent (laneDestinationSelectors[i]);
        livePage.addChildComponent (laneGraphs[i]);
    }
}

// Switches the whole sequencer side, but of the lanes' own controls only those of selectedLane
// come up; the others are hidden in either case.
void TrumilLiveLanes::showSequencer (bool on)
{
    for (auto* c : std::initializer_list<juce::Component*>{ &clearNoteButton, &muteButton, &holdButton, &loopButton,
                                                            &divisionSelector })
        c->setVisible (on);
    for (auto* row : { &laneButtons, &barButtons })
        for (auto* b : *row)
            b->setVisible (on);
    for (int i = 0; i < numLanes; ++i)
        showLane (i, on && i == selectedLane);
}

// Tells the layout which widgets fill a cell. The index counts only for lane and bar buttons. For
// the per-lane parts the whole row is returned, so the lanes lie on top of each other in one cell
// and visibility picks the one on show.
juce::Array<juce::Component*> TrumilLiveLanes::componentsOf (LivePart part, int index)
{
    auto laneRow = [] (auto& row) {
        juce::Array<juce::Component*> all;
        for (auto* c : row)
            all.add (c);
        return all;
    };
    switch (part)
    {
        case LivePart::play: return { &playButton };
        case LivePart::record: return { &recordButton };
        case LivePart::laneButton: return { laneButtons[index] };
        case LivePart::clearNote: return { &clearNoteButton };
        case LivePart::mute: return { &muteButton };
        case LivePart::hold: return { &holdButton };
        case LivePart::loop: return { &loopButton };
        case LivePart::laneEnable: return laneRow (laneEnableButtons);
        case LivePart::laneRecord: return laneRow (laneRecordButtons);
        case LivePart::laneDestination: return laneRow (laneDestinationSelectors);
        case LivePart::laneClear: return laneRow (laneClearButtons);
        case LivePart::bars: return { barButtons[index] };
        case LivePart::division: return { &divisionSelector };
        case LivePart::laneGraph: return laneRow (laneGraphs);
        // Parts such as the keyboard or the masks are not kept here, so the caller gets an empty
        // list.
        default: return {};
    }
}

void TrumilLiveLanes::arranged()
{
    // Called directly because a component gets no resized() of its own when its new bounds have
    // the old size.
    for (auto* graph : laneGraphs)
        graph->resized();
}

//==============================================================================
void TrumilLiveLanes::setStepValue (int step, int value)
{
    // Acts on the selected lane; the clamp keeps the index valid.
    laneGraphs[juce::jlimit (0, numLanes - 1, selectedLane)]->setStepValue (step, value);
}

// Sends one edited step as an NRPN with the lane as LSB. Step 3 at value 100 travels as (3 << 7) |
// 100 = 484, and handleNrpn splits it the same way.
void TrumilLiveLanes::stepValueChanged (KorvaneSeqParamGraph* graph, int step, int value)
{
    const int lane = laneGraphs.indexOf (graph);
    if (lane < 0)
        return;
    // The step rides in the value's upper half, the value in its lower (38 before 6 on the wire).
    tab.sendNrpn (laneParameterMsb, lane, ((step & 0x7f) << 7) | (value & 0x7f), Sender::live, 0xb0);
}

// Lights the button and resizes the graphs of all lanes together, as the bar length is shared. It
// sends nothing, so incoming messages and clicks can both use it; the click handler sends
// separately. Index 2 gives 32 steps and loop end 31.
void TrumilLiveLanes::setBarLength (int index)
{
    barButtons[index]->setToggleState (true, juce::dontSendNotification);
    for (auto* graph : laneGraphs)
    {
        graph->setNumSteps (stepsOfBar (index));
        graph->setLoopEnd (graph->getNumSteps() - 1);
        graph->resized();
    }
}

void TrumilLiveLanes::showLane (int lane, bool shown)
{
    for (auto* c : std::initializer_list<juce::Component*>{ laneEnableButtons[lane], laneRecordButtons[lane],
                                                            laneDestinationSelectors[lane], laneClearButtons[lane],
                                                            laneGraphs[lane] })
        c->setVisible (shown);
}

void TrumilLiveLanes::showPlayState()
{
    const juce::String text = playButton.getToggleState() ? "STOP" : "PLAY";
    // The label names what the next click does. Comparing first avoids a repaint when nothing
    // changed.
    if (playButton.getButtonText() != text)
    {
        playButton.setButtonText (text);
        playButton.repaint();
    }
}

// Derives what can be edited from the record buttons. While the main record button is on, the lane
// switches are locked too; a single recording lane locks only its own graph, destination and clear
// button.
void TrumilLiveLanes::updateLaneControls()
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

// Packs the lane switches and mute into one value, so a change to one of them sends them all. The
// first and third lane on with mute gives 1 + 4 + 16 = 21.
void TrumilLiveLanes::sendLaneMask()
{
    int mask = muteButton.getToggleState() ? muteBit : 0;
    for (int i = 0; i < numLanes; ++i)
        if (laneEnableButtons[i]->getToggleState())
            mask |= 1 << i;
    page.sendLiveController (laneMaskController, mask);
}

void TrumilLiveLanes::buttonClicked (juce::Button* b)
{
    const bool on = b->getToggleState();

    if (b == &playButton)
    {
        page.sendFromPage (Sender::settings, makerMessage (0x78, { playStateCommand, on ? 1 : 0 }));
        showPlayState();
        return;
    }
    if (b == &recordButton)
    {
        // 127 sets the bits of the lanes together, which is why the lane buttons follow the main
        // one here; handleController reads 127 the same way.
        page.sendLiveController (recordController, on ? 127 : 0);
        for (auto* rec : laneRecordButtons)
            rec->setToggleState (on, juce::dontSendNotification);
        updateLaneControls();
        return;
    }
    if (b == &clearNoteButton)
    {
        page.sendLiveController (clearController, clearNoteMask);
        return;
    }
    // The cast serves only the pointer comparison in indexOf, which returns -1 for a button of
    // another row.
    if (b == &muteButton || laneEnableButtons.indexOf (static_cast<juce::TextButton*> (b)) >= 0)
    {
        sendLaneMask();
        return;
    }
    if (const int i = laneRecordButtons.indexOf (static_cast<juce::TextButton*> (b)); i >= 0)
    {
        // These buttons have no radio group, so the others are cleared by hand and a second click
        // can switch the lit one off.
        if (on)
            for (auto* other : laneRecordButtons)
                if (other != b)
                    other->setToggleState (false, juce::dontSendNotification);
        updateLaneControls();
        // The visible button belongs to selectedLane, so its bit is the one sent: the third lane
        // gives 4, switching off gives 0.
        page.sendLiveController (recordController, ((on ? 1 : 0) << selectedLane) & 0x7f);
        return;
    }
    if (const int i = laneClearButtons.indexOf (static_cast<juce::TextButton*> (b)); i >= 0)
    {
        page.sendLiveController (clearController, (1 << selectedLane) & 0x7f);
        for (int step = 0; step < KorvaneSeqParamGraph::maxSteps; ++step)
            laneGraphs[i]->setStepValue (step, 0);
        return;
    }
    if (const int j = barButtons.indexOf (static_cast<juce::TextButton*> (b)); j >= 0)
    {
        // In a radio group the button being switched off reports a click as well; only the one now
        // on may act, or the old length would be sent too.
        if (on)
        {
            setBarLength (j);
            page.sendLiveController (barController, 32 * j);
        }
        return;
    }
    if (const int i = laneButtons.indexOf (static_cast<juce::TextButton*> (b)); i >= 0)
    {
        if (on)
        {
            // Hide the old lane before selectedLane changes, or its controls would stay visible
            // under the new ones.
            showLane (selectedLane, false);
            selectedLane = i;
            showLane (selectedLane, true);
        }
        return;
    }
}

// Runs on each change of state, hovering included, so holdDown and loopPressed remember the press
// and let through one message per edge.
void TrumilLiveLanes::buttonStateChanged (juce::Button* b)
{
    const bool down = b->getState() == juce::Button::buttonDown;

    if (b == &holdButton)
    {
        if (down && ! holdDown)
        {
            page.sendLiveController (holdController, 127);
            holdDown = true;
        }
        else if (! down && holdDown)
        {
            page.sendLiveController (holdController, 0);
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
            loopPressed = true;
            page.sendLiveController (loopController, 127);
            // Each press flips the armed state, but 0 follows on release only when the press armed
            // it. A full cycle is therefore 127, 0, then a lone 127.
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
                page.sendLiveController (loopController, 0);
                // Restarting a running timer would reset its interval and upset the blink.
                if (! isTimerRunning())
                    startTimer (loopBlinkMs);
            }
        }
    }
}

void TrumilLiveLanes::timerCallback()
{
    if (! loopArmed)
        return;
    // The lowest bit of the counter alternates the two colours, one per tick; only the lit colour
    // changes.
    loopButton.setColour (juce::TextButton::buttonOnColourId,
                          juce::Colour ((loopBlinkCount & 1) != 0 ? 0xfff47b20 : 0xff373737));
    ++loopBlinkCount;
}

//==============================================================================
bool TrumilLiveLanes::handleController (int controller, int value)
{
    // Applies an incoming controller and returns whether it was one of the lane controllers. The
    // widgets are set quietly, as a notification would send the value straight back.
    constexpr auto quiet = juce::dontSendNotification;
    switch (controller)
    {
        // The upper two of seven bits select the bar: 0 to 31 give index 0, 64 to 95 give index 2.
        case barController: setBarLength (value >> 5); return true;
        case laneMaskController:
            for (int i = 0; i < numLanes; ++i)
                laneEnableButtons[i]->setToggleState ((value & (1 << i)) != 0, quiet);
            muteButton.setToggleState ((value & muteBit) != 0, quiet);
            updateLaneControls();
            return true;
        case loopController:
            // LOOP is a press (127) and a release (0) of the page's own button; the tab's echo of
            // them must not undo what the press just armed or disarmed.
            if (page.isEchoOfOwnMessage())
                return true;
            // From outside the values are absolute: 0 disarms and 127 arms, with no toggling as on
            // a press. Other values only refresh the button.
            if (value == 0)
            {
                loopArmed = false;
                stopTimer();
            }
            else if (value == 127)
            {
                loopBlinkCount = 0;
                loopArmed = true;
                startTimer (loopBlinkMs);
            }
            loopButton.setToggleState (loopArmed, quiet);
            return true;
        case recordController:
            // Only 127 lights the main button; a value of 4 marks just the third lane.
            recordButton.setToggleState (value == 127, quiet);
            for (int i = 0; i < numLanes; ++i)
                laneRecordButtons[i]->setToggleState ((value & (1 << i)) != 0, quiet);
            updateLaneControls();
            return true;
        case divisionController: divisionSelector.setValueAndText (value >> 5, quiet); return true;
        default: break;
    }
    if (controller >= firstDestinationController && controller < firstDestinationController + numLanes)
    {
        laneDestinationSelectors[controller - firstDestinationController]->setValueAndText (laneDestinationOf (value), quiet);
        return true;
    }
    return false;
}

void TrumilLiveLanes::handlePlayState (const juce::MidiMessage& message)
{
    if (sysExByte (message, 5) != playStateCommand)
        return;
    const int state = sysExByte (message, 6);
    if (state < 0)
        return;
    playButton.setToggleState (state != 0, juce::dontSendNotification);
    // Stopping also ends recording, and the call below then unlocks the lane switches.
    if (state == 0)
        recordButton.setToggleState (false, juce::dontSendNotification);
    updateLaneControls();
}

// Splits the 14-bit value into a high half (step or lane) and a low half (value). The parameters
// of this group start at 33 * 128 = 4224 for the first lane.
void TrumilLiveLanes::handleNrpn (const juce::MidiRPNMessage& nrpn)
{
    if ((nrpn.parameterNumber >> 7) != laneParameterMsb)
        return;
    const int lsb = nrpn.parameterNumber & 0x7f;
    const int value = nrpn.value & 0x7f, high = nrpn.value >> 7;

    if (lsb < numLanes)
    {
        // A step past the longest lane would only grow the graph.
        if (high < KorvaneSeqParamGraph::maxSteps)
            laneGraphs[lsb]->setStepValue (high, value);
    }
    else if (lsb == fillLaneLsb)
    {
        // Fill: here the high half names the lane, and the low half goes into each of its steps.
        if (high < numLanes)
            for (int step = 0; step < KorvaneSeqParamGraph::maxSteps; ++step)
                laneGraphs[high]->setStepValue (step, value);
    }
    else if (lsb == reloadLsb && (value == 1 || value == 2))
    {
        reloadLanes();
    }
}

void TrumilLiveLanes::reloadLanes()
{
    // While the librarian moves sequences the block is not the one the instrument plays.
    auto* trumil = dynamic_cast<Trumil*> (link.getTrumilFamilyDevice());
    if (trumil == nullptr || trumil->transferInProgress)
        return;

    const auto& block = trumil->liveStepData;
    // Reads past the end give 0, so a short or empty block shows as blank, disabled lanes instead
    // of failing.
    auto byteAt = [&block] (int index) { return index < block.size() ? (int) block[index] : 0; };
    constexpr auto quiet = juce::dontSendNotification;

    for (int i = 0; i < numLanes; ++i)
    {
        // In a lane's block, offset 0 holds the destination controller, the steps follow from
        // offset 1, and offset 66 is the enable flag.
        const int base = laneBlockSize * i;
        laneDestinationSelectors[i]->setValueAndText (laneDestinationOf (juce::jmin (byteAt (base), 127)), quiet);
        for (int step = 0; step < KorvaneSeqParamGraph::maxSteps; ++step)
        {
            // Values above 127 are no step values and are shown as 0.
            const int b = byteAt (base + 1 + step);
            laneGraphs[i]->setStepValue (step, b < 128 ? b : 0);
        }
        laneEnableButtons[i]->setToggleState (byteAt (base + 66) != 0, quiet);
    }

    // Without the byte the shortest bar applies; a byte of 128 or more leaves the current length
    // alone, and 64 gives (64 >> 5) & 3 = 2, or 32 steps.
    if (block.size() <= barLengthByte)
        setBarLength (0);
    else if (const int code = block[barLengthByte]; code < 128)
        setBarLength ((code >> 5) & 3);

    updateLaneControls();
}

//==============================================================================
void TrumilLiveLanes::sliderValueChanged (juce::Slider* s)
{
    // The division is sent with each change, while a lane destination waits for the end of the
    // drag: "1/16" is position 2 and sends 64.
    if (s == &divisionSelector)
        return page.sendLiveController (divisionController, 32 * (int) divisionSelector.getValue());
    // "-" is only the instrument's to choose.
    for (auto* selector : laneDestinationSelectors)
        if (s == selector && (int) selector->getValue() == 0)
            selector->setValueAndText (1.0, juce::dontSendNotification);
}

// One message per drag instead of one per row passed. By now sliderValueChanged has moved a choice
// of "-" on to row 1.
void TrumilLiveLanes::sliderDragEnded (juce::Slider* s)
{
    for (int i = 0; i < numLanes; ++i)
        if (s == laneDestinationSelectors[i])
        {
            const int destination = juce::jlimit (0, (int) std::size (laneDestinations) - 1, (int) s->getValue());
            // The table turns the row into its controller number: the second lane set to RESO
            // sends 35 on controller 81, and laneDestinationOf leads 35 back to row 2.
            page.sendLiveController (firstDestinationController + i, laneDestinations[destination].controller);
        }
}
