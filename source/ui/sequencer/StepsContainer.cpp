/*
 * Builds the whole grid of steps and slots once, then shows, hides and lays them out as the window
 * moves. The container takes mouse and key input for all slots and hands it to the interpreter,
 * which is given findSlot and updateDragLine to call for positions. Slots report to midiInterface,
 * which is built on the same steps array.
 */
#include "StepsContainer.h"
#include "LayoutGrid.h"

StepsContainer::StepsContainer (int voices) : numVoices (voices)
{
    for (int step = 0; step < maxSteps; ++step)
    {
        auto* stepComponent = steps.add (new StepComponent (step, numVoices));
        addChildComponent (stepComponent);
        stepComponent->setVisible (step < numVisibleSteps);
        // Slots get the address of the one palette before it is filled; later look and feel
        // changes write new colours into it without another call to the slots.
        for (int note = 0; note < StepComponent::numNoteSlots; ++note)
            stepComponent->getSlot (note)->setPalette (&palette);
    }

    addKeyListener (this);
    setWantsKeyboardFocus (true);
    // Clicks on slots land here instead, so the slot under the mouse has to be worked out in
    // findSlot.
    setInterceptsMouseClicks (true, false);

    midiInterface = std::make_unique<StepsContainerMidiInterface> (steps, numVoices);
    for (auto* step : steps)
        for (int note = 0; note < StepComponent::numNoteSlots; ++note)
            step->getSlot (note)->setListener (midiInterface.get());

    interpreter = std::make_unique<StepsContainerGestureInterpreter> (
        steps, [this] (const juce::MouseEvent& e) { return findSlot (e); },
        [this] (const juce::MouseEvent& e) { updateDragLine (e); }, maxSteps, 128);
    interpreter->setDrawMode (true);

    palette = NoteSlotComponent::Palette::from (getLookAndFeel());
    // Only now, since resized hands its area to the interpreter, which is null until it is made
    // above.
    resized();
}

StepsContainer::~StepsContainer()
{
    removeKeyListener (this);
}

//==============================================================================
void StepsContainer::resized()
{
    interpreter->setArea (getLocalBounds());

    LayoutGrid layout (1, numVisibleSteps);
    layout.grid.columnGap = juce::Grid::Px (0);
    layout.grid.rowGap = juce::Grid::Px (0);
    for (int i = 0; i < numVisibleSteps; ++i)
        layout.place (steps[firstVisibleStep + i], 0, i, 1, 1);
    layout.grid.performLayout (getLocalBounds());
}

void StepsContainer::lookAndFeelChanged()
{
    palette = NoteSlotComponent::Palette::from (getLookAndFeel());
}

void StepsContainer::paint (juce::Graphics&)
{
    // A parent paints before its children, so the palette is current when the slots are drawn.
    palette = NoteSlotComponent::Palette::from (getLookAndFeel());
}

void StepsContainer::paintOverChildren (juce::Graphics& g)
{
    g.drawLine ({ dragStart, dragEnd }, 1.5f);
}

//==============================================================================
void StepsContainer::setNumSteps (int count)
{
    // Clamped to 0 to maxSteps; a count of 16 marks steps 0 to 15 active and clears the mark from
    // step 16 on.
    const int n = juce::jlimit (0, maxSteps, count);
    for (auto* step : steps)
        for (int note = 0; note < StepComponent::numNoteSlots; ++note)
            step->getSlot (note)->setMark (NoteSlotComponent::active, step->getStepIndex() < n);
    numSteps = n;
}

void StepsContainer::setVisibleSteps (int first, int count)
{
    for (auto* step : steps)
        step->setVisible (step->getStepIndex() >= first && step->getStepIndex() < first + count);

    // Both fields are set before resized, which places the steps by them. It is called by hand
    // because the container's own size hasn't changed.
    firstVisibleStep = first;
    numVisibleSteps = count;
    resized();
}

void StepsContainer::setNoteRange (int lowestNote, int count)
{
    for (auto* step : steps)
        step->setNoteRange (lowestNote, count);
}

//==============================================================================
NoteSlotComponent* StepsContainer::findSlot (const juce::MouseEvent& event) const
{
    // An empty area has no last pixel: the limits below would run from 0 to -1.
    if (getWidth() <= 0 || getHeight() <= 0)
        return nullptr;

    auto position = getLocalPoint (event.eventComponent, event.getPosition());
    // A drag that leaves the grid is held to its edge, so it still finds a slot at the border: at
    // a width of 800, x = 950 becomes 799.
    position = { juce::jlimit (0, getWidth() - 1, position.x), juce::jlimit (0, getHeight() - 1, position.y) };

    for (auto* step : steps)
    {
        if (! step->isVisible() || ! step->getBounds().contains (position))
            continue;
        const auto inStep = position - step->getPosition();
        for (int i = step->getNumVisibleNotes() - 1; i >= 0; --i)
            if (auto* slot = step->getSlot (step->getFirstVisibleNote() + i))
                if (slot->isVisible() && slot->getBounds().contains (inStep))
                    return slot;
    }
    return nullptr;
}

void StepsContainer::updateDragLine (const juce::MouseEvent& event)
{
    dragStart = getLocalPoint (event.eventComponent, event.getMouseDownPosition()).toFloat();
    dragEnd = getLocalPoint (event.eventComponent, event.getPosition()).toFloat();
}

void StepsContainer::mouseDown (const juce::MouseEvent& event)
{
    interpreter->mouseDown (event);
}

void StepsContainer::mouseDrag (const juce::MouseEvent& event)
{
    interpreter->mouseDrag (event);
}

void StepsContainer::mouseUp (const juce::MouseEvent& event)
{
    interpreter->mouseUp (event);
}

void StepsContainer::modifierKeysChanged (const juce::ModifierKeys& modifiers)
{
    interpreter->altKeyChanged (modifiers.isAltDown());
}

bool StepsContainer::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    // True tells JUCE that the key was used and stops it going on to other components.
    return interpreter->keyPressed (key.getKeyCode(), key.getModifiers().getRawFlags());
}
