/*
 * Checks the wave preview component by reading back the path it builds, the computed frames and
 * the painted pixels. A stored parameter feeds the wave of the current mode, and that wave becomes
 * a path inside an area derived from the component's size. The tests that switch mode follow
 * setMode with setParameter or computeWave before they read the path. Noise is drawn from a
 * generator held by the drawer, so its seed and the number of earlier draws both affect the
 * result. The last two tests write pictures for viewing and assert very little.
 */
#include <gtest/gtest.h>

#include "ui/tkx/PictureTestSupport.h"
#include "ui/tkx/TKX_Path_Drawer.h"
#include "ui/tkx/TKX_Wave_Table_Sets.h"

#include <cmath>

namespace korvane::test
{
namespace
{
// The first row of fields is what areaFor is given, the second what it must return.
struct AreaCase
{
    int width, height, marginX, marginY;
    int drawHeight, drawTop, drawWidth, drawLeft;
};

// For 50 x 100 with margins 4 and 0 the width is 46, the height is limited to 46 x 0.618 = 28.4,
// cut to 28, and centring gives a top of (100 - 28) / 2 = 36. For 300 x 40 the limit is far above
// the 34 pixels left, so the margins alone decide.
const AreaCase areaCases[] = {
    { 100, 100, 2, 2, 60, 20, 98, 1 }, // never taller than the golden ratio allows: 98 x 0.618 = 60.56
    { 200, 120, 2, 2, 118, 1, 198, 1 },
    { 96, 56, 2, 2, 54, 1, 94, 1 },
    { 50, 100, 4, 0, 28, 36, 46, 2 },
    { 300, 40, 10, 6, 34, 3, 290, 5 },
    { 0, 0, 2, 2, -2, 1, -2, 1 }, // an empty picture draws nowhere, without dividing by its size
};

TEST (PathDrawer, theDrawingAreaIsTheSizeLessTheMarginsCentredAndNeverTallerThanTheGoldenRatio)
{
    for (const auto& c : areaCases)
    {
        const auto a = TKX_Path_Drawer::areaFor (c.width, c.height, c.marginX, c.marginY);
        EXPECT_EQ (a.drawHeight, c.drawHeight) << c.width << "x" << c.height;
        EXPECT_EQ (a.drawTop, c.drawTop) << c.width << "x" << c.height;
        EXPECT_EQ (a.drawWidth, c.drawWidth) << c.width << "x" << c.height;
        EXPECT_EQ (a.drawLeft, c.drawLeft) << c.width << "x" << c.height;
    }

    // Sized through the component, the result equals the first table row, so the drawer's own
    // margins act as 2 and 2.
    TKX_Path_Drawer drawer;
    drawer.setSize (100, 100);
    EXPECT_EQ (drawer.getArea().drawHeight, 60);
    EXPECT_EQ (drawer.getArea().drawTop, 20);
    EXPECT_EQ (drawer.getArea().drawLeft, 1);
}

TEST (PathDrawer, parametersAreReplacedInPlaceOrAppendedAsBytes)
{
    TKX_Path_Drawer drawer;
    ASSERT_EQ (drawer.getParameters().size(), 8);
    // The value comes first and the place second: this stores 5 at index 7.
    drawer.setParameter (5, 7);
    EXPECT_EQ (drawer.getParameters().size(), 8);
    EXPECT_EQ (drawer.getParameters()[7], 5);
    drawer.setParameter (5, 12); // past the end: one more entry, whatever the index
    EXPECT_EQ (drawer.getParameters().size(), 9);
    EXPECT_EQ (drawer.getParameters()[8], 5);
    // Entries are bytes, so 300 wraps to 300 - 256 = 44.
    drawer.setParameter (300, 0);
    EXPECT_EQ (drawer.getParameters()[0], 44);
    drawer.setParameter (9, -1); // no such place: nothing stored
    EXPECT_EQ (drawer.getParameters().size(), 9);
    EXPECT_EQ (drawer.getParameters()[0], 44);
}

/** A drawer the size of a preview with nothing but the wave, every sample drawn. */
struct Fixture : ::testing::Test
{
    Fixture()
    {
        // Gives an area 198 wide and 118 high starting at (1, 1), the numbers behind the fixed
        // coordinates in the tests below.
        drawer.setSize (200, 120);
        drawer.seedNoise (1234);
    }

