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
    if (listener != nullptr && slot != nullptr)
        listener->noteChanged (slot->stepIndex, slot->noteNumber, slot->voice, slot->isOn, slot->isOn ? slot->velocity : 0);
}

void StepsContainerMidiInterface::setNoteFromDevice (int step, int note, int velocity, bool on, int voice)
{
    auto* stepComponent = (*steps)[step];
    if (stepComponent == nullptr || voice < -1 || voice >= numVoices)
        return;
    auto* slot = stepComponent->noteSlots[juce::jlimit (0, 127, note)];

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
        for (auto* slot : stepComponent->noteSlots)
            stepComponent->removeNote (slot, this);
}

void StepsContainerMidiInterface::clearAllFromDevice()
{
    for (int step = 0; step < steps->size(); ++step)
        clearStepFromDevice (step);
}
