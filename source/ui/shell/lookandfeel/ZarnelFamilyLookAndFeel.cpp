/*
 * Paints buttons, combo boxes and linear sliders for two related styles and supplies one family
 * font for button and label text. The constructor fixes the variant and applies the matching
 * palette to this object; the drawing methods then look colours up by identifier and branch on the
 * variant where the styles differ. Chevron, track and thumb sizes derive from the family font's
 * height, so another font height rescales them. Combo boxes and sliders only get their
 * measurements and colours here and are painted by the lnf helpers.
 */
#include "ui/shell/lookandfeel/ZarnelFamilyLookAndFeel.h"

#include "ui/shell/lookandfeel/FamilyAssets.h"
#include "ui/shell/lookandfeel/FamilyDrawing.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"

namespace lnf = korvane::lookandfeel;
using WexenColourIds::family;

ZarnelFamilyLookAndFeel::ZarnelFamilyLookAndFeel (Variant v)
    : FlatFamilyLookAndFeel (lnf::assets::sharedLightTypeface, "ZarnelFont", { lnf::TextIndents::standard, false, true }),
      variant (v)
{
    // Anything other than zarnel falls to the ostral palette, so a further enumerator would need
    // its own case here.
    lnf::applyPalette (*this, variant == Variant::zarnel ? lnf::zarnelPalette() : lnf::ostralPalette());
}

ZarnelFamilyLookAndFeel::~ZarnelFamilyLookAndFeel() = default;

void ZarnelFamilyLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                    const juce::Colour& backgroundColour,
                                                    bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // This is the toggle state, not the enabled state: in the ostral branch a toggled button keeps
    // its passed background under the mouse.
    const bool off = ! button.getToggleState();
    auto fill = backgroundColour;
    juce::Colour outline;

    if (variant == Variant::zarnel)
    {
        // Clear, shaded and blue backgrounds mark buttons that must not react to the mouse.
        static const lnf::ButtonShading shading{ { { { 0xFF272727, 0xFF2A2A2A }, { 0xFF666666, 0xFF373737 } }, 0xFF5A6B7A },
                                                 { { { 0xFF272727, 0xFF5D7080 } }, 0xFF272727 },
                                                 { 0x00000000, 0x50000000, 0xFF1B8CCC } };

        fill = shading.fillFor (button, backgroundColour, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
        // Read from this look-and-feel, so a frame colour set on one button has no effect here;
        // the other branch asks the button, whose own colour wins.
        outline = findColour (WexenColourIds::frame);
    }
    else
    {
        if ((shouldDrawButtonAsHighlighted || shouldDrawButtonAsDown) && off)
            fill = button.findColour (family (0x02));

        outline = button.findColour (WexenColourIds::frame);
    }

    // Starting at 0.5 and one pixel smaller than the bounds, the edge runs along pixel centres: a
    // 40 by 20 button spans 0.5 to 39.5 and 0.5 to 19.5. The limit at 0 keeps an empty button from
    // giving a negative size.
    const auto w = (float) juce::jmax (button.getWidth() - 1, 0), h = (float) juce::jmax (button.getHeight() - 1, 0);
    const auto corner = (float) juce::jmin (button.getWidth(), button.getHeight()) * 0.5f;

    const bool left = button.isConnectedOnLeft(), right = button.isConnectedOnRight();
    const bool top = button.isConnectedOnTop(), bottom = button.isConnectedOnBottom();

    if (! (left || right || top || bottom))
    {
        g.setColour (fill);
        g.fillRoundedRectangle (0.5f, 0.5f, w, h, corner);
        g.setColour (outline);
        g.drawRoundedRectangle (0.5f, 0.5f, w, h, corner, 1.5f);
        return;
    }

    // A corner stays round only if neither side meeting there is joined to a neighbour. Connected
    // on the left alone, the button gets square left corners and round right ones, so a row of
    // joined buttons reads as one capsule.
    juce::Path shape;
    shape.addRoundedRectangle (0.5f, 0.5f, w, h, corner, corner, ! (left || top), ! (right || top),
                               ! (left || bottom), ! (right || bottom));
    g.setColour (fill);
    g.fillPath (shape);
    g.setColour (outline);
    g.strokePath (shape, juce::PathStrokeType (1.0f));
}

juce::Font ZarnelFamilyLookAndFeel::getTextButtonFont (juce::TextButton&, int)
{
    // The button height is ignored, so the text does not shrink with a low button.
    return getFamilyFont();
}

float ZarnelFamilyLookAndFeel::chevronLeft (const juce::ComboBox& box) const
{
    const auto bw = (float) box.getWidth(), height = (float) box.getHeight();
    // The chevron is centred in a square zone at the right end, then moved right by 0.225 of the
    // height. For a 100 by 20 box and font height 12, the zone is 20 and the chevron 9 wide, so
    // its left edge is 80 + 5.5 + 4.5 = 90.
    const auto zone = juce::jmin (bw, height);
    return bw - zone + (zone - getFamilyFont().getHeight() * 0.75f) * 0.5f + 0.225f * height;
}

void ZarnelFamilyLookAndFeel::drawComboBox (juce::Graphics& g, int, int, bool, int, int, int, int,
                                            juce::ComboBox& box)
{
    const auto fh = getFamilyFont().getHeight();
    // The width factor 0.75 must match the one in chevronLeft, or the chevron is no longer placed
    // for its real width.
    const auto aw = fh * 0.75f, ah = fh * 0.5f;

    lnf::drawChevronComboBox (g, box, chevronLeft (box), ((float) box.getHeight() - ah) * 0.5f - fh / 8.0f, aw, ah);
}

juce::Font ZarnelFamilyLookAndFeel::getLabelFont (juce::Label&)
{
    return getFamilyFont();
}

void ZarnelFamilyLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                                                float sliderPos, float minSliderPos, float maxSliderPos,
                                                const juce::Slider::SliderStyle style, juce::Slider& slider)
{
    if (lnf::isBarStyle (style))
    {
        lnf::drawFramedBarSlider (g, x, y, width, height, sliderPos, style, slider,
                                  { slider.findColour (WexenColourIds::frame), 1.0f, 1.0f });
        return;
    }

    const auto fontHeight = getFamilyFont().getHeight();
    const bool zarnel = variant == Variant::zarnel;

    lnf::TrackStyle track;
    // At font height 12 the line is 1.8 pixels thick and the thumb 6 across.
    track.trackWidth = fontHeight * 0.15f;
    track.thumbDiameter = fontHeight * 0.5f;
    track.background = slider.findColour (zarnel ? family (0x19) : (int) juce::Slider::trackColourId);
    track.value = track.thumb = slider.findColour (zarnel ? family (0x05) : family (0x13));
    track.pointer = slider.findColour (juce::Slider::thumbColourId);
    track.roundedEnds = false;
    lnf::drawTrackSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, track);
}
