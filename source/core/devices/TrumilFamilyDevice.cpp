#include "TrumilFamilyDevice.h"
#include "MidiDeviceParserLink.h"
#include "../MidiDevice.h"

TrumilFamilyDevice::TrumilFamilyDevice (WexenManager* managerToUse, MidiDevice* deviceToUse)
    : device (deviceToUse),
      manager (managerToUse)
{
}

TrumilFamilyDevice::~TrumilFamilyDevice() = default;

void TrumilFamilyDevice::handleSysEx (const juce::MidiMessage& message)
{
    MidiDeviceParserLink link (device.get(), manager);
    handleSysEx (message, link);
}
