/*
 * Turns what the user does on the page's controls into Control Changes, and arriving Control
 * Changes back into control states. User changes reach pageSliderValueChanged and
 * pageButtonClicked, which scale them to 7-bit values for sendController; handlePageController
 * undoes the same scaling silently, so an arriving value is shown but not sent back. Direction and
 * NOTE share one controller, so directionIndex and noteMode are kept by both paths and combined in
 * sendDirection. Controllers and components the page does not own are offered to the lanes, and
 * setSequencerMode decides from the mode and the arrangement what is visible.
 */
#include "TrumilLiveSection.h"
#include "tabs/trumilfamily/common/TrumilFamilyPageLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"

using namespace TrumilFamily;

namespace
{
// All of these but sustain are also decoded in handlePageController. Sustain is only sent, by
// setChord; an arriving one falls through to the lanes.
enum Controller
{
    chordController = 21,
    octaveController = 59,
    directionController = 60,
    rateController = 61,
    sustainController = 64,
    transposeController = 75,
    swingController = 78
};

// The slider runs from 0 to 127, whose exact middle is 63.5; this is the whole step just below it.
constexpr int swingCentre = 63;

// The row owns its buttons, but the caller must still add them to the page: JUCE applies a radio
// group among children of the same parent. Each row therefore needs a group number of its own. The
// order of the texts matters, since a button's index is what gets scaled into the controller
// value.
void makeRadioRow (juce::OwnedArray<juce::TextButton>& row, std::initializer_list<const char*> texts, int group,
                   juce::Button::Listener* listener)
{
    for (const char* text : texts)
    {
        auto* b = row.add (new juce::TextButton (text));
        b->setClickingTogglesState (true);
        b->setRadioGroupId (group);
        b->addListener (listener);
    }
}
} // namespace

//==============================================================================
TrumilLiveSection::TrumilLiveSection (const PageContext& context)
    : TrumilFamilyLivePage (context, trumilLive),
      lanes (*this, context.tab, context.link)
{
    addKeyboard();
    buildControllerSide();
    lanes.addSequencerSide (*this);
    addMasks();
    // The page starts in controller mode, so the masks of the sequencer view begin hidden.
    for (int i : { 18, 19, 20, 21, 22, 23, 24 })
        masks[i]->setVisible (false);
}

// Undoes the two addMouseListener calls of buildControllerSide while the slider and the label
// still exist.
TrumilLiveSection::~TrumilLiveSection()
{
    swingSlider.removeMouseListener (this);
    swingLabel.removeMouseListener (this);
}

