/*
 * Converts grid multiples to whole-pixel edges and builds rectangles from pairs of edges.
 */
#include "RhythmUnits.h"

RhythmUnits::RhythmUnits (juce::Rectangle<int> a, float columns, float rows) noexcept
    : area (a),
      columnUnit ((float) a.getWidth() / columns),
      rowUnit ((float) a.getHeight() / rows)
{
}

RhythmUnits RhythmUnits::forPage (juce::Rectangle<int> a, bool compact) noexcept
{
    return compact ? RhythmUnits (a, compactColumns, compactRows) : RhythmUnits (a, wideColumns, wideRows);
}

RhythmUnits RhythmUnits::forPage (int width, int height, bool compact) noexcept
{
    return forPage ({ 0, 0, juce::jmax (0, width), juce::jmax (0, height) }, compact);
}

int RhythmUnits::x (float column) const noexcept
{
    // Rounded before the area's origin is added, so moving the area never changes a cell's size.
    return area.getX() + juce::roundToInt (column * columnUnit);
}

int RhythmUnits::y (float row) const noexcept
{
    return area.getY() + juce::roundToInt (row * rowUnit);
}

juce::Rectangle<int> RhythmUnits::cells (float c0, float r0, float c1, float r1) const noexcept
{
    const int left = x (c0), top = y (r0);
    // The width is the difference of two rounded edges, not a rounded width. In 100 pixels of 8
    // columns the edges are 0, 12, 25, 38, so neighbours meet.
    return { left, top, juce::jmax (0, x (c1) - left), juce::jmax (0, y (r1) - top) };
}

juce::Rectangle<int> RhythmUnits::cellsToBottom (float c0, float r0, float c1) const noexcept
{
    const int left = x (c0), top = y (r0);
    // Taking the area's bottom directly leaves no strip of pixels from rounding.
    return { left, top, juce::jmax (0, x (c1) - left), juce::jmax (0, area.getBottom() - top) };
}
