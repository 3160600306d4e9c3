/*
 * Carries sequencer edits in both directions. A user's edit arrives in a listener callback, is
 * made into a message by SequencerMessages and leaves through send. Data from the instrument is
 * decoded in sequenceDataReceived, handleIncomingMessage and nrpnReceived, then shown through
 * setSliderSilently and the editors, partly by calling the same callbacks with their send argument
 * false. Both paths share trackMask. When several values arrive together the mode has to be
 * applied first, because sequencerModeChanged resets other settings and the shown mode decides
 * whether the length or the step count sets the editors' steps.
 */
#include "SequencerSubTab.h"
#include "AnimationLaneComponent.h"
#include "SequencerMessages.h"
#include "StepSequencerComponent.h"

namespace
{
namespace msg = SequencerMessages;
using Panel = SequencerControlPanel;

constexpr int notesTrack = 0;
constexpr int noteTrackMutedBit = 4;
constexpr int maxNoteSteps = msg::NoteData::numSteps;
constexpr int allSteps = 0x7f;
} // namespace

SequencerSubTab::SequencerSubTab (SequencerInterface* queue, int model, int numVoices)
    : modelCode (model),
      sequencerInterface (queue)
{
    if (sequencerInterface != nullptr)
        sequencerInterface->inputListener = this;

    controlPanel = std::make_unique<SequencerControlPanel> (modelCode);
    controlPanel->listener = this;
    addAndMakeVisible (*controlPanel);

    selectionBar = std::make_unique<SequencerSelectionBar>();
    selectionBar->listener = this;
    addAndMakeVisible (*selectionBar);

    // Both lists receive the same pointers in the same order, so one index fits either;
    // sequencerComponents owns the editors and views only refers to them. Editors start hidden,
    // and being added after the bar they lie in front of it.
    auto addEditor = [this] (SequencerComponent* editor) {
        editor->listener = this;
        addChildComponent (editor);
        views.add (editor);
        sequencerComponents.add (editor);
    };
    addEditor (new StepSequencerComponent (numVoices));
    for (int laneIndex = 0; laneIndex < numLanes; ++laneIndex)
        addEditor (new AnimationLaneComponent (laneIndex, modelCode));

    // Matches the selection bar, which starts on its first lane. The bar's own notification
    // arrives only later from the message loop.
    lane (0)->setVisible (true);
    selectionBar->setControlPanel (lane (0)->getControlPanel());

    // Tells the page the current layout at once.
    WexenAppLayoutHelper::getInstance()->addListener (this);
}

SequencerSubTab::~SequencerSubTab()
{
    // Both registrations end before any child is destroyed, so no callback can reach a
    // half-dismantled page. The interface's listener is cleared only if it is still this page, so
    // that another object registered since then stays connected.
    WexenAppLayoutHelper::getInstance()->removeListener (this);
    if (sequencerInterface != nullptr && sequencerInterface->inputListener == this)
        sequencerInterface->inputListener = nullptr;

    // The bar hosts a lane's control strip: it goes first, then the panel, then the editors.
    selectionBar = nullptr;
    controlPanel = nullptr;
    views.clear();
    sequencerComponents.clear();
}

//==============================================================================
void SequencerSubTab::send (const juce::MidiMessage& message)
{
    // Without an interface the page still works on screen and messages are simply dropped.
    if (sequencerInterface != nullptr)
        sequencerInterface->sendToDevice (message);
}

void SequencerSubTab::sendNrpn (const std::array<juce::MidiMessage, 4>& nrpn)
{
    // Queued one after the other, the four join one entry of the queue and leave together.
    for (const auto& message : nrpn)
        send (message);
}

// Moves only the slider. Where the editors have to follow, the callers here call numStepsChanged
// themselves.
void SequencerSubTab::setSliderSilently (int slider, int value)
{
    controlPanel->sliders[slider]->setValueSilently (value);
}

int SequencerSubTab::shownMode() const
{
    return controlPanel->modeGroup.getSelectedIndex();
}

void SequencerSubTab::showSelectedEditor()
{
    // The selector's ids are one above the editor indices: "Notes" has id 1 and editor 0, "Anim1"
    // has id 2 and editor 1.
    const int id = selectionBar->laneSelector.getSelectedId();
    for (int i = 0; i < sequencerComponents.size(); ++i)
        sequencerComponents[i]->setVisible (i == id - 1);
}

