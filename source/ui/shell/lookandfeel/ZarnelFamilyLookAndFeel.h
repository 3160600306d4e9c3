#pragma once

#include "ui/shell/lookandfeel/FlatFamilyLookAndFeel.h"

/** The style of the Zarnel8, Ostral8 and Ostral5 tabs: the light typeface known as
    "ZarnelFont" for every text, capsule buttons, thin line sliders with a small round thumb,
    bar sliders that can fill from the centre, knobs on a filled disc with square-ended arcs and
    the keyboard picture as scroll-bar track. The Zarnel and Ostral classes run this same code
    and differ in their palettes and in a few colour choices, which Variant selects. */
class ZarnelFamilyLookAndFeel : public FlatFamilyLookAndFeel
{
public:
    enum class Variant
    {
        zarnel,
        ostral
    };

    explicit ZarnelFamilyLookAndFeel (Variant variant);
    ~ZarnelFamilyLookAndFeel() override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox&) override;

    /** The family font, which a label's editor takes when editing starts. */
    juce::Font getLabelFont (juce::Label&) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, const juce::Slider::SliderStyle, juce::Slider&) override;
    int getSliderThumbRadius (juce::Slider&) override { return 5; }

protected:
    float chevronLeft (const juce::ComboBox&) const override;

private:
    const Variant variant;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelFamilyLookAndFeel)
};
