/*
 * Stores the colours a graph paints with and supplies the shared geometry and drawing helpers that
 * use them. Each setter stores its colour before it asks the owning component to repaint, so the
 * paint that follows reads the new value through the getters. The helpers take everything they
 * need as arguments, and those that draw leave their last colour set in the graphics context.
 */
#include "ui/widgets/WexenGraphStyle.h"

void WexenGraphColours::setAreaColour (juce::Colour colour)
{
    areaColour = colour;
    owner.repaint();
}

void WexenGraphColours::setGridColour (juce::Colour colour)
{
    gridColour = colour;
    owner.repaint();
}

void WexenGraphColours::setLineColours (juce::Colour line, juce::Colour fill)
{
    lineColour = line;
    fillColour = fill;
    owner.repaint();
}

namespace korvane::widgets::graph
{
bool isNear (juce::Point<int> pointer, juce::Point<float> handle) noexcept
{
    // Both tests are strict and taken per axis, so the zone is a square: an offset of (15, 15)
    // grabs although it is about 21 pixels away, while (16, 0) does not.
    return std::abs ((float) pointer.x - handle.x) < grabDistance && std::abs ((float) pointer.y - handle.y) < grabDistance;
}

juce::Rectangle<float> areaOf (int width, int height, bool sideMargins) noexcept
{
    const float side = sideMargins ? margin : 0.0f;
    // A 100 by 30 graph with side margins gets a width of 60 and, since 30 - 40 is below zero, a
    // height of 0.
    return { side, margin, juce::jmax (0.0f, (float) width - 2.0f * side), juce::jmax (0.0f, (float) height - 2.0f * margin) };
}

const juce::PathStrokeType& outlineStroke()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const juce::PathStrokeType stroke (1.5f, juce::PathStrokeType::beveled, juce::PathStrokeType::rounded);
    return stroke;
}

const juce::PathStrokeType& thinStroke()
{
    static const juce::PathStrokeType stroke (1.0f, juce::PathStrokeType::beveled, juce::PathStrokeType::rounded);
    return stroke;
}

juce::Colour highlightColour (const WexenGraphColours& colours, bool mouseIsDown)
{
    // The cast picks the withAlpha overload that takes 0 to 255; the float one takes 0 to 1.
    return mouseIsDown ? colours.getFillColour() : colours.getGridColour().withAlpha ((juce::uint8) 0x80);
}

void paintArea (juce::Graphics& g, juce::Rectangle<float> area, const WexenGraphColours& colours)
{
    g.setColour (colours.getAreaColour());
    g.fillRect (area);
    g.setColour (colours.getGridColour());
    g.drawRect (area, 1.0f);
}

void fillCircle (juce::Graphics& g, juce::Point<float> centre, float diameter)
{
    g.fillEllipse (juce::Rectangle<float> (diameter, diameter).withCentre (centre));
}

void paintHandleHighlight (juce::Graphics& g, juce::Point<float> centre, const WexenGraphColours& colours, bool mouseIsDown)
{
    g.setColour (highlightColour (colours, mouseIsDown));
    // The disc goes first, or it would cover the ring.
    fillCircle (g, centre, 32.0f);
    g.setColour (colours.getLineColour());
    g.drawEllipse (juce::Rectangle<float> (14.0f, 14.0f).withCentre (centre), 1.0f);
}
} // namespace korvane::widgets::graph
