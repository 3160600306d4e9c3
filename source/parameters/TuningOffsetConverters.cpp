#include "TuningOffsetConverters.h"
#include "ConverterSupport.h"

namespace korvane::converters
{
namespace
{
// Raw controller value at which each coarse-tune semitone 0..48 begins.
constexpr int oscTuneThresholds[] = {
    0, 4, 6, 8, 11, 14, 17, 19, 22, 24, 27, 29, 31, 35, 37, 39, 42, 45, 48, 50, 53, 55, 58, 60, 62,
    66, 68, 70, 73, 76, 79, 81, 84, 86, 89, 91, 93, 97, 99, 101, 104, 107, 110, 112, 115, 117, 120, 122, 124
};
// Raw controller value of each detune setting 0..48; also where each begins when read back.
constexpr int detuneRaw[] = {
    0, 2, 4, 7, 10, 13, 15, 18, 20, 23, 26, 29, 31, 34, 36, 39, 42, 45, 47, 50, 52, 55, 58, 61, 63,
    67, 69, 72, 75, 78, 80, 83, 85, 88, 91, 94, 96, 99, 101, 104, 107, 110, 112, 115, 117, 120, 123, 125, 127
};
static_assert (std::size (oscTuneThresholds) == 49 && std::size (detuneRaw) == 49);

const char* const detuneIntervals[] = { "OCT", "MIN3", "MAJ3", "4TH", "5TH", "MAJ6" };

/** The largest index whose threshold is not above the raw value; both lists start at 0. */
template <std::size_t N>
float indexAtOrBelow (const int (&thresholds)[N], int raw) noexcept
{
    int index = 0;

    while (index + 1 < (int) N && thresholds[index + 1] <= raw)
        ++index;

    return (float) index;
}
} // namespace

juce::String offset63ToText (float v) { return numberText (v - 63.0f); }
float offset63FromText (const juce::String& t) { return (float) leadingInteger (t) + 63.0f; }

juce::String oscTuneToText (float v) { return numberText (v - 24.0f); }
float oscTuneFromText (const juce::String& t) { return (float) leadingInteger (t) + 24.0f; }
// Each semitone is sent as the start of its own zone, so what the instrument echoes back reads
// as the semitone that was sent.
int oscTuneToRaw (float v) noexcept { return oscTuneThresholds[(size_t) juce::jlimit (0, 48, truncateToInt (v))]; }
float oscTuneFromRaw (int r) noexcept { return indexAtOrBelow (oscTuneThresholds, r); }

int fineTuneToRaw (float v) noexcept { return truncateToInt ((v + 100.0f) * 126.0f / 200.0f); }
float fineTuneFromRaw (int r) noexcept { return (float) truncateToInt ((float) r * 200.0f / 126.0f - 100.0f); }

juce::String detuneToText (float v)
{
    if (v == 24.0f)
        return "0";

    const auto octaves = (std::int64_t) truncateToInt (v / 6.0f) - 4;
    const auto interval = ((truncateToInt (v) % 6) + 6) % 6;
    return juce::String (octaves) + " " + detuneIntervals[interval];
}

int detuneToRaw (float v) noexcept { return clampedEntry (detuneRaw, truncateToInt (v)); }
float detuneFromRaw (int r) noexcept { return indexAtOrBelow (detuneRaw, r); }

int arpGateToRaw (float v) noexcept { return truncateToInt (v * 127.0f / 100.0f); }
float arpGateFromRaw (int r) noexcept { return (float) r * 100.0f / 127.0f; }
} // namespace korvane::converters
