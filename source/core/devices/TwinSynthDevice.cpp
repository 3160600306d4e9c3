#include "TwinSynthDevice.h"
#include "MidiDeviceParserLink.h"
#include "../MidiDevice.h"

TwinSynthDevice::TwinSynthDevice (const TwinSynthModel& m, WexenManager* managerToUse, MidiDevice* deviceToUse,
                                  const juce::String& variant, int index)
    : device (deviceToUse),
      manager (managerToUse),
      model (m)
{
    variantName = variant;
    variantIndex = index;
}

TwinSynthDevice::~TwinSynthDevice() = default;

void TwinSynthDevice::parseSysEx (const juce::MidiMessage& message)
{
    MidiDeviceParserLink link (device.get(), manager);
    parseSysEx (message, link);
}

void TwinSynthDevice::parseSysEx (const juce::MidiMessage& message, DeviceParserLink& link)
{
    parseTwinSynthSysEx (*this, model, message.getRawData(), message.getRawDataSize(), link);
}
