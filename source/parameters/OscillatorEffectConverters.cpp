/*
 * Supplies display names for effect types, oscillator banks, algorithms and wave modifiers, and
 * translates effect types between the host's order and the instrument's codes. Each text function
 * uses the host value as a position in a constant name list. Effect types alone need two further
 * tables, one for each direction, because their host order differs from the codes.
 */
#include "OscillatorEffectConverters.h"
#include "ConverterSupport.h"

namespace korvane::converters
{
namespace
{
// Listed in host order, which groups related effects together; a new position here also needs its
// entry in both tables below.
const char* const fxTypeNames[] = {
    "None", "Chorus", "Chorus (v2)", "Phaser", "Phaser (v2)", "Flanger (Pos)", "Flanger (Neg)", "Unisoniser",
    "Tremolo", "LoFi", "Rotary", "Stereo Delay", "Ping-Pong Delay", "X-Over Delay", "Reverb", "+ Reverb (v2)",
    "Three Band EQ", "Compressor", "Utility",
    "Mono Drive (Hard Clip)", "Mono Drive (Soft Clip)", "Mono Drive (Rectify)", "Mono Drive (Fold)",
    "+ Stereo Drive (Hard Clip)", "+ Stereo Drive (Soft Clip)", "+ Stereo Drive (Rectify)", "+ Stereo Drive (Fold)"
};
// Indexed by host position. "Chorus (v2)" is host 2 and goes out as code 12.
constexpr int fxTypeRawByHost[] = { 0, 1, 12, 2, 13, 3, 4, 15, 5, 6, 7, 8, 9, 10, 11, 14, 26, 25, 24, 16, 17, 18, 19, 20, 21, 22, 23 };
// The exact inverse of the table above: code 12 leads back to host 2. Change both together, or a
// type read back from the instrument will show as a different effect.
constexpr int fxTypeHostByRaw[] = { 0, 1, 3, 5, 6, 8, 9, 10, 11, 12, 13, 14, 2, 4, 15, 7, 19, 20, 21, 22, 23, 24, 25, 26, 18, 17, 16 };
// Checks the lengths only; that the two number tables mirror each other has to be kept by hand.
static_assert (std::size (fxTypeNames) == 27 && std::size (fxTypeRawByHost) == 27 && std::size (fxTypeHostByRaw) == 27);

const char* const zarnel8OscBankNames[] = {
    "VA", "R31 1", "R31 2", "R31 3", "R31 4", "Retro", "Math", "Formant", "Terrain", "Peaks",
    "Complex 1", "Complex 2", "Harmonic 1", "Harmonic 2", "Variety", "Perc", "Reso", "Reso 2", "Sweep", "Fold",
    "Fold 2", "Fold 3", "Min", "Chaos", "Chew", "Grit", "Gnar", "Wicked", "Transient", "Feedback",
    "FM Organ", "Metal", "Fat", "Filter", "Vsync", "Retro 2", "PWM", "Clocked Noise", "Sine Noise", "Square Noise"
};
// The Ostral8 rows offer 0 to 39 for these names, so the list and that maximum must grow together.
const char* const oscAlgorithmNames[] = {
    "VA Sweep", "VA Crushed", "Spread Saw", "Spread Sqr", "Spread Tri", "PWM", "PWM Dual", "PWM Tri Sqr",
    "PWM Saw Erase", "PWM Tri Pinch", "H-Sync Saw", "H-Sync Sqr", "H-Sync Tri", "Fractal Saw", "Fractal Sqr",
    "Fractal Tri", "Reverse Saw", "Reverse Sqr", "Reverse Tri", "Win Amp Sync", "Metal Saw", "Metal Sqr",
    "Metal Tri", "RM Saw", "RM Sqr", "RM Tri", "RM Tri Sqr", "RM Saw Sqr", "RM Saw Tri", "FM Saw Squ",
    "FM Squ Squ", "FM Tri Squ", "Noise AM Saw", "Noise AM Squ", "Noise AM Tri", "Chaos Saw", "Chaos Sqr",
    "Chaos Tri", "Fold Tri", "Filt Noise"
};
const char* const wavModNames[] = {
    "Off", "Derez 1", "Derez 2", "Derez 3", "Crush 1", "Crush 2", "Resample 1", "Resample 2", "Resample 3",
    "Simplify 1", "Simplify 2", "Dual Rectified 1", "Dual Rectified 2", "Tri Fold", "Sine Fold",
    "Shaper 1", "Shaper 2", "Shaper 3", "Cubic PS", "Scrunch PS", "Half Sine PS", "ROR PS", "Rubber",
    "Wind Amp Sync", "Reso Sync", "Half Rect", "Half Rect Inv", "Shaped RM", "Symm Signs", "Mirror",
    "Half Rev", "Digital Wrap", "Sign Sub"
};
static_assert (std::size (zarnel8OscBankNames) == 40 && std::size (oscAlgorithmNames) == 40 && std::size (wavModNames) == 33);
} // namespace

// Expects a host position, not an instrument code: code 12 passed in directly would read
// "Ping-Pong Delay" instead of "Chorus (v2)".
juce::String fxTypeToText (float v) { return nameAt (fxTypeNames, truncateToInt (v)); }
int fxTypeToRaw (float v) noexcept { return clampedEntry (fxTypeRawByHost, truncateToInt (v)); }
// The fallback 0 matters because a 7-bit data byte can also carry 27 to 127, which have no entry.
float fxTypeFromRaw (int r) noexcept { return (float) entryOr (fxTypeHostByRaw, r, 0); }

juce::String zarnel8OscBankToText (float v) { return nameAt (zarnel8OscBankNames, truncateToInt (v)); }
// The Ostral8 rows give this list no raw converters, so reordering the names would relabel
// existing values.
juce::String oscAlgorithmToText (float v) { return nameAt (oscAlgorithmNames, truncateToInt (v)); }
juce::String zarnel8WavModToText (float v) { return nameAt (wavModNames, truncateToInt (v)); }
} // namespace korvane::converters
