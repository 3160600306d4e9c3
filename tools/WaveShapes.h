#pragma once

#include <functional>

/** One cycle of a wave, sampled at phase 0..1, returning -1..1. The pictures of the wave
    selectors are drawn from these, so each picture shows the shape the instrument's
    oscillator really plays at that position of its wave set. */
using WaveShape = std::function<double (double phase)>;

namespace waves
{
/** Trumil wave set 0: a morph sine -> triangle -> saw -> square across the 128 positions. */
WaveShape trumilSet0 (int index);
/** Trumil wave set 1: additive spectra whose harmonic count and tilt grow with the index. */
WaveShape trumilSet1 (int index);
/** Every other Trumil wave set: hard-synced and phase-modulated shapes. */
WaveShape trumilOther (int index);
/** WS2 wave sets 1 to 9, values 1 to 128. */
WaveShape ws2 (int set, int value);
} // namespace waves
