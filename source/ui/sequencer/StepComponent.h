#pragma once

#include "NoteSlotComponent.h"

/** One step of the step grid: its 128 note slots and the table of its voices.

    A step holds at most numVoices notes, each in one voice of the step. voices[v] is -1 while
    voice v is free and v while it is taken. Every change of a slot is told to the slot's
    listener unless that listener is the caller that asked for it (the grid's MIDI interface
    passes itself when it applies the instrument's notes, so those are never reported back). */
class StepComponent : public juce::Component
{
public:
    static constexpr int numNoteSlots = 128;

    StepComponent (int stepIndex, int numVoices);

    /** The visible notes, lowest at the bottom. */
    void resized() override;

    /** Switches the slot on in voiceHint (taking that voice from whichever note holds it) or, for
        -1, in the lowest free voice. False when the slot was on already or no voice is free. */
    bool addNote (NoteSlotComponent* slot, int voiceHint, NoteSlotComponent::Listener* caller);
    /** Switches the slot off and frees its voice; nothing when it is off. */
    void removeNote (NoteSlotComponent* slot, NoteSlotComponent::Listener* caller);
    /** Frees the voice (removing the note that holds it) and marks it taken. */
    void claimVoice (int voice, NoteSlotComponent::Listener* caller);
    /** Move preview: starts the preview's voice table afresh from the step's own. */
    void startVoicePreview() { previewVoices = voices; }
    /** Move preview: frees the slot's voice in the preview's table. */
    void releasePreviewVoice (NoteSlotComponent* slot);
    /** Move preview: takes a voice in the preview's table; false when none is free. */
    bool takePreviewVoice() { return takeFreeVoice (previewVoices) >= 0; }

    /** The slot that holds this voice, or null. */
    NoteSlotComponent* findSlotWithVoice (int voice) const;
    /** Frees the voice, switching off the note that holds it; tells nobody but the slot's
        listener when that is not the caller. */
    void freeVoice (int voice, NoteSlotComponent::Listener* caller);

    /** The lowest free entry of the table, or -1. */
    static int lowestFreeVoice (const juce::Array<int>& table);
    bool hasFreeVoice() const { return lowestFreeVoice (voices) >= 0; }
    /** Takes the lowest free voice of the table (marks it taken); -1 when none is free. */
    static int takeFreeVoice (juce::Array<int>& table);

    /** Shows count notes from the lowest, the others hidden, and lays them out. */
    void setNoteRange (int lowestNote, int count);
    int getFirstVisibleNote() const noexcept { return firstVisibleNote; }
    int getNumVisibleNotes() const noexcept { return numVisibleNotes; }

    int getStepIndex() const noexcept { return stepIndex; }
    /** The slot of note 0 to 127; null for another number. */
    NoteSlotComponent* getSlot (int note) noexcept { return noteSlots[note]; }
    const NoteSlotComponent* getSlot (int note) const noexcept { return noteSlots[note]; }
    /** The voice table: entry v is -1 while voice v is free. */
    const juce::Array<int>& getVoices() const noexcept { return voices; }

private:
    const int stepIndex;
    int firstVisibleNote = 0;
    int numVisibleNotes = 12;
    juce::OwnedArray<NoteSlotComponent> noteSlots;
    juce::Array<int> previewVoices;
    juce::Array<int> voices;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepComponent)
};
