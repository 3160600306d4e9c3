/*
 * Checks the filter curve in two stages: the 128 levels that TKX_Filter_Response computes from
 * four raw values, and the path that TKX_Filter_Plotter draws from them. A level is a fraction of
 * the picture's height, with 0 at the top edge, 1 at the bottom edge and 0 dB at 0.5. The height
 * spans 100 dB, so -12.04 dB lies at 0.5 + 0.1204 = 0.6204. The plotter takes its values from a
 * tree, where child 1 holds the cutoff and child 2 the resonance, and a press on the picture
 * writes back into that tree.
 */
#include <gtest/gtest.h>

#include "ui/tkx/PictureTestSupport.h"
#include "ui/tkx/TKX_Filter_Plotter.h"
#include "ui/tkx/TKX_Filter_Response.h"

namespace korvane::test
{
namespace
{
// Dereferences the result without a check, so the type must be a known one; the test for unknown
// types calls levels() itself.
std::array<float, 128> levelsOf (int type, int cutoff, int resonance, int morph)
{
    return *TKX_Filter_Response::levels (TKX_Filter_Response::fromRaw (type, cutoff, resonance, morph));
}

constexpr float atCutoffOfFourPoles = 0.620412f; // |(1 + j)^4|^2 = 16: -12 dB

// The cutoff is fixed at 64, so farBelow is the level expected at point 0 and atCutoff the one at
// point 64. For example, 0.639773 is about -14 dB, a fifth of the input's amplitude.
struct LevelCase
{
    const char* name;
    int type, resonance, morph;
    float farBelow, atCutoff;
};

// Cutoff 64 (F = 147.7): point 0 lies 7.2 octaves below it, point 64 on it.
const LevelCase levelCases[] = {
    { "ladder low-pass", 6, 0, 0, 0.5f, atCutoffOfFourPoles },
    { "morphing low-pass at morph 0", 0, 0, 0, 0.5f, atCutoffOfFourPoles },
    { "all-pass numerator: flat", 30, 0, 0, 0.5f, 0.5f },
    { "ladder high-pass: far below at the bottom edge", 10, 0, 0, 1.0f, atCutoffOfFourPoles },
    { "two-pole low-pass", 4, 0, 0, 0.5f, atCutoffOfFourPoles },
    { "two-pole band-pass", 4, 0, 64, 0.933870f, atCutoffOfFourPoles },
    { "two-pole notch", 5, 0, 64, 0.560890f, 1.0f },
    { "two-pole low-pass by morph", 5, 0, 0, 0.5f, atCutoffOfFourPoles },
    { "two-pole high-pass by morph", 5, 0, 127, 1.0f, atCutoffOfFourPoles },
    { "full resonance: the feedback lowers the pass band, the peak hits the top edge", 0, 127, 0, 0.639773f, 0.0f },
};

TEST (FilterPlotter, theCurveLiesAtItsGainBelowAndAtTheCutoff)
{
    for (const auto& c : levelCases)
    {
        const auto levels = levelsOf (c.type, 64, c.resonance, c.morph);
        EXPECT_NEAR (levels[0], c.farBelow, 1.0e-3f) << c.name;
        EXPECT_NEAR (levels[64], c.atCutoff, 1.0e-3f) << c.name;
    }
    // The table samples two points; a flat response has to hold at all 128.
    for (const float level : levelsOf (30, 64, 0, 0))
        EXPECT_NEAR (level, 0.5f, 1.0e-4f);
}

TEST (FilterPlotter, theLadderLowPassFallsTwentyFourDecibelsAnOctaveFarAboveTheCutoff)
{
    const auto settings = TKX_Filter_Response::fromRaw (6, 20, 0, 0);
    auto decibels = [&] (int point) { return 10.0f * std::log10 (*TKX_Filter_Response::squaredGain (settings, point)); };
    // 127 points over 14.3 octaves; far above the cutoff, where the picture itself is clipped.
    const float octaves = 18.0f * 14.3f / 127.0f;
    // 18 points are about 2.03 octaves, so the gain has to drop by about 48.6 dB between them. The
    // squared gain is compared because a level stops at 1, which is -50 dB.
    EXPECT_NEAR ((decibels (100) - decibels (118)) / octaves, 24.0f, 0.1f);
}

TEST (FilterPlotter, fullResonanceOnTheBandPassSamplesBesideTheCutoff)
{
    // Type 2 at morph 64 and cutoff 0: point 0 sits on the cutoff. At full resonance the points
    // move 0.4 up, where the gain is finite; one step less and the numerator vanishes there.
    EXPECT_NEAR (levelsOf (2, 0, 127, 64)[0], 0.566596f, 1.0e-3f);
    // A gain of zero has no finite decibel value, so the level is held at the bottom edge.
    EXPECT_NEAR (levelsOf (2, 0, 126, 64)[0], 1.0f, 1.0e-6f);
}

TEST (FilterPlotter, cutoffValuesOutsideTheTableAreHeldToIt)
{
    // 200 is limited to 127, 300 wraps to 300 - 256 = 44, and -1 wraps to 255, which is then
    // limited to 127.
    EXPECT_EQ (levelsOf (6, 200, 30, 0), levelsOf (6, 127, 30, 0));
    EXPECT_EQ (levelsOf (6, 300, 30, 0), levelsOf (6, 44, 30, 0)); // low 8 bits first
    EXPECT_EQ (levelsOf (6, -1, 30, 0), levelsOf (6, 127, 30, 0));
    for (const float level : levelsOf (3, 1000, 1000, 1000))
    {
        ASSERT_GE (level, 0.0f);
        ASSERT_LE (level, 1.0f);
    }
}

TEST (FilterPlotter, anUnknownTypeDrawsNoCurve)
{
    // 31 is the first number after the last known type.
    for (const int type : { 31, -1, 1000 })
    {
        EXPECT_FALSE (TKX_Filter_Response::levels (TKX_Filter_Response::fromRaw (type, 64, 0, 0)).has_value()) << type;
        auto tree = filterTree (type, 64, 0, 0);
        TKX_Filter_Plotter plotter (tree);
        plotter.setSize (256, 128);
        EXPECT_TRUE (plotter.getCurvePath().isEmpty()) << type;
    }
}

TEST (FilterPlotter, thePathRunsAcrossTheWidthAtTheLevelsAndFollowsTheTree)
{
    auto tree = filterTree (6, 64, 0, 0);
    TKX_Filter_Plotter plotter (tree);
    plotter.setSize (256, 100);
    auto points = pathPoints (plotter.getCurvePath());
    ASSERT_EQ (points.size(), 128u);
    EXPECT_FLOAT_EQ (points[0].x, 0.0f);
    EXPECT_FLOAT_EQ (points[127].x, 254.0f); // 127 / 128 of the width
    EXPECT_NEAR (points[0].y, 50.0f, 0.1f);
    EXPECT_NEAR (points[64].y, atCutoffOfFourPoles * 100.0f, 0.1f);

    // The path is read right after the write, without running the message loop, so the change must
    // show at once. The -12 dB point moves with the cutoff from point 64 to point 32.
    tree.getChild (1).setProperty ("Value", 32, nullptr);
    points = pathPoints (plotter.getCurvePath());
    EXPECT_NEAR (points[32].y, atCutoffOfFourPoles * 100.0f, 0.1f);

    // A press sets the cutoff from the left as in every filter picture.
    plotter.mouseDown (mouseAt (plotter, 128.0f, 75.0f));
    // Half the width gives 127 * 128 / 256 = 63.5, stored as 63.
    EXPECT_EQ ((int) tree.getChild (1).getProperty ("Value"), 63);
    EXPECT_EQ ((int) tree.getChild (2).getProperty ("Value"), 0);
}

// Only an empty curve fails here; the saved pictures are for looking at. Numbers are padded to two
// digits so that the file names sort by type.
TEST (FilterPlotterPictures, eachFilterTypeIsSavedAsAPicture)
{
    std::vector<std::pair<juce::String, juce::Image>> sheet;
    for (int type = 0; type < TKX_Filter_Response::numTypes; ++type)
    {
        auto tree = filterTree (type, 64, 70, 32);
        TKX_Filter_Plotter plotter (tree);
        plotter.setColour (juce::Label::backgroundColourId, juce::Colour (0xFF272727));
        plotter.setColour (juce::Label::outlineColourId, juce::Colour (0xFF4B5966));
        plotter.setColour (juce::Label::textColourId, juce::Colour (0xFFF5E7DD));
        plotter.setSize (200, 100);
        EXPECT_FALSE (plotter.getCurvePath().isEmpty()) << type;
        const auto image = savePictureSnapshot (plotter, "filter-plotter-type" + juce::String (type).paddedLeft ('0', 2));
        sheet.emplace_back ("type " + juce::String (type), image);
    }
    saveContactSheet (sheet, 6, "filter-plotter-types");
}
} // namespace
} // namespace korvane::test
