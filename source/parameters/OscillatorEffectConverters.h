#pragma once

#include <juce_core/juce_core.h>

/** Names of the effect types, Zarnel8 wavetable banks and wave modifiers and Ostral oscillator
    algorithms, and the mapping of the effect types between the host's order and the
    instrument's type codes. */
namespace korvane::converters
{
juce::String fxTypeToText (float value);
int fxTypeToRaw (float value) noexcept;
/** A type code above 26 (or below 0) names no effect and reads as 0, "None". */
float fxTypeFromRaw (int raw) noexcept;

juce::String zarnel8OscBankToText (float value);
juce::String oscAlgorithmToText (float value);
juce::String zarnel8WavModToText (float value);
} // namespace korvane::converters
