/*
 * Gives widget tests a style with recognisable colours, ways to paint a component into an image,
 * simple icons, and helpers to save and compare pictures. A test paints with paintOver() or
 * paintButtonState(), then matches pixels against programColour(), exactly or through
 * nearColour().
 */
#include "ui/widgets/WidgetTestSupport.h"

#include "ui/shell/lookandfeel/FamilyPalettes.h"

namespace korvane::test
{
// Its red of 10 is not a multiple of 4, so it equals none of the program colours.
const juce::Colour DistinctColoursLookAndFeel::ringOutline (0xFF0A0B0C);

juce::Colour DistinctColoursLookAndFeel::programColour (int suffix)
{
    // Red alone tells suffixes apart: it rises by 4 a step and reaches 212 at 0x35, without
    // wrapping. Suffix 0x10, which is 16, gives (64, 207, 80), as 592 & 0xFF is 80.
    return juce::Colour::fromRGB ((juce::uint8) (suffix * 4), (juce::uint8) (255 - suffix * 3),
                                  (juce::uint8) ((suffix * 37) & 0xFF));
}

DistinctColoursLookAndFeel::DistinctColoursLookAndFeel()
{
    for (int tens = 0; tens <= 3; ++tens)
        for (int units = 0; units <= 15; ++units)
        {
            const int suffix = tens * 16 + units;
            // The loops cover 0x00 to 0x3F; zero and the suffixes above 0x35 are left out.
            if (suffix > 0 && suffix <= 0x35)
                setColour (WexenColourIds::family (suffix), programColour (suffix));
        }

    setColour (juce::Slider::rotarySliderOutlineColourId, ringOutline);
}

juce::Image paintOver (juce::Component& component, juce::Colour ground)
{
    // A component without a size still gets a 1 x 1 image, because an image of zero width or
    // height is not valid.
    juce::Image image (juce::Image::ARGB, juce::jmax (1, component.getWidth()), juce::jmax (1, component.getHeight()),
                       true);
    juce::Graphics g (image);
    g.fillAll (ground);
    component.paintEntireComponent (g, true);
    return image;
}

juce::Image paintButtonState (juce::Button& button, bool highlighted, bool down)
{
    // Down wins when both flags are set. The button keeps this state after the call.
    button.setState (down ? juce::Button::buttonDown
                          : (highlighted ? juce::Button::buttonOver : juce::Button::buttonNormal));
    return paintOver (button);
}

juce::Image triangleIcon (int size)
{
    juce::Image image (juce::Image::ARGB, size, size, true);
    juce::Graphics g (image);
    juce::Path triangle;
    triangle.addTriangle ((float) size * 0.5f, 0.0f, (float) size, (float) size, 0.0f, (float) size);
    g.setColour (juce::Colours::red);
    g.fillPath (triangle);
    return image;
}

juce::Image solidIcon (int size)
{
    juce::Image image (juce::Image::ARGB, size, size, true);
    image.clear (image.getBounds(), juce::Colours::red);
    return image;
}

juce::File snapshotFolder (const juce::String& area)
{
    // Goes up two levels from the test program: its own folder, then the folder above that.
    auto folder = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                      .getParentDirectory()
                      .getParentDirectory()
                      .getChildFile ("snapshots")
                      .getChildFile (area);
    folder.createDirectory();
    return folder;
}

bool savePng (const juce::Image& image, const juce::File& file)
{
    // A FileOutputStream appends to an existing file, so an old picture has to go first.
    file.deleteFile();
    juce::FileOutputStream out (file);
    return out.openedOk() && juce::PNGImageFormat().writeImageToStream (image, out);
}

bool nearColour (juce::Colour a, juce::Colour b, int tolerance)
{
    const auto close = [tolerance] (juce::uint8 x, juce::uint8 y) { return std::abs ((int) x - (int) y) <= tolerance; };
    return close (a.getRed(), b.getRed()) && close (a.getGreen(), b.getGreen()) && close (a.getBlue(), b.getBlue())
        && close (a.getAlpha(), b.getAlpha());
}
} // namespace korvane::test
