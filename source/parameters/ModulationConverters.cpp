/*
 * Translates modulation sources and destinations between the host's display order and each
 * instrument's raw codes, and names them. A host value is truncated to an index, which picks the
 * name from one list and the raw code from a table of the same order; a received raw value goes
 * through the inverse table back to the host value. The name list and the two tables of an
 * instrument therefore form a set that has to change together. Names outside a list are empty,
 * host values outside a destination table are limited to it, and unknown raw destinations become
 * the empty slot.
 */
#include "ModulationConverters.h"
#include "ConverterSupport.h"

namespace korvane::converters
{
namespace
{
// A name's position is its host value, so inserting one in the middle would change what the later
// values mean.
const char* const zarnel8SourceNames[] = { "-", "LFO1", "LFO2", "MEG", "Note", "Velo", "Expr", "AftT", "X+", "X-", "Y+", "Y-" };
const char* const ostral8SourceNames[] = { "-", "LFO-1", "LFO-2", "LFO-3", "MEG", "Note", "Velo", "Expr", "AftT", "X+", "X-", "Y+", "Y-" };
const char* const ostral5SourceNames[] = { "-", "LFO-1", "LFO-2", "MEG", "Note", "Velo", "AftT", "X+", "X-", "Y+", "Y-", "Z" };

// Indexed by host value - 1, and by raw value (giving host value - 1).
constexpr int ostral5ModSourceRawByHost[] = { 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 5 };
// Raw 5 is "Z", the last host entry: it gives 10 here, so host 11, and host 11 finds raw 5 at
// index 10 above. "AftT", host 6, travels as 6.
constexpr int ostral5ModSourceHostByRaw[] = { 0, 1, 2, 3, 4, 10, 5, 6, 7, 8, 9 };

// Used for sources only. It lies beyond the source lists, so on the way back it fails their range
// checks and becomes host 0; destinations carry their empty code in entry 0 of their own tables.
constexpr int emptySlotRaw = 127;

const char* const zarnel8DestNames[] = {
    "-", "Cutoff", "Reso", "Morph", "Wave1", "Wave2", "Mix", "Tune1", "Tune2", "OscMod", "Spread", "Glide",
    "LFO1-Depth", "LFO1-Rate", "LFO1-Shape", "LFO2-Depth", "LFO2-Rate", "LFO2-Shape",
    "FEG-Depth", "FEG-Attack", "FEG-Decay", "FEG-Sustain", "FEG-Release",
    "AEG-Depth", "AEG-Attack", "AEG-Decay", "AEG-Sustain", "AEG-Release",
    "MEG-Depth", "MEG-Attack", "MEG-Decay", "MEG-Sustain", "MEG-Release", "Distortion",
    "FX1-A", "FX1-B", "FX1-C", "FX1-D", "FX1-E", "FX1-F", "FX2-A", "FX2-B", "FX2-C", "FX2-D", "FX2-E", "FX2-F",
    "FX3-A", "FX3-B", "FX3-C", "FX3-D", "FX3-E", "FX3-F", "FX Level", "Global-Freq"
};
// "Cutoff" is host 1 and travels as 12, and entry 12 of the inverse table gives 1 back. The last
// entry, "Global-Freq" at host 53, travels as 3.
constexpr int zarnel8ModDestRawByHost[] = {
    127, 12, 13, 14, 0, 1, 2, 33, 4, 5, 31, 32, 10, 6, 8, 11, 7, 9, 19, 15, 16, 17, 18, 24, 20, 21, 22, 23,
    29, 25, 26, 27, 28, 30, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 34, 3
};
// Raw 53 is no destination of the instrument (its empty slot is 127) and reads as the empty slot.
constexpr int zarnel8ModDestHostByRaw[] = {
    4, 5, 6, 53, 8, 9, 13, 16, 14, 17, 12, 15, 1, 2, 3, 19, 20, 21, 22, 18, 24, 25, 26, 27, 23, 29, 30, 31,
    32, 28, 33, 10, 11, 7, 52, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 0
};

const char* const ostral8DestNames[] = {
    "-", "Cutoff", "Reso", "Morph", "Osc1 A", "Osc1 B", "Osc1 Pitch", "Osc2 A", "Osc2 B", "Osc2 Pitch", "Mix", "Glide",
    "LFO1-Depth", "LFO1-Rate", "LFO1-Shape", "LFO2-Depth", "LFO2-Rate", "LFO2-Shape", "LFO3-Depth", "LFO3-Rate", "LFO3-Shape",
    "FEG-Depth", "FEG-Attack", "FEG-Decay", "FEG-Sustain", "FEG-Release",
    "AEG-Depth", "AEG-Attack", "AEG-Decay", "AEG-Sustain", "AEG-Release",
    "MEG-Depth", "MEG-Attack", "MEG-Decay", "MEG-Sustain", "MEG-Release",
    "FX1-A", "FX1-B", "FX1-C", "FX1-D", "FX1-E", "FX1-F", "FX2-A", "FX2-B", "FX2-C", "FX2-D", "FX2-E", "FX2-F",
    "FX3-A", "FX3-B", "FX3-C", "FX3-D", "FX3-E", "FX3-F", "FX Amount", "GlobalPitch"
};
// The host groups LFO entries by LFO, the instrument by property: rates are raw 7..9, shapes
// 10..12 and depths 13..15. "LFO2-Rate", host 16, thus travels as 8.
constexpr int ostral8ModDestRawByHost[] = {
    55, 16, 17, 18, 0, 3, 5, 1, 4, 6, 2, 34, 13, 7, 10, 14, 8, 11, 15, 9, 12, 23, 19, 20, 21, 22, 28, 24,
    25, 26, 27, 33, 29, 30, 31, 32, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 36, 35
};
// Inverse of the table above: raw 8 gives host 16, and raw 55, the empty slot, gives 0.
constexpr int ostral8ModDestHostByRaw[] = {
    4, 7, 10, 5, 8, 6, 9, 13, 16, 19, 14, 17, 20, 12, 15, 18, 1, 2, 3, 22, 23, 24, 25, 21, 27, 28, 29, 30,
    26, 32, 33, 34, 35, 31, 11, 55, 54, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 0
};

const char* const ostral5DestNames[] = {
    "-", "Cutoff", "Reso", "Morph", "Osc1 A", "Osc1 B", "Osc1 Pitch", "Osc2 A", "Osc2 B", "Osc2 Pitch", "Mix", "Glide",
    "LFO1-Depth", "LFO1-Rate", "LFO1-Shape", "LFO2-Depth", "LFO2-Rate", "LFO2-Shape",
    "FEG-Depth", "FEG-Attack", "FEG-Decay", "FEG-Sustain", "FEG-Release",
    "AEG-Depth", "AEG-Attack", "AEG-Decay", "AEG-Sustain", "AEG-Release",
    "MEG-Depth", "MEG-Attack", "MEG-Decay", "MEG-Sustain", "MEG-Release",
    "CHR-Depth", "CHR-Rate", "CHR-Feedback", "CHR-Mix", "DLY-Time", "DLY-Feedback", "DLY-Filter", "DLY-Mix", "GlobalPitch"
};
// The number 41 has two meanings: as a host value it is "GlobalPitch", which travels as 32, and as
// a raw value it is the empty slot.
constexpr int ostral5ModDestRawByHost[] = {
    41, 13, 14, 15, 0, 3, 5, 1, 4, 6, 2, 31, 11, 7, 9, 12, 8, 10, 20, 16, 17, 18, 19, 25, 21, 22, 23, 24,
    30, 26, 27, 28, 29, 33, 34, 35, 36, 37, 38, 39, 40, 32
};
// Envelope depths come first in host order but last in raw order: raw 16..19 give host 19..22, and
// raw 20 gives 18, "FEG-Depth".
constexpr int ostral5ModDestHostByRaw[] = {
    4, 7, 10, 5, 8, 6, 9, 13, 16, 14, 17, 12, 15, 1, 2, 3, 19, 20, 21, 22, 18, 24, 25, 26, 27, 23, 29, 30,
    31, 32, 28, 11, 41, 33, 34, 35, 36, 37, 38, 39, 40, 0
};

const char* const trumilSourceNames[] = { "LFO1", "LFO2", "MOD-EG", "NOTE", "VELO", "MODW", "EXPR", "AFTT" };

const char* const trumilDestNames[] = {
    "NONE", "CUTOFF", "RESO", "MORPH", "WAVE 1", "WAVE 2", "OSC MIX", "OSC 1 TUNE", "OSC 2 TUNE", "GLOBAL TUNE",
    "FM", "SPREAD", "GLIDE", "LFO1 RATE", "LFO1 SHAPE", "LFO1 DEPTH", "LFO2 RATE", "LFO2 SHAPE", "LFO2 DEPTH",
    "FILT-EG DEPTH", "FILT-EG ATTACK", "FILT-EG DECAY", "FILT-EG SUSTAIN", "FILT-EG RELEASE",
    "AMP-EG DEPTH", "AMP-EG ATTACK", "AMP-EG DECAY", "AMP-EG SUSTAIN", "AMP-EG RELEASE",
    "MOD-EG DEPTH", "MOD-EG ATTACK", "MOD-EG DECAY", "MOD-EG SUSTAIN", "MOD-EG RELEASE",
    "DISTORT", "DELAY", "TIME", "FEEDBACK"
};
// The last two entries swap order on the way: "TIME", host 36, travels as 32 and "FEEDBACK", host
// 37, as 31.
constexpr int trumilModDestRawByHost[] = {
    37, 12, 13, 14, 0, 1, 2, 36, 4, 3, 5, 34, 35, 6, 8, 10, 7, 9, 11, 15, 16, 17, 18, 19, 24, 20, 21, 22, 23,
    33, 25, 26, 27, 28, 29, 30, 32, 31
};
// Entries 31 and 32 undo that swap, giving 37 and 36; entry 37 is the empty slot.
constexpr int trumilModDestHostByRaw[] = {
    4, 5, 6, 9, 8, 10, 13, 16, 14, 17, 15, 18, 1, 2, 3, 19, 20, 21, 22, 23, 25, 26, 27, 28, 24, 30, 31, 32, 33,
    34, 35, 37, 36, 29, 11, 12, 7, 0
};

const char* const ws2DestNames[] = {
    "NONE", "CUTOFF", "RESO", "MORPH", "WAVE 1", "WAVE 2", "OSC MIX", "OSC 2 TUNE", "GLOBAL TUNE", "OSC MOD",
    "SPREAD", "GLIDE", "LFO1 RATE", "LFO1 SHAPE", "LFO2 RATE", "LFO2 SHAPE",
    "FILT-EG DEPTH", "FILT-EG ATTACK", "FILT-EG DECAY", "FILT-EG SUSTAIN", "FILT-EG RELEASE",
    "AMP-EG DEPTH", "AMP-EG ATTACK", "AMP-EG DECAY", "AMP-EG SUSTAIN", "AMP-EG RELEASE",
    "MOD-EG ATTACK", "MOD-EG DECAY", "MOD-EG SUSTAIN", "MOD-EG RELEASE",
    "DISTORTION", "DELAY AMOUNT", "DELAY TIME", "DELAY FEEDBACK", "LFO1 DEPTH", "LFO2 DEPTH", "MEG DEPTH"
};
// Depth placement differs between envelopes: "FILT-EG DEPTH", host 16, is raw 13, ahead of its
// stages at 14..17, while "AMP-EG DEPTH", host 21, is raw 22, behind its stages at 18..21.
constexpr int ws2ModDestRawByHost[] = {
    36, 10, 11, 12, 0, 1, 2, 4, 3, 5, 31, 32, 6, 8, 7, 9, 13, 14, 15, 16, 17, 22, 18, 19, 20, 21,
    23, 24, 25, 26, 27, 28, 30, 29, 33, 34, 35
};
// Raw 13 leads back to host 16 and raw 22 to host 21; raw 36 is the empty slot.
constexpr int ws2ModDestHostByRaw[] = {
    4, 5, 6, 8, 7, 9, 12, 14, 13, 15, 1, 2, 3, 16, 17, 18, 19, 20, 22, 23, 24, 25, 21, 26, 27, 28, 29, 30,
    31, 33, 32, 10, 11, 34, 35, 36, 0
};

// These compare sizes only. An entry moved in one table must be moved by hand in its inverse, or a
// value sent out would come back as a different destination.
static_assert (std::size (zarnel8DestNames) == std::size (zarnel8ModDestRawByHost));
static_assert (std::size (zarnel8ModDestHostByRaw) == 54);
static_assert (std::size (ostral8DestNames) == std::size (ostral8ModDestRawByHost));
static_assert (std::size (ostral8ModDestHostByRaw) == 56);
static_assert (std::size (ostral5DestNames) == std::size (ostral5ModDestRawByHost));
static_assert (std::size (ostral5ModDestHostByRaw) == 42);
static_assert (std::size (trumilDestNames) == std::size (trumilModDestRawByHost));
static_assert (std::size (trumilModDestHostByRaw) == 38);
static_assert (std::size (ws2DestNames) == std::size (ws2ModDestRawByHost));
static_assert (std::size (ws2ModDestHostByRaw) == 37);

/** A raw value that no entry of the instrument's list uses reads as the empty slot (host 0). */
template <std::size_t N>
float hostByRaw (const int (&table)[N], int raw) noexcept
{
    // Raw 127 from a Zarnel8 lies past its 54 entries, so this fallback is what turns its empty
    // slot into host 0.
    return (float) entryOr (table, raw, 0);
}
} // namespace

juce::String zarnel8ModSourceToText (float v) { return nameAt (zarnel8SourceNames, truncateToInt (v)); }
juce::String ostral8ModSourceToText (float v) { return nameAt (ostral8SourceNames, truncateToInt (v)); }
juce::String ostral5ModSourceToText (float v) { return nameAt (ostral5SourceNames, truncateToInt (v)); }

// Host 1 travels as 0 and host 3 as 2. Zero, negative values and NaN all fail the comparison and
// give the empty slot.
int modSourceToRaw (float v) noexcept { return v > 0.0f ? truncateToInt (v) - 1 : emptySlotRaw; }

int ostral5ModSourceToRaw (float v) noexcept
{
    // The index is limited to the table, so a host value above 11 sends the last entry, raw 5.
    return v > 0.0f ? clampedEntry (ostral5ModSourceRawByHost, truncateToInt (v) - 1) : emptySlotRaw;
}

float zarnel8ModSourceFromRaw (int r) noexcept { return r >= 0 && r < 12 ? (float) (r + 1) : 0.0f; }
float ostral8ModSourceFromRaw (int r) noexcept { return r >= 0 && r < 13 ? (float) (r + 1) : 0.0f; }

float ostral5ModSourceFromRaw (int r) noexcept
{
    // The fallback is -1 because 0 is a real entry: raw 0 gives 0 and so host 1, while raw 127
    // gives -1 and so host 0.
    const auto index = entryOr (ostral5ModSourceHostByRaw, r, -1);
    return index < 0 ? 0.0f : (float) (index + 1);
}

juce::String zarnel8ModDestToText (float v) { return nameAt (zarnel8DestNames, truncateToInt (v)); }
juce::String ostral8ModDestToText (float v) { return nameAt (ostral8DestNames, truncateToInt (v)); }
juce::String ostral5ModDestToText (float v) { return nameAt (ostral5DestNames, truncateToInt (v)); }

// NaN and negative values select entry 0, the empty slot; values past the end select the last
// destination.
int zarnel8ModDestToRaw (float v) noexcept { return clampedEntry (zarnel8ModDestRawByHost, truncateToInt (v)); }
int ostral8ModDestToRaw (float v) noexcept { return clampedEntry (ostral8ModDestRawByHost, truncateToInt (v)); }
int ostral5ModDestToRaw (float v) noexcept { return clampedEntry (ostral5ModDestRawByHost, truncateToInt (v)); }

float zarnel8ModDestFromRaw (int r) noexcept { return hostByRaw (zarnel8ModDestHostByRaw, r); }
float ostral8ModDestFromRaw (int r) noexcept { return hostByRaw (ostral8ModDestHostByRaw, r); }
float ostral5ModDestFromRaw (int r) noexcept { return hostByRaw (ostral5ModDestHostByRaw, r); }

juce::String trumilModSourceToText (float v)
{
    // This compares exactly instead of truncating, so 2 gives "MOD-EG" while 2.5, 8 and NaN fall
    // through to "NONE".
    for (int i = 0; i < (int) std::size (trumilSourceNames); ++i)
        if (v == (float) i)
            return trumilSourceNames[i];

    return "NONE";
}

// NaN fails the comparison too, so it is sent as the empty slot, like 8.
int trumilModSourceToRaw (float v) noexcept { return v < 8.0f ? truncateToInt (v) : 127; }
// The empty slot's 127 is cut to 8, the host value shown as "NONE".
float trumilModSourceFromRaw (int r) noexcept { return (float) juce::jmin (r, 8); }

juce::String trumilModDestToText (float v) { return nameAt (trumilDestNames, truncateToInt (v)); }
// Unlike the Trumil sources, whose "NONE" is the last host value, destinations have it first: host
// 0 travels as 37.
int trumilModDestToRaw (float v) noexcept { return clampedEntry (trumilModDestRawByHost, truncateToInt (v)); }
float trumilModDestFromRaw (int r) noexcept { return hostByRaw (trumilModDestHostByRaw, r); }

juce::String ws2ModDestToText (float v) { return nameAt (ws2DestNames, truncateToInt (v)); }
int ws2ModDestToRaw (float v) noexcept { return clampedEntry (ws2ModDestRawByHost, truncateToInt (v)); }
// Raw 36 is the stored empty slot, and anything from 37 up reaches the same host 0 through the
// fallback.
float ws2ModDestFromRaw (int r) noexcept { return hostByRaw (ws2ModDestHostByRaw, r); }
} // namespace korvane::converters
