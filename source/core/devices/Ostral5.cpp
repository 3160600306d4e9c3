#include "Ostral5.h"
#include "../MidiDevice.h"

Ostral5::Ostral5 (WexenManager* managerToUse, MidiDevice* deviceToUse, const juce::String& variant, int index)
    : variantName (variant), variantIndex (index), device (deviceToUse), manager (managerToUse)
{
}

Ostral5::~Ostral5() = default;

void Ostral5::parseSysEx (const juce::MidiMessage&)
{
    // The Ostral5 dumps are not read yet: the connection itself needs nothing from them.
}
