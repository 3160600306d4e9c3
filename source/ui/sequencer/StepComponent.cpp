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
    for (int i = 0; i < numVisibleNotes; ++i)
        layout.place (noteSlots[firstVisibleNote + i], numVisibleNotes - 1 - i, 0, 1, 1);
    layout.grid.performLayout (getLocalBounds());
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
    if (slot == nullptr || slot->isOn)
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
        claimVoice (v, caller);
    }

    slot->voice = v;
    slot->isOn = true;
    slot->isPendingAdd = false;
    if (slot->listener != nullptr && slot->listener != caller)
        slot->listener->noteSlotChanged (slot);
    slot->repaint();
    return true;
}

void StepComponent::removeNote (NoteSlotComponent* slot, NoteSlotComponent::Listener* caller)
{
    if (slot == nullptr || ! slot->isOn)
        return;

    if (juce::isPositiveAndBelow (slot->voice, voices.size()))
        voices.set (slot->voice, -1);
    slot->isOn = false;
    if (slot->listener != nullptr && slot->listener != caller)
        slot->listener->noteSlotChanged (slot); // still carries the voice it had
    slot->repaint();
    slot->voice = -1;
}

NoteSlotComponent* StepComponent::findSlotWithVoice (int voice) const
{
    for (auto* slot : noteSlots)
        if (slot->isOn && slot->voice == voice)
            return slot;
    return nullptr;
}

void StepComponent::claimVoice (int voice, NoteSlotComponent::Listener* caller)
{
    if (! juce::isPositiveAndBelow (voice, voices.size()) || voices.getUnchecked (voice) != -1)
        if (auto* holder = findSlotWithVoice (voice))
            removeNote (holder, caller);

    if (juce::isPositiveAndBelow (voice, voices.size()))
        voices.set (voice, voice);
}

void StepComponent::freeVoice (int voice, NoteSlotComponent::Listener* caller)
{
    if (auto* holder = findSlotWithVoice (voice))
        removeNote (holder, caller);
    if (juce::isPositiveAndBelow (voice, voices.size()))
        voices.set (voice, -1);
}

void StepComponent::releasePreviewVoice (NoteSlotComponent* slot)
{
    if (slot != nullptr && slot->isOn && juce::isPositiveAndBelow (slot->voice, previewVoices.size()))
        previewVoices.set (slot->voice, -1);
}
