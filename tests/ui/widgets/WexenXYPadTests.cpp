/*
 * Exercises a two-axis pad that edits a pair of juce::Slider objects through one handle. The
 * fixture binds a pan and a level slider to the pad and puts a counting listener on both, so a
 * test can compare slider values, handle position, drawn paths and the number of notifications.
 * Gestures reach the listeners asynchronously, so the tests call settle() before they read what an
 * edit left behind.
 */
#include <gtest/gtest.h>

#include "ui/lookandfeel/LookAndFeelGallery.h"
#include "ui/tkx/ControlFixtures.h"
#include "ui/tkx/ControlGestures.h"
#include "ui/widgets/WexenXYPad.h"

#include <memory>

using namespace korvane::test;

namespace
{
/** A pad of 166 x 167 over a pan of -63..63 and a level of 0..127: its area (20, 20, 126, 127)
    gives one pixel per step on both axes. */
class XYPadTest : public ::testing::Test
{
protected:
    XYPadTest()
    {
        pan.setRange (-63.0, 63.0, 1.0);
        level.setRange (0.0, 127.0, 1.0);
        pad.setXSlider (&pan);
        pad.setYSlider (&level);
        pad.setSize (166, 167);
        pan.addListener (&panReports);
        level.addListener (&levelReports);
    }

    ~XYPadTest() override
    {
        // The reports are declared after the sliders and so are destroyed before them; the sliders
        // must drop these pointers first.
        pan.removeListener (&panReports);
        level.removeListener (&levelReports);
    }

    juce::Slider pan, level;
    SliderReports panReports, levelReports;
    WexenXYPad pad;
};

TEST_F (XYPadTest, theHandleSitsWhereThePanAndLevelPutIt)
{
    struct Case
    {
        double pan, level;
        juce::Point<float> handle;
        float levelHeight;
    };
    const Case cases[] = {
        { -63, 0, { 20.0f, 147.0f }, 0.0f }, // left edge, bottom edge: an empty level
        { 0, 64, { 83.0f, 83.0f }, 64.0f }, // the centre line
        { 63, 127, { 146.0f, 20.0f }, 127.0f }, // right and top edges: the whole area filled
    };
    for (const auto& c : cases)
    {
        pan.setValue (c.pan, juce::dontSendNotification);
        level.setValue (c.level, juce::dontSendNotification);
        // The values were set without notification, so the pad is told to read them again.
        pad.updateFromSliders();
        EXPECT_EQ (pad.handlePosition(), c.handle) << c.pan;
        EXPECT_NEAR (pad.getLevelPath().getBounds().getHeight(), c.levelHeight, 1e-3f) << c.level;
        EXPECT_EQ (pad.getDotPath().getBounds().getCentre(), c.handle);
    }
}

TEST_F (XYPadTest, aDragSetsBothSlidersAsynchronouslyAndStopsAtTheirRangeEnds)
{
    dragThrough (pad, { 83.0f, 83.0f }, { { 100.0f, 50.0f } });
    EXPECT_EQ (panReports.changes, 0) << "the page hears of it like a knob turn, later";
    settle();
    // One pixel is one step: x 100 is 17 right of the centre at 83, and y 50 is 97 above the
    // bottom edge at 147.
    EXPECT_EQ (pan.getValue(), 17.0);
    EXPECT_EQ (level.getValue(), 97.0);
    EXPECT_GE (panReports.changes, 1);
    EXPECT_GE (levelReports.changes, 1);

    dragThrough (pad, { 100.0f, 50.0f }, { { 400.0f, -300.0f } });
    settle();
    EXPECT_EQ (pan.getValue(), 63.0);
    EXPECT_EQ (level.getValue(), 127.0);
    EXPECT_EQ (pad.handlePosition(), juce::Point<float> (146.0f, 20.0f)) << "the picture followed";
}

TEST_F (XYPadTest, theMarginPassesClicksOnAndAPadWithNoAreaOrDisabledTakesNoEdit)
{
    // x 10 lies left of the area, which starts at 20, and y 150 lies below its bottom edge at 147.
    // The corner (20, 20) itself counts as inside.
    EXPECT_FALSE (pad.hitTest (10, 80));
    EXPECT_FALSE (pad.hitTest (80, 150));
    EXPECT_TRUE (pad.hitTest (20, 20));

    pad.setEnabled (false);
    click (pad, { 30.0f, 30.0f });
    pad.setEnabled (true);
    // The two 20-pixel margins use up the whole width of 40, which leaves an area of zero width.
    pad.setSize (40, 100);
    click (pad, { 20.0f, 30.0f });
    settle();
    EXPECT_EQ (panReports.changes + levelReports.changes, 0);
    EXPECT_EQ (countDistinctColours (paintControl (pad)), 1) << "nothing drawn";
}

TEST_F (XYPadTest, theRingShowsNearTheHandleAndAPadOutlivesItsSliders)
{
    pad.setLineColours (juce::Colours::white, juce::Colour (0x30FFFFFF));
    // The handle starts at (83, 147): pan 0, level 0.
    move (pad, { 120.0f, 147.0f });
    EXPECT_FALSE (pad.isHandleHovered());
    // This point is 8 left of and 7 above the handle, about 10.6 pixels away; the one before was
    // 37 away.
    move (pad, { 75.0f, 140.0f });
    EXPECT_TRUE (pad.isHandleHovered());

    auto shortLived = std::make_unique<juce::Slider>();
    shortLived->setRange (-63.0, 63.0, 1.0);
    pad.setXSlider (shortLived.get());
    click (pad, { 50.0f, 50.0f });
    shortLived.reset(); // its change is still on its way
    settle();
    EXPECT_EQ (pad.getXSlider(), nullptr);
    click (pad, { 60.0f, 60.0f });
    settle();
    EXPECT_EQ (level.getValue(), 87.0) << "the other axis still works";
}
} // namespace
