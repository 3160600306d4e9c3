/*
 * Converts voice, keyboard, arpeggiator and oscillator values to display texts, typed texts back
 * to values, and host values to and from raw controller values. List texts use the truncated value
 * as an index, band texts go through bandName, and the rest is arithmetic. The ToRaw and FromRaw
 * functions form pairs: a whole host value in the row's range must survive the trip out and back,
 * so a change to one side needs the matching change to the other.
 */
#include "VoiceKeyboardConverters.h"
#include "ConverterSupport.h"

namespace korvane::converters
{
namespace
{
const char* const tpPatchModeNames[] = { "Global", "PitchB+Mod", "Mod", "Dyn PB+M", "Dyn Mod", " Classic XY" };
const char* const delayModeNames[] = { "Colour", "Clean", "Long" };
const char* const filterTypeNames[] = { "Standard", "Standard Notch", "Classic", "Classic Notch",
                                        "Ladder", "Ladder Hybrid", "Ladder Phaser", "Sallen Key" };
const char* const oscModModeNames[] = { "Phase Mod", "Ring Mod", "Amp Mod", "Hard Sync",
                                        "Wind Sync", "Shaper", "Inverter", "Sync RM" };
const char* const osc2TuneModeNames[] = { "Semitones", "Ratios" };
const char* const keybScaleNames[] = { "CUSTOM SCALE", "SCALE 1", "SCALE 2", "SCALE 3",
                                       "SCALE 4", "SCALE 5", "SCALE 6", "SCALE 7" };
const char* const ws2OscModModeNames[] = { "PHASE MODULATION", "WINDOW SYNC", "RING MODULATION", "TRIANGLE WAVEFOLDER",
                                           "DE-REZ", "RISE-OVER-RUN PHASESHAPER", "GLITCHY SINE WAVESHAPER", "WINDOW AMP SYNC",
                                           "FREQUENCY MODULATION", "HARD SYNC", "MIN MODULATION", "SINE WAVEFOLDER",
                                           "BIT-CRUSH", "SCRUNCH PHASESHAPER", "LO-FI PHASESHAPER", "VOCALIZED SYNC" };
const char* const ws2Osc2BankNames[] = { "VA", "R31 BANK 1", "MATH", "POLYGON", "KORVANE 1",
                                         "FORMANT", "R31 BANK 2", "KORVANE 2", "MOD SINE/NOISE" };
// Matches the first eight entries of ws2Osc2BankNames; only oscillator 2 has the ninth bank.
const char* const ws2Osc1BankNames[] = { "VA", "R31 BANK 1", "MATH", "POLYGON", "KORVANE 1",
                                         "FORMANT", "R31 BANK 2", "KORVANE 2" };
// One flat list of 37 names, index 0 to 36. The groups follow each other without gaps, so "Oct 2 :
// 1" is 9, "Even 1 : 1" is 17, "Odd 1 : 1" is 25 and "Shuffle 1" is 33.
const char* const chordInvertNames[] = {
    "Off",
    "Oct 1 : 1", "Oct 1 : 2", "Oct 1 : 3", "Oct 1 : 4", "Oct 1 : 5", "Oct 1 : 6", "Oct 1 : 7", "Oct 1 : 8",
    "Oct 2 : 1", "Oct 2 : 2", "Oct 2 : 3", "Oct 2 : 4", "Oct 2 : 5", "Oct 2 : 6", "Oct 2 : 7", "Oct 2 : 8",
    "Even 1 : 1", "Even 1 : 2", "Even 1 : 3", "Even 1 : 4", "Even 2 : 1", "Even 2 : 2", "Even 2 : 3", "Even 2 : 4",
    "Odd 1 : 1", "Odd 1 : 2", "Odd 1 : 3", "Odd 1 : 4", "Odd 2 : 1", "Odd 2 : 2", "Odd 2 : 3", "Odd 2 : 4",
    "Shuffle 1", "Shuffle 2", "Shuffle 3", "Shuffle 4"
};
// Sixteen names, each covering four values, fill 64 to 127 exactly; lfo2RateToText depends on that
// spacing.
const char* const lfo2RateDivisions[] = { "1/128", "1/64", "1/32", "1/16", "1/8", "3/16", "1/4", "3/8",
                                          "1/2", "3/4", "1/1", "5/4", "4/3", "3/2", "2/1", "5/2" };
const char* const noteNames[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

/** The name of the first band whose upper threshold lies above the value; the last name has no
    upper end. The value is compared as it is, not truncated. */
template <std::size_t N>
juce::String bandName (float value, const float (&upperThresholds)[N], const char* const (&names)[N + 1])
{
    // The thresholds must ascend, since the first match wins. A value equal to a threshold belongs
    // to the next band. The parameter types demand one more name than thresholds, so a list of the
    // wrong length doesn't compile.
    for (std::size_t i = 0; i < N; ++i)
        if (value < upperThresholds[i])
            return names[i];

    return names[N];
}
} // namespace

juce::String tpPatchModeToText (float v) { return nameAt (tpPatchModeNames, truncateToInt (v)); }
juce::String delayModeToText (float v) { return nameAt (delayModeNames, truncateToInt (v)); }
juce::String filterTypeToText (float v) { return nameAt (filterTypeNames, truncateToInt (v)); }
juce::String oscModModeToText (float v) { return nameAt (oscModModeNames, truncateToInt (v)); }
juce::String osc2TuneModeToText (float v) { return nameAt (osc2TuneModeNames, truncateToInt (v)); }
juce::String keybScaleToText (float v) { return nameAt (keybScaleNames, truncateToInt (v)); }
juce::String ws2OscModModeToText (float v) { return nameAt (ws2OscModModeNames, truncateToInt (v)); }
juce::String ws2Osc2BankToText (float v) { return nameAt (ws2Osc2BankNames, truncateToInt (v)); }
juce::String ws2Osc1BankToText (float v) { return nameAt (ws2Osc1BankNames, truncateToInt (v)); }
juce::String chordInvertToText (float v) { return nameAt (chordInvertNames, truncateToInt (v)); }

juce::String voiceModeToText (float v)
{
    // 15.9 is still "Mono" and 16 is "Poly"; everything from 96 up is "Stack-4".
    static constexpr float bands[] = { 16, 32, 48, 64, 80, 96 };
    static const char* const names[] = { "Mono", "Poly", "Unison-2", "Unison-4", "Unison-8", "Stack-2", "Stack-4" };
    return bandName (v, bands, names);
}

juce::String ostral5VoiceModeToText (float v)
{
    // The order differs from voiceModeToText: "Stack-2" (50 to below 75) comes before the unison
    // modes here, so the two name lists can't be shared.
    static constexpr float bands[] = { 25, 50, 75, 100 };
    static const char* const names[] = { "Mono", "Poly", "Stack-2", "Unison-2", "Unison-4" };
    return bandName (v, bands, names);
}

juce::String delayTypeToText (float v)
{
    // Only 2 and 3 have a name; 0, 1 and other values give the empty text.
    switch (truncateToInt (v))
    {
        case 2: return "Ping-Pong";
        case 3: return "Stereo";
        default: return {};
    }
}

// The reverse of onOffToText: exactly 0 is "On" and anything else is "Off".
juce::String audioInToFxToText (float v) { return v == 0.0f ? "On" : "Off"; }

juce::String zarnel8OscSpreadToText (float v)
{
    if (v < 64.0f)
        return numberText (v);

    // Bands eight wide starting at 64: 64 to below 72 is "Maj 3rd", and 120 and above is "Oct--".
    static constexpr float bands[] = { 72, 80, 88, 96, 104, 112, 120 };
    static const char* const names[] = { "Maj 3rd", "4th", "5th", "Oct", "Oct 5th", "5th-", "Oct-", "Oct--" };
    return bandName (v, bands, names);
}

juce::String ws2OscSpreadToText (float v)
{
    if (v < 64.0f)
        return numberText (v);

    // Bands seven wide starting at 64, so 70 is "MAJOR" and 71 is "MINOR". The last name starts at
    // 120 and has no upper end.
    static constexpr float bands[] = { 71, 78, 85, 92, 99, 106, 113, 120 };
    static const char* const names[] = { "MAJOR", "MINOR", "MAJ 6TH", "SUS 4TH", "5TH", "5TH OCT", "OCT-+5", "OCT+-", "OCT--" };
    return bandName (v, bands, names);
}

juce::String lfo2RateToText (float v)
{
    if (v < 64.0f)
        return numberText (v);

    // 64 to 67 give index 0, "1/128"; 100 gives 9, "3/4"; 127 gives 15, "5/2". From 128 the index
    // leaves the table and the text is "0".
    const auto index = (truncateToInt (v) - 64) / 4;
    return index >= 0 && index < (int) std::size (lfo2RateDivisions) ? juce::String (lfo2RateDivisions[index]) : juce::String ("0");
}

juce::String keybRootToText (float v)
{
    const auto note = truncateToInt (v);

    // Must come before the table lookup, because a negative note would give a negative remainder
    // and so an index before the table.
    if (note < 0 || note > 127)
        return {};

    // Octaves start at -1, so note 48 is "C3" and 60 is "C4".
    return juce::String (noteNames[note % 12]) + juce::String (note / 12 - 1);
}

juce::String arpOctaveToText (float v) { return numberText (v + 1.0f); }
float arpOctaveFromText (const juce::String& t) { return (float) leadingInteger (t) - 1.0f; }

// 48 is the centre and each unit counts half: 0 shows -24, 49 shows 0.5 and 96 shows 24. The
// reader goes the other way, so 12 becomes 72.
juce::String transposeToText (float v) { return numberText ((v - 48.0f) * 0.5f); }
float transposeFromText (const juce::String& t) { return (float) leadingInteger (t) * 2.0f + 48.0f; }

// Multiplying by 1/32 makes zones 32 wide: 0 to 31 show 1 and 127 shows 4. The reader returns the
// start of the zone, so 3 becomes 64, which shows as 3 again.
juce::String trumilArpOctaveToText (float v) { return juce::String ((std::int64_t) truncateToInt (v * 0.03125f) + 1); }
float trumilArpOctaveFromText (const juce::String& t) { return (float) leadingInteger (t) * 32.0f - 32.0f; }

// Octave -3 becomes 0, 0 becomes 48 and 4 becomes 112. The 64-bit product can't overflow before
// saturateToInt brings it back to int.
int octaveBy16ToRaw (float v) noexcept { return saturateToInt ((std::int64_t) truncateToInt (v) * 16 + 48); }
float octaveBy16FromRaw (int r) noexcept { return (float) (r / 16 - 3); }
int octaveBy18ToRaw (float v) noexcept { return saturateToInt ((std::int64_t) truncateToInt (v) * 18 + 36); }
// Integer division returns the whole zone to its octave: 36 to 53 give 0. It undoes
// octaveBy18ToRaw, where -2 becomes 0 and 4 becomes 108.
float octaveBy18FromRaw (int r) noexcept { return (float) (r / 18 - 2); }

// Multiplies before truncating, so a fractional host value lands inside a zone: 1.5 becomes 24,
// which indexBy16FromRaw reads as 1.
int indexBy16ToRaw (float v) noexcept { return truncateToInt (v * 16.0f); }
float indexBy16FromRaw (int r) noexcept { return (float) (r / 16); }
int indexBy8ToRaw (float v) noexcept { return truncateToInt (v * 8.0f); }
float indexBy8FromRaw (int r) noexcept { return (float) (r / 8); }

// Bank 8 times 16 would be 128, one more than a seven-bit controller value can hold, so it is sent
// as 127.
int ws2Osc2BankToRaw (float v) noexcept { return v < 8.0f ? truncateToInt (v * 16.0f) : 127; }
// Only 127 and above mean bank 8; 112 to 126 still read as bank 7.
float ws2Osc2BankFromRaw (int r) noexcept { return r < 127 ? (float) (r / 16) : 8.0f; }

// Bank 36 becomes 123 and 39 becomes 126; the reader subtracts the same 87. The two limits, above
// 35 here and below 36 in the reader, must move together.
int zarnel8Osc2BankToRaw (float v) noexcept { return v > 35.0f ? truncateToInt (v + 87.0f) : truncateToInt (v); }
float zarnel8Osc2BankFromRaw (int r) noexcept { return r < 36 ? (float) r : (float) ((std::int64_t) r - 87); }

int trumilArpDirectionToRaw (float v) noexcept
{
    // The comparisons are exact, so the value has to be a whole direction number; 1.5, like
    // anything outside 0 to 4, falls through to 106.
    if (v == 0.0f) return 0;
    if (v == 1.0f) return 21;
    if (v == 2.0f) return 42;
    if (v == 3.0f) return 64;
    if (v == 4.0f) return 85;
    return 106;
}

float trumilArpDirectionFromRaw (int r) noexcept
{
    // Each limit is a value that trumilArpDirectionToRaw sends, so a sent value opens its own
    // zone: 64 reads as 3, while 63 still reads as 2.
    if (r < 21) return 0.0f;
    if (r < 42) return 1.0f;
    if (r < 64) return 2.0f;
    if (r < 85) return 3.0f;
    if (r < 106) return 4.0f;
    return 5.0f;
}
} // namespace korvane::converters
