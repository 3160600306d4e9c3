#include <gtest/gtest.h>

#include "ui/tkx/ControlFixtures.h"
#include "ui/tkx/ControlGestures.h"
#include "ui/widgets/TrumilDetuneSlider.h"
#include "ui/widgets/TrumilKnobFace.h"
#include "ui/widgets/WexenDetuneSlider.h"

using namespace korvane::test;

namespace
{
TEST (TrumilDetuneSlider, eachStepShowsItsNumberAndIntervalWithTheMiddleStepAlone)
{
    TrumilDetuneSlider slider;
    slider.setBounds (0, 0, 100, 100);
    EXPECT_EQ (slider.getMaximum(), 48.0);
    EXPECT_EQ (slider.getValueNames().size(), 54);

    struct Case
    {
        double step;
        const char* value;
        const char* interval;
    };
    const Case cases[] = { { 0, "-4", "OCT" }, { 5, "-4", "MAJ6" }, { 23, "-1", "MAJ6" }, { 24, "0", "" }, { 25, "0", "MIN3" }, { 47, "3", "MAJ6" }, { 48, "4", "OCT" } };
    for (const auto& c : cases)
    {
        slider.setValueAndText (c.step, juce::dontSendNotification);
        EXPECT_EQ (slider.getValueLabel().getText(), c.value) << c.step;
        EXPECT_EQ (slider.getIntervalLabel().getText(), c.interval) << c.step;
    }

    // Knob area: inset 13, from y = 30, 74 x 57 (bottom 87).
    slider.setValueAndText (24, juce::dontSendNotification);
    EXPECT_EQ (slider.getValueLabel().getBounds(), juce::Rectangle<int> (13, 30, 74, 57)) << "alone it fills the knob";
    slider.setValueAndText (25, juce::dontSendNotification);
    EXPECT_EQ (slider.getValueLabel().getBounds(), juce::Rectangle<int> (13, 30, 74, 40));
    EXPECT_EQ (slider.getIntervalLabel().getBounds(), juce::Rectangle<int> (13, 50, 74, 37));
    EXPECT_EQ (slider.getNameLabel().getBounds(), juce::Rectangle<int> (5, 7, 90, 20));
}

TEST (WexenDetuneSlider, theBandsShowNumbersAndWordsWithTheirOwnFontAndPlace)
{
    WexenDetuneSlider slider;
    slider.setRange (0.0, 127.0, 1.0);
    slider.setBounds (0, 0, 100, 100);

    struct Case
    {
        double value;
        const char* text;
        const char* interval;
        float font;
        int top;
    };
    const Case cases[] = {
        { 0, "-4", "OCT", 40.0f, 30 },
        { 51, "-1", "OCT", 40.0f, 30 },
        { 52, "-MIN3", "", 25.0f, 40 },
        { 60, "-5TH", "", 25.0f, 40 },
        { 64, "0", "", 40.0f, 40 },
        { 68, "MIN3", "", 25.0f, 40 },
        { 80, "1", "OCT", 40.0f, 30 },
        { 127, "3", "5TH", 40.0f, 30 },
    };
    for (const auto& c : cases)
    {
        slider.setValueAndText (c.value);
        slider.resized();
        EXPECT_EQ (slider.getValueLabel().getText(), c.text) << c.value;
        EXPECT_EQ (slider.getIntervalLabel().getText(), c.interval) << c.value;
        EXPECT_FLOAT_EQ (slider.getValueLabel().getFont().getHeight(), c.font) << c.value;
        EXPECT_EQ (slider.getValueLabel().getY(), c.top) << c.value;
    }

    // A value from outside changes the texts only; the font and place follow at the next layout.
    slider.setValueAndText (80);
    slider.resized();
    slider.setValueAndText (70);
    EXPECT_EQ (slider.getValueLabel().getText(), "MIN3");
    EXPECT_EQ (slider.getIntervalLabel().getText(), "");
    EXPECT_FLOAT_EQ (slider.getValueLabel().getFont().getHeight(), 40.0f);
    EXPECT_EQ (slider.getValueLabel().getY(), 30);
}

struct DetuneClickCase
{
    const char* name;
    double from;
    juce::Point<float> at;
    juce::ModifierKeys mods;
    double to;
};

TEST (FamilyDetuneSliders, clicksStepByTheFamilysStepAndOnlyTrumilResetsWithAlt)
{
    const juce::Point<float> left{ 20.0f, 50.0f }, right{ 80.0f, 50.0f };
    const DetuneClickCase wexenCases[] = {
        { "down by 4", 40, left, leftButton(), 36 },
        { "up by 4", 40, right, leftButton(), 44 },
        { "limited below", 2, left, leftButton(), 0 },
        { "limited above", 126, right, leftButton(), 127 },
        { "Alt is a plain click", 40, right, altLeftButton(), 44 },
    };
    const DetuneClickCase trumilCases[] = {
        { "down by 1", 30, left, leftButton(), 29 },
        { "up by 1", 30, right, leftButton(), 31 },
        { "Alt returns to the middle and does not step", 30, right, altLeftButton(), 24 },
    };

    WexenDetuneSlider wexen;
    wexen.setRange (0.0, 127.0, 1.0);
    TrumilDetuneSlider trumil;
    for (juce::Slider* s : { (juce::Slider*) &wexen, (juce::Slider*) &trumil })
        s->setBounds (0, 0, 100, 100);

    SliderReports reports;
    auto run = [&] (juce::Slider& slider, const DetuneClickCase& c, auto receive) {
        receive (c.from);
        settle();
        reports = {};
        slider.addListener (&reports);
        click (slider, c.at, c.mods);
        settle();
        slider.removeListener (&reports);
        EXPECT_EQ (slider.getValue(), c.to) << c.name;
        EXPECT_EQ (reports.changes, 1) << c.name;
    };

    for (const auto& c : wexenCases)
        run (wexen, c, [&] (double v) { wexen.setValueAndText (v); });
    for (const auto& c : trumilCases)
        run (trumil, c, [&] (double v) { trumil.setValueAndText (v, juce::dontSendNotification); });

    // A drag that changed the value does not step on release.
    trumil.setValueAndText (10, juce::dontSendNotification);
    trumil.mouseDown (mouseEventAt (trumil, right, leftButton(), right));
    trumil.mouseDrag (mouseEventAt (trumil, { 95.0f, 0.0f }, leftButton(), right, 1, true));
    const double dragged = trumil.getValue();
    ASSERT_GT (dragged, 10.0);
    trumil.mouseUp (mouseEventAt (trumil, { 95.0f, 0.0f }, {}, right, 1, true));
    settle();
    EXPECT_EQ (trumil.getValue(), dragged);
}

TEST (FamilyDetuneSliders, disabledSlidersTakeNoGestureAndTheTrumilKnobShrinksToNothingInAnEmptyBox)
{
    WexenDetuneSlider wexen;
    wexen.setRange (0.0, 127.0, 1.0);
    wexen.setValueAndText (64);
    TrumilDetuneSlider trumil;
    trumil.setValueAndText (30, juce::dontSendNotification);

    for (juce::Slider* s : { (juce::Slider*) &wexen, (juce::Slider*) &trumil })
    {
        const double before = s->getValue();
        s->setBounds (0, 0, 100, 100);
        s->setEnabled (false);
        click (*s, { 80.0f, 50.0f });
        click (*s, { 20.0f, 50.0f }, altLeftButton());
        drag (*s, { 50.0f, 50.0f }, { 95.0f, 0.0f });
        settle();
        EXPECT_EQ (s->getValue(), before);
    }

    giveDistinctStateColours (trumil);
    trumil.setColour (0x21070009, juce::Colour (0xFF090909));
    trumil.setEnabled (true);
    const auto ring = distinctColourFor (juce::Slider::rotarySliderOutlineColourId);
    const auto thumb = distinctColourFor (juce::Slider::thumbColourId);
    EXPECT_TRUE (pictureContains (paintControl (trumil), ring));
    EXPECT_TRUE (pictureContains (paintControl (trumil), distinctColourFor (juce::Slider::rotarySliderFillColourId)))
        << "the arc from the middle";

    // A knob box with no width or height gives no ring, arc or pointer at all.
    EXPECT_TRUE (korvane::widgets::trumilKnobIn ({ 13, 30, 0, 57 }).isEmpty());
    EXPECT_TRUE (korvane::widgets::trumilKnobIn ({ 13, 30, 74, 0 }).isEmpty());
    const auto knob = korvane::widgets::trumilKnobIn ({ 13, 12, 74, 15 });
    EXPECT_FLOAT_EQ (knob.thickness, 3.0f);
    EXPECT_FLOAT_EQ (knob.radius, 6.0f);
    EXPECT_EQ (knob.centre, juce::Point<float> (50.0f, 19.0f));
    juce::ignoreUnused (thumb);
}

TEST (WexenDetuneSlider, itsOwnColoursFollowTheMouseAndAChangedValue)
{
    WexenDetuneSlider slider;
    slider.setRange (0.0, 127.0, 1.0);
    slider.setBounds (0, 0, 60, 60);
    const juce::Point<float> inside{ 45.0f, 30.0f };

    EXPECT_EQ (paintControl (slider).getPixelAt (2, 30), slider.getPalette().body);
    EXPECT_EQ (paintControl (slider).getPixelAt (0, 30), slider.getPalette().outline);
    slider.mouseEnter (mouseEventAt (slider, inside, {}, inside));
    EXPECT_EQ (paintControl (slider).getPixelAt (2, 30), slider.getPalette().bodyHover);
    click (slider, inside);
    settle();
    EXPECT_EQ (paintControl (slider).getPixelAt (2, 30), slider.getPalette().bodyActive);
    EXPECT_EQ (slider.getNameLabel().findColour (juce::Label::textColourId), slider.getPalette().textActive);
}
} // namespace
