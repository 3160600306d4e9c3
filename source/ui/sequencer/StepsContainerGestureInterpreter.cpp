#include "StepsContainerGestureInterpreter.h"

#include <cmath>
#include <unordered_set>

namespace
{
int clampVelocity (int v) { return juce::jlimit (1, 127, v); }

/** The velocity change for a pointer movement over a grid of the given height. */
int velocityOffset (double distance, int height)
{
    return height > 0 ? (int) (distance / height * 127.0) : 0; // cut toward zero
}
} // namespace

StepsContainerGestureInterpreter::StepsContainerGestureInterpreter (juce::OwnedArray<StepComponent>& s, SlotFinder finder,
                                                                    DragLineUpdater lineUpdater, int stepsBound, int notesBound)
    : steps (&s),
      findSlot (std::move (finder)),
      updateDragLine (std::move (lineUpdater)),
      numStepsBound (stepsBound),
      numNotesBound (notesBound)
{
}

StepComponent& StepsContainerGestureInterpreter::stepOf (const NoteSlotComponent* slot) const
{
    return *steps->getUnchecked (slot->stepIndex);
}

NoteSlotComponent* StepsContainerGestureInterpreter::targetOf (const NoteSlotComponent* source, int stepOffset, int noteOffset) const
{
    const int step = source->stepIndex + stepOffset;
    const int note = source->noteNumber + noteOffset;
    if (! juce::isPositiveAndBelow (step, juce::jmin (numStepsBound, steps->size())) || ! juce::isPositiveAndBelow (note, numNotesBound))
        return nullptr;
    return steps->getUnchecked (step)->noteSlots[note];
}

bool StepsContainerGestureInterpreter::isMoveGesture() const
{
    return ! isDrawMode() && ! isVelocityMode() && anchorSlot != nullptr && anchorSlot->isOn && ! selection.isEmpty();
}

//==============================================================================
void StepsContainerGestureInterpreter::save (NoteSlotComponent* slot)
{
    savedStates.push_back ({ slot, slot->isOn, slot->isSelected, slot->isHighlighted, slot->isDropTarget,
                             slot->isPendingRemove, slot->isWarning, slot->velocity, slot->displayVelocity });
}

void StepsContainerGestureInterpreter::restoreSavedStates()
{
    for (const auto& saved : savedStates)
    {
        auto* s = saved.slot;
        s->setFlag (s->isSelected, saved.isSelected);
        s->setFlag (s->isHighlighted, saved.isHighlighted);
        s->setFlag (s->isDropTarget, saved.isDropTarget);
        s->setFlag (s->isPendingRemove, saved.isPendingRemove);
        s->setFlag (s->isWarning, saved.isWarning);
        s->setDisplayVelocity (clampVelocity (saved.displayVelocity));
        if (clampVelocity (saved.velocity) != s->velocity)
            s->setVelocities (clampVelocity (saved.velocity));
    }
}

void StepsContainerGestureInterpreter::clearSelection()
{
    for (auto& saved : savedStates)
        saved.isSelected = false;
    restoreSavedStates();

    for (auto* s : selection)
        s->setFlag (s->isSelected, false);
    selection.clearQuick();
}

//==============================================================================
void StepsContainerGestureInterpreter::mouseDown (const juce::MouseEvent& event)
{
    if (event.source.getIndex() != 0)
        return;

    anchorSlot = findSlot (event);
    if (anchorSlot == nullptr)
        return;

    if (! isDrawMode())
    {
        if (! (anchorSlot->isOn && anchorSlot->isSelected))
            clearSelection();
        if (anchorSlot->isOn && selection.isEmpty())
        {
            selection.add (anchorSlot);
            anchorSlot->setFlag (anchorSlot->isSelected, true);
        }
    }
    else
    {
        save (anchorSlot);
        markForAdding (anchorSlot);
    }

    lastSlot = anchorSlot;
}

void StepsContainerGestureInterpreter::mouseDrag (const juce::MouseEvent& event)
{
    if (event.source.getIndex() != 0 || anchorSlot == nullptr)
        return;

    auto* slot = findSlot (event);
    if (slot != nullptr && slot != lastSlot)
    {
        restoreSavedStates();
        savedStates.clear();

        if (isMoveGesture())
        {
            previewMove (slot);
        }
        else
        {
            swept.clearQuick();
            if (isDrawMode() || ! anchorSlot->isOn) // a velocity drag of selected notes marks nothing
                highlightNotes (slot, event);
        }
        lastSlot = slot;
    }

    updateDragLine (event);

    if (isVelocityMode())
    {
        const auto offset = event.position - event.mouseDownPosition;
        const double dx = std::nearbyint (offset.x), dy = std::nearbyint (offset.y);
        const int height = bounds.getHeight();

        if (! isDrawMode())
        {
            for (auto* s : selection)
                s->setDisplayVelocity (clampVelocity (s->velocity + velocityOffset (dx - dy, height)));
        }
        else
        {
            for (auto* s : swept)
                if (! s->isOn)
                    s->setDisplayVelocity (clampVelocity (s->velocity + velocityOffset (-dy, height)));
        }
    }
}