//==============================================================================
void SequencerSubTab::layoutChanged (bool compact)
{
    // In the compact layout the panel and the bar are both hidden here, and setViewMode then
    // brings back the one that its mode needs. The window of visible steps is halved from 16 to 8.
    showSelectedEditor();
    controlPanel->setVisible (! compact);
    selectionBar->setVisible (! compact);
    for (auto* editor : sequencerComponents)
        editor->setVisibleSteps (0, compact ? 8 : 16);
}

void SequencerSubTab::setViewMode (int mode)
{
    viewMode = mode;
    if (mode == 1)
    {
        showSelectedEditor();
        controlPanel->setVisible (false);
        selectionBar->setVisible (true);
    }
    else if (mode == 0)
    {
        controlPanel->setVisible (true);
        selectionBar->setVisible (false);
        for (auto* editor : sequencerComponents)
            editor->setVisible (false);
    }
    // Changing a child's visibility does not lay the page out again, and resized places only the
    // visible editor, so an editor that has just appeared would keep its old bounds without this
    // call.
    resized();
}

// Only the first visible editor gets bounds; hidden ones keep theirs until they are shown and this
// runs again.
void SequencerSubTab::resized()
{
    const int w = getWidth(), h = getHeight();
    juce::Component* shown = nullptr;
    for (auto* view : views)
        if (view->isVisible())
        {
            shown = view;
            break;
        }

    if (! WexenAppLayoutHelper::getInstance()->compactLayout)
    {
        // A page of 1000 by 500 gives the panel 250 by 500, the bar 750 by 100 and the editor the
        // remaining 750 by 400.
        const int cw = juce::jmin (w, (int) (w * 0.25));
        const int bh = juce::jmin (h, (int) (h * 0.2));
        controlPanel->setBounds (0, 0, cw, h);
        selectionBar->setBounds (cw, 0, w - cw, bh);
        if (shown != nullptr)
            shown->setBounds (cw, bh, w - cw, h - bh);
        return;
    }

    if (viewMode == 0)
    {
        controlPanel->setBounds (0, 0, w, h);
    }
    else if (viewMode == 1)
    {
        // The editor lies in front of the bar, whose top and bottom strips stay uncovered.
        selectionBar->setBounds (0, 0, w, h);
        // These fractions must agree with the compact layout in SequencerSelectionBar, which uses
        // the top two ninths and the bottom ninth. At a height of 360 the editor starts at 80 and
        // is 240 high, leaving 40 below. The limits keep the height from going negative on a tiny
        // page.
        const int top = juce::jmin (h, (int) (h * 2.0 / 9.0));
        if (shown != nullptr)
            shown->setBounds (0, top, w, juce::jmax (0, h - top - (int) (h * 1.0 / 9.0)));
    }
}

void SequencerSubTab::paint (juce::Graphics& g)
{
    g.fillAll (findColour (backgroundColourId));
}

//==============================================================================
void SequencerSubTab::laneSelected (int index)
{
    auto* editor = sequencerComponents[index];
    if (editor == nullptr)
        return;

    // In view mode 0 the compact page shows only the controls, so the new editor stays hidden. The
    // bar still takes over its control strip, ready for the switch to view mode 1.
    for (int k = 0; k < views.size(); ++k)
        views[k]->setVisible (k == index && (viewMode == -1 || viewMode == 1));
    selectionBar->setControlPanel (editor->getControlPanel());
    resized();
}

// The two kinds of button work in opposite directions: switching "M" on sets bit 4, while
// switching a lane on clears its bit. From the initial 0x1f, switching on "2" clears bit 1 and
// gives 0x1d. The whole mask is sent each time, not just the changed bit.
void SequencerSubTab::laneButtonToggled (int index, bool on)
{
    if (index == notesTrack)
        trackMask = on ? (trackMask | (1 << noteTrackMutedBit)) : (trackMask & ~(1 << noteTrackMutedBit));
    else if (index >= 1 && index <= numLanes)
        trackMask = on ? (trackMask & ~(1 << (index - 1))) : (trackMask | (1 << (index - 1)));
    else
        return;
    send (msg::controller (msg::Controller::trackMask, (int) (trackMask & 0x7f)));
}

