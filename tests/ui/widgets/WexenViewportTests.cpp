/*
 * Checks a viewport that shows a component it does not own and scrolls it sideways. The fixture
 * builds a 300 x 60 viewport, and show() puts a plain component of a chosen width into it as the
 * keyboard: at 200 it fits, at 900 it scrolls. The tests move the view by wheel events or
 * setViewPosition and read back its position.
 */
#include <gtest/gtest.h>

#include "support/SyntheticMouse.h"
#include "ui/widgets/WexenViewport.h"

#include <memory>

using namespace korvane::test;

namespace
{
class WexenViewportTest : public ::testing::Test
{
protected:
    WexenViewportTest()
    {
        viewport->setSize (300, 60);
        viewport->setScrollBarThickness (8);
        // The vertical flags come first in each pair: no vertical bar, a horizontal one when
        // needed, and scrolling allowed both ways without a bar.
        viewport->setScrollBarsShown (false, true, true, true);
    }

    void show (int keyboardWidth)
    {
        // 52 is the viewport height of 60 less 8 for the scroll bar, so there is nothing to scroll
        // vertically.
        keyboard.setSize (keyboardWidth, 52);
        viewport->setViewedComponent (&keyboard);
    }

    // Held by pointer so that a test can destroy it while the keyboard lives on.
    std::unique_ptr<WexenViewport> viewport = std::make_unique<WexenViewport> ("");
    juce::Component keyboard;
};

TEST_F (WexenViewportTest, neverDeletesWhatItShows)
{
    // Turns null if the component is deleted. The keyboard is a fixture member, so a viewport that
    // deleted it would have it destroyed twice.
    juce::Component::SafePointer<juce::Component> watched (&keyboard);
    juce::Component other;

    show (900);
    EXPECT_EQ (keyboard.getParentComponent()->getParentComponent(), viewport.get());

    viewport->setViewedComponent (&other);
    EXPECT_NE (watched.getComponent(), nullptr);
    EXPECT_EQ (keyboard.getParentComponent(), nullptr) << "replaced content is only detached";

    viewport->setViewedComponent (&keyboard);
    viewport.reset();
    EXPECT_NE (watched.getComponent(), nullptr);
    EXPECT_EQ (keyboard.getParentComponent(), nullptr);
    EXPECT_EQ (other.getParentComponent(), nullptr);
}

TEST_F (WexenViewportTest, aNarrowKeyboardShowsNoScrollBarAndDoesNotScroll)
{
    show (200);
    EXPECT_FALSE (viewport->getHorizontalScrollBar().isVisible());
    EXPECT_FALSE (viewport->getVerticalScrollBar().isVisible());

    SyntheticMouse mouse (*viewport);
    mouse.wheel (100.0f, 30.0f, -0.5f, 0.0f);
    EXPECT_EQ (viewport->getViewPosition(), juce::Point<int>());
}

TEST_F (WexenViewportTest, aWideKeyboardScrollsSidewaysByAHorizontalWheelOrAShiftedVerticalOne)
{
    show (900);
    EXPECT_TRUE (viewport->getHorizontalScrollBar().isVisible());
    EXPECT_FALSE (viewport->getVerticalScrollBar().isVisible());

    SyntheticMouse plain (*viewport);
    plain.wheel (100.0f, 30.0f, -0.5f, 0.0f);
    const auto afterHorizontal = viewport->getViewPositionX();
    EXPECT_GT (afterHorizontal, 0);

    plain.wheel (100.0f, 30.0f, 0.0f, -0.5f);
    EXPECT_EQ (viewport->getViewPosition(), juce::Point<int> (afterHorizontal, 0)) << "the keyboard is no higher";

    SyntheticMouse shifted (*viewport, juce::ModifierKeys::shiftModifier);
    shifted.wheel (100.0f, 30.0f, 0.0f, -0.5f);
    EXPECT_GT (viewport->getViewPositionX(), afterHorizontal);
    EXPECT_EQ (viewport->getViewPositionY(), 0);
}

TEST_F (WexenViewportTest, theViewPositionIsClampedToTheContent)
{
    show (900);
    // No vertical bar takes up width, so this is 900 - 300 = 600.
    const int maxX = 900 - viewport->getMaximumVisibleWidth();

    struct Case
    {
        int x, y, expectedX;
    };
    for (auto c : { Case{ -50, 0, 0 }, Case{ 100, 40, 100 }, Case{ maxX, 0, maxX }, Case{ 5000, -20, maxX } })
    {
        viewport->setViewPosition (c.x, c.y);
        EXPECT_EQ (viewport->getViewPosition(), juce::Point<int> (c.expectedX, 0)) << c.x << "," << c.y;
        EXPECT_EQ (keyboard.getX(), -c.expectedX);
    }

    show (900);
    // The loop left the view at maxX, so the (0, 0) below has to come from a reset.
    viewport->setViewedComponent (nullptr);
    viewport->setViewedComponent (&keyboard);
    EXPECT_EQ (viewport->getViewPosition(), juce::Point<int>()) << "new content starts at the left";
}

TEST_F (WexenViewportTest, dragsNeverScrollForAnyInputSource)
{
    // The nonHover mode would still let touch drags scroll.
    EXPECT_EQ (viewport->getScrollOnDragMode(), juce::Viewport::ScrollOnDragMode::never);
}
} // namespace
