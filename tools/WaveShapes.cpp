#include "WaveShapes.h"

#include "ui/tkx/TKX_Basic_Waves.h"

#include <algorithm>
#include <cmath>

namespace
{
// The basic shapes are the plug-in's own, so these pictures and its wave previews agree.
using TKX_Basic_Waves::saw;
using TKX_Basic_Waves::sine;
using TKX_Basic_Waves::triangle;
using TKX_Basic_Waves::twoPi;

/** A band-limited square, so that the morphs below stay smooth. */
double softSquare (double p, double sharpness) { return std::tanh (sharpness * std::sin (twoPi * p)) / std::tanh (sharpness); }

double lerp (double a, double b, double t) { return a + (b - a) * t; }

/** Deterministic pseudo-random value in -1..1 for an integer seed. */
double hashNoise (int seed)
{
    unsigned int x = (unsigned int) seed * 2654435761u + 0x9E3779B9u;
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    x *= 0x297A2D39u;
    x ^= x >> 15;
    return (double) (x & 0xFFFFFF) / (double) 0x7FFFFF - 1.0;
}

/** Sum of harmonics 1..count with amplitude 1/h^tilt, normalised to a peak of about 1. */
double additive (double p, int count, double tilt, bool oddOnly)
{
    double sum = 0.0, norm = 0.0;
    for (int h = 1; h <= count; ++h)
    {
        if (oddOnly && (h % 2) == 0)
            continue;
        const double a = 1.0 / std::pow ((double) h, tilt);
        sum += a * std::sin (twoPi * h * p);
        norm += a;
    }
    return norm > 0.0 ? sum / norm * 1.4 : 0.0;
}

double clampUnit (double v) { return std::clamp (v, -1.0, 1.0); }
} // namespace

namespace waves
{
WaveShape trumilSet0 (int index)
{
    const double t = index / 127.0 * 3.0;
    return [t] (double p) {
        if (t < 1.0) return lerp (sine (p), triangle (p), t);
        if (t < 2.0) return lerp (triangle (p), saw (p), t - 1.0);
        return lerp (saw (p), softSquare (p, 6.0), t - 2.0);
    };
}

WaveShape trumilSet1 (int index)
{
    const int count = 1 + index / 4;
    const double tilt = 2.0 - index / 127.0 * 1.2;
    const bool oddOnly = (index / 16) % 2 == 1;
    return [count, tilt, oddOnly] (double p) { return clampUnit (additive (p, count, tilt, oddOnly)); };
}

WaveShape trumilOther (int index)
{
    if (index < 64)
    {
        // Hard sync: a slave saw running at 1 to 5 times the master rate, reset every cycle.
        const double ratio = 1.0 + index / 63.0 * 4.0;
        return [ratio] (double p) { return saw (std::fmod (p * ratio, 1.0) * 0.999 + 0.0005); };
    }
    // Phase modulation of a sine by a sine, index deepening with the position.
    const double depth = (index - 64) / 63.0 * 4.0;
    const double ratio = 1.0 + (index % 4);
    return [depth, ratio] (double p) { return std::sin (twoPi * p + depth * std::sin (twoPi * ratio * p)); };
}

WaveShape ws2 (int set, int value)
{
    const double t = (value - 1) / 127.0;
    switch (set)
    {
        case 1: return [t] (double p) { return lerp (sine (p), saw (p), t); };
        case 2: return [t] (double p) { return std::fmod (p, 1.0) < 0.5 - 0.45 * t ? 0.9 : -0.9; }; // pulse width
        case 3:
        {
            const double r = 1.0 + 7.0 * t;
            return [r] (double p) { return sine (std::fmod (p * r, 1.0)); };
        } // sync sine
        case 4:
        {
            const double d = 6.0 * t;
            return [d] (double p) { return std::sin (twoPi * p + d * std::sin (twoPi * 2.0 * p)); };
        } // FM 2:1
        case 5:
        {
            const double f = 1.0 + 11.0 * t; // formant: windowed sine burst
            return [f] (double p) { return std::sin (twoPi * f * p) * std::sin (0.5 * twoPi * p); };
        }
        case 6:
        {
            const double g = 1.0 + 5.0 * t; // wave folding of a sine
            return [g] (double p) { return std::sin (g * std::asin (std::clamp (sine (p), -1.0, 1.0))); };
        }
        case 7:
        {
            const double steps = std::max (2.0, std::round (64.0 * (1.0 - t)) + 2.0); // bit reduction
            return [steps] (double p) { return std::round (sine (p) * steps * 0.5) / (steps * 0.5); };
        }
        case 8:
        {
            const int n = 1 + (int) std::round (t * 30.0);
            return [n] (double p) { return clampUnit (additive (p, n, 1.0, true)); };
        }
        default:
        {
            const int seed = value * 131 + set; // smooth random cycles
            return [seed] (double p) {
                double sum = 0.0;
                for (int h = 1; h <= 8; ++h)
                    sum += hashNoise (seed * 17 + h) / h * std::sin (twoPi * h * p + 3.0 * hashNoise (seed + h * 7));
                return clampUnit (sum);
            };
        }
    }
}
} // namespace waves
