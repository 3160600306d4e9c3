#pragma once

#include "ui/shell/lookandfeel/FlatFamilyLookAndFeel.h"

/** The style of the Trumil and WS2 tabs: flat dark-grey controls with mid-grey frames, white
    text, the condensed typeface known as "TrumilFont" and one accent colour per instrument.
    The two instruments' classes differ only in the accent they pass in. */
class TrumilFamilyLookAndFeel : public FlatFamilyLookAndFeel
{
public:
    explicit TrumilFamilyLookAndFeel (juce::Colour accent);
    ~TrumilFamilyLookAndFeel() override;

    juce::Colour getAccent() const noexcept { return accent; }

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox&) override;

    /** "TrumilFont" at the label's own font height. */
    juce::Font getLabelFont (juce::Label&) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, const juce::Slider::SliderStyle, juce::Slider&) override;

protected:
    float chevronLeft (const juce::ComboBox&) const override;

private:
    const juce::Colour accent;
    const korvane::lookandfeel::ButtonShading shading;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilFamilyLookAndFeel)
};
