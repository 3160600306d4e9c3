/*
 * Drives the live page slider, the pitch bend wheel, the pulse symbol and the preset LEDs with
 * synthetic input, then reads back values, label text and painted pixels. Two fixtures fix the
 * range and size that the mouse coordinates rely on, so a change to either means working out the
 * points in the tests again. ValueRecorder listens to a slider and keeps what it reports, which
 * lets a test tell a silent change from a reported one. It is created after the setup calls, so
 * its log starts empty.
 */
#include <gtest/gtest.h>

#include "support/SyntheticMouse.h"
#include "support/TestSupport.h"
#include "ui/widgets/WexenLivePageSlider.h"
#include "ui/widgets/WexenPWSlider.h"
#include "ui/widgets/WexenPitchBendSlider.h"
#include "ui/widgets/WexenPresetLeds.h"
#include "ui/widgets/WidgetTestSupport.h"

#include <vector>

using namespace korvane::test;

namespace
{
/** Records every value a slider reports to its listeners. */
struct ValueRecorder : juce::Slider::Listener
{
    // Registration lasts as long as the recorder, so the slider must outlive it. The tests meet
    // this by making the recorder a local of the test body while the slider belongs to the
    // fixture.
    explicit ValueRecorder (juce::Slider& s) : slider (s) { slider.addListener (this); }
    ~ValueRecorder() override { slider.removeListener (this); }
    void sliderValueChanged (juce::Slider* s) override { values.push_back (s->getValue()); }

    juce::Slider& slider;
    std::vector<double> values;
};

class LivePageSliderTest : public ::testing::Test
{
protected:
    LivePageSliderTest()
    {
        slider.setRange (0.0, 127.0, 1.0);
        slider.setSize (100, 100);
    }

    WexenLivePageSlider slider{ "CUTOFF", "RESO", triangleIcon(), triangleIcon() };
};

TEST_F (LivePageSliderTest, switchingParametersRestoresEachStoredValueWithoutTellingListeners)
{
    slider.setFirstValue (40.0);
    slider.setSecondValue (100.0);
    ValueRecorder owner (slider);

    EXPECT_EQ (slider.getValue(), 40.0) << "the second value waits while the first is shown";
    EXPECT_EQ (slider.getValueLabel().getText(), "40");

    slider.setSecondShown (1);
    EXPECT_EQ (slider.getValue(), 100.0);
    EXPECT_EQ (slider.getValueLabel().getText(), "100");
    EXPECT_EQ (slider.getNameLabel().getText(), "RESO");

    slider.setSecondShown (0);
    EXPECT_EQ (slider.getValue(), 40.0);
    EXPECT_EQ (slider.getValueLabel().getText(), "40");
    EXPECT_EQ (slider.getNameLabel().getText(), "CUTOFF");
    EXPECT_EQ (slider.getSecondValue(), 100.0);
    // Switching moves the knob from 40 to 100 and back. A report here would look to the owner like
    // two edits.
    EXPECT_TRUE (owner.values.empty());
}

TEST_F (LivePageSliderTest, settingTheHiddenParameterChangesNeitherKnobNorNumber)
{
    slider.setFirstValue (12.0);
    slider.setSecondShown (1);
    // The second parameter is in view now, so this moves the knob to 90; the next call then writes
    // to the hidden one.
    slider.setSecondValue (90.0);

    slider.setFirstValue (64.0);
    EXPECT_EQ (slider.getValue(), 90.0);
    EXPECT_EQ (slider.getValueLabel().getText(), "90");
    EXPECT_EQ (slider.getFirstValue(), 64.0);
}

TEST_F (LivePageSliderTest, theValueShowsInTheDefaultNumberFormat)
{
    // An interval of 0.25 makes 64.5 and 0.25 legal slider values. With the fixture's interval of
    // 1 they would snap to whole numbers.
    slider.setRange (0.0, 127.0, 0.25);
    for (auto [value, text] : { std::pair<double, const char*>{ 64.0, "64" }, { 64.5, "64.5" }, { 0.25, "0.25" }, { 0.0, "0" } })
    {
        slider.setFirstValue (value);
        EXPECT_EQ (slider.getValueLabel().getText(), text) << value;
    }
}

TEST_F (LivePageSliderTest, aDragEditsOnlyTheShownParameterAndTellsTheOwner)
{
    slider.setFirstValue (20.0);
    slider.setSecondValue (50.0);
    slider.setSecondShown (1);
    ValueRecorder owner (slider);

    SyntheticMouse mouse (slider);
    mouse.press (50.0f, 50.0f);
    // A press alone is not yet a change; the flag rises with the drag and falls again at the
    // release.
    EXPECT_FALSE (slider.isValueChanging());
    // Upwards raises the value. How far depends on the drag sensitivity, so the checks ask for
    // more than 50 and for agreement between knob, stored value and label, not for one exact
    // number.
    mouse.drag (50.0f, 10.0f);
    EXPECT_TRUE (slider.isValueChanging());
    mouse.release();

    EXPECT_GT (slider.getValue(), 50.0);
    EXPECT_EQ (slider.getSecondValue(), slider.getValue());
    EXPECT_EQ (slider.getFirstValue(), 20.0);
    EXPECT_EQ (slider.getValueLabel().getText(), juce::String (slider.getValue()));
    EXPECT_FALSE (owner.values.empty());
    EXPECT_FALSE (slider.isValueChanging());
}

TEST_F (LivePageSliderTest, hoverAndChangeChooseTheColours)
{
    // Three different colours, so that a pixel near the corner tells which state was painted.
    slider.setBackgroundColours (juce::Colour (0xFF000011), juce::Colour (0xFF000022), juce::Colour (0xFF000033));
    SyntheticMouse mouse (slider);

    EXPECT_EQ (paintOver (slider).getPixelAt (3, 3), slider.getBackgroundColour());
    mouse.move (50.0f, 50.0f);
    slider.mouseEnter (mouse.eventAt ({ 50.0f, 50.0f }, false, false));
    EXPECT_EQ (paintOver (slider).getPixelAt (3, 3), slider.getHoverBackgroundColour());
    mouse.press (50.0f, 50.0f);
    mouse.drag (50.0f, 0.0f);
    // The pointer is still over the slider at y = 0, so this also shows that the changing colour
    // wins over the hover colour.
    EXPECT_EQ (paintOver (slider).getPixelAt (3, 3), slider.getActiveBackgroundColour());
    mouse.release();
    // Both steps are needed to get the plain colour back: the release ends the change, the exit
    // ends the hover.
    mouse.exit();
    EXPECT_EQ (paintOver (slider).getPixelAt (3, 3), slider.getBackgroundColour());
}

class PitchBendTest : public ::testing::Test
{
protected:
    PitchBendTest()
    {
        // Zero lies almost exactly midway in this range, and y = 100 is the middle of the 200
        // pixel height, so the tests press there to start from rest.
        wheel.setRange (-8192.0, 8191.0, 1.0);
        wheel.setValue (0.0, juce::dontSendNotification);
        wheel.setSize (30, 200);
    }

