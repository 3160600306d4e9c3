/*
 * Turns a press, its drag steps and the release into previews on the slots' marks and then into an
 * edit. mouseDown fixes the anchor slot, a drag into another slot undoes the last preview from
 * savedStates and draws the next, and mouseUp picks the commit by mode and by whether the anchor
 * is on. finish() then restores whatever savedStates still holds, so a commit that changes saved
 * slots has to rewrite those entries or clear them, or its marks and velocities are undone. The
 * selection outlives the gesture.
 */
#include "StepsContainerGestureInterpreter.h"

#include <cmath>
#include <unordered_set>

namespace
{
// Zero is kept out because a MIDI note-on with velocity 0 means note off.
int clampVelocity (int v) { return juce::jlimit (1, 127, v); }

/** The velocity change for a pointer movement over a grid of the given height. */
int velocityOffset (double distance, int height)
{
    // 30 pixels on a grid 400 high give 30 / 400 * 127 = 9.525, so 9, and -30 gives -9. A height
    // of 0 gives no change instead of a division by zero.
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
    // The index is not checked, so the slot has to belong to this grid.
    return *steps->getUnchecked (slot->getStepIndex());
}

NoteSlotComponent* StepsContainerGestureInterpreter::targetOf (const NoteSlotComponent* source, int stepOffset, int noteOffset) const
{
    const int step = source->getStepIndex() + stepOffset;
    const int note = source->getNoteNumber() + noteOffset;
    // Null stands for a place outside the grid. The step is held below the array's size as well,
    // since getUnchecked does not check it.
    if (! juce::isPositiveAndBelow (step, juce::jmin (numStepsBound, steps->size())) || ! juce::isPositiveAndBelow (note, numNotesBound))
        return nullptr;
    return steps->getUnchecked (step)->getSlot (note);
}

bool StepsContainerGestureInterpreter::isMoveGesture() const
{
    return ! isDrawMode() && ! isVelocityMode() && anchorSlot != nullptr && anchorSlot->isNoteOn() && ! selection.isEmpty();
}

//==============================================================================
void StepsContainerGestureInterpreter::save (NoteSlotComponent* slot)
{
    // Has to run before a preview marks the slot, or the restore would bring the preview's marks
    // back.
    savedStates.push_back ({ slot, slot->isNoteOn(), slot->hasMark (NoteSlotComponent::selected), slot->hasMark (NoteSlotComponent::highlighted), slot->hasMark (NoteSlotComponent::dropTarget),
                             slot->hasMark (NoteSlotComponent::pendingRemove), slot->hasMark (NoteSlotComponent::warning), slot->getVelocity(), slot->getDisplayVelocity() });
}

// Puts back marks and velocities but not the on state: isOn is only recorded, for
// takeRectangleAsSelection().
void StepsContainerGestureInterpreter::restoreSavedStates()
{
    for (const auto& saved : savedStates)
    {
        auto* s = saved.slot;
        s->setMark (NoteSlotComponent::selected, saved.isSelected);
        s->setMark (NoteSlotComponent::highlighted, saved.isHighlighted);
        s->setMark (NoteSlotComponent::dropTarget, saved.isDropTarget);
        s->setMark (NoteSlotComponent::pendingRemove, saved.isPendingRemove);
        s->setMark (NoteSlotComponent::warning, saved.isWarning);
        s->setDisplayVelocity (clampVelocity (saved.displayVelocity));
        if (clampVelocity (saved.velocity) != s->getVelocity())
            s->setVelocities (clampVelocity (saved.velocity));
    }
}

void StepsContainerGestureInterpreter::clearSelection()
{
    // The saved entries lose the mark too, or a later restore would select the slots again. The
    // entries themselves stay, because takeRectangleAsSelection() still reads them.
    for (auto& saved : savedStates)
        saved.isSelected = false;
    restoreSavedStates();

    for (auto* s : selection)
        s->setMark (NoteSlotComponent::selected, false);
    selection.clearQuick();
}

//==============================================================================
void StepsContainerGestureInterpreter::mouseDown (const juce::MouseEvent& event)
{
    // Index 0 is the mouse or the first finger; further touches would otherwise move the anchor in
    // the middle of a gesture.
    if (event.source.getIndex() != 0)
        return;

    anchorSlot = findSlot (event);
    if (anchorSlot == nullptr)
        return;

    if (! isDrawMode())
    {
        // Pressing a note that is already selected keeps the whole selection, so that it can be
        // dragged together. A press anywhere else starts afresh, and an unselected note becomes
        // the only one selected.
        if (! (anchorSlot->isNoteOn() && anchorSlot->hasMark (NoteSlotComponent::selected)))
            clearSelection();
        if (anchorSlot->isNoteOn() && selection.isEmpty())
        {
            selection.add (anchorSlot);
            anchorSlot->setMark (NoteSlotComponent::selected, true);
        }
    }
    else
    {
        // Saved at the press, so a click without a drag already gives commitStroke() one slot to
        // work on.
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
    // Previews are redrawn only when the pointer enters another slot; the drag line and the
    // velocities below follow smaller movements too.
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
            if (isDrawMode() || ! anchorSlot->isNoteOn()) // a velocity drag of selected notes marks nothing
                highlightNotes (slot, event);
        }
        lastSlot = slot;
    }

