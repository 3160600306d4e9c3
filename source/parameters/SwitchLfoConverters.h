#pragma once

#include <juce_core/juce_core.h>

/** Value texts of the on/off switches, the LFO trigger modes and the combined LFO sync switches,
    and the mapping of the three LFO modes to the controller values 0, 42 and 84. */
namespace korvane::converters
{
/** Exactly 0 is "Off", anything else "On" (the switch rows hold 0 and 127, or 0 and 1). */
juce::String onOffToText (float value);
juce::String lfoModeToText (float value);
juce::String ws2LfoModeToText (float value);
int lfoModeToRaw (float value) noexcept;
float lfoModeFromRaw (int raw) noexcept;
/** The Trumil rows hold the controller value itself (0, 42 or 84). */
juce::String trumilLfoModeToText (float value);
/** A bit set, bit 0 the first LFO: "On-Off" and so on. */
juce::String lfoSyncPairToText (float value);
juce::String lfoSyncTripleToText (float value);
} // namespace korvane::converters