void SequencerSubTab::clearLanePressed (int index)
{
    // One bit names the track to clear, numbered as in trackMask: the notes give 16 and index 3
    // gives 4. The editors are not touched here.
    if (index == notesTrack)
        send (msg::controller (msg::Controller::selectedTrack, 1 << noteTrackMutedBit));
    else if (index >= 1 && index <= numLanes)
        send (msg::controller (msg::Controller::selectedTrack, 1 << (index - 1)));
}

void SequencerSubTab::loopButtonChanged (bool down)
{
    // Both press and release are sent, since the instrument is told the held state and not a
    // click.
    send (msg::controller (msg::Controller::loop, down ? 127 : 0));
}

void SequencerSubTab::holdButtonChanged (bool down)
{
    send (msg::controller (msg::Controller::hold, down ? 127 : 0));
}

//==============================================================================
void SequencerSubTab::sequencerModeChanged (int mode, bool send)
{
    selectionBar->setSequencerMode (mode);
    for (auto* editor : sequencerComponents)
        editor->setSequencerMode (mode);

    // The mode's defaults come before any value that arrives with the change.
    if (mode == Panel::realtimeMode)
    {
        setSliderSilently (Panel::lengthSlider, 32);
        // The editors take these defaults only if the mode group already shows this mode; the
        // sliders take them in either case. Passing false keeps the defaults from being sent, so a
        // change by the user sends the mode alone.
        if (shownMode() == Panel::realtimeMode)
        {
            numStepsChanged (32, false);
            lengthChanged (32, false);
        }
    }
    else if (mode == Panel::stepSeqMode)
    {
        setSliderSilently (Panel::stepsSlider, 0);
        if (shownMode() == Panel::stepSeqMode)
            numStepsChanged (0, false);
        setSliderSilently (Panel::stepLengthSlider, 2);
        setSliderSilently (Panel::playbackModeSlider, 0);
        setSliderSilently (Panel::overdubModeSlider, 0);
    }

    if (send)
        sendNrpn (msg::sequenceSetting (msg::sequencerModeSetting, mode));
}

void SequencerSubTab::stepLengthChanged (int value, bool send)
{
    // The parameter hides the method of the same name, hence the explicit this. lengthChanged uses
    // the same controller, which is why a received length is written to both sliders.
    if (send)
        this->send (msg::controller (msg::Controller::length, value));
}

void SequencerSubTab::lengthChanged (int value, bool send)
{
    if (send)
        this->send (msg::controller (msg::Controller::length, value));
}

void SequencerSubTab::quantiseChanged (int value, bool send)
{
    if (send)
        this->send (msg::controller (msg::Controller::quantise, value));
}

void SequencerSubTab::playbackModeChanged (int value, bool send)
{
    if (send)
        sendNrpn (msg::sequenceSetting (msg::playbackModeSetting, value));
}

void SequencerSubTab::overdubModeChanged (int value, bool send)
{
    if (send)
        sendNrpn (msg::sequenceSetting (msg::overdubModeSetting, value));
}

void SequencerSubTab::numStepsChanged (int numSteps, bool send)
{
    // Hidden editors are updated as well, so switching tracks needs no catching up.
    for (auto* editor : sequencerComponents)
        editor->setNumSteps (numSteps);
    if (send)
        sendNrpn (msg::sequenceSetting (msg::stepsSetting, numSteps));
}

void SequencerSubTab::sendPresetMessage (const juce::MidiMessage& message)
{
    send (message);
}

//==============================================================================
void SequencerSubTab::visibleStepsChanged (SequencerComponent* source, int firstStep, int numSteps)
{
    // Keeps the editors on the same window of steps. The source is skipped because it already
    // shows the range it reports.
    for (auto* editor : sequencerComponents)
        if (editor != source)
            editor->setVisibleSteps (firstStep, numSteps);
}

