#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the first-generation Wexen styles (the synthesizer's and the drum machine's) share:
    the display typeface for every font, the button-text layout, the popup-menu items and the
    combo box with its two stacked arrows. The numbers in which the two differ come in as
    Traits. */
class WexenStyleLookAndFeel : public juce::LookAndFeel_V4
{
public:
    struct Traits
    {
        /** The button font's height is divided by this to give the text indent limit. */
        float buttonIndentDivisor = 1.0f;
        /** How far the combo-box arrows reach from the button middle, as a share of its size. */
        float comboArrowSpread = 0.1f;
        /** Whether a popup-menu font taller than 0.4 of the item is brought down to it. */
        bool fitMenuFontToItem = false;
    };

    explicit WexenStyleLookAndFeel (Traits traits);
    ~WexenStyleLookAndFeel() override;

    /** The display typeface whatever the font; the framework's own when it is not available. */
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;

    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox&) override;

    /** Label text in the label's own font, smaller where the cell cannot hold it in that size. */
    void drawLabel (juce::Graphics&, juce::Label&) override;

private:
    const Traits traits;
    juce::Typeface::Ptr typeface; // fetched when the style first draws a text
    bool typefaceFetched = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenStyleLookAndFeel)
};
