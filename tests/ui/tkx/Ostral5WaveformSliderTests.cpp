/*
 * Covers a slider that carries two parameters, shows its value as a number or a wave name, and
 * draws a preview of the wave. The last argument of setValue() picks the parameter: 0 moves the
 * slider and the preview, 1 reaches the preview alone. Values are set without notification, and
 * label and preview are expected to be right as soon as the call returns. What depends on
 * listeners, such as the changed mark after a reset, needs the message loop to run first.
 */
#include <gtest/gtest.h>

#include "support/FindControl.h"
#include "support/TestSupport.h"
#include "ui/tkx/Ostral5WaveformSlider.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/tkx/PictureTestSupport.h"

namespace korvane::test
{
namespace
{
/** As the Ostral5 panels build it: range 0..127 in whole steps, no caption text, value 0. */
struct Ostral5WaveformSliderTest : ::testing::Test
{
    Ostral5WaveformSliderTest()
    {
        slider.setRange (0.0, 127.0, 1.0);
        slider.setCaption ({});
        slider.setValue (0.0, juce::dontSendNotification, 0);
    }

    // Reads the label straight after a silent change, so the text must not depend on a
    // notification.
    juce::String text (double v)
    {
        slider.setValue (v, juce::dontSendNotification, 0);
        return slider.getValueLabel().getText();
    }

