/*
 * Checks a two-axis pad through its mouse handlers, its setters and its painted pixels. The
 * fixture gives the pad a size of 200 by 100 and a listener that stores the reported points. Mouse
 * input has to reach the listener, while values set by the owner have to show in the picture
 * without a report. The pad's own y counts down from the top, but the reported y counts up from
 * the bottom.
 */
#include "ui/tkx/TKX_Pad.h"

#include "ui/tkx/ControlFixtures.h"
#include "ui/tkx/ControlGestures.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane::test
{
namespace
{
/** The cross-hair is 1.5 pixels thick, so no pixel is exactly its colour: near enough is. */
bool looksLike (juce::Colour actual, juce::Colour expected)
{
    // The channels are widened to int so the difference can go below zero before abs; anything
    // under 64 steps of 255 counts as near.
    auto near = [] (juce::uint8 a, juce::uint8 b) { return std::abs ((int) a - (int) b) < 0x40; };
    return near (actual.getRed(), expected.getRed()) && near (actual.getGreen(), expected.getGreen())
        && near (actual.getBlue(), expected.getBlue());
}

struct PadReports : public TKX_Pad::Listener
{
    void padMoved (float x, float y) override { points.push_back ({ x, y }); }
    std::vector<juce::Point<float>> points;
};

struct PadFixture : public ::testing::Test
{
    PadFixture()
    {
        // At this size one pixel is 0.005 of the width or 0.01 of the height, so expected values
        // can be read straight off the coordinates.
        pad.setSize (200, 100);
        pad.setListener (&reports);
        pad.setColour (juce::Slider::trackColourId, juce::Colour (0xFF00FF00));
        pad.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0xFFFF0000));
    }

    TKX_Pad pad;
    PadReports reports;
};
} // namespace

TEST_F (PadFixture, aPressOrDragReportsThePointFromTheBottomLeftAndKeepsItInside)
{
    struct Case
    {
        juce::Point<float> at;
        float padX, padY;
        juce::Point<float> reported;
    };
    // For { 50, 75 } the pad holds 50 / 200 = 0.25 and 75 / 100 = 0.75, and reports y as 1 - 0.75
    // = 0.25. Points outside are clamped before the flip, so y = 180 is held as 1 and reported as
    // 0.
    const Case cases[] = {
        { { 0.0f, 0.0f }, 0.0f, 0.0f, { 0.0f, 1.0f } }, // top-left
        { { 0.0f, 100.0f }, 0.0f, 1.0f, { 0.0f, 0.0f } }, // bottom-left
        { { 50.0f, 75.0f }, 0.25f, 0.75f, { 0.25f, 0.25f } },
        { { 260.0f, 180.0f }, 1.0f, 1.0f, { 1.0f, 0.0f } }, // dragged out right and below
        { { -30.0f, -10.0f }, 0.0f, 0.0f, { 0.0f, 1.0f } },
    };

    for (const auto& c : cases)
    {
        // Cleared for every case, so the size check below means one report per drag.
        reports.points.clear();
        pad.mouseDrag (mouseEventAt (pad, c.at, leftButton(), { 100.0f, 50.0f }, 1, true));
        EXPECT_FLOAT_EQ (pad.getPadX(), c.padX) << c.at.toString();
        EXPECT_FLOAT_EQ (pad.getPadY(), c.padY) << c.at.toString();
        // An ASSERT, because the next line reads the first element.
        ASSERT_EQ (reports.points.size(), 1u);
        EXPECT_EQ (reports.points[0], c.reported) << c.at.toString();
    }

    reports.points.clear();
    pad.mouseDown (mouseEventAt (pad, { 100.0f, 50.0f }, leftButton(), { 100.0f, 50.0f }));
    EXPECT_EQ (reports.points.size(), 1u) << "a press reports as a drag does";
}

TEST_F (PadFixture, theOwnerMovesTheDotSilentlyAndADisabledPadStaysPut)
{
    pad.setPadX (0.5f);
    // The setter takes the pad's own downward y: 0.75 of 100 is pixel row 75, a quarter above the
    // bottom edge. With x at 0.5 of 200 the dot lands on (100, 75).
    pad.setPadY (1.0f - 0.25f);
    const auto picture = paintControl (pad);
    EXPECT_TRUE (reports.points.empty());
    EXPECT_EQ (picture.getPixelAt (100, 75), juce::Colour (0xFFFF0000)) << "the dot sits a quarter above the bottom";
    EXPECT_TRUE (looksLike (picture.getPixelAt (100, 90), juce::Colour (0xFF00FF00))) << "the cross-hair runs up from the bottom";
    EXPECT_TRUE (looksLike (picture.getPixelAt (40, 75), juce::Colour (0xFF00FF00))) << "and in from the left";
    EXPECT_FALSE (looksLike (picture.getPixelAt (100, 40), juce::Colour (0xFF00FF00))) << "but not past the point";
    EXPECT_FALSE (looksLike (picture.getPixelAt (140, 75), juce::Colour (0xFF00FF00)));
    EXPECT_EQ (picture.getPixelAt (0, 40), juce::Colour (0xFF00FF00)) << "the frame";

    pad.setEnabled (false);
    // On an enabled pad this press would move x to 10 / 200 = 0.05, so the 0.5 below shows that it
    // was ignored.
    click (pad, { 10.0f, 10.0f });
    EXPECT_TRUE (reports.points.empty());
    EXPECT_FLOAT_EQ (pad.getPadX(), 0.5f);
}
} // namespace korvane::test
