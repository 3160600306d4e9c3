/*
 * Paints the drum machine's controls by choosing colours, fonts and measures and passing them to
 * the shared drawing functions; only the popup-menu background is painted here. The constructor
 * gives the base class its traits and loads the palette, from which frame colours are looked up by
 * id. The two file icons are kept between paints.
 */
#include "ui/shell/lookandfeel/WexenRhythmLookAndFeel.h"

#include "ui/shell/lookandfeel/FamilyAssets.h"
#include "ui/shell/lookandfeel/FamilyDrawing.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"

namespace lnf = korvane::lookandfeel;

namespace
{
constexpr juce::uint32 panel = 0xFF1A1A1A, raised = 0xFF2A2A2A, orange = 0xFFF47B20;
}

// The button-text indent limit is the font height divided by 1.7, so a height of 15 gives 9 after
// rounding. The true brings a menu font down when it is too tall for its item.
WexenRhythmLookAndFeel::WexenRhythmLookAndFeel()
    : WexenStyleLookAndFeel ({ 1.7f, 0.2f, true })
{
    lnf::applyPalette (*this, lnf::wexenRhythmPalette());
}

WexenRhythmLookAndFeel::~WexenRhythmLookAndFeel() = default;

void WexenRhythmLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                   const juce::Colour& backgroundColour,
                                                   bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // The accent and a clear background mark buttons that must not react to the mouse.
    static const lnf::ButtonShading shading{ { { { panel, raised } }, panel },
                                             { { { panel, 0xFF000000 } }, raised },
                                             { orange, 0x00000000 } };

    lnf::drawSquareButtonBody (g, button,
                               shading.fillFor (button, backgroundColour, shouldDrawButtonAsHighlighted,
                                                shouldDrawButtonAsDown),
                               findColour (WexenColourIds::frame), 1.0f);
}

juce::Font WexenRhythmLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // Half the button's height, with 15 reached at 30 pixels. The base class ignores the name
    // while it has the display typeface, so the name counts only when that is missing.
    return juce::Font ("WexenFont", juce::jmin (15.0f, (float) buttonHeight * 0.5f), juce::Font::plain);
}

void WexenRhythmLookAndFeel::drawFileBrowserRow (juce::Graphics& g, int width, int height, const juce::File&,
                                                 const juce::String& filename, juce::Image*,
                                                 const juce::String& fileSizeDescription,
                                                 const juce::String& fileTimeDescription, bool isDirectory,
                                                 bool isItemSelected, int,
                                                 juce::DirectoryContentsDisplayComponent& list)
{
    // The folder icon's validity stands for both: the file icon is fetched only along with it. The
    // icon that the caller passes in is not used.
    if (! folderImage.isValid())
    {
        folderImage = lnf::assets::folderIcon();
        fileImage = lnf::assets::fileIcon();
    }
    lnf::drawIconFileRow (*this, g, width, height, filename, fileSizeDescription, fileTimeDescription, isDirectory,
                          isItemSelected, list, folderImage, fileImage, juce::Font ((float) height * 0.5f));
}

juce::Button* WexenRhythmLookAndFeel::createFileBrowserGoUpButton()
{
    // The file browser that asks for the button takes ownership of it.
    return lnf::createUpArrowButton();
}

void WexenRhythmLookAndFeel::layoutFileBrowserComponent (juce::FileBrowserComponent& browser,
                                                         juce::DirectoryContentsDisplayComponent* fileList,
                                                         juce::FilePreviewComponent* preview,
                                                         juce::ComboBox* currentPathBox, juce::TextEditor* filenameBox,
                                                         juce::Button* goUpButton)
{
    // preview is null when the browser has no preview component, and is passed on as it is.
    lnf::layoutMarginlessFileBrowser (browser, fileList, preview, currentPathBox, filenameBox, goUpButton, 12);
}

void WexenRhythmLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // The fill covers the whole area, so the frame must follow it. Its colour is the combo boxes'
    // outline, so the two change together.
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
    g.setColour (findColour (juce::ComboBox::outlineColourId));
    g.drawRect (0, 0, width, height, 1);
}

void WexenRhythmLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                                               float sliderPos, float minSliderPos, float maxSliderPos,
                                               const juce::Slider::SliderStyle style, juce::Slider& slider)
{
    if (lnf::isBarStyle (style))
    {
        // The frame takes its colour from the rotary outline id, so setting that id on a bar
        // slider recolours its frame.
        lnf::drawFramedBarSlider (g, x, y, width, height, sliderPos, style, slider,
                                  { slider.findColour (juce::Slider::rotarySliderOutlineColourId), 1.0f, 2.0f });
        return;
    }

    lnf::drawRoundThumbSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
}

void WexenRhythmLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                               float sliderPosProportional, float rotaryStartAngle,
                                               float rotaryEndAngle, juce::Slider& slider)
{
    // The position is a share from 0 to 1 of the way between the angles, which are radians
    // clockwise from the top: 0.5 between 1.2 pi and 2.8 pi points straight up.
    lnf::drawArcKnob (g, x, y, width, height, sliderPosProportional, rotaryStartAngle, rotaryEndAngle, slider, true);
}
