/*
 * Gives a control colours that differ by identifier and then looks for them in its painted
 * picture, so a test can tell which state was drawn. One table feeds both sides: the setter copies
 * its entries onto the control, and a test asks the same table which colour to look for. The
 * colours must be set before painting.
 */
#include "ui/tkx/ControlFixtures.h"

#include "ui/lookandfeel/LookAndFeelGallery.h"

namespace korvane::test
{
juce::Colour distinctColourFor (int colourId)
{
    switch (colourId)
    {
        case 0x21070010: return juce::Colour (0xFF101010);
        case 0x21070011: return juce::Colour (0xFF111111);
        case 0x21070012: return juce::Colour (0xFF121212);
        case 0x21070013: return juce::Colour (0xFF131313);
        case 0x21070014: return juce::Colour (0xFF141414);
        case 0x21070015: return juce::Colour (0xFF151515);
        case 0x21070016: return juce::Colour (0xFF161616);
        case juce::Slider::rotarySliderFillColourId: return juce::Colour (0xFFFF0000);
        case juce::Slider::rotarySliderOutlineColourId: return juce::Colour (0xFF00FF00);
        case juce::Slider::thumbColourId: return juce::Colour (0xFF0000FF);
        // An identifier outside the table gets a fully transparent colour, so an id added to the
        // list in giveDistinctStateColours needs a case here too.
        default: return juce::Colours::transparentBlack;
    }
}

void giveDistinctStateColours (juce::Component& control)
{
    for (int id : { 0x21070010, 0x21070011, 0x21070012, 0x21070013, 0x21070014, 0x21070015, 0x21070016,
                    (int) juce::Slider::rotarySliderFillColourId, (int) juce::Slider::rotarySliderOutlineColourId,
                    (int) juce::Slider::thumbColourId })
        control.setColour (id, distinctColourFor (id));
}

juce::Image paintControl (juce::Component& control) { return paintToImage (control); }

bool pictureContains (const juce::Image& image, juce::Colour colour)
{
    return containsColour (image, image.getBounds(), colour);
}
} // namespace korvane::test
