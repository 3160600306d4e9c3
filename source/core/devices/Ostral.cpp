/*
 * Ties the shared TwinSynthDevice code to the Ostral8's model, patch map and NRPN conversion.
 */
#include "Ostral.h"
#include "PatchMaps.h"
#include "../SysExHeader.h"

const juce::uint8* const Ostral::patchMap = PatchMaps::ostral8;

Ostral::Ostral (WexenManager* managerToUse, MidiDevice* deviceToUse, const juce::String& variant, int index)
    : TwinSynthDevice (TwinSynthModel::ostral8, managerToUse, deviceToUse, variant, index)
{
}

Ostral::~Ostral() = default;

bool Ostral::convertNrpn (const juce::uint8* input3, juce::uint8* output12)
{
    // The :: reaches the free function; unqualified, the name finds this two-argument member.
    return ::convertNrpn (DeviceModel::ostral8, input3, output12);
}
