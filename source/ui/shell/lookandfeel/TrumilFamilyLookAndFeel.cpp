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
    : FlatFamilyLookAndFeel (lnf::assets::createCondensedTypeface(), fontName), accent (accentColour)
{
    lnf::applyPalette (*this, lnf::trumilFamilyPalette(), accent);
}

TrumilFamilyLookAndFeel::~TrumilFamilyLookAndFeel() = default;

void TrumilFamilyLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                    const juce::Colour& backgroundColour,
                                                    bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    const auto argb = backgroundColour.getARGB();
    auto fill = backgroundColour;

    if (! button.getToggleState())
    {
        if (shouldDrawButtonAsHighlighted)
            fill = juce::Colour (argb == 0xFF666666 ? 0xFF373737 : argb == 0xFF373737 ? 0xFF2A2A2A : 0xFF1A1A1A);

        if (shouldDrawButtonAsDown)
            fill = juce::Colour (argb == 0xFF373737 ? 0xFF1A1A1A : 0xFF2A2A2A);
    }

    // Clear, shaded and accent backgrounds mark buttons that must not react to the mouse.
    if (argb == 0x00000000 || argb == 0x50000000 || argb == accent.getARGB())
        fill = backgroundColour;

    if (button.getWidth() <= 1 || button.getHeight() <= 1)
        return;

    const juce::Rectangle<float> body (0.5f, 0.5f, (float) button.getWidth() - 1.0f, (float) button.getHeight() - 1.0f);
    g.setColour (fill);
    g.fillRect (body);
    g.setColour (findColour (WexenColourIds::frame));
    g.strokePath (lnf::rectanglePath (body), juce::PathStrokeType (3.0f));
}

juce::Font TrumilFamilyLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    return juce::Font (fontName, juce::jmin ((float) buttonHeight * 0.3f, 20.0f), juce::Font::plain);
}

void TrumilFamilyLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto font = getTextButtonFont (button, button.getHeight());
    lnf::drawIndentedButtonText (g, button, font, juce::roundToInt (font.getHeight() / 1.7f),
                                 lnf::TextIndents::narrowAware);
}

void TrumilFamilyLookAndFeel::drawFileBrowserRow (juce::Graphics& g, int width, int height, const juce::File&,
                                                  const juce::String& filename, juce::Image*,
                                                  const juce::String& fileSizeDescription,
                                                  const juce::String& fileTimeDescription, bool isDirectory,
                                                  bool isItemSelected, int,
                                                  juce::DirectoryContentsDisplayComponent& list)
{
    lnf::drawIconFileRow (*this, g, width, height, filename, fileSizeDescription, fileTimeDescription, isDirectory,
                          isItemSelected, list, getFolderImage(), getFileImage(),
                          g.getCurrentFont().withHeight ((float) height * 0.5f));
}

void TrumilFamilyLookAndFeel::drawComboBox (juce::Graphics& g, int, int height, bool, int, int, int, int,
                                            juce::ComboBox& box)
{
    const auto f = getFamilyFont().getHeight();
    const auto bw = (float) box.getWidth(), bh = (float) box.getHeight();
    const auto zone = juce::jmin (bw, (float) height);
    const auto aw = f * 0.5f, ah = f * 0.3333f;

    lnf::drawChevronComboBox (g, box, (bw - zone) + (zone - aw) * 0.5f - f * 0.1f, (bh - ah) * 0.5f - f * 0.025f,
                              aw, ah);
}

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
        lnf::drawFramedBarSlider (g, x, y, width, height, sliderPos, style, slider,
                                  { slider.findColour (WexenColourIds::frame), 2.0f, 2.0f });
        return;
    }

    lnf::TrackStyle track;
    track.trackWidth = juce::jmin (6.0f, (float) (lnf::isHorizontalStyle (style) ? height : width) * 0.25f);
    track.thumbDiameter = track.trackWidth * 2.0f;
    track.background = slider.findColour (juce::Slider::backgroundColourId);
    track.value = slider.findColour (juce::Slider::trackColourId);
    track.thumb = track.pointer = slider.findColour (juce::Slider::thumbColourId);
    lnf::drawTrackSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, track);
}

void TrumilFamilyLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                                float sliderPosProportional, float rotaryStartAngle,
                                                float rotaryEndAngle, juce::Slider& slider)
{
    lnf::drawArcKnob (g, x, y, width, height, sliderPosProportional, rotaryStartAngle, rotaryEndAngle, slider, true);
}