    updateDragLine (event);

    if (isVelocityMode())
    {
        // Measured from the press and added to the stored velocity, not to the displayed one, so
        // drag events do not add up. Only the display changes until the release.
        const auto offset = event.position - event.mouseDownPosition;
        const double dx = std::nearbyint (offset.x), dy = std::nearbyint (offset.y);
        const int height = bounds.getHeight();

        if (! isDrawMode())
        {
            // Right and up both raise it, as y grows downwards: 20 right and 30 up on a height of
            // 400 give 50 / 400 * 127 = 15, so 100 shows as 115.
            for (auto* s : selection)
                s->setDisplayVelocity (clampVelocity (s->getVelocity() + velocityOffset (dx - dy, height)));
        }
        else
        {
            // Notes already on in the drawn row keep the velocity they have.
            for (auto* s : swept)
                if (! s->isNoteOn())
                    s->setDisplayVelocity (clampVelocity (s->getVelocity() + velocityOffset (-dy, height)));
        }
    }
}

void StepsContainerGestureInterpreter::markForAdding (NoteSlotComponent* s)
{
    s->setMark (NoteSlotComponent::highlighted, true);
    s->setMark (NoteSlotComponent::pendingAdd, true);
    if (! s->isNoteOn() && ! stepOf (s).hasFreeVoice())
        s->setMark (NoteSlotComponent::warning, true); // its step is full: it will not be added
}

void StepsContainerGestureInterpreter::highlightNotes (NoteSlotComponent* slot, const juce::MouseEvent&)
{
    const int stepLo = juce::jmin (anchorSlot->getStepIndex(), slot->getStepIndex());
    const int stepHi = juce::jmax (anchorSlot->getStepIndex(), slot->getStepIndex());
    int noteLo = juce::jmin (anchorSlot->getNoteNumber(), slot->getNoteNumber());
    int noteHi = juce::jmax (anchorSlot->getNoteNumber(), slot->getNoteNumber());

    anchorSlot->setMark (NoteSlotComponent::warning, false);
    anchorSlot->setMark (NoteSlotComponent::dropTarget, false);

    enum class Action
    {
        add,
        erase,
        select
    };
    Action action = Action::select;
    if (isDrawMode() && ! anchorSlot->isNoteOn())
    {
        action = Action::add;
        // A stroke is one row. From step 2, note 60 to step 5, note 64 it covers steps 2 to 5 at
        // note 64; in velocity mode it stays at note 60, because the vertical movement sets the
        // velocity.
        noteLo = noteHi = isVelocityMode() ? anchorSlot->getNoteNumber() : slot->getNoteNumber();
    }
    else if (isDrawMode())
    {
        action = Action::erase;
    }

    for (int note = noteLo; note <= noteHi; ++note)
    {
        for (int step = stepLo; step <= stepHi; ++step)
        {
            auto* s = steps->getUnchecked (step)->getSlot (note);
            swept.add (s);
            save (s);

            switch (action)
            {
                case Action::add: markForAdding (s); break;
                case Action::erase:
                    s->setMark (NoteSlotComponent::pendingAdd, false);
                    if (s->isNoteOn())
                        s->setMark (NoteSlotComponent::pendingRemove, true);
                    else
                        s->setMark (NoteSlotComponent::highlighted, true);
                    break;
                case Action::select:
                    s->setMark (NoteSlotComponent::pendingAdd, false);
                    if (s->isNoteOn())
                        s->setMark (NoteSlotComponent::selected, true);
                    s->setMark (NoteSlotComponent::highlighted, true);
                    break;
            }
        }
    }
}

