/*
 * Supplies the drawing that the derived styles share, with their differing numbers fixed by the
 * traits given to the constructor. The button and label methods get their fonts from virtual
 * methods, so a derived style's font override also changes the text drawn here. Fonts are then
 * resolved to one display typeface, fetched at first use.
 */
#include "ui/shell/lookandfeel/WexenStyleLookAndFeel.h"

#include "ui/shell/lookandfeel/FamilyAssets.h"
#include "ui/shell/lookandfeel/FamilyDrawing.h"

namespace lnf = korvane::lookandfeel;

WexenStyleLookAndFeel::WexenStyleLookAndFeel (Traits t)
    : traits (t)
{
}

WexenStyleLookAndFeel::~WexenStyleLookAndFeel() = default;

juce::Typeface::Ptr WexenStyleLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    if (! typefaceFetched)
    {
        // Set whatever the fetch returns, so a missing typeface isn't looked for again at each
        // text.
        typefaceFetched = true;
        typeface = lnf::assets::sharedDisplayTypeface();
    }

    if (typeface != nullptr)
        return typeface;

    return LookAndFeel_V4::getTypefaceForFont (font);
}

void WexenStyleLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto font = getTextButtonFont (button, button.getHeight());
    lnf::drawIndentedButtonText (g, button, font, juce::roundToInt (font.getHeight() / traits.buttonIndentDivisor),
                                 lnf::TextIndents::standard);
}

void WexenStyleLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                               bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                               const juce::String& text, const juce::String& shortcutKeyText,
                                               const juce::Drawable* icon, const juce::Colour* textColour)
{
    auto font = getPopupMenuFont();
    // An item 27 pixels high leaves 25 after one pixel is taken off each edge, so the limit is 10.
    const auto limit = (float) area.reduced (1).getHeight() * 0.4f;

    if (traits.fitMenuFontToItem && font.getHeight() > limit)
        font.setHeight (limit);

    lnf::drawFlatPopupMenuItem (*this, g, area, isSeparator, isActive, isHighlighted, isTicked, hasSubMenu, text,
                                shortcutKeyText, icon, textColour, font, 0.4f);
}

void WexenStyleLookAndFeel::drawComboBox (juce::Graphics& g, int, int, bool, int buttonX, int buttonY, int buttonW,
                                          int buttonH, juce::ComboBox& box)
{
    // Only the button rectangle is passed on to place the arrows; the size and pressed arguments
    // are ignored.
    lnf::drawStackedComboArrows (g, box, buttonX, buttonY, buttonW, buttonH, traits.comboArrowSpread);
}

void WexenStyleLookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    lnf::drawFittedLabel (*this, g, label, getLabelFont (label));
}
