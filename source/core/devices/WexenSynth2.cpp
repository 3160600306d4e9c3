/*
 * Passes each SysEx message, as raw bytes and length, to a free parser function, with this object
 * as the state for that function to update.
 */
#include "WexenSynth2.h"
#include "MidiDeviceParserLink.h"
#include "TrumilFamilyParser.h"
#include "../MidiDevice.h"

WexenSynth2::WexenSynth2 (WexenManager* managerToUse, MidiDevice* deviceToUse, const juce::String& name)
    : TrumilFamilyDevice (managerToUse, deviceToUse)
{
    modelName = name;
}

WexenSynth2::~WexenSynth2() = default;

void WexenSynth2::handleSysEx (const juce::MidiMessage& message, DeviceParserLink& link)
{
    parseWexenSynth2SysEx (*this, message.getRawData(), message.getRawDataSize(), link);
}