//==============================================================================
bool StepsContainerGestureInterpreter::moveFits (int stepOffset, int noteOffset) const
{
    // Comes first because the last loop uses its targets without a null check.
    for (auto* s : selection)
        if (targetOf (s, stepOffset, noteOffset) == nullptr)
            return false;

    // The count is made on the steps' preview voices, so the check switches no note on or off.
    for (auto* step : *steps)
        step->startVoicePreview();

    // Every moved note leaves its place first, then each takes a voice where it lands, as the
    // release places them. A target that stays on (it is not being moved away) keeps its voice.
    std::unordered_set<const NoteSlotComponent*> lifted;
    // Lifting all of them first matters when two full steps move right by one: the first step's
    // notes need the voices that the second step's notes give up. A copy lifts nothing.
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
        const bool staysOn = t->isNoteOn() && lifted.count (t) == 0;
        if (! staysOn && ! stepOf (t).takePreviewVoice())
            return false;
    }
    return true;
}

void StepsContainerGestureInterpreter::previewMove (NoteSlotComponent* slot)
{
    const int stepOffset = slot->getStepIndex() - anchorSlot->getStepIndex();
    const int noteOffset = slot->getNoteNumber() - anchorSlot->getNoteNumber();
    const bool fits = moveFits (stepOffset, noteOffset);

    for (auto* s : selection)
    {
        auto* t = targetOf (s, stepOffset, noteOffset);
        // A target outside the grid makes fits false, so a null t never marks its note for
        // removal. With t == s the note stays where it is.
        s->setMark (NoteSlotComponent::pendingRemove, fits && t != s && ! copyMode);
        if (t == nullptr)
            continue;

        // When the move is refused, the targets inside the grid still show the warning; those
        // outside have no slot to mark.
        save (t);
        t->setMark (NoteSlotComponent::warning, ! fits);
        t->setMark (NoteSlotComponent::dropTarget, fits);
    }
}

