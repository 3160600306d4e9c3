/*
 * Paints a button as a fill, a masked icon and a frame, in that order, looking up every colour at
 * paint time so that none is stored here.
 */
#include "ui/widgets/WexenImageButton.h"

#include "ui/widgets/WidgetDrawing.h"

using namespace korvane::widgets;

WexenImageButton::WexenImageButton (const juce::Image& icon) : juce::Button ("WexenImageButton"),
                                                               image (icon)
{
}

void WexenImageButton::setImage (const juce::Image& newImage)
{
    image = newImage;
    repaint();
}

void WexenImageButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto w = (double) getWidth(), h = (double) getHeight();
    const auto& ids = colourIdsFor (wexenButtonColours, paintStateOf (getToggleState(), highlighted, down));

    g.setColour (findColour (ids.fill));
    g.fillRect (0, 0, getWidth(), getHeight());

    const double p = imageInset;
    g.setColour (findColour (ids.text));
    // The icon box is the middle 60 percent less the inset: at 100 by 100 with an inset of 5 it
    // starts at 25 and is 50 wide.
    drawImageAsMask (g, image, roundedArea (0.2 * w + p, 0.2 * h + p, 0.6 * w - 2.0 * p, 0.6 * h - 2.0 * p).toFloat());

    g.setColour (findColour (WexenColourIds::frame));
    g.drawRect (getLocalBounds().toFloat(), 1.0f);
}