void StepsContainerGestureInterpreter::markForAdding (NoteSlotComponent* s)
{
    s->setFlag (s->isHighlighted, true);
    s->isPendingAdd = true;
    if (! s->isOn && ! stepOf (s).hasFreeVoice())
        s->setFlag (s->isWarning, true); // its step is full: it will not be added
}

void StepsContainerGestureInterpreter::highlightNotes (NoteSlotComponent* slot, const juce::MouseEvent&)
{
    const int stepLo = juce::jmin (anchorSlot->stepIndex, slot->stepIndex);
    const int stepHi = juce::jmax (anchorSlot->stepIndex, slot->stepIndex);
    int noteLo = juce::jmin (anchorSlot->noteNumber, slot->noteNumber);
    int noteHi = juce::jmax (anchorSlot->noteNumber, slot->noteNumber);

    anchorSlot->setFlag (anchorSlot->isWarning, false);
    anchorSlot->setFlag (anchorSlot->isDropTarget, false);

    enum class Action
    {
        add,
        erase,
        select
    };
    Action action = Action::select;
    if (isDrawMode() && ! anchorSlot->isOn)
    {
        action = Action::add;
        noteLo = noteHi = isVelocityMode() ? anchorSlot->noteNumber : slot->noteNumber;
    }
    else if (isDrawMode())
    {
        action = Action::erase;
    }

    for (int note = noteLo; note <= noteHi; ++note)
    {
        for (int step = stepLo; step <= stepHi; ++step)
        {
            auto* s = steps->getUnchecked (step)->noteSlots[note];
            swept.add (s);
            save (s);

            switch (action)
            {
                case Action::add: markForAdding (s); break;
                case Action::erase:
                    s->isPendingAdd = false;
                    if (s->isOn)
                        s->setFlag (s->isPendingRemove, true);
                    else
                        s->setFlag (s->isHighlighted, true);
                    break;
                case Action::select:
                    s->isPendingAdd = false;
                    if (s->isOn)
                        s->setFlag (s->isSelected, true);
                    s->setFlag (s->isHighlighted, true);
                    break;
            }
        }
    }
}

//==============================================================================
bool StepsContainerGestureInterpreter::moveFits (int stepOffset, int noteOffset) const
{
    for (auto* s : selection)
        if (targetOf (s, stepOffset, noteOffset) == nullptr)
            return false;

    for (auto* step : *steps)
        step->previewVoices = step->voices;

    // Every moved note leaves its place first, then each takes a voice where it lands, as the
    // release places them. A target that stays on (it is not being moved away) keeps its voice.
    std::unordered_set<const NoteSlotComponent*> lifted;
    if (! copyMode)
    {
        for (auto* s : selection)
        {
            stepOf (s).releasePreviewVoice (s);
            lifted.insert (s);
        }
    }

    for (auto* s : selection)
    {
        auto* t = targetOf (s, stepOffset, noteOffset);
        const bool staysOn = t->isOn && lifted.count (t) == 0;
        if (! staysOn && StepComponent::takeFreeVoice (stepOf (t).previewVoices) < 0)
            return false;
    }
    return true;
}

void StepsContainerGestureInterpreter::previewMove (NoteSlotComponent* slot)
{
    const int stepOffset = slot->stepIndex - anchorSlot->stepIndex;
    const int noteOffset = slot->noteNumber - anchorSlot->noteNumber;
    const bool fits = moveFits (stepOffset, noteOffset);

    for (auto* s : selection)
    {
        auto* t = targetOf (s, stepOffset, noteOffset);
        s->setFlag (s->isPendingRemove, fits && t != s && ! copyMode);
        if (t == nullptr)
            continue;

        save (t);
        t->setFlag (t->isWarning, ! fits);
        t->setFlag (t->isDropTarget, fits);
    }
}

