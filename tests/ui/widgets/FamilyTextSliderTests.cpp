#include <gtest/gtest.h>

#include "ui/tkx/ControlFixtures.h"
#include "ui/tkx/ControlGestures.h"
#include "ui/widgets/TrumilTextSlider.h"
#include "ui/widgets/WexenTextSlider.h"

#include <functional>
#include <memory>

using namespace korvane::test;

namespace
{
struct TextVariant
{
    const char* name;
    std::function<std::unique_ptr<TextListSlider>()> make;
    std::function<void (TextListSlider&, double)> receive;
    bool rounds, altResets;
};

void PrintTo (const TextVariant& v, std::ostream* os) { *os << v.name; }

const TextVariant textVariants[] = {
    { "Wexen", [] { return std::unique_ptr<TextListSlider> (std::make_unique<WexenTextSlider>()); },
      [] (TextListSlider& s, double v) { dynamic_cast<WexenTextSlider&> (s).setValueAndText (v); }, false, false },
    { "Trumil", [] { return std::unique_ptr<TextListSlider> (std::make_unique<TrumilTextSlider>()); },
      [] (TextListSlider& s, double v) { dynamic_cast<TrumilTextSlider&> (s).setValueAndText (v, juce::dontSendNotification); },
      true, true },
};

class TextFamily : public ::testing::TestWithParam<TextVariant>
{
protected:
    void SetUp() override
    {
        slider = GetParam().make();
        slider->setRange (0.0, 127.0, 1.0);
        slider->setBounds (0, 0, 100, 100);
        slider->addListener (&reports);
    }

    void TearDown() override { slider->removeListener (&reports); }

    void start (double value)
    {
        GetParam().receive (*slider, value);
        settle();
        reports = {};
    }

