/*
 * Rescales patch gain between 0..127 and the shown 0..200, rounding down both ways, and formats
 * the gate percentage.
 */
#include "GainGateConverters.h"
#include "ConverterSupport.h"

#include <cmath>

namespace korvane::converters
{
juce::String patchGainToText (float v)
{
    const auto scaled = std::floor (v * 200.0f / 127.0f);
    return juce::String (juce::jlimit (0, 200, truncateToInt (scaled)));
}

int patchGainFromText (const juce::String& text)
{
    // Gain 64 shows as 100 (100.79 floored), and typing 100 gives 63.5, floored to 63.
    const auto scaled = std::floor ((float) leadingInteger (text) * 127.0f / 200.0f);
    return juce::jlimit (0, 127, truncateToInt (scaled));
}

float patchGainTextToValue (const juce::String& text) { return (float) patchGainFromText (text); }

juce::String arpGateToText (float v) { return numberText (v) + "%"; }
} // namespace korvane::converters
