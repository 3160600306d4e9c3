/*
 * Converts a tempo between BPM, its two controller values and text, and works out a tempo from
 * taps. The conversions keep no state, while RhythmTapTempo holds a ring of four intervals between
 * calls.
 */
#include "RhythmTempo.h"

namespace RhythmTempo
{
Encoded encode (float bpm)
{
    // 121.5 gives base 120, odd 1 and 10 steps, so the values are (120 - 40) / 2 = 40 and 64 + 20
    // = 84.
    const float t = juce::jlimit (minBpm, maxBpm, bpm);
    int base = (int) std::floor (t);
    base -= base % 2;

    const float r = t - (float) base;
    const int odd = (int) r;
    const int steps = (int) (float) ((double) (r - (float) odd) / 0.05);
    return { base, ((base - 40) / 2) & 0x7f, (64 * odd + 2 * steps) & 0x7f };
}

double decode (int base, int fineValue)
{
    // On base 120, a value of 84 adds 1 for bit 6 and 10 * 0.05 for the steps, giving 121.5; bit 0
    // is ignored.
    return (double) base + (double) (fineValue >> 6) + (double) ((fineValue >> 1) & 31) * 0.05;
}

float fromText (const juce::String& text)
{
    float x = text.getFloatValue();
    if (x > maxBpm)
        return maxBpm;
    if (x < minBpm)
        return minBpm;
    // Tenths, halves up: in single precision the small offset would be lost and halves would
    // go to the even tenth.
    return (float) (std::floor ((double) x * 10.0 + 1.5e-8 + 0.5) / 10.0);
}

juce::String toText (double bpm)
{
    return juce::String::formatted ("%g", bpm);
}
} // namespace RhythmTempo

RhythmTapTempo::RhythmTapTempo (std::function<juce::uint32()> millisecondClock) : clock (std::move (millisecondClock)) {}

float RhythmTapTempo::tap()
{
    const juce::uint32 now = clock ? clock() : juce::Time::getMillisecondCounter();

    // Unsigned subtraction keeps the gap right when the millisecond counter wraps round to 0.
    if (now - tapLastTime > windowMs)
    {
        tapIntervals.clearQuick();
        tapIndex = 0;
    }

    if (tapIntervals.isEmpty())
    {
        tapLastTime = now;
        tapIntervals.add (0); // the first tap of a measurement has no interval
        tapIndex = 1;
    }
    else
    {
        const int interval = (int) (now - tapLastTime);
        if (tapIndex < tapIntervals.size())
            tapIntervals.set (tapIndex, interval);
        else
            tapIntervals.add (interval);
        tapLastTime = now;
        tapIndex = tapIndex >= numEntries - 1 ? 0 : tapIndex + 1;
    }

    if (tapIntervals.size() < numEntries)
        return -1.0f;

    double sum = 0.0;
    int count = 0;
    // Four taps 500 ms apart hold 0, 500, 500, 500: the zero is skipped and the mean gives 120
    // BPM. The fifth tap overwrites that zero.
    for (int interval : tapIntervals)
        if (interval != 0)
        {
            sum += interval;
            ++count;
        }
    if (count == 0 || sum <= 0.0)
        return -1.0f;
    return 60000.0f / (float) (sum / count);
}
