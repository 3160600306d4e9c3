#include "Trumil.h"
#include "../MidiDevice.h"

Trumil::Trumil (WexenManager* managerToUse, MidiDevice* deviceToUse, const juce::String& name)
    : modelName (name), device (deviceToUse), manager (managerToUse)
{
}

Trumil::~Trumil() = default;

void Trumil::handleSysEx (const juce::MidiMessage&)
{
    // The Trumil dumps are not read yet: the connection itself needs nothing from them.
}
