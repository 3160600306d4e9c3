/*
 * Ties the generic twin-synthesizer device to the Zarnel8's model description, patch map and NRPN
 * conversion.
 */
#include "Zarnel.h"
#include "PatchMaps.h"
#include "../SysExHeader.h"

const juce::uint8* const Zarnel::patchMap = PatchMaps::zarnel8;

Zarnel::Zarnel (WexenManager* managerToUse, MidiDevice* deviceToUse, const juce::String& variant, int index)
    : TwinSynthDevice (TwinSynthModel::zarnel8, managerToUse, deviceToUse, variant, index)
{
}

Zarnel::~Zarnel() = default;

bool Zarnel::convertNrpn (const juce::uint8* input3, juce::uint8* output12)
{
    // The leading :: reaches the free function; unqualified, the name would find this member
    // instead.
    return ::convertNrpn (DeviceModel::zarnel8, input3, output12);
}