//==============================================================================
void StepsContainerGestureInterpreter::mouseUp (const juce::MouseEvent& event)
{
    if (event.source.getIndex() != 0)
        return;

    releaseSlot = findSlot (event);
    if (releaseSlot != nullptr && anchorSlot != nullptr)
    {
        if (isDrawMode())
        {
            commitStroke();
        }
        else if (anchorSlot->isOn && ! isVelocityMode())
        {
            if (releaseSlot != anchorSlot)
                commitMove (releaseSlot->stepIndex - anchorSlot->stepIndex, releaseSlot->noteNumber - anchorSlot->noteNumber);
        }
        else if (savedStates.empty())
        {
            if (isVelocityMode() && anchorSlot->isOn)
                commitSelectionVelocities();
        }
        else
        {
            takeRectangleAsSelection();
        }
    }

    finish();
}

void StepsContainerGestureInterpreter::commitStroke()
{
    const bool erasing = anchorSlot->isOn;

    for (auto& saved : savedStates)
    {
        auto* s = saved.slot;
        const int v = clampVelocity (s->displayVelocity);
        if (v != s->velocity)
            s->setVelocities (v);
        saved.velocity = saved.displayVelocity = s->displayVelocity; // the final restore keeps it

        if (erasing)
            stepOf (s).removeNote (s, nullptr);
        else
            stepOf (s).addNote (s, -1, nullptr); // a slot whose step is full stays off
    }
}

void StepsContainerGestureInterpreter::commitMove (int stepOffset, int noteOffset)
{
    if (! moveFits (stepOffset, noteOffset))
    {
        for (auto* s : selection) // refused: the notes stay where they are, still selected
            s->setFlag (s->isPendingRemove, false);
        return;
    }

    const auto moved = selection;
    clearSelection();

    for (auto* s : moved)
    {
        for (auto* flag : s->previewFlags)
            *flag = false;
        s->repaint();
        if (! copyMode)
            stepOf (s).removeNote (s, nullptr);
    }

    for (auto* s : moved)
    {
        auto* t = targetOf (s, stepOffset, noteOffset);
        const int v = clampVelocity (s->velocity);
        if (v != t->velocity)
            t->setVelocities (v);
        if (t->isOn && t->listener != nullptr)
            t->listener->noteSlotVelocityChanged (t);
        t->setFlag (t->isWarning, false);
        t->setFlag (t->isDropTarget, false);

        if (! t->isOn && stepOf (t).addNote (t, -1, nullptr))
        {
            t->setFlag (t->isSelected, true);
            selection.add (t);
        }
    }
    savedStates.clear();
}

void StepsContainerGestureInterpreter::commitSelectionVelocities()
{
    for (auto* s : selection)
    {
        const int v = clampVelocity (s->displayVelocity);
        if (v != s->velocity)
            s->setVelocities (v);
        if (s->listener != nullptr)
            s->listener->noteSlotVelocityChanged (s);
    }
}

void StepsContainerGestureInterpreter::takeRectangleAsSelection()
{
    clearSelection();
    for (auto& saved : savedStates)
    {
        saved.isSelected = saved.isOn;
        if (saved.isOn)
            selection.add (saved.slot);
    }
}

void StepsContainerGestureInterpreter::finish()
{
    // A move released where it began (or refused) leaves its notes unmarked.
    for (auto* s : selection)
        s->setFlag (s->isPendingRemove, false);
    swept.clearQuick();
    lastSlot = releaseSlot = anchorSlot = nullptr;
    restoreSavedStates();
    savedStates.clear();
}

//==============================================================================
bool StepsContainerGestureInterpreter::keyPressed (int keyCode, int modifiers)
{
    constexpr int anyModifier = juce::ModifierKeys::shiftModifier | juce::ModifierKeys::ctrlModifier
        | juce::ModifierKeys::altModifier | juce::ModifierKeys::commandModifier;
    if (keyCode != juce::KeyPress::backspaceKey || (modifiers & anyModifier) != 0)
        return false;

    for (auto* s : selection)
        stepOf (s).removeNote (s, nullptr);
    clearSelection();
    return true;
}

void StepsContainerGestureInterpreter::altKeyChanged (bool down)
{
    if (copyMode == down)
        return;
    copyMode = down;

    if (lastSlot != nullptr && isMoveGesture())
    {
        // From the unmarked slots again: a preview drawn over the last one would leave its marks
        // behind when the saved states are restored.
        restoreSavedStates();
        savedStates.clear();
        previewMove (lastSlot);
    }
}

void StepsContainerGestureInterpreter::setDrawMode (bool draw)
{
    clearSelection();
    modeFlags = draw ? (modeFlags | drawModeFlag) : (modeFlags & ~drawModeFlag);
}

void StepsContainerGestureInterpreter::setVelocityMode (bool on)
{
    modeFlags = on ? (modeFlags | velocityModeFlag) : (modeFlags & ~velocityModeFlag);
}
