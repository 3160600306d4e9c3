#pragma once

#include "ui/tkx/TKX_Constexpr_Maths.h"

#include <array>
#include <cstddef>

/** The constant tables behind the computed waves of the path drawer's mode 1: four 128-point
    shapes, the parameter tables indexed by the two wave parameters, and the division and ratio
    constants the drawer keeps as its wave constants.

    The instrument documents only some rows of the detune, level, crush, sync and filter tables
    (the ends, the first steps and the plain ratios). The rows in between are ours: each table is
    generated below from a curve that passes through every documented row, and the documented
    rows are then written over the curve, so they hold exactly. */
namespace TKX_Analytic_Wave_Tables
{
template <std::size_t N>
using Table = std::array<float, N>;

/** One documented row of a table. */
struct Row
{
    int index;
    double value;
};

template <std::size_t N, std::size_t M>
constexpr Table<N> withRows (Table<N> table, const std::array<Row, M>& rows)
{
    for (const auto& row : rows)
        table[(std::size_t) row.index] = (float) row.value;
    return table;
}

// --- the 128-point shapes -----------------------------------------------------------------------

constexpr Table<128> T0 = [] {
    Table<128> t{};
    for (int k = 0; k < 128; ++k)
        t[(std::size_t) k] = (float) tkx::cmath::sin (2.0 * tkx::cmath::pi * k / 128.0);
    return t;
}();

/** Triangle: 1 at 0, -1 at 64, back towards 1. */
constexpr Table<128> T1 = [] {
    Table<128> t{};
    for (int k = 0; k < 128; ++k)
        t[(std::size_t) k] = k <= 64 ? 1.0f - (float) k / 32.0f : -1.0f + (float) (k - 64) / 32.0f;
    return t;
}();

/** Ramp from -1 rising by 1/64 a point. */
constexpr Table<128> T2 = [] {
    Table<128> t{};
    for (int k = 0; k < 128; ++k)
        t[(std::size_t) k] = -1.0f + (float) k / 64.0f;
    return t;
}();

constexpr Table<128> T3 = [] {
    Table<128> t{};
    for (int k = 0; k < 128; ++k)
        t[(std::size_t) k] = k < 64 ? -1.0f : 1.0f;
    return t;
}();

// --- detune ratios, by the second parameter --------------------------------------------------------

/** The eight interval ratios of the upper half, eight rows each. */
constexpr std::array<double, 8> intervalRatios{ 1.25, 1.3333, 1.5, 2.0, 3.0, 0.75, 0.5, 0.25 };

/** Lower half: 1 moving evenly to lowEnd at 63. Upper half: each interval ratio over its eight
    rows, scaled linearly from 1 to groupEnd at the eighth. */
constexpr Table<128> detuneTable (double lowEnd, double groupEnd)
{
    Table<128> t{};
    for (int i = 0; i < 64; ++i)
        t[(std::size_t) i] = (float) (1.0 + (lowEnd - 1.0) * i / 63.0);
    for (int i = 64; i < 128; ++i)
    {
        const int group = (i - 64) >> 3, row = (i - 64) & 7;
        t[(std::size_t) i] = (float) (intervalRatios[(std::size_t) group] * (1.0 + (groupEnd - 1.0) * row / 7.0));
    }
    return t;
}

constexpr Table<128> R1 = detuneTable (0.98184, 1.0);
constexpr Table<128> R2 = detuneTable (1.00164, 1.0011);
constexpr Table<128> R3 = detuneTable (1.0379, 0.98814);

// --- levels of the detuned stacks, by the first parameter -------------------------------------------

/** Detune level: a quadratic easing from 0 to 0.25 at 127 (0.003922 and 0.007812 at 1 and 2). */
constexpr Table<129> B = [] {
    Table<129> t{};
    for (int i = 0; i < 129; ++i)
    {
        const double x = (i < 127 ? i : 127) / 127.0;
        t[(std::size_t) i] = (float) (0.25 * (1.0 - (1.0 - x) * (1.0 - x)));
    }
    return t;
}();

/** Main level: falls as the three detuned copies rise, 1 - 3.02 x the detune level. */
constexpr Table<129> A = [] {
    Table<129> t{};
    for (std::size_t i = 0; i < 129; ++i)
        t[i] = (float) (1.0 - 3.02 * (double) B[i]);
    return t;
}();

// --- crush steps in units of 1/32767, by the second parameter -----------------------------------------

/** Geometric between the documented rows 10 (15) and 125 (12100), rounded to whole steps. */
constexpr std::array<int, 129> Q = [] {
    std::array<int, 129> t{};
    constexpr std::array<int, 11> first{ 4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15 };
    for (std::size_t i = 0; i < first.size(); ++i)
        t[i] = first[i];
    for (int i = 11; i < 125; ++i)
        t[(std::size_t) i] = (int) tkx::cmath::round (15.0 * tkx::cmath::pow (12100.0 / 15.0, (i - 10) / 115.0));
    t[125] = 12100;
    t[126] = 14592;
    t[127] = 21305;
    t[128] = 0;
    return t;
}();

// --- hard-sync ratios, by the first parameter --------------------------------------------------------

/** Every eighth row is a plain ratio; rows 1 and 2 are documented; the rest lie on straight lines
    between their documented neighbours. */
constexpr Table<129> Sy = [] {
    constexpr std::array<double, 17> plain{ 1.0, 1.1875, 1.25, 1.5, 1.75, 2.0, 2.125, 2.25, 2.5,
                                            2.75, 3.0, 3.2, 3.25, 3.3333, 3.5, 3.75, 4.0 };
    Table<129> t{};
    for (int i = 0; i < 129; ++i)
    {
        const int group = i >> 3, row = i & 7;
        const double from = plain[(std::size_t) group], to = plain[(std::size_t) (group < 16 ? group + 1 : 16)];
        t[(std::size_t) i] = (float) (from + (to - from) * row / 8.0);
    }
    // Rows 1 and 2 start the first span more gently; 3 to 7 then run straight on to 1.1875.
    t[1] = 1.0134f;
    t[2] = 1.0369f;
    for (int i = 3; i < 8; ++i)
        t[(std::size_t) i] = (float) (1.0369 + (1.1875 - 1.0369) * (i - 2) / 6.0);
    return t;
}();

// --- ring-modulation ratios, by trunc (15 x m1) and the next row ------------------------------------

constexpr Table<17> Rr{ 0.125f, 0.16667f, 0.2f, 0.25f, 0.33333f, 0.4f, 0.5f, 0.75f, 1.0f,
                        1.25f, 1.5f, 1.75f, 2.0f, 2.5f, 3.0f, 4.0f, 4.0f };

// --- filter coefficient, by a parameter ------------------------------------------------------------

/** The bilinear coefficient tan (pi f / 44100) of a cutoff that rises with the cube of the row from
    20 Hz to 19.555 kHz at 127 (0.001425 at the bottom, 5.5666 at the top); row 128 repeats 127. */
constexpr Table<129> G = withRows (
    [] {
        Table<129> t{};
        for (int i = 0; i < 129; ++i)
        {
            const double x = (i < 127 ? i : 127) / 127.0;
            const double hz = 20.0 + (19555.0 - 20.0) * x * x * x;
            t[(std::size_t) i] = (float) tkx::cmath::tan (tkx::cmath::pi * hz / 44100.0);
        }
        return t;
    }(),
    std::array<Row, 2>{ Row{ 127, 5.5666 }, Row{ 128, 5.5666 } });

// --- bounce tables, by trunc (12 x m1) ------------------------------------------------------------

constexpr Table<13> U{ 0.625f, 0.75f, 1.0f, 1.0f, 1.5f, 1.5f, 2.0f, 2.0f, 3.0f, 3.0f, 3.5f, 4.0f, 4.0f };
constexpr Table<13> Dn{ 0.5f, 0.5f, 0.5f, 0.75f, 0.75f, 1.0f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.0f };
constexpr Table<13> P0{ 0.625f, 0.75f, 1.0f, 1.0f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 1.0f, 1.0f };

// --- the compile-time checks of the documented rows -------------------------------------------------

constexpr bool near (float a, double b, double tolerance = 5.0e-5) { return tkx::cmath::abs ((double) a - b) <= tolerance; }

static_assert (near (R1[0], 1.0) && near (R1[63], 0.98184) && near (R1[64], 1.25) && near (R1[71], 1.25) && near (R1[127], 0.25));
static_assert (near (R2[63], 1.00164) && near (R2[71], 1.2514) && near (R2[79], 1.3348) && near (R2[127], 0.2503));
static_assert (near (R3[63], 1.0379) && near (R3[71], 1.2352) && near (R3[79], 1.3175) && near (R3[87], 1.4822)
               && near (R3[95], 1.9763) && near (R3[103], 2.9644) && near (R3[111], 0.7411) && near (R3[119], 0.4941)
               && near (R3[127], 0.247));
static_assert (near (A[0], 1.0) && near (A[1], 0.98816) && near (A[2], 0.97641) && near (A[127], 0.245));
static_assert (near (B[0], 0.0) && near (B[1], 0.003922) && near (B[2], 0.007812) && near (B[127], 0.25));
static_assert (Q[0] == 4 && Q[9] == 12 && Q[10] == 15 && Q[125] == 12100 && Q[127] == 21305 && Q[128] == 0);
static_assert (near (Sy[0], 1.0) && near (Sy[1], 1.0134) && near (Sy[2], 1.0369) && near (Sy[8], 1.1875)
               && near (Sy[104], 3.3333) && near (Sy[128], 4.0));
static_assert (near (G[0], 0.001425, 1.0e-6) && near (G[1], 0.001425, 1.0e-6) && near (G[2], 0.00143, 1.0e-6)
               && near (G[127], 5.5666));
static_assert (near (T0[32], 1.0, 1.0e-9) && near (T1[64], -1.0) && near (T2[127], 0.984375) && T3[64] == 1.0f);
} // namespace TKX_Analytic_Wave_Tables

