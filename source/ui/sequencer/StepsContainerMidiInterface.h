#pragma once

#include "StepComponent.h"

/** Between the step grid and the rest of the page: reports every slot the user changes, and
    applies the instrument's notes without reporting them back. */
class StepsContainerMidiInterface : public NoteSlotComponent::Listener
{
public:
    /** Told of one slot switched on or off, or a note whose velocity changed. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        /** velocity is 0 when the slot went off. */
        virtual void noteChanged (int step, int note, int voice, bool on, int velocity) = 0;
    };

    StepsContainerMidiInterface (juce::OwnedArray<StepComponent>& steps, int numVoices);

    void noteSlotChanged (NoteSlotComponent* slot) override;
    void noteSlotVelocityChanged (NoteSlotComponent* slot) override;

    /** Applies one note record of the instrument (step 0-63; the note is limited to 0-127).
        Nothing of it is reported: the instrument already has it. A record of note 0 and
        velocity 0 for a voice frees that voice. */
    void setNoteFromDevice (int step, int note, int velocity, bool on, int voice);

    /** Switches off every note of one step, or of every step, without reporting anything. */
    void clearStepFromDevice (int step);
    void clearAllFromDevice();

    void setListener (Listener* newListener) noexcept { listener = newListener; }

private:
    juce::OwnedArray<StepComponent>* steps;
    Listener* listener = nullptr;
    const int numVoices;

    void report (NoteSlotComponent* slot);
};