    const juce::Point<float> leftHalf{ 20.0f, 60.0f }, rightHalf{ 80.0f, 60.0f };
    std::unique_ptr<TextListSlider> slider;
    SliderReports reports;
};

TEST_P (TextFamily, theValuePicksItsEntryTruncatedOnWexenAndRoundedOnTrumil)
{
    for (const char* name : { "SAW", "SQR", "TRI", "SIN" })
        slider->addValueName (name);
    slider->setRange (0.0, 10.0, 0.0);

    struct Case
    {
        double value;
        const char* truncated;
        const char* rounded;
    };
    const Case cases[] = { { 2.9, "TRI", "SIN" }, { 0.4, "SAW", "SAW" }, { 3.6, "SIN", "" }, { 7.0, "", "" } };
    for (const auto& c : cases)
    {
        start (c.value);
        EXPECT_EQ (slider->getValueLabel().getText(), GetParam().rounds ? c.rounded : c.truncated) << c.value;
    }
    EXPECT_EQ (reports.changes, 0) << "a value from the instrument is not reported";
}

TEST_P (TextFamily, aClickOnAHalfStepsByTheClickStepWithinTheRange)
{
    slider->setClickStep (7);
    struct Case
    {
        double from;
        juce::Point<float> at;
        double to;
    };
    const Case cases[] = { { 125.0, { 80.0f, 60.0f }, 127.0 }, { 3.0, { 20.0f, 60.0f }, 0.0 }, { 50.0, { 20.0f, 5.0f }, 43.0 } };
    for (const auto& c : cases)
    {
        start (c.from);
        click (*slider, c.at);
        settle();
        EXPECT_EQ (slider->getValue(), c.to) << c.from;
        EXPECT_EQ (reports.changes, 1) << c.from;
    }
}

TEST_P (TextFamily, altClickResetsOnlyOnTrumilAndAResetNeverAlsoSteps)
{
    start (50.0);
    click (*slider, rightHalf, altLeftButton());
    settle();
    EXPECT_EQ (slider->getValue(), GetParam().altResets ? 0.0 : 51.0);
    EXPECT_EQ (reports.changes, 1);
}

TEST_P (TextFamily, aDisabledSliderNeitherStepsNorResetsNorDrags)
{
    start (50.0);
    slider->setEnabled (false);
    click (*slider, leftHalf);
    click (*slider, rightHalf, altLeftButton());
    drag (*slider, leftHalf, { 90.0f, 0.0f });
    settle();
    EXPECT_EQ (slider->getValue(), 50.0);
    EXPECT_EQ (reports.changes, 0);
}

TEST_P (TextFamily, theTextHeightFactorHoldsUntilChangedAndValueOnlyFillsTheControl)
{
    slider->setTextHeightFactor (0.15);
    EXPECT_FLOAT_EQ (slider->getValueLabel().getFont().getHeight(), 15.0f);
    slider->resized();
    EXPECT_FLOAT_EQ (slider->getValueLabel().getFont().getHeight(), 15.0f) << "the layout applies the stored factor";

    slider->setValueOnly (true);
    EXPECT_FALSE (slider->getNameLabel().isVisible());
    EXPECT_EQ (slider->getValueLabel().getBounds(), slider->getLocalBounds());
    EXPECT_TRUE (slider->hitTest (99, 99));

    start (50.0);
    click (*slider, { 20.0f, 5.0f });
    settle();
    EXPECT_EQ (slider->getValue(), 49.0) << "the halves span the whole height";
}

INSTANTIATE_TEST_SUITE_P (EveryFamily, TextFamily, ::testing::ValuesIn (textVariants),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (FamilyTextSliderLayout, theNameStandsAboveTheValueInEachFamilysGrid)
{
    WexenTextSlider wexen;
    TrumilTextSlider trumil;
    wexen.setBounds (0, 0, 100, 100);
    trumil.setBounds (0, 0, 100, 100);

    EXPECT_EQ (wexen.getValueLabel().getBounds(), juce::Rectangle<int> (10, 40, 80, 50));
    EXPECT_EQ (wexen.getNameLabel().getBounds(), juce::Rectangle<int> (5, 10, 90, 20));
    EXPECT_FLOAT_EQ (wexen.getValueLabel().getFont().getHeight(), 40.0f);
    EXPECT_FLOAT_EQ (wexen.getNameLabel().getFont().getHeight(), 12.0f);

    // The value name sits in the knob box: inset 13, from y = 30, 74 x 57.
    EXPECT_EQ (trumil.getValueLabel().getBounds(), juce::Rectangle<int> (13, 30, 74, 57));
    EXPECT_EQ (trumil.getNameLabel().getBounds(), juce::Rectangle<int> (5, 7, 90, 20));
    EXPECT_FLOAT_EQ (trumil.getValueLabel().getFont().getHeight(), 25.0f);
    EXPECT_FLOAT_EQ (trumil.getNameLabel().getFont().getHeight(), 15.0f);
}

TEST (FamilyTextSliderLook, wexenShowsItsStatesWhenDisabledAndTrumilDrawsNoKnobInValueOnlyMode)
{
    WexenTextSlider wexen;
    TrumilTextSlider trumil;
    for (TextListSlider* s : { (TextListSlider*) &wexen, (TextListSlider*) &trumil })
    {
        giveDistinctStateColours (*s);
        s->setRange (0.0, 127.0, 1.0);
        s->setBounds (0, 0, 100, 100);
        s->setEnabled (false);
        s->mouseEnter (mouseEventAt (*s, { 50.0f, 50.0f }, {}, { 50.0f, 50.0f }));
    }

    EXPECT_EQ (paintControl (wexen).getPixelAt (5, 50), distinctColourFor (0x21070011));
    EXPECT_EQ (paintControl (trumil).getPixelAt (5, 50), distinctColourFor (0x21070010)) << "idle while disabled";

    const auto ring = distinctColourFor (juce::Slider::rotarySliderOutlineColourId);
    EXPECT_TRUE (pictureContains (paintControl (trumil), ring));
    trumil.setValueOnly (true);
    EXPECT_FALSE (pictureContains (paintControl (trumil), ring));
}
} // namespace