/** The division and ratio constants of the computed waves, kept by every path drawer. */
struct TKX_Wave_Constants
{
    /** Divisions of the stacked and pulse waves, by (p2 - 64) >> 3. */
    std::array<float, 8> D8{ 32.0f, 42.66666f, 64.0f, 128.0f, 128.0f, 32.0f, 64.0f, 32.0f };
    /** Divisions of the ring waves, by trunc (15 x m1). */
    std::array<float, 16> D16{ 16.0f, 21.333332f, 25.6f, 32.0f, 42.666664f, 25.6f, 64.0f, 32.0f,
                               128.0f, 32.0f, 64.0f, 32.0f, 128.0f, 64.0f, 128.0f, 128.0f };
    /** Modulator ratio and carrier cycles of the FM waves, by p2 >> 4. */
    std::array<float, 8> F1{ 0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f, 4.0f };
    std::array<int, 8> Cn{ 4, 2, 4, 1, 4, 2, 1, 1 };
    /** Modulator detune of the FM waves, by p2 & 15. */
    std::array<float, 16> F2{ 1.0f, 1.0f, 1.0f, 1.0f, 1.003922f, 1.007812f, 1.011672f, 1.0155f,
                              1.019298f, 1.023064f, 1.0268f, 1.030504f, 1.034178f, 1.03782f, 1.041432f, 1.045012f };
};

/** The one set of wave constants; drawers refer to it. */
inline constexpr TKX_Wave_Constants tkxWaveConstants{};
