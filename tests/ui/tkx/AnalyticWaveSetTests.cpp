#include <gtest/gtest.h>

#include "ui/tkx/TKX_Analytic_Wave_Set.h"

#include <cmath>
#include <set>

namespace
{
using Points = std::array<float, TKX_Analytic_Wave_Set::numPoints>;

/** One computation with fresh phases and state, as a picture that is not free-running does it. */
Points wave (int index, int p1, int p2)
{
    Points points{};
    std::array<float, TKX_Analytic_Wave_Set::numPhases> phases{};
    TKX_Analytic_Wave_State state;
    TKX_Analytic_Wave_Set::compute (index, p1, p2, true, points.data(), phases.data(), state);
    return points;
}

struct PointCase
{
    int wave, p1, p2, k;
    float level;
};

const PointCase pointCases[] = {
    // The plain morph starts as a sine: mid, bottom edge at a quarter, top edge at three quarters.
    { 0, 0, 0, 0, 0.5f },
    { 0, 0, 0, 32, 1.0f },
    { 0, 0, 0, 96, 0.0f },
    { 0, 0, 0, 16, (std::sin (3.14159265f / 4.0f) + 1.0f) * 0.5f },
    // Pulse of width 0.5.
    { 5, 0, 0, 63, 0.0f },
    { 5, 0, 0, 64, 1.0f },
    // Ramp then gate: the knee and the gate move with the parameters.
    { 8, 0, 0, 32, 0.5f },
    { 8, 0, 0, 96, 1.0f },
    { 8, 127, 0, 16, 0.75f },
    { 8, 127, 0, 40, 1.0f },
    { 8, 127, 0, 80, 1.0f },
    { 8, 127, 0, 104, 0.0f },
    // Hard sync at ratio 1 without mix is the plain ramp.
    { 10, 0, 0, 32, 0.5f },
    { 10, 0, 0, 64, 0.0f },
    { 10, 0, 0, 65, 1.0f / 64.0f },
    // Two-speed halves at ratio 1: the falling ramp in each half.
    { 13, 0, 0, 32, 0.5f },
    { 13, 0, 0, 80, 0.75f },
    // Enveloped sine: silent at the start, half the envelope at a quarter of its first cycle.
    { 19, 0, 0, 0, 0.5f },
    { 19, 0, 0, 16, (0.5f * std::sin (3.14159265f / 4.0f) + 1.0f) * 0.5f },
    // Ring XOR at the slowest ratio: both below half (0), then exactly one (1).
    { 24, 0, 0, 4, 0.0f },
    { 24, 0, 0, 8, 1.0f },
    // Folded triangle, half a cycle later: top, middle, bottom.
    { 38, 0, 0, 32, 0.0f },
    { 38, 0, 0, 64, 0.5f },
    { 38, 0, 0, 96, 1.0f },
    // The detuned saw stack at full detune level: main at 0.245, each copy at a quarter,
    // stored half a cycle later (here all in tune, so the ramp at 0.995 of its height).
    { 2, 127, 0, 64, (1.0f - 0.995f) * 0.5f },
    { 2, 127, 0, 0, 0.5f },
};

TEST (AnalyticWaveSet, chosenPointsOfTheWavesLieWhereTheirFormulaePutThem)
{
    for (const auto& c : pointCases)
        EXPECT_NEAR (wave (c.wave, c.p1, c.p2)[(size_t) c.k], c.level, 1.0e-4f)
            << "wave " << c.wave << " (" << c.p1 << ", " << c.p2 << ") at " << c.k;
}

TEST (AnalyticWaveSet, theCrushedMorphAtTheCoarsestStepLeavesThreeLevels)
{
    std::set<int> levels;
    for (const float p : wave (1, 0, 127))
        levels.insert ((int) std::lround (p * 1000.0f));
    EXPECT_EQ (levels, (std::set<int>{ 175, 500, 825 }));
}

TEST (AnalyticWaveSet, theFmWavesRunOnFromOneDrawingToTheNext)
{
    for (const int index : { 29, 30, 31 })
    {
        Points first{}, second{};
        std::array<float, 8> phases{};
        TKX_Analytic_Wave_State state;
        TKX_Analytic_Wave_Set::compute (index, 90, 40, true, first.data(), phases.data(), state);
        phases.fill (0.0f);
        TKX_Analytic_Wave_Set::compute (index, 90, 40, true, second.data(), phases.data(), state);
        EXPECT_NE (first, second) << index;
        // A state of its own starts where the first drawing started.
        EXPECT_EQ (wave (index, 90, 40), first) << index;
    }
}

TEST (AnalyticWaveSet, noisyWavesChangeEachDrawingButOnlyThroughTheirOwnState)
{
    for (int index = 32; index <= 39; ++index)
    {
        if (index == 38)
            continue;
        TKX_Analytic_Wave_State mine, other;
        Points a{}, b{}, c{};
        std::array<float, 8> phases{};
        TKX_Analytic_Wave_Set::compute (index, 100, 60, true, a.data(), phases.data(), mine);
        phases.fill (0.0f);
        TKX_Analytic_Wave_Set::compute (index, 100, 60, true, b.data(), phases.data(), mine);
        phases.fill (0.0f);
        TKX_Analytic_Wave_Set::compute (index, 100, 60, true, c.data(), phases.data(), other);
        EXPECT_NE (a, b) << index;
        EXPECT_EQ (a, c) << index;
    }
}

TEST (AnalyticWaveSet, parametersBeyond127DrawAs127AndUnknownWavesLeaveThePointsAlone)
{
    for (int index = 0; index < TKX_Analytic_Wave_Set::numWaves; ++index)
    {
        EXPECT_EQ (wave (index, 200, 255), wave (index, 127, 127)) << index;
        EXPECT_EQ (wave (index, -3, -90), wave (index, 0, 0)) << index;
    }

    for (const int index : { -1, 40, 255 })
    {
        Points points;
        points.fill (0.25f);
        std::array<float, 8> phases{};
        TKX_Analytic_Wave_State state;
        EXPECT_FALSE (TKX_Analytic_Wave_Set::compute (index, 10, 10, true, points.data(), phases.data(), state));
        for (const float p : points)
            ASSERT_EQ (p, 0.25f) << index;
    }
}

TEST (AnalyticWaveSet, everyWaveStaysFiniteAndNearThePictureForEveryParameterEdge)
{
    const int edges[] = { 0, 1, 31, 63, 64, 65, 96, 126, 127 };
    for (int index = 0; index < TKX_Analytic_Wave_Set::numWaves; ++index)
        for (const int p1 : edges)
            for (const int p2 : edges)
                for (const float p : wave (index, p1, p2))
                {
                    ASSERT_TRUE (std::isfinite (p)) << index << " " << p1 << " " << p2;
                    ASSERT_GE (p, -0.6f) << index << " " << p1 << " " << p2;
                    ASSERT_LE (p, 1.6f) << index << " " << p1 << " " << p2;
                }
}

TEST (AnalyticWaveSet, withoutASecondParameterTheMorphMovesOnTheFirstAlone)
{
    Points single{};
    std::array<float, 8> phases{};
    TKX_Analytic_Wave_State state;
    // Three quarters of the way, measured in 128ths: the plain morph reaches its half-width pulse.
    TKX_Analytic_Wave_Set::compute (0, 96, 99, false, single.data(), phases.data(), state);
    for (int k = 0; k < 128; ++k)
        ASSERT_EQ (single[(size_t) k], k < 64 ? 0.0f : 1.0f) << k;
}

TEST (AnalyticWaveSet, noiseIsUniformOverZeroToOne)
{
    std::uint32_t seed = 0;
    double sum = 0.0;
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 20000; ++i)
    {
        const float u = TKX_Analytic_Wave_Set::nextNoise (seed);
        sum += u;
        lowest = std::min (lowest, u);
        highest = std::max (highest, u);
    }
    EXPECT_NEAR (sum / 20000.0, 0.5, 0.01);
    EXPECT_LT (lowest, 0.01f);
    EXPECT_GT (highest, 0.99f);
    EXPECT_LE (highest, 1.0f);
}

