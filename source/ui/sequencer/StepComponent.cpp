/*
 * Keeps one step's slots and its voice table in agreement. A note is added by taking a table entry
 * and then switching the slot on with that voice; it is removed by freeing the entry and switching
 * the slot off. A second table is copied from the first when a move preview starts, so a move can
 * test whether its notes fit without touching the real voices.
 */
#include "StepComponent.h"
#include "LayoutGrid.h"

StepComponent::StepComponent (int step, int numVoices) : stepIndex (step)
{
    voices.insertMultiple (0, -1, numVoices);
    previewVoices = voices;

    for (int note = 0; note < numNoteSlots; ++note)
    {
        auto* slot = noteSlots.add (new NoteSlotComponent (step, note));
        addAndMakeVisible (slot);
    }
}

void StepComponent::resized()
{
    LayoutGrid layout (numVisibleNotes, 1);
    layout.grid.columnGap = juce::Grid::Px (0);
    layout.grid.rowGap = juce::Grid::Px (0);
    // Row 0 is the top of the grid, so the index is turned round: with 12 visible notes the lowest
    // goes to row 11 and the highest to row 0.
    for (int i = 0; i < numVisibleNotes; ++i)
        layout.place (noteSlots[firstVisibleNote + i], numVisibleNotes - 1 - i, 0, 1, 1);
    layout.grid.performLayout (getLocalBounds());
}

void StepComponent::setNoteRange (int lowestNote, int count)
{
    firstVisibleNote = lowestNote;
    numVisibleNotes = count;
    for (auto* slot : noteSlots)
        slot->setVisible (slot->getNoteNumber() >= lowestNote && slot->getNoteNumber() < lowestNote + count);
    resized();
}

int StepComponent::lowestFreeVoice (const juce::Array<int>& table)
{
    for (int v = 0; v < table.size(); ++v)
        if (table.getUnchecked (v) == -1)
            return v;
    return -1;
}

int StepComponent::takeFreeVoice (juce::Array<int>& table)
{
    const int v = lowestFreeVoice (table);
    if (v >= 0)
        table.set (v, v);
    return v;
}

bool StepComponent::addNote (NoteSlotComponent* slot, int voiceHint, NoteSlotComponent::Listener* caller)
{
    if (slot == nullptr || slot->isNoteOn())
        return false;

    int v = voiceHint;
    if (v == -1)
    {
        v = takeFreeVoice (voices);
        if (v < 0)
            return false;
    }
    else
    {
        // Claimed before the slot is switched on, while the previous holder is still the only slot
        // with this voice; afterwards the search could find the new note and switch that off
        // instead.
        claimVoice (v, caller);
    }

    slot->switchOn (v, caller);
    return true;
}

void StepComponent::removeNote (NoteSlotComponent* slot, NoteSlotComponent::Listener* caller)
{
    if (slot == nullptr || ! slot->isNoteOn())
        return;

    if (juce::isPositiveAndBelow (slot->getVoice(), voices.size()))
        voices.set (slot->getVoice(), -1);
    slot->switchOff (caller);
}

NoteSlotComponent* StepComponent::findSlotWithVoice (int voice) const
{
    for (auto* slot : noteSlots)
        if (slot->isNoteOn() && slot->getVoice() == voice)
            return slot;
    return nullptr;
}

void StepComponent::claimVoice (int voice, NoteSlotComponent::Listener* caller)
{
    // A free entry has no holder to look for. A voice outside the table has no entry to tell, so
    // the slots are searched for it as well.
    if (! juce::isPositiveAndBelow (voice, voices.size()) || voices.getUnchecked (voice) != -1)
        if (auto* holder = findSlotWithVoice (voice))
            removeNote (holder, caller);

    if (juce::isPositiveAndBelow (voice, voices.size()))
        voices.set (voice, voice);
}

// The entry is cleared even without a holder, because claimVoice can mark a voice taken with no
// slot switched on.
void StepComponent::freeVoice (int voice, NoteSlotComponent::Listener* caller)
{
    if (auto* holder = findSlotWithVoice (voice))
        removeNote (holder, caller);
    if (juce::isPositiveAndBelow (voice, voices.size()))
        voices.set (voice, -1);
}

void StepComponent::releasePreviewVoice (NoteSlotComponent* slot)
{
    if (slot != nullptr && slot->isNoteOn() && juce::isPositiveAndBelow (slot->getVoice(), previewVoices.size()))
        previewVoices.set (slot->getVoice(), -1);
}
