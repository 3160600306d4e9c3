/*
 * Carries notes both ways between the grid and its listener. A slot's change goes out through
 * report(); the instrument's records come in through the FromDevice methods, which pass this
 * object as the caller to the step operations, so that they are not reported back.
 */
#include "StepsContainerMidiInterface.h"

StepsContainerMidiInterface::StepsContainerMidiInterface (juce::OwnedArray<StepComponent>& s, int voices)
    : steps (&s),
      numVoices (voices)
{
}

void StepsContainerMidiInterface::noteSlotChanged (NoteSlotComponent* slot)
{
    report (slot);
}

void StepsContainerMidiInterface::noteSlotVelocityChanged (NoteSlotComponent* slot)
{
    report (slot);
}

void StepsContainerMidiInterface::report (NoteSlotComponent* slot)
{
    // Both callbacks end here, so the listener tells a release by the on flag and velocity 0.
    if (listener != nullptr && slot != nullptr)
        listener->noteChanged (slot->getStepIndex(), slot->getNoteNumber(), slot->getVoice(), slot->isNoteOn(),
                               slot->isNoteOn() ? slot->getVelocity() : 0);
}

void StepsContainerMidiInterface::setNoteFromDevice (int step, int note, int velocity, bool on, int voice)
{
    // The array gives null for a step out of range. Voice -1 names no particular voice.
    auto* stepComponent = (*steps)[step];
    if (stepComponent == nullptr || voice < -1 || voice >= numVoices)
        return;
    auto* slot = stepComponent->getSlot (juce::jlimit (0, 127, note));

    if (velocity > 0 && on)
    {
        if (stepComponent->addNote (slot, voice, this))
            slot->setVelocities (juce::jlimit (1, 127, velocity));
    }
    else if (voice == -1 || velocity > 0 || note > 0)
    {
        stepComponent->removeNote (slot, this);
    }
    else
    {
        // The instrument says the voice is empty: whatever held it goes, and the voice is free
        // again. It has nothing to be told.
        stepComponent->freeVoice (voice, this);
    }
}

void StepsContainerMidiInterface::clearStepFromDevice (int step)
{
    if (auto* stepComponent = (*steps)[step])
        for (int note = 0; note < StepComponent::numNoteSlots; ++note)
            stepComponent->removeNote (stepComponent->getSlot (note), this);
}

void StepsContainerMidiInterface::clearAllFromDevice()
{
    for (int step = 0; step < steps->size(); ++step)
        clearStepFromDevice (step);
}
