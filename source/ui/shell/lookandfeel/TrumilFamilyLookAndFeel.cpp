/*
 * Draws flat grey controls around one accent colour. The constructor builds the button shading
 * from that accent and then loads the family palette, so the draw methods can look up their
 * colours by id. Those methods choose colours, sizes or positions and leave the painting to the
 * shared drawing functions.
 */
#include "ui/shell/lookandfeel/TrumilFamilyLookAndFeel.h"

#include "ui/shell/lookandfeel/FamilyAssets.h"
#include "ui/shell/lookandfeel/FamilyDrawing.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"

namespace lnf = korvane::lookandfeel;

namespace
{
const juce::String fontName ("TrumilFont");
}

TrumilFamilyLookAndFeel::TrumilFamilyLookAndFeel (juce::Colour accentColour)
    : FlatFamilyLookAndFeel (lnf::assets::sharedCondensedTypeface, fontName,
                             { lnf::TextIndents::narrowAware, true, false }),
      accent (accentColour),
      // Clear, shaded and accent backgrounds mark buttons that must not react to the mouse.
      shading{ { { { 0xFF666666, 0xFF373737 }, { 0xFF373737, 0xFF2A2A2A } }, 0xFF1A1A1A },
               { { { 0xFF373737, 0xFF1A1A1A } }, 0xFF2A2A2A },
               { 0x00000000, 0x50000000, accentColour.getARGB() } }
{
    lnf::applyPalette (*this, lnf::trumilFamilyPalette(), accent);
}

TrumilFamilyLookAndFeel::~TrumilFamilyLookAndFeel() = default;

void TrumilFamilyLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                    const juce::Colour& backgroundColour,
                                                    bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // The outer half of the 3-pixel frame falls outside the button and is clipped away.
    lnf::drawSquareButtonBody (g, button,
                               shading.fillFor (button, backgroundColour, shouldDrawButtonAsHighlighted,
                                                shouldDrawButtonAsDown),
                               findColour (WexenColourIds::frame), 3.0f);
}

juce::Font TrumilFamilyLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // The text is 0.3 of the button's height, up to 20: a 40-pixel button gets 12, and the cap
    // takes over just below 67 pixels.
    return juce::Font (fontName, juce::jmin ((float) buttonHeight * 0.3f, 20.0f), juce::Font::plain);
}

// The arrow sits in a square zone at the right end of the box, whose side is the box height, or
// the width where that is smaller. It is half a font height wide, centred in the zone and then
// moved left by a tenth of the font height. With a 100 by 20 box and a font height of 10, the left
// edge is 80 + 7.5 - 1 = 86.5.
float TrumilFamilyLookAndFeel::chevronLeft (const juce::ComboBox& box) const
{
    const auto f = getFamilyFont().getHeight();
    const auto bw = (float) box.getWidth();
    const auto zone = juce::jmin (bw, (float) box.getHeight());
    return (bw - zone) + (zone - f * 0.5f) * 0.5f - f * 0.1f;
}

void TrumilFamilyLookAndFeel::drawComboBox (juce::Graphics& g, int, int, bool, int, int, int, int, juce::ComboBox& box)
{
    const auto f = getFamilyFont().getHeight();
    const auto aw = f * 0.5f, ah = f * 0.3333f;

    lnf::drawChevronComboBox (g, box, chevronLeft (box), ((float) box.getHeight() - ah) * 0.5f - f * 0.025f, aw, ah);
}

// Only the height survives: a bold or italic label font comes out plain.
juce::Font TrumilFamilyLookAndFeel::getLabelFont (juce::Label& label)
{
    return juce::Font (fontName, label.getFont().getHeight(), juce::Font::plain);
}

void TrumilFamilyLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                                                float sliderPos, float minSliderPos, float maxSliderPos,
                                                const juce::Slider::SliderStyle style, juce::Slider& slider)
{
    if (lnf::isBarStyle (style))
    {
        // The frame colour is looked up through the slider, so a colour set on one slider
        // overrides the palette's.
        lnf::drawFramedBarSlider (g, x, y, width, height, sliderPos, style, slider,
                                  { slider.findColour (WexenColourIds::frame), 2.0f, 2.0f });
        return;
    }

    lnf::drawRoundThumbSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
}
