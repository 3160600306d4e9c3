#include "WexenSynth2.h"
#include "../MidiDevice.h"

WexenSynth2::WexenSynth2 (WexenManager* managerToUse, MidiDevice* deviceToUse, const juce::String& name)
    : modelName (name), device (deviceToUse), manager (managerToUse)
{
}

WexenSynth2::~WexenSynth2() = default;

void WexenSynth2::handleSysEx (const juce::MidiMessage&)
{
    // The WS2 dumps are not read yet: the connection itself needs nothing from them.
}
