#include "Zarnel.h"
#include "../MidiDevice.h"

Zarnel::Zarnel (WexenManager* managerToUse, MidiDevice* deviceToUse, const juce::String& variant, int index)
    : variantName (variant), variantIndex (index), device (deviceToUse), manager (managerToUse)
{
}

Zarnel::~Zarnel() = default;

void Zarnel::parseSysEx (const juce::MidiMessage&)
{
    // The Zarnel8 dumps are not read yet: the connection itself needs nothing from them.
}