// Initial states are set without notification, so building the page sends no Control Change for
// them. The rows have to be filled before a default button is picked by index, and the names come
// last, when every control is there.
void TrumilLiveSection::buildControllerSide()
{
    lanes.addTransport (*this);
    addAndMakeVisible (tapButton);
    addAndMakeVisible (tempoSlider);

    swingSlider.setSliderStyle (juce::Slider::LinearBar);
    swingSlider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    swingSlider.setRange (0.0, 127.0, 1.0);
    swingSlider.setValue (0.0, juce::dontSendNotification);
    swingSlider.setComponentID ("MID");
    swingSlider.addListener (this);
    // This brings the slider's mouse events to the page's own mouseDown, where the Alt-click is
    // recognised.
    swingSlider.addMouseListener (this, false);
    addAndMakeVisible (swingSlider);

    swingLabel.setText ("SWING", juce::dontSendNotification);
    swingLabel.setFont (juce::Font (8.0f));
    swingLabel.setJustificationType (juce::Justification::centred);
    swingLabel.setEditable (false);
    swingLabel.setColour (juce::Label::backgroundColourId, juce::Colour (0x00000000));
    swingLabel.setColour (juce::Label::outlineColourId, juce::Colour (0x00000000));
    // Clicks on the text pass through to whatever lies behind the label.
    swingLabel.setInterceptsMouseClicks (false, false);
    swingLabel.addMouseListener (this, false);
    addAndMakeVisible (swingLabel);

    addAndMakeVisible (pitchBendWheel);
    addAndMakeVisible (modWheel);

    setChordButton.setClickingTogglesState (true);
    setChordButton.addListener (this);
    addAndMakeVisible (setChordButton);
    for (auto* span : spanButtons)
        addAndMakeVisible (span);

    chordButton.setTitle ("CHORD");
    chordButton.addListener (this);
    addAndMakeVisible (chordButton);

    transposeBox.setCaption ("TRANSPOSE");
    // These limits keep the sent value within 7 bits: -24 becomes 0 and 36 becomes 120.
    transposeBox.setRange (-24.0, 36.0, 1.0);
    transposeBox.setValueAndText (0.0, juce::dontSendNotification);
    transposeBox.addListener (this);
    addAndMakeVisible (transposeBox);

    for (int k = 0; k < numKnobs; ++k)
        knobSwitches[k]->setTitle (juce::String (k + 1));
    addKnobs();

    makeRadioRow (rateButtons, { "1/32", "1/24", "1/16", "1/12", "1/8", "1/6", "1/4", "1/2" }, 2, this);
    // Index 4 is "1/8", which as a controller value would be 64.
    rateButtons[4]->setToggleState (true, juce::dontSendNotification);
    noteButton.setClickingTogglesState (true);
    noteButton.addListener (this);
    makeRadioRow (directionButtons, { "FWD", "BACK", "PEND" }, 3, this);
    makeRadioRow (octaveButtons, { "1 OCT", "2 OCT", "3 OCT", "4 OCT" }, 4, this);
    for (auto* b : rateButtons)
        addAndMakeVisible (b);
    addAndMakeVisible (noteButton);
    for (auto* b : directionButtons)
        addAndMakeVisible (b);
    for (auto* b : octaveButtons)
        addAndMakeVisible (b);
    // These two match the starting values of directionIndex (0) and noteMode (false).
    directionButtons[0]->setToggleState (true, juce::dontSendNotification);
    octaveButtons[0]->setToggleState (true, juce::dontSendNotification);

    for (auto [control, name] : { std::pair<juce::Component*, const char*> (&setChordButton, "SetChord"), { &swingSlider, "Swing" }, { &swingLabel, "SwingLabel" }, { &chordButton, "Chord" }, { &transposeBox, "Transpose" }, { &noteButton, "Note" } })
        ControlName::give (*control, name);
    nameRow (rateButtons, "Rate");
    nameRow (directionButtons, "Direction");
    nameRow (octaveButtons, "Octave");
}

//==============================================================================
void TrumilLiveSection::mouseDown (const juce::MouseEvent& e)
{
    if ((e.eventComponent != &swingSlider && e.eventComponent != &swingLabel) || ! e.mods.isAltDown())
        return;
    // At the centre already there is no change to wait for: a pending reset would otherwise
    // swallow the next drag's first value.
    if ((int) swingSlider.getValue() == swingCentre)
        return;
    // The flag must be set before the value, because the notification arrives later and
    // pageSliderValueChanged tells a reset from a drag by this flag alone.
    swingResetPending = true;
    swingSlider.setValue (swingCentre, juce::sendNotificationAsync);
    repaint();
}

void TrumilLiveSection::pageSliderValueChanged (juce::Slider* s)
{
    // Two controller steps per semitone, with 48 as zero: 0 gives 48, -12 gives 24, 36 gives 120.
    // The mask keeps the result even and within 7 bits.
    if (s == &transposeBox)
        return sendController (transposeController, (2 * (int) transposeBox.getValue() + 48) & 0x7e);
    if (s == &swingSlider)
    {
        // The mouse may have moved the slider between the Alt-click and this callback, say to 70.
        // The first change after the click therefore counts as the reset: the centre is put back
        // silently and sent, and later changes are sent as they are.
        if (swingResetPending)
        {
            swingSlider.setValue (swingCentre, juce::dontSendNotification);
            swingResetPending = false;
            return sendController (swingController, swingCentre);
        }
        return sendController (swingController, (int) swingSlider.getValue());
    }
}

