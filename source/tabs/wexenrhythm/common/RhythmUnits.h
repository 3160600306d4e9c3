#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The proportional grid on which every drum-machine page places its children: columns of
    W / 11 and rows of H / 66 in the wide layout, columns of W / 8 and rows of H / 28 in the
    compact one, W and H being the area's size. An edge lies at the nearest whole pixel to its
    multiple of the unit (juce::roundToInt of single-precision products: halves go to the even
    pixel), so neighbours share their edges exactly and no width or height is negative. */
class RhythmUnits
{
public:
    static constexpr float wideColumns = 11.0f, wideRows = 66.0f;
    static constexpr float compactColumns = 8.0f, compactRows = 28.0f;

    /** A grid of the given number of columns and rows over the area. */
    RhythmUnits (juce::Rectangle<int> area, float columns, float rows) noexcept;

    /** The page grid of the layout the compact flag chooses. */
    static RhythmUnits forPage (juce::Rectangle<int> area, bool compact) noexcept;
    static RhythmUnits forPage (int width, int height, bool compact) noexcept;

    /** The edge at a column or row multiple, in the area's parent's pixels. */
    int x (float column) const noexcept;
    int y (float row) const noexcept;

    /** The cells from column c0 and row r0 to column c1 and row r1. */
    juce::Rectangle<int> cells (float c0, float r0, float c1, float r1) const noexcept;

    /** The same, with the bottom at the area's own bottom edge instead of row r1. */
    juce::Rectangle<int> cellsToBottom (float c0, float r0, float c1) const noexcept;

    /** One row's height, unrounded. */
    float getRowUnit() const noexcept { return rowUnit; }

private:
    juce::Rectangle<int> area;
    float columnUnit, rowUnit;
};