// A null source means that the instrument made the change, and -1 means that the previous
// destination is not known and must be looked up.
void SequencerSubTab::destinationChanged (SequencerComponent* source, int laneIndex, int destination, int previousDestination)
{
    auto* target = lane (laneIndex);
    if (target == nullptr)
        return;

    // Has to be read before setDestination below overwrites it.
    if (previousDestination == -1)
        previousDestination = target->getDestination();

    // The user's choice is already shown by the lane that reports it; the instrument's is not.
    if (source != nullptr)
        sendNrpn (msg::laneDestination (laneIndex, destination));
    else
        target->setDestination (destination);

    // The other editors learn which destination was taken and which was given up. If the
    // instrument moves a lane from 5 to 9, they are told 9 and 5. The lane concerned is skipped,
    // whichever side made the change.
    for (auto* editor : sequencerComponents)
        if (editor != (source != nullptr ? source : target))
            editor->destinationInUseChanged (destination, previousDestination);
}

void SequencerSubTab::stepValueChanged (int laneIndex, int step, int value)
{
    sendNrpn (msg::laneStep (laneIndex, step, value));
}

void SequencerSubTab::noteChanged (int step, int note, int voice, bool, int velocity)
{
    send (msg::noteEdit (modelCode, step, voice, note, velocity));
}

//==============================================================================
void SequencerSubTab::noteDataReceived (const juce::Array<juce::uint8>& noteData)
{
    for (auto* editor : sequencerComponents)
        editor->noteDataReceived (noteData);
}

void SequencerSubTab::lengthReceived (int value)
{
    setSliderSilently (Panel::lengthSlider, value);
    // The slider takes the value as received, but the editors need the step count that barSteps
    // derives from it. In "Step Seq" the editors follow the step count instead, so only the slider
    // moves.
    if (shownMode() == Panel::realtimeMode)
    {
        const int barSteps = Panel::barSteps (value);
        numStepsChanged (barSteps, false);
        lengthChanged (barSteps, false);
    }
}

void SequencerSubTab::stepsReceived (int value)
{
    // Limited before use, so neither the slider nor the editors see a count outside the note grid.
    // The slider is updated in either mode, the editors only in "Step Seq".
    value = juce::jlimit (0, maxNoteSteps, value);
    setSliderSilently (Panel::stepsSlider, value);
    if (shownMode() == Panel::stepSeqMode)
        numStepsChanged (value, false);
}

void SequencerSubTab::showTrackMask()
{
    auto& buttons = selectionBar->laneButtons;
    // Starts at 1 because "M" reads its bit the other way round. A mask of 0x12 lights "M", "1",
    // "3" and "4" and leaves "2" dark. No notification is sent, as it would come back through
    // laneButtonToggled and be sent to the instrument.
    for (int i = 1; i < buttons.size(); ++i)
        buttons[i]->setToggleState ((trackMask & (1 << (i - 1))) == 0, juce::dontSendNotification);
    buttons[notesTrack]->setToggleState ((trackMask & (1 << noteTrackMutedBit)) != 0, juce::dontSendNotification);
}

void SequencerSubTab::sequenceDataReceived (const juce::Array<juce::uint8>& settings)
{
    using msg::Settings::byteAt;
    namespace S = msg::Settings;

    // "Step Seq" needs data long enough to hold the mode, a flag that is not zero and a value of
    // exactly 1; anything else selects "Realtime".
    const bool stepSeq = settings.size() >= S::modeValue + 1 && byteAt (settings, S::modeFlag) != 0
        && byteAt (settings, S::modeValue) == 1;
    // Comes before the values below so that the mode's defaults cannot overwrite them, and so that
    // lengthReceived and stepsReceived test against the new mode.
    controlPanel->setSequencerMode (stepSeq ? Panel::stepSeqMode : Panel::realtimeMode);

    const int length = byteAt (settings, S::length);
    lengthReceived (length);
    setSliderSilently (Panel::stepLengthSlider, length);
    stepsReceived (byteAt (settings, S::steps));
    setSliderSilently (Panel::overdubModeSlider, byteAt (settings, S::overdubMode));
    setSliderSilently (Panel::playbackModeSlider, byteAt (settings, S::playbackMode));

    // The mask is rebuilt from zero, so no bit from the previous sequence survives. The buttons
    // follow at the end through showTrackMask.
    trackMask = 0;
    for (int laneIndex = 0; laneIndex < numLanes; ++laneIndex)
        if (byteAt (settings, S::laneStride * laneIndex + S::lanePlays) != 0)
            trackMask |= 1 << laneIndex;
    if (byteAt (settings, S::noteTrackMuted) != 0)
        trackMask |= 1 << noteTrackMutedBit;

    // A lane's block of settings starts with its destination. Passing null and -1 marks the change
    // as the instrument's, so nothing is sent back.
    for (int laneIndex = 0; laneIndex < numLanes; ++laneIndex)
        destinationChanged (nullptr, laneIndex, byteAt (settings, S::laneStride * laneIndex), -1);
    for (auto* editor : sequencerComponents)
        editor->laneDataReceived (settings);

    showTrackMask();
}