void TrumilLiveSection::sendDirection()
{
    // FWD, BACK and PEND give 0, 21 and 42, and NOTE adds 64, giving 64, 85 and 106. Both parts go
    // out together, so a change of either one resends the other.
    sendController (directionController, juce::jlimit (0, 127, 21 * directionIndex + (noteMode ? 64 : 0)));
}

void TrumilLiveSection::setChord()
{
    const bool on = setChordButton.getToggleState();
    // setChordOn holds the last state acted on, so a click that leaves the toggle as it was sends
    // nothing.
    if (on == setChordOn)
        return;
    setChordOn = on;

    // While SET CHORD is held the notes played make the chord, so sustain is on and the chord off.
    if (on)
    {
        // The button is switched silently, so its own click handling does not run and the
        // controller has to be sent here. With CHORD already off, only sustain goes out.
        if (chordButton.getToggleState())
        {
            chordButton.setToggleState (false, juce::dontSendNotification);
            sendController (chordController, 0);
        }
        sendController (sustainController, 127);
    }
    else
    {
        // Leaving SET CHORD turns CHORD on even if it was off before, and sends that ahead of the
        // sustain release.
        chordButton.setToggleState (true, juce::dontSendNotification);
        sendController (chordController, 127);
        sendController (sustainController, 0);
    }
}

void TrumilLiveSection::pageButtonClicked (juce::Button* b)
{
    // NOTE, CHORD and SET CHORD are handled before the toggle check below because switching them
    // off must be sent too.
    if (b == &noteButton)
    {
        noteMode = noteButton.getToggleState();
        return sendDirection();
    }
    if (b == &chordButton)
        return sendController (chordController, chordButton.getToggleState() ? 127 : 0);
    if (b == &setChordButton)
        return setChord();
    // Choosing a radio button also makes JUCE report a click for the one it switches off. Without
    // this return, the old choice would be sent as well.
    if (! b->getToggleState())
        return;
    // Eight rates spread over the range in steps of 16: "1/8" at index 4 sends 64, and the last
    // sends 112.
    if (const int i = indexIn (rateButtons, b); i >= 0)
        return sendController (rateController, 16 * i);
    if (const int i = indexIn (directionButtons, b); i >= 0)
    {
        directionIndex = i;
        return sendDirection();
    }
    // Four octave settings in steps of 32, from 0 to 96.
    if (const int i = indexIn (octaveButtons, b); i >= 0)
        sendController (octaveController, 32 * i);
}

// Returns true when the controller was used. The shifts split 0 to 127 evenly over a row, so
// values between those the page sends also find a button: a rate of 70 gives 70 >> 4 = 4, and 127
// >> 5 gives the last octave button.
bool TrumilLiveSection::handlePageController (int controller, int value)
{
    constexpr auto quiet = juce::dontSendNotification;
    switch (controller)
    {
        case chordController: chordButton.setToggleState (value != 0, quiet); return true;
        case octaveController: octaveButtons[value >> 5]->setToggleState (true, quiet); return true;
        case directionController:
            // The split lies at 62, a little below the 64 that NOTE adds when sending. So 85 is
            // read as NOTE with (85 - 62) / 21 = 1, BACK, while 42 is PEND without NOTE. Values
            // from 125 give 3, which the remainder brings back to the first button.
            noteMode = value > 61;
            directionIndex = value >= 62 ? (value - 62) / 21 : value / 21;
            directionButtons[directionIndex % 3]->setToggleState (true, quiet);
            noteButton.setToggleState (noteMode, quiet);
            return true;
        case rateController: rateButtons[value >> 4]->setToggleState (true, quiet); return true;
        // The inverse of the sent scaling: 120 gives 36. Integer division rounds toward zero, so
        // 47, 48 and 49 all show 0.
        case transposeController: transposeBox.setValueAndText ((value - 48) / 2, quiet); return true;
        case swingController: swingSlider.setValue (value, quiet); return true;
        default: return lanes.handleController (controller, value);
    }
}

