#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The plug-in window's own look-and-feel, and as the framework's default the one that decides
    which built-in typeface every font name gets: "TrumilFont" the condensed face, "ZarnelFont"
    the light face, any other name the display face. Draws the shell's buttons, menus, combo
    boxes and linear sliders flat and dark. */
class WexenGlobalLookAndFeel : public juce::LookAndFeel_V4
{
public:
    WexenGlobalLookAndFeel();
    ~WexenGlobalLookAndFeel() override;

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox&) override;

    /** Label text in the label's own font, smaller where the cell cannot hold it in that size
        (the device selector's name in a narrow window). */
    void drawLabel (juce::Graphics&, juce::Label&) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;
    void drawLinearSliderBackground (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                                     float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle,
                                     juce::Slider&) override;

    /** The three embedded faces the style maps font names to: the display face (the default
        sans-serif), the condensed face and the light face. */
    juce::Typeface::Ptr getDisplayTypeface() const { return displayTypeface; }
    juce::Typeface::Ptr getCondensedTypeface() const { return condensedTypeface; }
    juce::Typeface::Ptr getLightTypeface() const { return lightTypeface; }

private:
    juce::Typeface::Ptr displayTypeface, condensedTypeface, lightTypeface;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenGlobalLookAndFeel)
};
