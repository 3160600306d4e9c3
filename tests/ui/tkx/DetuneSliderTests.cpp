/*
 * Checks the detune knob's text, layout, gestures and painting. Values are set without
 * notification, so whatever the recorder counts comes from a gesture. The gestures call the knob's
 * handlers directly, and settle() lets the notifications arrive before the counts are read.
 * Painting is checked by giving the knob distinct colours and searching its picture for them.
 */
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/tkx/ZarnelDetuneSlider.h"

#include "ui/tkx/ControlFixtures.h"
#include "ui/tkx/ControlGestures.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
struct DetuneFixture : public ::testing::Test
{
    DetuneFixture()
    {
        knob.setLookAndFeel (&WexenAppLayoutHelper::getInstance()->ostralLookAndFeel);
        knob.setBounds (0, 0, 60, 90);
        knob.addListener (&reports);
    }

    // reports is declared after knob and so is destroyed first; the knob must let go of it here.
    ~DetuneFixture() override
    {
        knob.removeListener (&reports);
        knob.setLookAndFeel (nullptr);
    }

    // The middle of the 60 by 60 knob area at the top of the 60 by 90 bounds.
    juce::Point<float> disc() const { return { 30.0f, 30.0f }; }

    ZarnelDetuneSlider knob;
    SliderReports reports;
};
} // namespace

TEST_F (DetuneFixture, aNewKnobShowsItsPlaceholdersUntilTheFirstValueArrives)
{
    EXPECT_EQ (knob.getValueLabel().getText(), "0");
    EXPECT_EQ (knob.getIntervalLabel().getText(), "MAJ");
    EXPECT_EQ (knob.getNameLabel().getText(), "DETUNE");
    EXPECT_EQ (knob.getMinimum(), 0.0);
    EXPECT_EQ (knob.getMaximum(), 48.0);

    knob.setValue (24.0, juce::dontSendNotification);
    EXPECT_EQ (knob.getValueLabel().getText(), "0");
    EXPECT_EQ (knob.getIntervalLabel().getText(), "") << "the interval list is empty";
    EXPECT_EQ (knob.getValueLabel().getBounds(), juce::Rectangle<int> (0, 0, 60, 60)) << "the value takes the whole knob";
    settle();
    EXPECT_EQ (reports.changes, 0);
    EXPECT_EQ (knob.getActiveState(), 0.0);
}

TEST_F (DetuneFixture, everyStepShowsItsSignedOffsetFromTheMiddle)
{
    struct Case
    {
        double value;
        const char* text;
    };
    // The text is the step minus 24, with a plus sign above zero: 23 gives -1 and 25 gives +1. 60
    // is beyond the range, is held at 48 and reads +24.
    const Case cases[] = { { 0.0, "-24" }, { 23.0, "-1" }, { 24.0, "0" }, { 25.0, "+1" }, { 48.0, "+24" }, { 60.0, "+24" } };

    for (const auto& c : cases)
    {
        knob.setValue (c.value, juce::dontSendNotification);
        EXPECT_EQ (knob.getValueLabel().getText(), c.text) << c.value;
    }
}

TEST_F (DetuneFixture, anIntervalNameMovesTheValueUpAndFillsTheLowerBand)
{
    juce::Array<juce::String> intervals;
    for (int step = 0; step < ZarnelDetuneSlider::numSteps; ++step)
        intervals.add (step == 31 ? "5TH" : "");
    knob.setIntervalNames (intervals);

    knob.setBounds (0, 0, 60, 100); // knob area 67 high
    knob.setValue (31.0, juce::dontSendNotification);
    EXPECT_EQ (knob.getIntervalLabel().getText(), "5TH");
    // The value gives up the lowest 15 of the 67 pixels and ends at 52. The name band starts at 22
    // and ends at 67, so the two labels overlap by 30 pixels.
    EXPECT_EQ (knob.getValueLabel().getBounds(), juce::Rectangle<int> (0, 0, 60, 67 - 15));
    EXPECT_EQ (knob.getIntervalLabel().getBounds(), juce::Rectangle<int> (0, 67 - 45, 60, 45));

    knob.setValue (30.0, juce::dontSendNotification);
    EXPECT_EQ (knob.getValueLabel().getBounds(), juce::Rectangle<int> (0, 0, 60, 67)) << "no name, the whole knob";
}

TEST_F (DetuneFixture, altClickReturnsToTheMiddleAndTellsTheListenersOnlyInsideTheDisc)
{
    knob.setValue (40.0, juce::dontSendNotification);
    click (knob, disc(), altLeftButton());
    settle();
    EXPECT_EQ (knob.getValue(), 24.0);
    EXPECT_EQ (knob.getValueLabel().getText(), "0");
    EXPECT_EQ (reports.changes, 1);
    EXPECT_EQ (reports.dragStarts, 1) << "the press goes on as a normal press";

    EXPECT_FALSE (knob.hitTest (30, 75)) << "the title is not the knob's";
    // (1, 1) is about 41 pixels from the centre at (30, 30), more than the radius of 30 that fits
    // the area.
    EXPECT_FALSE (knob.hitTest (1, 1)) << "beside the disc is not the knob's";
}

TEST_F (DetuneFixture, aDisabledKnobTakesNoGestureAndDrawsNoArc)
{
    giveDistinctStateColours (knob);
    const auto arc = distinctColourFor (juce::Slider::rotarySliderFillColourId);
    knob.setValue (40.0, juce::dontSendNotification);
    // Proves that the arc's colour can be found at all, without which the two absences below would
    // mean nothing.
    EXPECT_TRUE (pictureContains (paintControl (knob), arc));

    knob.setValue (24.0, juce::dontSendNotification);
    EXPECT_FALSE (pictureContains (paintControl (knob), arc)) << "the middle step has no arc";

    knob.setValue (40.0, juce::dontSendNotification);
    knob.setEnabled (false);
    // On an enabled knob this press would set 24, so the 40 checked below shows that it was
    // refused.
    click (knob, disc(), altLeftButton());
    drag (knob, disc(), { 10.0f, 60.0f });
    wheel (knob, disc(), -1.0f);
    settle();
    EXPECT_EQ (knob.getValue(), 40.0);
    EXPECT_EQ (reports.changes, 0);

    const auto picture = paintControl (knob);
    EXPECT_FALSE (pictureContains (picture, arc));
    EXPECT_TRUE (pictureContains (picture, distinctColourFor (juce::Slider::thumbColourId)));
}
} // namespace korvane::test