//==============================================================================
juce::Array<juce::Component*> TrumilLiveSection::componentsOf (LivePart part, int index)
{
    // The index counts within a row and is ignored for single controls. OwnedArray yields null for
    // an index outside the row, so the result then holds one null pointer rather than being empty.
    switch (part)
    {
        case LivePart::swing: return { &swingSlider, &swingLabel };
        case LivePart::transpose: return { &transposeBox };
        case LivePart::chord: return { &chordButton };
        case LivePart::setChord: return { &setChordButton };
        case LivePart::rate: return { rateButtons[index] };
        case LivePart::direction: return { directionButtons[index] };
        case LivePart::note: return { &noteButton };
        case LivePart::octave: return { octaveButtons[index] };
        default: break;
    }
    // An empty array means the part is not the lanes' either, and the base page is asked last.
    if (auto parts = lanes.componentsOf (part, index); ! parts.isEmpty())
        return parts;
    return TrumilFamilyLivePage::componentsOf (part, index);
}

void TrumilLiveSection::handlePageMessage (const juce::MidiMessage& message)
{
    lanes.handlePlayState (message);
}

void TrumilLiveSection::handleIncomingNrpn (const juce::MidiRPNMessage& nrpn)
{
    lanes.handleNrpn (nrpn);
}

void TrumilLiveSection::arranged (bool compact)
{
    // Empty bounds keep the rows from staying where the regular arrangement had put them.
    if (compact)
    {
        // The compact arrangement has no place for the arpeggiator rows.
        for (auto* row : { &rateButtons, &directionButtons, &octaveButtons })
            for (auto* b : *row)
                b->setBounds ({});
        noteButton.setBounds ({});
    }
    // Reads heights the layout has already set, so it must run after it. A slider 40 high gives a
    // 12 point text in the compact arrangement; the lower limit keeps the font height positive
    // while a control still has no height.
    const float height = compact ? 0.3f * (float) swingSlider.getHeight() : 0.15f * (float) transposeBox.getHeight();
    swingLabel.setFont (juce::Font (juce::jmax (0.1f, height)));
    lanes.arranged();
}

void TrumilLiveSection::setSequencerMode (bool on)
{
    sequencerMode = on;
    lanes.showSequencer (on);

    // Visibility depends on the arrangement as well as the mode, so this method has to run again
    // after either changes.
    const bool compact = layoutHelper->compactLayout;
    auto showMasks = [this] (std::initializer_list<int> indexes, bool shown) {
        for (int i : indexes)
            masks[i]->setVisible (shown);
    };
    // The knobs and the arpeggiator rows: none in the compact arrangement, else in controller mode.
    const bool controllerRows = ! compact && ! on;
    for (int k = 0; k < numKnobs; ++k)
    {
        knobSelectors[k]->setVisible (controllerRows);
        // Which of a knob's controls appears is left to showKnobKind; outside controller mode both
        // the box and the switch are hidden, whatever the kind.
        if (controllerRows)
            showKnobKind (k);
        else
        {
            knobBoxes[k]->setVisible (false);
            knobSwitches[k]->setVisible (false);
        }
    }
    for (auto* row : { &rateButtons, &directionButtons, &octaveButtons })
        for (auto* b : *row)
            b->setVisible (controllerRows);
    noteButton.setVisible (controllerRows);

    if (compact)
    {
        // In the compact arrangement the keyboard and the sequencer view take turns: the keyboard
        // and its masks go when the lanes show.
        keyboard.setVisible (! on);
        keyboardViewport.setVisible (! on);
        showMasks ({ 0, 1, 2, 3, 5 }, ! on);
        showMasks ({ 4, 14 }, false);
        showMasks ({ 15, 16, 17, 18, 19, 20, 21, 22 }, on);
    }
    else
    {
        // What a compact sequencer view hid comes back with the regular arrangement.
        keyboard.setVisible (true);
        keyboardViewport.setVisible (true);
        showMasks ({ 0, 1, 2, 3, 4, 5 }, true);
        showMasks ({ 14 }, ! on);
        showMasks ({ 18, 19, 20, 21, 22 }, on);
    }
}
