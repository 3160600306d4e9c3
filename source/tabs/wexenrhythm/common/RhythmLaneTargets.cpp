#include "RhythmLaneTargets.h"

#include <juce_core/juce_core.h>

namespace RhythmLaneTargets
{
using K = Kind;

const std::array<Target, numTargets> targets{ {
    { "SAMPLE", "SAMPLE", 5, K::sample },
    { "LEVEL", "LEVEL", 0, K::plain },
    { "TUNE", "TUNE", 1, K::tune },
    { "CUTOFF", "CUTOFF", 3, K::plain },
    { "RESO", "RESO", 4, K::plain },
    { "PAN", "PAN", 2, K::centred },
    { "AEG\r\nATTACK", "AEG ATTACK", 14, K::plain },
    { "AEG\r\nHOLD", "AEG HOLD", 15, K::plain },
    { "AEG\r\nDECAY", "AEG DECAY", 16, K::plain },
    { "FILTER\r\nEG", "FILTER EG", 13, K::centred },
    { "FEG\r\nATTACK", "FEG ATTACK", 10, K::plain },
    { "FEG\r\nHOLD", "FEG HOLD", 11, K::plain },
    { "FEG\r\nDECAY", "FEG DECAY", 12, K::plain },
    { "PITCH\r\nEG", "PITCH EG", 9, K::centred },
    { "PEG\r\nATTACK", "PEG ATTACK", 6, K::plain },
    { "PEG\r\nHOLD", "PEG HOLD", 7, K::plain },
    { "PEG\r\nDECAY", "PEG DECAY", 8, K::plain },
} };

namespace
{
constexpr int centre = 63;
constexpr int stretchMode = 3;

Kind kindOf (int displayIndex) noexcept
{
    return displayIndex >= 0 && displayIndex < numTargets ? targets[(size_t) displayIndex].kind : Kind::plain;
}
} // namespace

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
            if (tuneMode == stretchMode)
                return raw / 7;
            if (tuneModeDraws (tuneMode))
                return (raw - centre) / 2;
            return raw;
        case Kind::plain: break;
    }
    return raw;
}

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
    return raw & 0x7f;
}
} // namespace RhythmLaneTargets
