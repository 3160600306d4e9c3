#pragma once

#include <algorithm>
#include <cmath>

/** The basic single-cycle shapes, at a phase 0..1, each starting at 0 (the square excepted) and
    rising first, in -1..1. The wave pictures are made from them: the embedded pictures of the
    asset generator and the first wave-table set of the path drawer. */
namespace TKX_Basic_Waves
{
constexpr double twoPi = 6.283185307179586;

inline double sine (double p) { return std::sin (twoPi * p); }
inline double triangle (double p) { return 1.0 - 4.0 * std::abs (std::fmod (p + 0.25, 1.0) - 0.5); }
/** The triangle doubled and clipped: a ramp over the first eighth, then flat. */
inline double trapezoid (double p) { return std::clamp (2.0 * triangle (p), -1.0, 1.0); }
inline double square (double p) { return std::fmod (p, 1.0) < 0.5 ? 1.0 : -1.0; }
/** Rises from 0 to 1 over the first half, drops to -1 and rises back to 0. */
inline double saw (double p) { return 2.0 * std::fmod (p + 0.5, 1.0) - 1.0; }
} // namespace TKX_Basic_Waves
