/*
 * Paints a toggling button in layers: fill, ring, icon, frame. The paint state and the toggle
 * state choose one of three fill and symbol pairs, and the setters replace those colours and ask
 * for a repaint.
 */
#include "ui/widgets/WexenCircleImageButton.h"

#include "ui/widgets/WidgetDrawing.h"

using namespace korvane::widgets;

WexenCircleImageButton::WexenCircleImageButton (const juce::Image& icon)
    : juce::Button ("WexenCircleImageButton"),
      image (icon)
{
    setClickingTogglesState (true);
}

void WexenCircleImageButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto state = paintStateOf (getToggleState(), highlighted, down);

    // A press while off changes the fill but keeps the off symbol colour. When on, the on pair
    // holds under the mouse and while pressed too.
    auto fill = offFillColour, symbol = offSymbolColour;
    if (state == PaintState::offHighlighted)
        fill = highlightFillColour, symbol = highlightSymbolColour;
    else if (state == PaintState::offDown)
        fill = highlightFillColour;
    else if (getToggleState())
        fill = onFillColour, symbol = onSymbolColour;

    g.setColour (fill);
    g.fillRect (1, 1, getWidth() - 2, getHeight() - 2);
    g.setColour (symbol);
    g.drawEllipse (0.5f * w - 0.3f * h, 0.2f * h, 0.6f * h, 0.6f * h, ringThickness);

    // The flip stays in force for the frame below, which looks the same mirrored. The icon is
    // centred in height, so only its content turns over, not its place.
    if (flipVertically)
        g.addTransform (juce::AffineTransform::verticalFlip (h));

    // For a 60 by 40 button the icon is 14 pixels square at (23, 13), inside a ring 24 across at
    // (18, 8).
    const int size = juce::roundToInt (0.35f * h);
    drawImageAsMask (g, image,
                     juce::Rectangle<int> (juce::roundToInt (0.5f * w) - juce::roundToInt (0.175f * h),
                                           juce::roundToInt (0.325f * h), size, size)
                         .toFloat());

    g.setColour (frameColour);
    g.drawRect (getLocalBounds().toFloat(), 1.0f);
}

void WexenCircleImageButton::setFlippedVertically (bool shouldFlip)
{
    flipVertically = shouldFlip;
    repaint();
}

void WexenCircleImageButton::setFillColours (juce::Colour off, juce::Colour highlight, juce::Colour on)
{
    offFillColour = off;
    highlightFillColour = highlight;
    onFillColour = on;
    repaint();
}

void WexenCircleImageButton::setSymbolColours (juce::Colour off, juce::Colour highlight, juce::Colour on)
{
    offSymbolColour = off;
    highlightSymbolColour = highlight;
    onSymbolColour = on;
    repaint();
}
