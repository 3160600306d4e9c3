#pragma once

#include <juce_core/juce_core.h>

/** Centred controller values shown as signed numbers, the oscillator coarse tune, fine tune and
    detune, and the arpeggiator gate between percent and controller value. The arithmetic is
    single precision in the order written, as the instruments' own panels compute it: some of
    these round trips are lossy on purpose and stored automation relies on the raw values. */
namespace korvane::converters
{
juce::String offset63ToText (float value);
float offset63FromText (const juce::String& text);

juce::String oscTuneToText (float value);
float oscTuneFromText (const juce::String& text);
/** host * 127 / 48, truncated: 24 (no transposition) travels as 63, 48 as 127. */
int oscTuneToRaw (float value) noexcept;
/** The semitone whose zone of controller values holds the raw value (zones four wide on the
    octave points, two or three elsewhere). */
float oscTuneFromRaw (int raw) noexcept;

/** (host + 100) * 126 / 200, truncated: 0 travels as 63, 100 as 126. */
int fineTuneToRaw (float value) noexcept;
/** raw * 200 / 126 - 100, truncated; 127 gives 101, which the parameter limits to 100. */
float fineTuneFromRaw (int raw) noexcept;

/** "0" at the centre 24, otherwise an octave count and an interval name ("-4 OCT", "0 MIN3"). */
juce::String detuneToText (float value);
int detuneToRaw (float value) noexcept;
float detuneFromRaw (int raw) noexcept;

/** percent * 127 / 100, truncated. */
int arpGateToRaw (float value) noexcept;
/** raw * 100 / 127, not rounded (raw 64 gives 50.39...). */
float arpGateFromRaw (int raw) noexcept;
} // namespace korvane::converters
