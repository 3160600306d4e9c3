/*
 * Checks the wave shape transforms, the interpolating reader and the stored wave table sets
 * against worked values. Most tests build a cycle, either constant or taken from set 0, pass it
 * through shaped() and compare samples with a table of expectations. Constant cycles expose how a
 * transform treats level, while the stored waves expose how it moves samples in time. Later tests
 * load whole sets through a source structure, compare the sets with one another and run the
 * transforms on several threads at once.
 */
#include <gtest/gtest.h>

#include "ui/tkx/TKX_Wave_Shape_Generator.h"
#include "ui/tkx/TKX_Wave_Table_Sets.h"

#include <cmath>
#include <thread>
#include <vector>

namespace
{
using Frame = std::vector<float>;
namespace waveShapes = TKX_Wave_Shape_Generator;

Frame constant (float value) { return Frame ((size_t) tkxFrameLength, value); }

// Takes the frame by value because applyShape works in place; the caller's cycle stays intact for
// comparison.
Frame shaped (Frame frame, int shape)
{
    waveShapes::applyShape (frame.data(), shape);
    return frame;
}

// The frames of a set lie end to end, so index 4 starts at sample 4 x 1024 = 4096. The result is a
// copy and can be reshaped without touching the table.
Frame basicFrame (int index)
{
    const float* set = TKX_Wave_Table_Sets::frames (0) + index * tkxFrameLength;
    return Frame (set, set + tkxFrameLength);
}

// The order is that of the frames in set 0, because these values are passed to basicFrame as
// indices.
enum Basic
{
    sine,
    triangle,
    trapezoid,
    square,
    saw
};

// One sample of a shaped constant cycle. For the step shapes the level is handled as a 16-bit
// integer: 0.5 x 32767 truncates to 16383, the mask leaves 15360, and 15360 / 32768 = 0.46875.
// Masking a negative number rounds it down, away from zero, so -0.5 stays at -0.5 instead of
// becoming -0.46875.
struct ConstantCase
{
    int shape;
    float input;
    int index;
    float expected;
};

// What each transform makes of a constant cycle: the level and step transforms map the value,
// the time transforms keep it, the gated ones zero or negate whole stretches.
const ConstantCase constantCases[] = {
    { 1, 0.5f, 300, 0.5f },
    { 2, 0.5f, 1000, 0.5f },
    { 3, -0.25f, 17, -0.25f },
    { 4, 0.5f, 0, 0.46875f }, // 16383 & -1024 = 15360
    { 4, 0.5f, 1023, 0.46875f },
    { 5, 0.5f, 512, 0.375f }, // 16383 & -4096 = 12288
    { 4, -0.5f, 9, -0.5f }, // -16383 & -1024 = -16384
    { 6, 0.3f, 1023, 0.3f },
    { 8, 0.3f, 999, 0.3f },
    { 11, 0.5f, 100, 0.5f },
    { 11, 0.5f, 500, 0.0f },
    { 11, 0.5f, 800, -0.5f },
    { 12, 0.5f, 300, 0.0f },
    { 12, 0.5f, 600, -0.5f },
    { 12, 0.5f, 900, 0.0f },
    { 13, 0.5f, 40, 0.75f }, // 2.5 x 0.5 folded
    { 14, 0.5f, 40, 0.98f * 9728.0f / 32768.0f },
    { 16, 0.5f, 40, 0.98f * 7168.0f / 32768.0f },
    { 17, 0.5f, 40, 0.2421875f },
    { 18, 0.7f, 700, 0.7f },
    { 19, 0.7f, 300, 0.7f },
    { 20, 0.5f, 256, 0.49f },
    { 21, 0.5f, 950, 0.49f },
    { 22, 0.6f, 500, 0.6f },
    { 23, 0.5f, 0, 0.0f },
    { 23, 0.5f, 128, 0.5f }, // the top of the first hump
    { 25, 0.5f, 3, 0.0f },
    { 25, -0.5f, 3, -0.99f },
    { 26, 0.5f, 3, 0.98f },
    { 26, -0.5f, 3, 0.0f },
    { 27, 0.25f, 0, 0.0f },
    { 28, 0.5f, 100, 0.5f },
    { 28, 0.5f, 600, -0.5f },
    { 29, 0.4f, 800, 0.4f },
    { 30, 0.4f, 800, 0.4f },
    { 31, 0.5f, 5, 0.95f * -16386.0f / 32768.0f }, // 49150 wraps once
    { 32, 0.5f, 5, 0.5f },
    { 32, -0.25f, 5, -0.75f },
    { 32, 0.0f, 5, 0.0f },
};

TEST (WaveShapeGenerator, transformsMapAConstantCycleAsTheirFormulaSays)
{
    // The tolerance of 1.0e-5 is finer than one 16-bit step, 1 / 32768 or about 3.1e-5, so an
    // integer result that is off by one fails. For shape 31 the wrap is 49150 - 65536 = -16386.
    for (const auto& c : constantCases)
        EXPECT_NEAR (shaped (constant (c.input), c.shape)[(size_t) c.index], c.expected, 1.0e-5f)
            << "shape " << c.shape << " of " << c.input << " at " << c.index;
}

TEST (WaveShapeGenerator, sineReadTransformsFollowTheSineTable)
{
    // R (theta) reads the table at theta x 162.8155 samples, close to sin (theta).
    EXPECT_NEAR (shaped (constant (0.5f), 15)[7], 0.0625f + 0.5f * std::sin (1.25f * 162.8155f * 6.2831853f / 1024.0f), 1.0e-4f);
    // The argument is -1.5 for an input of -0.5, and r comes to about -0.997. The cube keeps the
    // sign, so the expected sample is about -0.97.
    const float r = std::sin (-1.5f * 162.8155f * 6.2831853f / 1024.0f);
    EXPECT_NEAR (shaped (constant (-0.5f), 16)[7], 0.98f * r * r * r, 1.0e-4f);
    // The gated sine of shape 24 peaks near a quarter of its period of 1024 / 8.5 samples.
    EXPECT_NEAR (shaped (constant (0.5f), 24)[30], 0.49f, 1.0e-3f);
    // Same sample as the crest above but with a negative input: the gate gives 0 here, so its
    // result depends on the sign of the input as well as on the position.
    EXPECT_NEAR (shaped (constant (-0.5f), 24)[30], 0.0f, 1.0e-6f);
    // Shape 27 at the sine's crest: g (0.75) - g (-0.25) = 0.375 - 0.015625.
    EXPECT_NEAR (shaped (constant (0.25f), 27)[102], 0.359375f, 2.0e-3f);
}

TEST (WaveShapeGenerator, shapesOutsideTheTransformsLeaveTheFramesAsStored)
{
    // The saw has a different value at nearly every position, so even a shift or reversal would
    // show. 0 and 33 are the direct neighbours of the valid shapes 1 to 32.
    const auto original = basicFrame (saw);
    for (const int shape : { 0, 33, -1, 1000 })
        EXPECT_EQ (shaped (original, shape), original) << shape;
}

TEST (WaveShapeGenerator, theBasicSetHoldsSineTriangleTrapezoidSquareAndSawSignInverted)
{
    struct Sample
    {
        int frame, index;
        float stored;
    };
    // The saw falls as -index / 512 through the first half, giving -511 / 512 = -0.998047 at 511.
    // It then jumps to 1 and falls again, reaching 1 / 512 = 0.001953 at the end.
    const Sample samples[] = {
        { sine, 1, -0.006136f },
        { sine, 256, -1.0f },
        { sine, 768, 1.0f },
        { sine, 1023, 0.006136f },
        { triangle, 128, -0.5f },
        { triangle, 256, -1.0f },
        { triangle, 512, 0.0f },
        { triangle, 768, 1.0f },
        { trapezoid, 64, -0.5f },
        { trapezoid, 128, -1.0f },
        { trapezoid, 300, -1.0f },
        { trapezoid, 512, 0.0f },
        { trapezoid, 700, 1.0f },
        { square, 0, -1.0f },
        { square, 511, -1.0f },
        { square, 512, 1.0f },
        { square, 1023, 1.0f },
        { saw, 0, 0.0f },
        { saw, 256, -0.5f },
        { saw, 511, -0.998047f },
        { saw, 512, 1.0f },
        { saw, 1023, 0.001953f },
    };
    for (const auto& s : samples)
        EXPECT_NEAR (basicFrame (s.frame)[(size_t) s.index], s.stored, 2.0e-6f) << "frame " << s.frame << " at " << s.index;

    // The lookup table has the opposite sign to the stored sine frame, whose sample 1 is
    // -0.006136. Taking one for the other would turn every sine-based transform upside down.
    EXPECT_FLOAT_EQ (waveShapes::sineTable[1], 0.006136f);
    EXPECT_FLOAT_EQ (waveShapes::sineTable[256], 1.0f);
    // The half sine spreads a single hump over the cycle, so its crest lies at 512 and not at 256.
    EXPECT_FLOAT_EQ (waveShapes::halfSineTable[512], 1.0f);
}

TEST (WaveShapeGenerator, reversalPutsTheSecondHalfOfTheSawFirstBackwards)
{
    const auto in = basicFrame (saw);
    const auto out = shaped (in, 30);
    // The first output half runs from in[1023] down to in[512]; the second is in[0] to in[511] in
    // their normal order. Samples are only moved, so exact equality is right.
    for (int i = 0; i < 512; ++i)
    {
        ASSERT_EQ (out[(size_t) i], in[(size_t) (1023 - i)]) << i;
        ASSERT_EQ (out[(size_t) (512 + i)], in[(size_t) i]) << i;
    }
}

TEST (WaveShapeGenerator, mirrorPlaysTheCycleTwiceAsFastThenBackwards)
{
    const auto out = shaped (basicFrame (sine), 29);
    EXPECT_NEAR (out[128], -1.0f, 1.0e-3f); // at double speed, an eighth of the output reaches the crest
    // The output is symmetric about sample 512: 513 equals 511, and so on to 1023 equals 1. Sample
    // 0 has no partner, which is why k starts at 1.
    for (int k = 1; k < 512; ++k)
        ASSERT_EQ (out[(size_t) (512 + k)], out[(size_t) (512 - k)]) << k;
}

TEST (WaveShapeGenerator, overdriveOfSilenceStaysSilent)
{
    // Compared exactly, so even a tiny constant offset added by the overdrive would fail.
    EXPECT_EQ (shaped (constant (0.0f), 31), constant (0.0f));
}

TEST (WaveShapeGenerator, lowPassSmoothsTheSquareAndFadesItsEnd)
{
    const auto square_ = basicFrame (square);
    for (const int shape : { 9, 10 })
    {
        const auto out = shaped (square_, shape);
        // The fade covers the last 64 samples for shape 9 and the last 128 for shape 10, so 1023 -
        // fade is the last sample before it.
        const int fade = shape == 9 ? 64 : 128;
        // The edge at the middle is rounded off: the sample after the jump is far from +1.
        EXPECT_LT (out[513], 0.5f) << shape;
        // Settled before the fade begins, then decaying towards 0.
        EXPECT_NEAR (out[(size_t) (1023 - fade)], 1.0f, 0.06f) << shape;
        EXPECT_LT (std::abs (out[1023]), 0.5f * std::abs (out[(size_t) (1023 - fade)])) << shape;
        // Covers the second half of the fade, from sample 992 for shape 9 and 960 for shape 10.
        // Each magnitude may exceed the one before by no more than the small slack for float
        // rounding.
        for (int i = 1024 - fade / 2; i < 1024; ++i)
            ASSERT_LE (std::abs (out[(size_t) i]), std::abs (out[(size_t) (i - 1)]) + 1.0e-6f) << shape << " at " << i;
    }
}

TEST (WaveShapeGenerator, readingWrapsAroundTheCycleAndInterpolates)
{
    // Each sample holds its own index, so away from the wrap an interpolated reading equals the
    // position asked for.
    Frame ramp ((size_t) tkxFrameLength);
    for (int i = 0; i < tkxFrameLength; ++i)
        ramp[(size_t) i] = (float) i;
    struct Read
    {
        float position, expected;
    };
    // The position is truncated towards zero before it wraps. For -1.25 the whole part -1 wraps to
    // sample 1023 and the fraction stays -0.25, so the result is 1023 - 0.25 x (0 - 1023) =
    // 1278.75.
    const Read reads[] = {
        { 10.25f, 10.25f },
        { 1023.5f, 511.5f }, // half-way from the last sample back to the first
        { 1034.0f, 10.0f },
        { -0.5f, -0.5f }, // a negative fraction extrapolates from sample 0 towards sample 1
        { -1.25f, 1023.0f + 0.25f * 1023.0f },
    };
    for (const auto& r : reads)
        EXPECT_FLOAT_EQ (waveShapes::readAt (ramp.data(), r.position), r.expected) << r.position;
}

TEST (WaveShapeGenerator, loadingASetCopiesItsFiveFramesAndShapesEach)
{
    // Filled with 7, a level outside the stored range, so a sample that the load skipped could not
    // match by chance.
    std::vector<float> buffer ((size_t) (tkxFrameLength * tkxFramesPerSet), 7.0f);
    TKX_Wave_Table_Source source{ buffer.data(), 0, 4 };
    waveShapes::loadWaveTableSet (source);
    for (int f = 0; f < tkxFramesPerSet; ++f)
        EXPECT_EQ (Frame (buffer.begin() + f * tkxFrameLength, buffer.begin() + (f + 1) * tkxFrameLength), shaped (basicFrame (f), 4))
            << "frame " << f;

    // A table index from outside 0..35 loads the nearest set instead of reading past the tables.
    source.shape = 0;
    source.tableIndex = 99;
    waveShapes::loadWaveTableSet (source);
    EXPECT_TRUE (std::equal (buffer.begin(), buffer.end(), TKX_Wave_Table_Sets::frames (35)));
    source.tableIndex = -4;
    waveShapes::loadWaveTableSet (source);
    EXPECT_TRUE (std::equal (buffer.begin(), buffer.end(), TKX_Wave_Table_Sets::frames (0)));

    // Has valid indices but no buffer; the test passes if the call returns without writing through
    // the null pointer.
    TKX_Wave_Table_Source empty{ nullptr, 3, 3 };
    waveShapes::loadWaveTableSet (empty); // nothing to fill, nothing done
}

TEST (WaveShapeGenerator, everySetIsItsOwnFiveCyclesWithinTheStoredRange)
{
    std::vector<const float*> sets;
    for (int s = 0; s < TKX_Wave_Table_Sets::numSets; ++s)
    {
        const float* set = TKX_Wave_Table_Sets::frames (s);
        // Keeps the pointer for the comparison of sets at the end, which relies on a set staying
        // at the same address after the others are fetched.
        sets.push_back (set);
        float lowest = 0.0f, highest = 0.0f;
        for (int i = 0; i < tkxFrameLength * tkxFramesPerSet; ++i)
        {
            // Has to come before the range checks: std::min and std::max as called here keep the
            // old bound when the sample is NaN, so a NaN would pass them unnoticed.
            ASSERT_TRUE (std::isfinite (set[i])) << "set " << s << " sample " << i;
            lowest = std::min (lowest, set[i]);
            highest = std::max (highest, set[i]);
        }
        EXPECT_GE (lowest, -1.0001f) << s;
        EXPECT_LE (highest, 1.0001f) << s;
        EXPECT_GT (highest - lowest, 0.2f) << "set " << s << " is flat";
        // The table position sweeps through something: the first and last frames differ.
        EXPECT_FALSE (std::equal (set, set + tkxFrameLength, set + 4 * tkxFrameLength)) << s;
        EXPECT_EQ (TKX_Wave_Table_Sets::frames (s), set) << "made once and kept";
    }
    // b starts after a, so each pair is compared once and no set is compared with itself. All five
    // frames count, so two sets may share some of them.
    for (size_t a = 0; a < sets.size(); ++a)
        for (size_t b = a + 1; b < sets.size(); ++b)
            EXPECT_FALSE (std::equal (sets[a], sets[a] + tkxFrameLength * tkxFramesPerSet, sets[b])) << "sets " << a << " and " << b;
}

TEST (WaveShapeGenerator, transformsRunningAtOnceOnSeveralThreadsGiveTheSameCycles)
{
    // Nothing is shared between calls: pictures may reshape side by side.
    std::vector<Frame> expected;
    // Worked out on one thread before the others start, as the reference. Shapes begin at 1 and
    // the vector at 0, so shape 31, applied to frame 31 % 5 = 1, is kept at index 30.
    for (int shape = 1; shape <= 32; ++shape)
        expected.push_back (shaped (basicFrame (shape % 5), shape));

    std::vector<std::thread> threads;
    // One counter per thread, sized in advance, so the threads write to separate elements and need
    // no lock.
    std::vector<int> mismatches (4, 0);
    // t is captured by value because the loop goes on changing it while the threads run; the
    // vectors are captured by reference and outlive the joins.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back ([&, t] {
            for (int round = 0; round < 50; ++round)
                for (int shape = 1; shape <= 32; ++shape)
                    if (shaped (basicFrame (shape % 5), shape) != expected[(size_t) (shape - 1)])
                        ++mismatches[(size_t) t];
        });
    // All threads must be joined before the counters are read, and destroying a std::thread that
    // is still joinable ends the program.
    for (auto& thread : threads)
        thread.join();
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ (mismatches[(size_t) t], 0) << "thread " << t;
}
} // namespace