void SequencerSubTab::handleIncomingMessage (const juce::MidiMessage& message)
{
    if (message.isSysEx())
    {
        const auto* data = message.getRawData();
        if (msg::isCommand (message, msg::Command::globalSettings, 28))
        {
            // The byte must be data: a message that ends there holds its F7 in it.
            if (data[27] < 0x80)
                setSliderSilently (Panel::quantiseSlider, data[27]);
        }
        else if (msg::isCommand (message, msg::Command::noteEdit, 10))
        {
            for (auto* editor : sequencerComponents)
                editor->noteMessageReceived (message);

            // A note past the current length extends it; the grid holds 64 steps, so a step
            // beyond them (or "all steps") changes nothing.
            const int step = data[6];
            // Steps count from 0, so the new length is the step plus one. With the slider at 16, a
            // note at step 20 makes it 21 and one at step 10 changes nothing.
            if (step != allSteps && step < maxNoteSteps && step >= (int) controlPanel->sliders[Panel::stepsSlider]->getValue())
                stepsReceived (step + 1);
        }
        return;
    }

    if (! message.isController())
        return;

    const int value = message.getControllerValue();
    switch (message.getControllerNumber())
    {
        case msg::Controller::quantise: setSliderSilently (Panel::quantiseSlider, value); break;
        case msg::Controller::trackMask:
            // Keeps the four lane bits and the note track bit, the only ones used here.
            trackMask = value & 0x1f;
            showTrackMask();
            break;
        case msg::Controller::length:
            lengthReceived (value);
            setSliderSilently (Panel::stepLengthSlider, value);
            break;
        default: break;
    }
}

void SequencerSubTab::nrpnReceived (const juce::MidiRPNMessage& rpn)
{
    if (! rpn.isNRPN)
        return;

    // Parameter number and value are each split into an upper and a lower seven bits. In a lane
    // message with pl 2, a value of 1293 is 10 * 128 + 13, so lane 2 gets 13 at step 10.
    const int pm = rpn.parameterNumber >> 7, pl = rpn.parameterNumber & 0x7f;
    const int value = rpn.value, vm = (value >> 7) & 0x7f, vl = value & 0x7f;

    if (pm == msg::Nrpn::laneParameter)
    {
        // The order of these tests matters, because the second has no lower bound of its own. Step
        // values use the two halves of the value separately, a destination uses it whole, and a
        // fill takes the lane from the upper half and the value for its steps from the lower.
        if (pl < numLanes)
            lane (pl)->setStepValue (vm, vl);
        else if (pl < msg::Nrpn::laneDestinationBase + numLanes)
            destinationChanged (nullptr, pl - msg::Nrpn::laneDestinationBase, value, -1);
        else if (pl == msg::Nrpn::laneFill && vm < numLanes)
            lane (vm)->setAllStepValues (vl);
        return;
    }

    if (pm != msg::Nrpn::sequenceParameter || pl != msg::Nrpn::sequenceSetting)
        return;

    // Here the upper half of the value selects the setting and the lower half carries its new
    // value. Unknown settings are ignored.
    switch (vm)
    {
        case msg::playbackModeSetting: setSliderSilently (Panel::playbackModeSlider, vl); break;
        case msg::overdubModeSetting: setSliderSilently (Panel::overdubModeSlider, vl); break;
        case msg::stepsSetting: stepsReceived (vl); break;
        case msg::sequencerModeSetting: controlPanel->setSequencerMode (vl); break;
        default: break;
    }
}

void SequencerSubTab::sequencePresetLoaded (const juce::String& name, int bank, int slot)
{
    controlPanel->presetEditor.showLoadedPreset (name, bank, slot);
}

void SequencerSubTab::toggleStateChanged (bool state)
{
    for (auto* editor : sequencerComponents)
        editor->toggleStateChanged (state);
}
