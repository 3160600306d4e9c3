#pragma once

#include "ui/tkx/TKX_Analytic_Wave_Tables.h"

#include <array>
#include <cstdint>

/** What some computed waves carry from one drawing to the next: the noise generators, the filter
    states of the filtered-noise waves and the phases of the FM waves, one set per wave. Each
    picture owns its own, so two pictures on screen never disturb each other; all start at 0. */
struct TKX_Analytic_Wave_State
{
    static constexpr int firstWave = 29, numWaves = 11; // waves 29 to 39

    std::array<std::uint32_t, numWaves> noiseSeed{};
    std::array<float, numWaves> filterState1{}, filterState2{};
    std::array<float, numWaves> modulatorPhase{}, carrierPhase{};
};

/** The 40 waves of the oscillator and LFO that depend on two parameters (morphs, pulse widths,
    hard sync, ring and frequency modulation, detuned stacks, filtered noise), computed as 128
    points for the path drawer's mode 1. A point is a level: 0 is the top of the picture, 1 the
    bottom. */
namespace TKX_Analytic_Wave_Set
{
constexpr int numWaves = 40;
constexpr int numPoints = 128;
constexpr int numPhases = 8;

/** Fills points[0..127] with the wave for the parameters p1 and p2, each clamped to 0..127
    first. phases (8 values) carry the running phases the caller keeps between drawings.
    hasSecondParameter is false when the caller has a single parameter (wave 0 then morphs on
    its own). Returns false, leaving the points alone, for a wave index outside 0..39. */
bool compute (int waveIndex, int p1, int p2, bool hasSecondParameter, float* points, float* phases,
              TKX_Analytic_Wave_State& state, const TKX_Wave_Constants& constants = tkxWaveConstants);

/** The noise source of the noisy waves: the next value in 0..1 of a seed, which it advances. */
float nextNoise (std::uint32_t& seed) noexcept;
} // namespace TKX_Analytic_Wave_Set