    WexenPitchBendSlider wheel;
};

TEST_F (PitchBendTest, releasingAwayFromTheCentreGivesExactlyOneAsynchronousChangeToZero)
{
    ValueRecorder owner (wheel);
    SyntheticMouse mouse (wheel);
    mouse.press (15.0f, 100.0f);
    mouse.drag (15.0f, 20.0f);
    // The drag covers 80 of 200 pixels, about 6500 on a linear track of full height, and 4000
    // leaves room for margins. A wheel still near the centre would make the rest of the test
    // meaningless, hence the ASSERT.
    ASSERT_GT (wheel.getValue(), 4000.0);
    const auto changesDuringDrag = owner.values.size();

    mouse.release();
    EXPECT_EQ (wheel.getValue(), 0.0);
    EXPECT_EQ (owner.values.size(), changesDuringDrag) << "the return is not reported inside mouseUp";

    // Runs the message loop so that the pending report can arrive. The ASSERT after it also
    // guarantees that back() has an entry to read.
    pumpFor (50);
    ASSERT_EQ (owner.values.size(), changesDuringDrag + 1);
    EXPECT_EQ (owner.values.back(), 0.0);
}

TEST_F (PitchBendTest, releasingAtTheCentreReportsNothing)
{
    ValueRecorder owner (wheel);
    SyntheticMouse mouse (wheel);
    mouse.press (15.0f, 100.0f);
    mouse.drag (15.0f, 20.0f);
    mouse.drag (15.0f, 100.0f);
    const auto changes = owner.values.size();
    // Dragging back to the starting height need not land on exactly 0, so the value is forced
    // there. Whether this adds a report depends on where the drag ended, so the baseline for the
    // release is counted afterwards.
    wheel.setValue (0.0, juce::sendNotificationSync);
    const auto atCentre = owner.values.size();

    mouse.release();
    pumpFor (50);
    EXPECT_EQ (owner.values.size(), atCentre);
    EXPECT_GE (atCentre, changes);
}

TEST_F (PitchBendTest, aDisabledWheelIgnoresTheGesture)
{
    // Starting away from zero exposes both possible mistakes: following the drag, and springing
    // back to 0 on release.
    wheel.setValue (2000.0, juce::dontSendNotification);
    wheel.setEnabled (false);
    ValueRecorder owner (wheel);

    SyntheticMouse mouse (wheel);
    mouse.press (15.0f, 20.0f);
    mouse.drag (15.0f, 180.0f);
    mouse.release();
    pumpFor (50);

    EXPECT_EQ (wheel.getValue(), 2000.0);
    EXPECT_TRUE (owner.values.empty());
}

/** The corner points of the pulse symbol, in drawing order. */
std::vector<juce::Point<float>> pulsePoints (const juce::Path& path)
{
    // Reads the first coordinate pair of each path element, which is the corner itself for start
    // and line elements. A curve would give a control point instead.
    std::vector<juce::Point<float>> points;
    for (juce::Path::Iterator it (path); it.next();)
        points.emplace_back (it.x1, it.y1);
    return points;
}

TEST (WexenPWSlider, theHighPartTakesItsShareOfThePeriodFromANeedleToASquareWave)
{
    WexenPWSlider symbol;
    symbol.setRange (77.0, 127.0, 1.0);
    symbol.setSize (200, 100);
    // One period is 30 pixels wide and centred in the 200 pixel width, so it runs from x = 85 to x
    // = 115.
    const float left = 100.0f - 15.0f, period = 30.0f;

    // The share is half the position in the range: 102 is 25 of 50 steps up, so 0.5 / 2 = 0.25,
    // and the high part is 0.25 * 30 = 7.5 pixels wide.
    for (auto [value, share] : { std::pair<double, float>{ 77.0, 0.0f }, { 102.0, 0.25f }, { 127.0, 0.5f } })
    {
        symbol.setValue (value, juce::dontSendNotification);
        paintOver (symbol);
        const auto points = pulsePoints (symbol.getPulsePath());
        // Point 1 is on the top edge, 2 ends the high part, 3 lies straight below it and 4 closes
        // the period on the bottom edge. The indexing needs all five, hence the ASSERT.
        ASSERT_EQ (points.size(), 5u);
        EXPECT_FLOAT_EQ (points[0].x, left);
        EXPECT_FLOAT_EQ (points[1].y, 37.0f);
        EXPECT_NEAR (points[2].x - left, share * period, 1.0e-4) << value;
        EXPECT_FLOAT_EQ (points[3].x, points[2].x);
        EXPECT_FLOAT_EQ (points[4].x, left + period);
        EXPECT_FLOAT_EQ (points[4].y, 63.0f);
    }
}

TEST (WexenPWSlider, aValueChangeRepaintsTheSymbol)
{
    WexenPWSlider symbol;
    symbol.setRange (77.0, 127.0, 1.0);
    symbol.setSize (200, 100);
    symbol.setValue (77.0, juce::dontSendNotification);
    const auto needle = paintOver (symbol, juce::Colours::black);
    symbol.setValue (127.0, juce::sendNotificationSync);
    const auto square = paintOver (symbol, juce::Colours::black);
    // At 77 the high part has no width, so its top edge does not reach x = 110. At 127 it spans x
    // = 85 to 100, which puts (95, 37) on it.
    EXPECT_NE (needle.getPixelAt (110, 37), juce::Colours::white);
    EXPECT_EQ (square.getPixelAt (95, 37), juce::Colours::white);
}

TEST (WexenPresetLeds, theMaskLightsItsLedsAndOnlyTheDiscTakesClicks)
{
    juce::Component parent;
    parent.setSize (100, 100);
    // A new juce::Component starts invisible, and getComponentAt finds nothing in an invisible
    // parent.
    parent.setVisible (true);
    WexenPresetLeds leds;
    parent.addAndMakeVisible (leds);
    leds.setBounds (parent.getLocalBounds());

    // In the order of the mask bits, clockwise from bit 0 at the top. Mask 5 is 1 + 4, so top and
    // bottom light; 10 is 2 + 8, so right and left.
    const juce::Point<int> top (50, 25), right (75, 50), bottom (50, 75), left (25, 50);
    const auto lit = [&] (int mask) {
        leds.setLedMask (mask);
        const auto image = paintOver (leds);
        std::vector<bool> on;
        for (auto p : { top, right, bottom, left })
            on.push_back (image.getPixelAt (p.x, p.y) == juce::Colours::white);
        return on;
    };

    EXPECT_EQ (lit (5), (std::vector<bool>{ true, false, true, false }));
    EXPECT_EQ (lit (10), (std::vector<bool>{ false, true, false, true }));
    EXPECT_EQ (lit (16), (std::vector<bool>{ false, false, false, false })) << "higher bits are ignored";
    EXPECT_EQ (lit (0x1F), (std::vector<bool>{ true, true, true, true }));

    EXPECT_EQ (parent.getComponentAt (50, 50), &leds);
    // The LEDs' bounds cover this corner too, but it is outside their disc, so the hit falls
    // through to the parent.
    EXPECT_EQ (parent.getComponentAt (3, 3), &parent);
}
} // namespace
