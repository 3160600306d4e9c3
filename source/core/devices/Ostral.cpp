#include "Ostral.h"
#include "../MidiDevice.h"

Ostral::Ostral (WexenManager* managerToUse, MidiDevice* deviceToUse, const juce::String& variant, int index)
    : variantName (variant), variantIndex (index), device (deviceToUse), manager (managerToUse)
{
}

Ostral::~Ostral() = default;

void Ostral::parseSysEx (const juce::MidiMessage&)
{
    // The Ostral8 dumps are not read yet: the connection itself needs nothing from them.
}