    Ostral5WaveformSlider slider{ 0 };
};

// A band is 18 wide and the fraction is dropped: 17.9 counts as 17 and is still in the first band,
// 35 / 18 gives 1 and 36 / 18 gives 2. The last band starts at 108 and takes the rest up to 127,
// so it is 20 wide.
TEST_F (Ostral5WaveformSliderTest, withWaveNamesTheValueTextIsTheLfoWaveOfItsBand)
{
    slider.setShowWaveNames (true);
    slider.setRange (0.0, 127.0); // no whole steps, so 17.9 stays 17.9
    const std::pair<double, const char*> bands[] = { { 17, "Sine" }, { 17.9, "Sine" }, { 18, "Triangle" }, { 35, "Triangle" }, { 36, "Square" }, { 53, "Square" }, { 54, "Ramp Down" }, { 71, "Ramp Down" }, { 72, "Ramp Up" }, { 89, "Ramp Up" }, { 90, "S&H" }, { 107, "S&H" }, { 108, "S&H Slew" }, { 127, "S&H Slew" } };
    for (const auto& [v, name] : bands)
        EXPECT_EQ (text (v), juce::String (name)) << v;

    // The bands are compared unsigned: a value below 0 names the last band.
    slider.setRange (-10.0, 127.0, 1.0);
    EXPECT_EQ (text (-1.0), "S&H Slew");

    slider.setShowWaveNames (false);
    slider.setRange (0.0, 127.0, 1.0);
    EXPECT_EQ (text (0.0), "0");
    EXPECT_EQ (text (127.0), "127");
}

TEST_F (Ostral5WaveformSliderTest, theSecondParameterChangesOnlyThePreviewAndTheTextIsRewrittenFromTheValue)
{
    slider.setShowWaveNames (true);
    slider.setValue (20.0, juce::dontSendNotification, 0);
    // A wrong text is planted so that the test can tell a rewritten label from an untouched one.
    // The name must come from the slider's 20 (20 / 18 gives 1, Triangle) and not from the 64 just
    // passed, which lies in the band of Ramp Down.
    control<juce::Label> (slider, "Value").setText ("stale", juce::dontSendNotification);
    slider.setValue (64.0, juce::dontSendNotification, 1);
    EXPECT_EQ (slider.getValue(), 20.0);
    EXPECT_EQ (slider.getPreview().getParameters()[1], 64);
    EXPECT_EQ (slider.getValueLabel().getText(), "Triangle");
}

// The preview gets the number as passed, before the slider limits it to its range.
TEST_F (Ostral5WaveformSliderTest, aValueBeyondTheRangeHoldsTheSliderButReachesThePreview)
{
    slider.setValue (200.0, juce::dontSendNotification, 0);
    EXPECT_EQ (slider.getValue(), 127.0);
    EXPECT_EQ (slider.getPreview().getParameters()[0], 200);
}

TEST_F (Ostral5WaveformSliderTest, anAltClickResetsAtOnceAndTheChangeIsMarkedWhenTheListenersRun)
{
    slider.setBounds (0, 0, 100, 80);
    slider.setValue (99.0, juce::dontSendNotification, 0);
    slider.mouseEnter (mouseAt (slider, 50.0f, 30.0f));
    // The reset and the preview follow within the press. Its notification is still pending, so the
    // changed mark appears only once the message loop has run, and releasing the mouse clears it
    // again.
    slider.mouseDown (mouseAt (slider, 50.0f, 30.0f, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier)));
    EXPECT_EQ (slider.getValue(), 0.0);
    EXPECT_EQ (slider.getPreview().getParameters()[0], 0);
    EXPECT_EQ (slider.getChangedState(), 0.0); // the press clears it; the notification comes later
    EXPECT_TRUE (pumpUntil ([&] { return slider.getChangedState() == 1.0; }, 1000));
    slider.mouseUp (mouseAt (slider, 50.0f, 30.0f));
    EXPECT_EQ (slider.getChangedState(), 0.0);
}

TEST_F (Ostral5WaveformSliderTest, withWaveNamesAPressShowsTheNameInPlaceOfTheCaption)
{
    slider.setBounds (0, 0, 100, 80);
    slider.setShowWaveNames (true);
    slider.setValue (100.0, juce::dontSendNotification, 0);
    slider.mouseDown (mouseAt (slider, 50.0f, 30.0f));
    EXPECT_TRUE (slider.getValueLabel().isVisible());
    // 100 / 18 gives 5, the band from 90 to 107.
    EXPECT_EQ (slider.getValueLabel().getText(), "S&H");
    EXPECT_FALSE (slider.getNameLabel().isVisible());
    slider.mouseUp (mouseAt (slider, 50.0f, 30.0f));
    EXPECT_FALSE (slider.getValueLabel().isVisible());
    EXPECT_TRUE (slider.getNameLabel().isVisible());

    slider.setShowWaveNames (false); // numbers are never shown by the slider itself
    slider.mouseDown (mouseAt (slider, 50.0f, 30.0f));
    EXPECT_FALSE (slider.getValueLabel().isVisible());
}

// One expected layout for a 100 x 80 slider; the name label and the value label share the
// rectangle in labels.
struct Layout
{
    bool labelOnTop, showWaveNames;
    juce::Rectangle<int> labels, hit, preview;
};

// With four rows the label strip is 80 / 4 = 20 high and the hit area gets the other 60, with the
// preview inset by 2 on each side. With wave names and the label on top, the hit area starts at
// 10, so the strip overlaps it by half.
TEST_F (Ostral5WaveformSliderTest, theLayoutFollowsRowCountLabelOnTopAndWaveNames)
{
    auto* helper = WexenAppLayoutHelper::getInstance();
    // The helper is shared by the whole process, so its setting is put back at the end for the
    // tests that follow. The checks in between are EXPECT and not ASSERT, so a failing one still
    // reaches that line.
    const bool compact = helper->compactLayout;
    helper->compactLayout = false;

    const Layout layouts[] = {
        { false, false, { 0, 60, 100, 20 }, { 0, 0, 100, 60 }, { 2, 2, 96, 56 } },
        { true, false, { 0, 0, 100, 20 }, { 0, 20, 100, 60 }, { 2, 22, 96, 56 } },
        { true, true, { 25, 0, 83, 20 }, { 0, 10, 100, 60 }, { 2, 12, 96, 56 } }, // reaching past the right edge
    };
    for (const auto& l : layouts)
    {
        slider.setLabelOnTop (l.labelOnTop);
        slider.setShowWaveNames (l.showWaveNames);
        slider.setRowCount (4.0);
        slider.setBounds (0, 0, 100, 80);
        // After the first pass the bounds no longer change, and setBounds() alone would not lay
        // the slider out again.
        slider.resized();
        EXPECT_EQ (slider.getNameLabel().getBounds(), l.labels);
        EXPECT_EQ (slider.getValueLabel().getBounds(), l.labels);
        EXPECT_EQ (slider.getHitArea().getBounds().toNearestInt(), l.hit);
        EXPECT_EQ (slider.getPreview().getBounds(), l.preview);
    }
    helper->compactLayout = compact;
}

// The constructor's argument, getWaveIndex() and getVariant() all refer to the same number. The
// other values are the defaults of a new slider: four rows, the label below and numbers for text.
TEST_F (Ostral5WaveformSliderTest, ownersReachTheirWaveNumberThroughWaveIndex)
{
    Ostral5WaveformSlider second (1);
    EXPECT_EQ (second.getWaveIndex(), 1);
    second.setWaveIndex (7);
    EXPECT_EQ (second.getVariant(), 7);
    EXPECT_EQ (second.getRowCount(), 4.0);
    EXPECT_FALSE (second.isLabelOnTop());
    EXPECT_FALSE (second.showsWaveNames());
}
} // namespace
} // namespace korvane::test