TEST (AnalyticWaveTables, theGeneratedRowsRunTheWayTheirTablesDo)
{
    using namespace TKX_Analytic_Wave_Tables;
    for (size_t i = 1; i < 128; ++i)
    {
        EXPECT_LT (A[i], A[i - 1]) << i;
        EXPECT_GT (B[i], B[i - 1]) << i;
        EXPECT_GT (G[i], G[i - 1]) << i;
        EXPECT_GE (Q[i], Q[i - 1]) << i;
        EXPECT_GT (Sy[i], Sy[i - 1]) << i;
    }
    for (size_t i = 1; i < 64; ++i)
    {
        EXPECT_LT (R1[i], R1[i - 1]) << i;
        EXPECT_GT (R2[i], R2[i - 1]) << i;
        EXPECT_GT (R3[i], R3[i - 1]) << i;
    }
    // Each interval group: R1 flat, R2 rising by about 0.11 %, R3 falling by about 1.2 %.
    for (size_t group = 0; group < 8; ++group)
    {
        const size_t first = 64 + 8 * group, last = first + 7;
        EXPECT_EQ (R1[first], R1[last]) << group;
        EXPECT_NEAR (R2[last] / R2[first], 1.0011f, 1.0e-4f) << group;
        EXPECT_NEAR (R3[last] / R3[first], 0.98814f, 1.0e-4f) << group;
    }
    // The plain sync ratios stand at every eighth row.
    const float plain[] = { 1, 1.1875f, 1.25f, 1.5f, 1.75f, 2, 2.125f, 2.25f, 2.5f, 2.75f, 3, 3.2f, 3.25f, 3.3333f, 3.5f, 3.75f, 4 };
    for (size_t i = 0; i < 17; ++i)
        EXPECT_FLOAT_EQ (Sy[8 * i], plain[i]) << i;
}
} // namespace
