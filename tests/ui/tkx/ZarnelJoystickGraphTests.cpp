#include <gtest/gtest.h>

#include "support/SyntheticMouse.h"
#include "support/TestSupport.h"
#include "ui/shell/lookandfeel/OstralLookAndFeel.h"
#include "ui/tkx/ZarnelJoystickGraph.h"
#include "ui/widgets/WidgetTestSupport.h"

using namespace korvane::test;

namespace
{
void expectNear (juce::Point<float> actual, juce::Point<float> expected)
{
    EXPECT_NEAR (actual.x, expected.x, 1.0e-3);
    EXPECT_NEAR (actual.y, expected.y, 1.0e-3);
}

/** Both axes -127..127 in steps of 1 on a graph whose area is (2, 2, 254, 254): one pixel per
    step, the centre at (129, 129). */
class JoystickGraphTest : public ::testing::Test
{
protected:
    JoystickGraphTest()
    {
        for (auto* s : { &x, &y })
        {
            s->setRange (-127.0, 127.0, 1.0);
            s->setValue (0.0, juce::dontSendNotification);
        }
        graph.setXSlider (&x);
        graph.setYSlider (&y);
        graph.setSize (258, 258);
        graph.updatePath();
    }

    juce::Slider x, y;
    ZarnelJoystickGraph graph;
};

TEST_F (JoystickGraphTest, aClickOrDragMovesBothAxesAndPinsThemAtTheEdges)
{
    struct Case
    {
        float px, py;
        double expectedX, expectedY;
    };
    const Case cases[] = {
        { 129, 129, 0, 0 },
        { 2, 2, -127, 127 },
        { 256, 256, 127, -127 },
        { 193, 65, 64, 64 },
        { -100, 400, -127, -127 },
        { 900, -50, 127, 127 },
    };

    graph.setLatched (true); // keep the values the gesture set
    for (const auto& c : cases)
    {
        SyntheticMouse mouse (graph);
        mouse.press (129.0f, 129.0f);
        mouse.drag (c.px, c.py);
        mouse.release();
        EXPECT_EQ (x.getValue(), c.expectedX) << c.px << "," << c.py;
        EXPECT_EQ (y.getValue(), c.expectedY) << c.px << "," << c.py;
    }
}

TEST_F (JoystickGraphTest, releasingWithoutTheLatchSpringsBothAxesBack)
{
    struct Counter : juce::Slider::Listener
    {
        void sliderValueChanged (juce::Slider* s) override { last = s->getValue(), ++count; }
        int count = 0;
        double last = 99;
    } owner;
    y.addListener (&owner);

    SyntheticMouse mouse (graph);
    mouse.press (200.0f, 30.0f);
    mouse.drag (220.0f, 40.0f);
    EXPECT_EQ (x.getValue(), 91.0);
    EXPECT_EQ (y.getValue(), 89.0);

    mouse.release();
    EXPECT_EQ (x.getValue(), 0.0);
    EXPECT_EQ (y.getValue(), 0.0);
    ASSERT_TRUE (pumpUntil ([&] { return owner.last == 0.0; }, 500)) << "the panel hears the return";
    expectNear (graph.handlePosition(), juce::Point<float> (129.0f, 129.0f));
    expectNear (graph.getHandlePath().getBounds().getCentre(), juce::Point<float> (129.0f, 129.0f));
    y.removeListener (&owner);
}

TEST_F (JoystickGraphTest, aPressThatMovesNothingStillRecentresOnRelease)
{
    x.setValue (30.0, juce::dontSendNotification);
    y.setValue (-20.0, juce::dontSendNotification);
    SyntheticMouse mouse (graph);
    mouse.press (159.0f, 149.0f); // exactly (30, -20)
    EXPECT_EQ (x.getValue(), 30.0);
    mouse.release();
    EXPECT_EQ (x.getValue(), 0.0);
    EXPECT_EQ (y.getValue(), 0.0);
}

TEST_F (JoystickGraphTest, aLatchedHandleStaysUntilThePanelRecentresIt)
{
    graph.setLatched (true);
    SyntheticMouse mouse (graph);
    mouse.press (193.0f, 65.0f);
    mouse.release();
    pumpFor (30);
    EXPECT_EQ (x.getValue(), 64.0);
    expectNear (graph.getHandlePath().getBounds().getCentre(), juce::Point<float> (193.0f, 65.0f));

    // What the panel does when it clears the latch.
    graph.setLatched (false);
    x.setValue (0.0, juce::sendNotificationAsync);
    y.setValue (0.0, juce::sendNotificationAsync);
    graph.updatePath();
    expectNear (graph.getHandlePath().getBounds().getCentre(), juce::Point<float> (129.0f, 129.0f));
}

TEST_F (JoystickGraphTest, theBorderPassesClicksToWhatLiesBehind)
{
    juce::Component parent;
    parent.setSize (258, 258);
    parent.setVisible (true);
    parent.addAndMakeVisible (graph);
    graph.setTopLeftPosition (0, 0);

    EXPECT_EQ (parent.getComponentAt (1, 100), &parent);
    EXPECT_EQ (parent.getComponentAt (100, 1), &parent);
    EXPECT_EQ (parent.getComponentAt (2, 2), &graph) << "left and top edges belong to the area";
    EXPECT_EQ (parent.getComponentAt (256, 100), &parent) << "the right edge does not";
    EXPECT_EQ (parent.getComponentAt (255, 255), &graph);
}

TEST (ZarnelJoystickGraph, aGraphMissingAnAxisNeitherCrashesNorRecentresTheOther)
{
    juce::Slider x;
    x.setRange (-127.0, 127.0, 1.0);
    ZarnelJoystickGraph graph;
    graph.setXSlider (&x);
    graph.setSize (258, 258);

    SyntheticMouse mouse (graph);
    mouse.press (193.0f, 10.0f);
    EXPECT_EQ (x.getValue(), 64.0);
    mouse.release();
    EXPECT_EQ (x.getValue(), 64.0);
    EXPECT_TRUE (graph.getHandlePath().isEmpty());
}

TEST_F (JoystickGraphTest, aDisabledGraphIgnoresTheGesture)
{
    x.setValue (10.0, juce::dontSendNotification);
    graph.setEnabled (false);
    SyntheticMouse mouse (graph);
    mouse.press (200.0f, 30.0f);
    mouse.drag (220.0f, 40.0f);
    mouse.release();
    EXPECT_EQ (x.getValue(), 10.0);
    EXPECT_EQ (y.getValue(), 0.0);
}

TEST_F (JoystickGraphTest, paintsTheAxesAndTheHandleInTheFamilyColours)
{
    OstralLookAndFeel lookAndFeel;
    graph.setLookAndFeel (&lookAndFeel);
    x.setValue (64.0, juce::dontSendNotification);
    y.setValue (64.0, juce::dontSendNotification);
    graph.updatePath();

    const auto image = paintOver (graph, juce::Colours::white);
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colours::white) << "the border is not painted";
    EXPECT_EQ (image.getPixelAt (40, 200), juce::Colour (0xFF205A8D));
    EXPECT_EQ (image.getPixelAt (40, 129), juce::Colour (0xFF1C3F88)) << "centre axis";
    EXPECT_EQ (image.getPixelAt (193, 65), juce::Colour (0xFFF7E7DD)) << "handle";
    graph.setLookAndFeel (nullptr);
}
} // namespace
