/*
 * Describes the values an animation lane can move and converts between the instrument's raw bytes
 * and the bars drawn for them. The table is indexed by selector position, and displayOf() finds
 * that position from the instrument's own index. rangeOf(), barFromRaw() and rawFromBar() each
 * branch on the target's kind, and for TUNE on the voice's tune mode as well, so a change to one
 * scale has to be made in all three.
 */
#include "RhythmLaneTargets.h"

#include <juce_core/juce_core.h>

namespace RhythmLaneTargets
{
using K = Kind;

// The row order is the selector order: tuneDisplayIndex relies on TUNE standing at position 2. The
// device indices use each of 0 to 16 once, which lets displayOf() find exactly one row for each.
const std::array<Target, numTargets> targets{ {
    { .wideText = "SAMPLE", .compactText = "SAMPLE", .deviceIndex = 5, .kind = K::sample },
    { .wideText = "LEVEL", .compactText = "LEVEL", .deviceIndex = 0, .kind = K::plain },
    { .wideText = "TUNE", .compactText = "TUNE", .deviceIndex = 1, .kind = K::tune },
    { .wideText = "CUTOFF", .compactText = "CUTOFF", .deviceIndex = 3, .kind = K::plain },
    { .wideText = "RESO", .compactText = "RESO", .deviceIndex = 4, .kind = K::plain },
    { .wideText = "PAN", .compactText = "PAN", .deviceIndex = 2, .kind = K::centred },
    { .wideText = "AEG\r\nATTACK", .compactText = "AEG ATTACK", .deviceIndex = 14, .kind = K::plain },
    { .wideText = "AEG\r\nHOLD", .compactText = "AEG HOLD", .deviceIndex = 15, .kind = K::plain },
    { .wideText = "AEG\r\nDECAY", .compactText = "AEG DECAY", .deviceIndex = 16, .kind = K::plain },
    { .wideText = "FILTER\r\nEG", .compactText = "FILTER EG", .deviceIndex = 13, .kind = K::centred },
    { .wideText = "FEG\r\nATTACK", .compactText = "FEG ATTACK", .deviceIndex = 10, .kind = K::plain },
    { .wideText = "FEG\r\nHOLD", .compactText = "FEG HOLD", .deviceIndex = 11, .kind = K::plain },
    { .wideText = "FEG\r\nDECAY", .compactText = "FEG DECAY", .deviceIndex = 12, .kind = K::plain },
    { .wideText = "PITCH\r\nEG", .compactText = "PITCH EG", .deviceIndex = 9, .kind = K::centred },
    { .wideText = "PEG\r\nATTACK", .compactText = "PEG ATTACK", .deviceIndex = 6, .kind = K::plain },
    { .wideText = "PEG\r\nHOLD", .compactText = "PEG HOLD", .deviceIndex = 7, .kind = K::plain },
    { .wideText = "PEG\r\nDECAY", .compactText = "PEG DECAY", .deviceIndex = 8, .kind = K::plain },
} };

namespace
{
// The raw byte shown as zero, for centred targets and for TUNE in modes 1 and 2.
constexpr int centre = 63;
constexpr int stretchMode = 3;

// A position outside the table counts as plain, so the conversions pass its values through and
// nothing is read past the array.
Kind kindOf (int displayIndex) noexcept
{
    return displayIndex >= 0 && displayIndex < numTargets ? targets[(size_t) displayIndex].kind : Kind::plain;
}
} // namespace

// Searches the table; device index 13, for example, gives position 9 (FILTER EG).
int displayOf (int deviceIndex) noexcept
{
    for (int d = 0; d < numTargets; ++d)
        if (targets[(size_t) d].deviceIndex == deviceIndex)
            return d;
    return -1;
}

bool tuneModeDraws (int tuneMode) noexcept { return tuneMode >= 1 && tuneMode <= stretchMode; }

BarRange rangeOf (int displayIndex, int tuneMode) noexcept
{
    switch (kindOf (displayIndex))
    {
        case Kind::sample: return { 1, 64, false };
        case Kind::centred: return { -centre, centre, true };
        case Kind::tune:
            // Stretch is tested first because tuneModeDraws() is true for mode 3 as well.
            if (tuneMode == stretchMode)
                return { 0, 16, false };
            if (tuneModeDraws (tuneMode))
                return { -24, 24, true };
            return { 0, 127, false };
        case Kind::plain: break;
    }
    return { 0, 127, false };
}

int barFromRaw (int displayIndex, int tuneMode, int raw) noexcept
{
    switch (kindOf (displayIndex))
    {
        // Shown from 1, as the voice panel's sample buttons count; sent back as bar - 1.
        case Kind::sample: return raw + 1;
        case Kind::centred: return raw - centre;
        case Kind::tune:
            // Integer division drops the remainder: raw 20 gives bar 2, which goes back as 14.
            if (tuneMode == stretchMode)
                return raw / 7;
            // Two raw units make one bar, rounded towards zero: raw 111 gives 24, raw 15 gives
            // -24, and 62, 63 and 64 all give 0.
            if (tuneModeDraws (tuneMode))
                return (raw - centre) / 2;
            return raw;
        case Kind::plain: break;
    }
    return raw;
}

// The inverse of barFromRaw() for values on a bar; a raw byte between two bars comes back as the
// nearer-to-zero bar's byte.
int rawFromBar (int displayIndex, int tuneMode, int bar) noexcept
{
    int raw = bar;
    switch (kindOf (displayIndex))
    {
        // A bar below the sample range (a lane drawn before it showed its target) is sample 1.
        case Kind::sample: raw = juce::jmax (0, bar - 1); break;
        case Kind::centred: raw = bar + centre; break;
        case Kind::tune:
            if (tuneMode == stretchMode)
                raw = 7 * bar;
            else if (tuneModeDraws (tuneMode))
                raw = 2 * bar + centre;
            break;
        case Kind::plain: break;
    }
    // The mask wraps and does not clamp, so bars are expected within rangeOf(): centred bar 63
    // gives 126, but -64 would give 127.
    return raw & 0x7f;
}
} // namespace RhythmLaneTargets