//==============================================================================
void StepsContainerGestureInterpreter::mouseUp (const juce::MouseEvent& event)
{
    if (event.source.getIndex() != 0)
        return;

    releaseSlot = findSlot (event);
    // A release without a slot commits nothing, but finish() still runs and takes the preview
    // away.
    if (releaseSlot != nullptr && anchorSlot != nullptr)
    {
        if (isDrawMode())
        {
            commitStroke();
        }
        else if (anchorSlot->isNoteOn() && ! isVelocityMode())
        {
            // A release on the anchor is a plain click or a drag brought back, and moves nothing.
            if (releaseSlot != anchorSlot)
                commitMove (releaseSlot->getStepIndex() - anchorSlot->getStepIndex(), releaseSlot->getNoteNumber() - anchorSlot->getNoteNumber());
        }
        else if (savedStates.empty())
        {
            // Nothing was saved, so no rectangle was drawn: this is a velocity drag of the
            // selection, or a click.
            if (isVelocityMode() && anchorSlot->isNoteOn())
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
    // Read once before the loop, since the anchor can be among the slots removed below.
    const bool erasing = anchorSlot->isNoteOn();

    for (auto& saved : savedStates)
    {
        auto* s = saved.slot;
        const int v = clampVelocity (s->getDisplayVelocity());
        // Stored before addNote, because the MIDI interface reports the velocity the slot has at
        // that moment.
        if (v != s->getVelocity())
            s->setVelocities (v);
        saved.velocity = saved.displayVelocity = s->getDisplayVelocity(); // the final restore keeps it

        if (erasing)
            stepOf (s).removeNote (s, nullptr);
        else
            stepOf (s).addNote (s, -1, nullptr); // a slot whose step is full stays off
    }
}

void StepsContainerGestureInterpreter::commitMove (int stepOffset, int noteOffset)
{
    // Nothing is removed before this check passes, which keeps the move all or nothing.
    if (! moveFits (stepOffset, noteOffset))
    {
        for (auto* s : selection) // refused: the notes stay where they are, still selected
            s->setMark (NoteSlotComponent::pendingRemove, false);
        return;
    }

    // A copy, because clearSelection() empties the list and the landed notes are then gathered in
    // it.
    const auto moved = selection;
    clearSelection();

    // Removal is a loop of its own, in the order moveFits() counted: the voices are free before
    // the first note lands.
    for (auto* s : moved)
    {
        s->clearPreviewMarks();
        if (! copyMode)
            stepOf (s).removeNote (s, nullptr);
    }

    for (auto* s : moved)
    {
        auto* t = targetOf (s, stepOffset, noteOffset);
        const int v = clampVelocity (s->getVelocity());
        if (v != t->getVelocity())
            t->setVelocities (v);
        // A target that was on already keeps its voice. Only its velocity is reported, and it does
        // not join the new selection.
        if (t->isNoteOn())
            t->reportVelocity();
        t->setMark (NoteSlotComponent::warning, false);
        t->setMark (NoteSlotComponent::dropTarget, false);

        if (! t->isNoteOn() && stepOf (t).addNote (t, -1, nullptr))
        {
            t->setMark (NoteSlotComponent::selected, true);
            selection.add (t);
        }
    }
    // The entries date from before the move; restoring them in finish() would take the selected
    // mark off the landed notes.
    savedStates.clear();
}

void StepsContainerGestureInterpreter::commitSelectionVelocities()
{
    // Reports the selected notes even when the velocity is unchanged, as after a click without a
    // drag.
    for (auto* s : selection)
    {
        const int v = clampVelocity (s->getDisplayVelocity());
        if (v != s->getVelocity())
            s->setVelocities (v);
        s->reportVelocity();
    }
}

void StepsContainerGestureInterpreter::takeRectangleAsSelection()
{
    clearSelection();
    for (auto& saved : savedStates)
    {
        // The mark itself is set by the restore in finish(), which runs right after this. Empty
        // slots in the rectangle are left out.
        saved.isSelected = saved.isOn;
        if (saved.isOn)
            selection.add (saved.slot);
    }
}

void StepsContainerGestureInterpreter::finish()
{
    // A move released where it began (or refused) leaves its notes unmarked.
    for (auto* s : selection)
        s->setMark (NoteSlotComponent::pendingRemove, false);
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
    // Only these four flags count, so a mouse button held down does not block the key.
    if (keyCode != juce::KeyPress::backspaceKey || (modifiers & anyModifier) != 0)
        return false;

    for (auto* s : selection)
        stepOf (s).removeNote (s, nullptr);
    clearSelection();
    // The key counts as used even when nothing was selected.
    return true;
}

void StepsContainerGestureInterpreter::altKeyChanged (bool down)
{
    // Called again with the same state, it must not redraw the preview. Outside a gesture the
    // state is still kept, so a move begun with Alt held starts as a copy.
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
    // The selection stays, so notes selected in one mode can have their velocity dragged in the
    // other.
    modeFlags = on ? (modeFlags | velocityModeFlag) : (modeFlags & ~velocityModeFlag);
}
