#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the Wexen-family graphs and the XY pad share: four colours of their own that the owning
    page sets (area, grid, line and fill), a 20-pixel margin that is neither drawn nor takes the
    mouse, a 16-pixel grab distance, and the way they draw a highlighted handle. */
class WexenGraphColours
{
public:
    explicit WexenGraphColours (juce::Component& graph) : owner (graph) {}

    void setAreaColour (juce::Colour colour);
    void setGridColour (juce::Colour colour);
    /** The line colour and the fill colour (the pages pass the line colour at alpha 0x30). */
    void setLineColours (juce::Colour line, juce::Colour fill);

    juce::Colour getAreaColour() const noexcept { return areaColour; }
    juce::Colour getGridColour() const noexcept { return gridColour; }
    juce::Colour getLineColour() const noexcept { return lineColour; }
    juce::Colour getFillColour() const noexcept { return fillColour; }

private:
    /** Fill of the graph area. */
    juce::Colour areaColour{ 0x00000000 };
    /** Frame and guide lines; the base of the dimmed highlight. */
    juce::Colour gridColour{ 0xFF005586 };
    /** Outline, nodes, thin hover lines, rings. */
    juce::Colour lineColour{ 0xFFFFFFFF };
    /** Filled shape; the highlight while the mouse is down. */
    juce::Colour fillColour{ 0x10FFFFFF };

    juce::Component& owner;
};

namespace korvane::widgets::graph
{
constexpr float margin = 20.0f;
/** How near (pixels) the pointer must be to grab a handle. */
constexpr float grabDistance = 16.0f;

/** Whether the pointer is near enough to a handle to grab it: within the grab distance on both
    axes. */
bool isNear (juce::Point<int> pointer, juce::Point<float> handle) noexcept;

/** The drawing area of a graph of the given size: the bounds less the margin at the top and the
    bottom, and at the sides too unless the graph spans its whole width. Never of negative size. */
juce::Rectangle<float> areaOf (int width, int height, bool sideMargins) noexcept;

/** 1.5 pixels, beveled joints, rounded ends: the outlines and curves. */
const juce::PathStrokeType& outlineStroke();
/** 1 pixel, beveled joints, rounded ends: the guides and rings. */
const juce::PathStrokeType& thinStroke();

/** The highlight's colour: the fill colour while the mouse is down, else the grid colour at
    alpha 0x80. */
juce::Colour highlightColour (const WexenGraphColours& colours, bool mouseIsDown);

/** The area filled in the area colour and outlined 1 pixel wide in the grid colour. */
void paintArea (juce::Graphics& g, juce::Rectangle<float> area, const WexenGraphColours& colours);

/** A highlighted handle: a disc 32 pixels across in the highlight colour with a ring 14 pixels
    across, 1 pixel thick, in the line colour. */
void paintHandleHighlight (juce::Graphics& g, juce::Point<float> centre, const WexenGraphColours& colours, bool mouseIsDown);

void fillCircle (juce::Graphics& g, juce::Point<float> centre, float diameter);
} // namespace korvane::widgets::graph
