#include "Trumil.h"
#include "MidiDeviceParserLink.h"
#include "TrumilFamilyParser.h"
#include "../MidiDevice.h"

Trumil::Trumil (WexenManager* managerToUse, MidiDevice* deviceToUse, const juce::String& name)
    : TrumilFamilyDevice (managerToUse, deviceToUse)
{
    modelName = name;
}

Trumil::~Trumil() = default;

void Trumil::handleSysEx (const juce::MidiMessage& message, DeviceParserLink& link)
{
    parseTrumilSysEx (*this, message.getRawData(), message.getRawDataSize(), link);
}
