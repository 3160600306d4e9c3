/*
 * Ties the shared TwinSynthDevice code to the Ostral5's model, patch map and NRPN conversion.
 */
#include "Ostral5.h"
#include "PatchMaps.h"
#include "../SysExHeader.h"

const juce::uint8* const Ostral5::patchMap = PatchMaps::ostral5;

Ostral5::Ostral5 (WexenManager* managerToUse, MidiDevice* deviceToUse, const juce::String& variant, int index)
    : TwinSynthDevice (TwinSynthModel::ostral5, managerToUse, deviceToUse, variant, index)
{
}

Ostral5::~Ostral5() = default;

bool Ostral5::convertNrpn (const juce::uint8* input3, juce::uint8* output12)
{
    // The :: reaches the free function; unqualified, the name would find this two-argument member.
    return ::convertNrpn (DeviceModel::ostral5, input3, output12);
}
