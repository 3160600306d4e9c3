/*
 * Turns switch and LFO values into display texts and maps LFO modes to and from controller values.
 * Most texts come from a table indexed by the truncated value, while the Trumil text works on the
 * controller value directly.
 */
#include "SwitchLfoConverters.h"
#include "ConverterSupport.h"

namespace korvane::converters
{
namespace
{
const char* const lfoModeNames[] = { "Retrig", "Free", "Sngl" };
const char* const ws2LfoModeNames[] = { "RTRG", "FREE", "SNGL" };
constexpr int lfoModeRaw[] = { 0, 42, 84 };
const char* const syncPairNames[] = { "Off-Off", "On-Off", "Off-On", "On-On" };
// The index is read as bits: 5 is binary 101, so the first and third LFO are on, giving
// "On-Off-On".
const char* const syncTripleNames[] = { "Off-Off-Off", "On-Off-Off", "Off-On-Off", "On-On-Off",
                                        "Off-Off-On", "On-Off-On", "Off-On-On", "On-On-On" };
} // namespace

juce::String onOffToText (float v) { return v == 0.0f ? "Off" : "On"; }
juce::String lfoModeToText (float v) { return nameAt (lfoModeNames, truncateToInt (v)); }
juce::String ws2LfoModeToText (float v) { return nameAt (ws2LfoModeNames, truncateToInt (v)); }
int lfoModeToRaw (float v) noexcept { return clampedEntry (lfoModeRaw, truncateToInt (v)); }

float lfoModeFromRaw (int r) noexcept
{
    // The limits are the entries of lfoModeRaw, so 0, 42 and 84 read back as modes 0, 1 and 2.
    // Values in between belong to the lower mode: 83 gives 1.
    if (r < 42) return 0.0f;
    if (r < 84) return 1.0f;
    return 2.0f;
}

juce::String trumilLfoModeToText (float v)
{
    if (v < 41.0f) return "RTRG";
    if (v < 84.0f) return "FREE";
    return "SNGL";
}

juce::String lfoSyncPairToText (float v) { return nameAt (syncPairNames, truncateToInt (v)); }
juce::String lfoSyncTripleToText (float v) { return nameAt (syncTripleNames, truncateToInt (v)); }
} // namespace korvane::converters
