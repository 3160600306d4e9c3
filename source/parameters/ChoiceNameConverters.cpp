/*
 * Turns numeric parameter values into display text. Some converters use the truncated value
 * directly as a table index; others divide a wider range into bands, and two show plain numbers
 * below a threshold and names from there on. The functions keep no state, so the order of the
 * constant tables alone decides which name a value gets.
 */
#include "ChoiceNameConverters.h"
#include "ConverterSupport.h"

namespace korvane::converters
{
namespace
{
const char* const trumilArpDirectionNames[] = { "FWD", "BACK", "PEND", "FWD NOTE", "BACK NOTE", "PEND NOTE" };
// The position in the table is the parameter value, so 6 reads "Shuffle". Inserting a name
// anywhere but at the end would relabel the values after it.
const char* const arpDirectionNames[] = { "Fwd", "Back", "Pend", "Pend2", "RvPend", "RvPend2", "Shuffle", "Random",
                                          "Chord", "N-Fwd", "N-Back", "N-Pend", "N-Pend2", "N-RvPend", "N-RvPend2" };
const char* const ostral5ArpDirectionNames[] = { "Fwd", "Back", "Pend", "Shuf", "Rand", "N-Fwd", "N-Back", "N-Pend" };
const char* const arpDivisionNames[] = { "1/32", "1/24", "1/16", "1/12", "3/32", "1/8", "1/6", "3/16",
                                         "1/4", "5/16", "1/3", "3/8", "1/2", "2/3", "3/4", "1/1" };
const char* const cutoffScalingNames[] = { "Legacy", "Relative", "Bipolar" };
const char* const ostralFilterTypeNames[] = {
    "Reso LP", "Balanced LP", "Balanced HP", "Balanced Phase", "SVF LP/BP/HP", "SVF LP/Notch/HP",
    "Ladder 24dB LP", "Ladder 18cB LP", "Ladder 12dB LP", "Ladder 6dB LP",
    "Ladder 24dB HP", "Ladder 18cB HP", "Ladder 12dB HP", "Ladder 6dB HP",
    "Lad 12dB/12dB BP", "Lad 6dB/6dB BP", "Lad 6dB/12dB BP", "Lad 12dB/6dB BP", "Lad 6dB/18dB BP", "Lad 18dB/6dB BP",
    "Ladder Notch", "Ladder Notch Alt", "Lad LP+Notch", "Lad LP+Notch Alt", "Lad LP+Notch+Reso",
    "Lad BP+Notch", "Lad BP+Notch+Reso", "Ladder Phaser", "Lad HP+Notch", "Lad HP+Notch+Reso", "Ladder Peaking"
};
// The long variants repeat the first four in the same order, so value + 4 is the long form: 1 is
// "Snappy" and 5 is "Snappy Long".
const char* const envelopeTypeNames[] = { "Expo", "Snappy", "Soft", "Linear",
                                          "Expo Long", "Snappy Long", "Soft Long", "Linear Long" };
const char* const lfoShapeNames[] = { "Sine", "Tri", "Square", "Ramp Up", "Ramp Down", "S&H", "Slewed S&H" };
// Needs its own table: it has 8 divisions where arpDivisionNames has 16, and it is read by band
// instead of by index.
const char* const trumilArpDivisionNames[] = { "1/32", "1/24", "1/16", "1/12", "1/8", "1/6", "1/4", "1/2" };
const char* const trumilOscSpreadNames[] = { "MAJOR", "MINOR", "MAJ 6TH", "SUS 4TH", "5TH",
                                             "5TH OCT", "OCT-+5", "OCT+-", "OCT--" };
const char* const trumilLfo2RateNames[] = { "RT/8", "RT/4", "RT/2", "ROOT", "RT*1.5", "RT*2", "RT*2.5", "RT*3" };

/** Names for bands of equal width starting at `first`; every value at or beyond the last band's
    start takes the last name, every value below the second band's start the first. */
template <std::size_t N>
juce::String equalBand (float value, float first, float width, const char* const (&names)[N])
{
    // Compares with the upper edge of each band, which belongs to the next band. Starting at 1 is
    // what gives values below `first` the first name.
    for (std::size_t i = 1; i < N; ++i)
        if (value < first + width * (float) i)
            return names[i - 1];

    return names[N - 1];
}
} // namespace

juce::String trumilArpDirectionToText (float v) { return nameAt (trumilArpDirectionNames, truncateToInt (v)); }
juce::String arpDirectionToText (float v) { return nameAt (arpDirectionNames, truncateToInt (v)); }
juce::String ostral5ArpDirectionToText (float v) { return nameAt (ostral5ArpDirectionNames, truncateToInt (v)); }
juce::String arpDivisionToText (float v) { return nameAt (arpDivisionNames, truncateToInt (v)); }
juce::String cutoffScalingToText (float v) { return nameAt (cutoffScalingNames, truncateToInt (v)); }
juce::String ostralFilterTypeToText (float v) { return nameAt (ostralFilterTypeNames, truncateToInt (v)); }
juce::String envelopeTypeToText (float v) { return nameAt (envelopeTypeNames, truncateToInt (v)); }

juce::String ostralLfoShapeToText (float v)
{
    // Bands of 18 values: 0 to 17 is "Sine", 18 to 35 is "Tri". 127 / 18 gives 7, one past the
    // seven names, so the limit of 6 keeps 126 and up on "Slewed S&H".
    const auto index = juce::jmin (truncateToInt (v) / 18, 6);
    return nameAt (lfoShapeNames, index);
}

// Eight bands of 16: a value of 40 lies between 32 and 48 and reads "1/16", and "1/2" starts at
// 112.
juce::String trumilArpDivisionToText (float v) { return equalBand (v, 0.0f, 16.0f, trumilArpDivisionNames); }

juce::String trumilKeyModeToText (float v)
{
    // The value is compared without truncation, so 41.9 is still "Mono" and 42 is the first "Duo".
    if (v < 42.0f) return "Mono";
    if (v < 85.0f) return "Duo";
    return "Poly";
}

juce::String trumilOscSpreadToText (float v)
{
    // Nine bands of 7 run from 65 up to 128. 64 is shown as a number, 65 reads "MAJOR", and 100 =
    // 65 + 5 * 7 starts the sixth band, "5TH OCT".
    return v < 65.0f ? numberText (v) : equalBand (v, 65.0f, 7.0f, trumilOscSpreadNames);
}

juce::String trumilLfo2RateToText (float v)
{
    // Eight bands of 8 run from 64 up to 128, so 88 = 64 + 3 * 8 starts "ROOT" and 120 starts
    // "RT*3".
    return v < 64.0f ? numberText (v) : equalBand (v, 64.0f, 8.0f, trumilLfo2RateNames);
}
} // namespace korvane::converters