    // Turns a y coordinate into a share of the area's height, 0 at the top and 1 at the bottom: y
    // = 60 gives (60 - 1) / 118 = 0.5.
    float level (float y) const { return (y - (float) drawer.getArea().drawTop) / (float) drawer.getArea().drawHeight; }

    TKX_Path_Drawer drawer;
};

using PathDrawerMode = Fixture;

TEST_F (PathDrawerMode, zeroBlendsTheFramesOfTheLoadedSetAlongTheTablePosition)
{
    // The frames lie one after another, 1024 floats each, so frame 2 starts at float 2048. The
    // fixture loads no set and picks no mode, so this also checks that a new drawer begins in mode
    // 0 with set 0.
    const float* set = TKX_Wave_Table_Sets::frames (0);
    struct Case
    {
        int position, frame;
        float tolerance;
    };
    // Positions 0 to 127 span frames 0 to 4. Position 64 gives 64 x 4 / 127 = 2.016, slightly past
    // frame 2, which is why that case has the wider tolerance.
    for (const auto& c : { Case{ 0, 0, 1.0e-5f }, Case{ 127, 4, 1.0e-5f }, Case{ 64, 2, 0.02f } })
    {
        drawer.setParameter (c.position, 0);
        const auto points = pathPoints (drawer.getPath());
        ASSERT_EQ (points.size(), 1025u); // start, 1023 samples, the right edge
        // Every 37th sample is enough to tell the frames apart. A sample of -1 maps to level 0 and
        // +1 to level 1, so positive samples are drawn downwards.
        for (int i = 1; i < 1024; i += 37)
            ASSERT_NEAR (level (points[(size_t) i].y), set[c.frame * 1024 + i] * 0.5f + 0.5f, c.tolerance)
                << "position " << c.position << " sample " << i;
        EXPECT_FLOAT_EQ (points.back().x, (float) (drawer.getArea().drawLeft + drawer.getArea().drawWidth));
    }
}

TEST_F (PathDrawerMode, twoDrawsAPulseHighFromTheLeftToItsWidth)
{
    drawer.setMode (2);
    drawer.setParameter (0, 0);
    const float top = (float) drawer.getArea().drawTop, bottom = (float) (drawer.getArea().drawTop + drawer.getArea().drawHeight);
    const float middle = (float) drawer.getArea().drawLeft + 0.5f * (float) drawer.getArea().drawWidth;
    // Parameter 0 is a half-width pulse: the fall is at 1 + 0.5 x 198 = 100, and the right edge is
    // at 1 + 198 = 199.
    const std::vector<juce::Point<float>> square{ { 1.0f, top }, { middle, top }, { middle, bottom }, { 199.0f, bottom } };
    EXPECT_EQ (pathPoints (drawer.getPath()), square);

    drawer.setParameter (127, 0);
    // At 127 the first line already reaches the right edge, so the pulse stays high across the
    // whole width.
    EXPECT_FLOAT_EQ (pathPoints (drawer.getPath())[1].x, 199.0f);
}

TEST_F (PathDrawerMode, threeHoldsEachRandomLevelForTheSetNumberOfSamples)
{
    drawer.setMode (3);
    drawer.setParameter (127, 0);
    const auto points = pathPoints (drawer.getPath());
    // One point fewer than in mode 0, as there is no closing line to the right edge here.
    ASSERT_EQ (points.size(), 1024u);
    // Levels change only at samples 65, 130, ... : 65 samples each.
    for (size_t i = 1; i < points.size(); ++i)
        if (i % 65 != 0)
        {
            ASSERT_EQ (points[i].y, points[i - 1].y) << i;
        }
    int changes = 0;
    for (size_t i = 65; i < points.size(); i += 65)
        changes += points[i].y != points[i - 1].y ? 1 : 0;
    // There are 15 boundaries, from 65 to 975. Two neighbouring random levels may happen to be
    // equal, so a couple of missing changes are accepted.
    EXPECT_GE (changes, 13);
}

TEST_F (PathDrawerMode, noiseModesDrawTheSameForTheSameSeedAndStayInsideTheArea)
{
    for (const int mode : { 3, 4, 5, 6 })
        for (const int p : { 0, 40, 64, 100, 127 })
        {
            // The twin is new in every round while the fixture's drawer carries on from the
            // previous mode, so equal paths also show that nothing but the seed carries over into
            // the picture.
            TKX_Path_Drawer twin;
            twin.setSize (200, 120);
            twin.setMode (mode);
            drawer.setMode (mode);
            // Seeding has to come before setParameter, which draws. The fixture's drawer has used
            // up random numbers in earlier rounds and would otherwise start from another place
            // than the twin.
            drawer.seedNoise (99);
            twin.seedNoise (99);
            drawer.setParameter (p, 0);
            twin.setParameter (p, 0);
            const auto points = pathPoints (drawer.getPath());
            EXPECT_EQ (points, pathPoints (twin.getPath())) << mode << " " << p;
            for (const auto& point : points)
            {
                // The slack of 0.01 is a little over one pixel of the 118.
                ASSERT_GE (level (point.y), -0.01f) << mode << " " << p;
                ASSERT_LE (level (point.y), 1.01f) << mode << " " << p;
            }
        }
}

TEST_F (PathDrawerMode, sixMorphsSineTriangleSawSquareThenNoise)
{
    drawer.setMode (6);
    // At a quarter of the cycle: sine and triangle at the top, the saw half-way, the square at the top.
    struct Case
    {
        int position;
        float levelAtQuarter;
    };
    // Point 256 is a quarter of 1024 samples. Level 0 is the top, so the saw at 0.25 is half-way
    // between the middle line and the top.
    for (const auto& c : { Case{ 0, 0.0f }, Case{ 31, 0.0f }, Case{ 63, 0.25f }, Case{ 95, 0.0f } })
    {
        drawer.setParameter (c.position, 0);
        EXPECT_NEAR (level (pathPoints (drawer.getPath())[256].y), c.levelAtQuarter, 0.02f) << c.position;
    }
}

TEST_F (PathDrawerMode, sevenKeepsItsShapeWhileTheParameterStaysInOneRange)
{
    drawer.setMode (7);
    drawer.setParameter (95, 0); // random steps
    const auto steps = pathPoints (drawer.getPath());
    EXPECT_EQ (steps.size(), 63u); // the start, then a flat and a vertical line for each of 31 steps
    drawer.setParameter (100, 0); // same range: not drawn anew, the random steps stay
    // The random steps make this check work: drawing again would take new random numbers and give
    // a different path.
    EXPECT_EQ (pathPoints (drawer.getPath()), steps);

    drawer.setParameter (0, 0); // a sine from the middle
    const auto sine = pathPoints (drawer.getPath());
    EXPECT_FLOAT_EQ (level (sine[0].y), 0.5f);
    EXPECT_NEAR (level (sine[256].y), 0.0f, 1.0e-4f);

    // Another mode draws in between: back in mode 7 the sine is drawn again, not left stale.
    drawer.setMode (2);
    // This draw puts the pulse into the path. Parameter 0 is still in the range mode 7 drew last,
    // so comparing ranges alone would leave the pulse standing.
    drawer.computeWave();
    drawer.setMode (7);
    drawer.computeWave();
    EXPECT_EQ (pathPoints (drawer.getPath()), sine);
}

TEST_F (PathDrawerMode, oneJoinsThe128ComputedPointsAcrossTheWidth)
{
    drawer.setMode (1);
    drawer.setWaveIndex (0);
    drawer.setParameter (0, 0);
    // The points are spread so that the last falls on the edge: point i sits at x = 1 + i x 198 /
    // 127. One cycle covers 128 points, which puts the extremes at 32 and 96.
    const auto points = pathPoints (drawer.getPath());
    ASSERT_EQ (points.size(), 128u);
    EXPECT_FLOAT_EQ (points.front().x, 1.0f);
    EXPECT_FLOAT_EQ (points.back().x, 199.0f);
    EXPECT_NEAR (level (points[32].y), 1.0f, 1.0e-5f); // the sine at the bottom edge
    EXPECT_NEAR (level (points[96].y), 0.0f, 1.0e-5f);

    // A parameter fed 200 draws as 127: the same picture as 127, no table read past its end.
    TKX_Path_Drawer reference;
    reference.setSize (200, 120);
    reference.setMode (1);
    drawer.setMode (1);
    reference.setWaveIndex (1);
    drawer.setWaveIndex (1);
    // Both 200 and 250 fit in a byte, so it is not the wrap-around seen with 300 that brings them
    // to 127.
    drawer.setParameter (200, 0);
    drawer.setParameter (250, 1);
    reference.setParameter (127, 0);
    reference.setParameter (127, 1);
    EXPECT_EQ (pathPoints (drawer.getPath()), pathPoints (reference.getPath()));

    // A wave index past 39 leaves the computed points as they were.
    const auto before = drawer.getFrames();
    drawer.setWaveIndex (40);
    drawer.computeWave();
    EXPECT_EQ (drawer.getFrames(), before);
}

TEST_F (PathDrawerMode, twoPicturesOfTheSameNoisyWaveNeverDisturbEachOther)
{
    TKX_Path_Drawer other;
    TKX_Path_Drawer fresh;
    // All three get the same wave and size; they differ in how often they draw, and the fixture's
    // drawer also has its own seed.
    for (auto* d : { &drawer, &other, &fresh })
    {
        d->setSize (200, 120);
        d->setMode (1);
        d->setWaveIndex (33);
    }
    // Three draws here move this drawer's noise on. With a shared generator, other and fresh would
    // then take different numbers one after the other and their frames would not match.
    drawer.setParameter (90, 0);
    drawer.setParameter (90, 0);
    drawer.setParameter (90, 0);
    other.setParameter (90, 0);
    fresh.setParameter (90, 0);
    EXPECT_EQ (other.getFrames(), fresh.getFrames());
    EXPECT_NE (drawer.getFrames(), other.getFrames());
}

TEST_F (PathDrawerMode, aStepOfZeroOrLessDrawsEverySampleInsteadOfHanging)
{
    // A step of 0 would never advance through the 1024 samples, and a negative one would run
    // backwards. Both must act like a step of 1, which gives the full point counts of modes 0 and
    // 3.
    drawer.setStep (0);
    drawer.computeWave();
    EXPECT_EQ (pathPoints (drawer.getPath()).size(), 1025u);
    drawer.setStep (-8);
    drawer.setMode (3);
    drawer.computeWave();
    EXPECT_EQ (pathPoints (drawer.getPath()).size(), 1024u);
    drawer.setStep (2000); // only the start and a line back to it
    drawer.computeWave();
    EXPECT_EQ (pathPoints (drawer.getPath()).size(), 2u);
}

TEST_F (PathDrawerMode, theTimerIsNeverStartedByThePictureAndTicksOffScreenDrawNothing)
{
    EXPECT_FALSE (drawer.isTimerRunning());
    drawer.setMode (1);
    drawer.setWaveIndex (29);
    drawer.setParameter (100, 0);
    drawer.setParameter (40, 1); // a modulator out of step with the carrier: the picture moves
    EXPECT_FALSE (drawer.isTimerRunning());

    // Not on screen: a tick recomputes nothing (no window can be opened here to show it).
    const auto hidden = drawer.getFrames();
    // The tick is called by hand on a component that was never put on a desktop, so it must return
    // without computing.
    drawer.timerCallback();
    EXPECT_EQ (drawer.getFrames(), hidden);
    // What a tick on screen does: the FM wave runs on to a new picture.
    drawer.computeWave();
    // The parameters are unchanged, so the difference comes from the wave's running phase, which
    // computeWave carries on from one call to the next.
    EXPECT_NE (drawer.getFrames(), hidden);
}

TEST_F (PathDrawerMode, aLineInTheNoneColourIsNotDrawnButTheRestIs)
{
    drawer.setLineColour (TKX_Path_Drawer::noneColour);
    drawer.setParameter (0, 0);
    // A scale of 1 makes image pixels match component coordinates, so the positions below can be
    // taken from the area. Row 60 is level (60 - 1) / 118 = 0.5, the middle.
    const auto image = drawer.createComponentSnapshot (drawer.getLocalBounds(), true, 1.0f);
    EXPECT_EQ (image.getPixelAt (0, 50), juce::Colours::red);
    EXPECT_EQ (image.getPixelAt (50, 60), juce::Colour (0xFF008000));
    EXPECT_EQ (image.getPixelAt (30, 30), juce::Colours::black);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
        {
            const auto pixel = image.getPixelAt (x, y);
            // Asks for all three channels to be bright, so the red frame, with no green or blue,
            // passes while a whitish line pixel would fail.
            ASSERT_FALSE (pixel.getRed() > 200 && pixel.getGreen() > 200 && pixel.getBlue() > 200) << x << "," << y;
        }
}

TEST (PathDrawerPictures, eachModeIsSavedAsAPicture)
{
    struct Shot
    {
        int mode, parameter, waveIndex;
        const char* name;
    };
    const Shot shots[] = {
        { 0, 40, 0, "path-drawer-mode0-table-blend" },
        { 1, 50, 10, "path-drawer-mode1-hard-sync" },
        { 2, 64, 0, "path-drawer-mode2-pulse" },
        { 3, 20, 0, "path-drawer-mode3-sample-and-hold" },
        { 4, 24, 0, "path-drawer-mode4-sine-and-noise" },
        { 5, 100, 0, "path-drawer-mode5-smoothed-noise" },
        { 6, 80, 0, "path-drawer-mode6-saw-to-square" },
        { 7, 60, 0, "path-drawer-mode7-saw" },
    };
    for (const auto& shot : shots)
    {
        TKX_Path_Drawer drawer;
        // Fixes the noise so the pictures of the random modes stay the same from run to run.
        drawer.seedNoise (7);
        drawer.setSize (200, 120);
        drawer.setMode (shot.mode);
        drawer.setWaveIndex (shot.waveIndex);
        drawer.setParameter (shot.parameter, 0);
        const auto image = savePictureSnapshot (drawer, shot.name);
        EXPECT_EQ (image.getWidth(), 200);
    }
}

TEST (PathDrawerPictures, theComputedWavesAndTheWaveTableSetsAreSavedAsSheets)
{
    std::vector<std::pair<juce::String, juce::Image>> waves;
    // Covers every valid index, 0 to 39. In 8 columns that makes a sheet of 5 rows.
    for (int index = 0; index < 40; ++index)
    {
        TKX_Path_Drawer drawer;
        drawer.setSize (120, 72);
        drawer.setMode (1);
        drawer.setWaveIndex (index);
        drawer.setParameter (64, 0);
        drawer.setParameter (32, 1);
        waves.emplace_back ("wave " + juce::String (index), drawer.createComponentSnapshot (drawer.getLocalBounds()));
    }
    saveContactSheet (waves, 8, "path-drawer-computed-waves");

    for (int half = 0; half < 2; ++half)
    {
        std::vector<std::pair<juce::String, juce::Image>> sets;
        // The 36 sets are split into 0 to 17 and 18 to 35. With five positions per set and five
        // columns, each row of a sheet shows one set from its first frame to its last.
        for (int set = half * 18; set < half * 18 + 18; ++set)
            for (const int position : { 0, 32, 64, 96, 127 })
            {
                TKX_Path_Drawer drawer;
                drawer.setSize (120, 72);
                drawer.loadWaveTableSet (set, 0);
                drawer.setParameter (position, 0);
                sets.emplace_back ("set " + juce::String (set) + " @" + juce::String (position),
                                   drawer.createComponentSnapshot (drawer.getLocalBounds()));
            }
        saveContactSheet (sets, 5, "path-drawer-wave-table-sets-" + juce::String (half + 1));
    }
    // writePng removes an earlier picture of this name before writing, so a leftover file is not
    // meant to satisfy this check.
    EXPECT_TRUE (pictureSnapshotFolder().getChildFile ("path-drawer-computed-waves.png").existsAsFile());
}
} // namespace
} // namespace korvane::test
