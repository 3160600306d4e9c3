#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** The drum machine's tempo as it travels: 40 to 294 BPM in steps of 0.05, as Control Change 93
    (the even whole-number base, (base - 40) / 2) and 94 (64 for an odd whole number, plus twice
    the count of 0.05 steps above it). */
namespace RhythmTempo
{
constexpr float minBpm = 40.0f, maxBpm = 294.0f;

struct Encoded
{
    int base; ///< the even whole number the tempo starts from
    int coarse; ///< Control Change 93's value
    int fine; ///< Control Change 94's value
};

/** The two values for a tempo. The remainder above the base is taken in single precision, as
    the instrument has always been sent it, so some tenths send one 0.05 step less. */
Encoded encode (float bpm);

/** The tempo that a Control Change 94 value gives on top of a base (the inverse of encode). */
double decode (int base, int fineValue);

/** The tempo a typed text stands for: its leading number limited to 40..294 and rounded to
    tenths (halves up); a text without a number reads as 0 and so gives 40. */
float fromText (const juce::String& text);

/** A tempo as the page writes it: up to six significant digits, no trailing zeros. */
juce::String toText (double bpm);
} // namespace RhythmTempo

/** Tap tempo of one tempo page, timed by its own clock (so two plug-in instances never mix their
    taps). A pause of more than windowMs starts a new measurement, whose first tap only leaves a
    placeholder; from the fourth entry on every tap gives the mean of the nonzero entries, the
    newest four intervals once the measurement runs. */
class RhythmTapTempo
{
public:
    static constexpr juce::uint32 windowMs = 3000;
    static constexpr int numEntries = 4;

    /** The millisecond counter the taps are timed with (the system's when none is given). */
    explicit RhythmTapTempo (std::function<juce::uint32()> clock = {});

    /** One tap: the tempo in BPM (not limited), or a negative number while there are fewer than
        four entries. */
    float tap();

    void setClock (std::function<juce::uint32()> newClock) { clock = std::move (newClock); }

private:
    std::function<juce::uint32()> clock;
    juce::Array<int> tapIntervals;
    int tapIndex = 0;
    juce::uint32 tapLastTime = 0;
};
