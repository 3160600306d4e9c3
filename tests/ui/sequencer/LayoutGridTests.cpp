#include "ui/sequencer/LayoutGrid.h"

#include <gtest/gtest.h>

namespace
{
juce::Rectangle<int> laidOut (LayoutGrid& layout, juce::Component& child, juce::Rectangle<int> area)
{
    layout.grid.performLayout (area);
    return child.getBounds();
}
} // namespace

TEST (LayoutGrid, aChildSpansTheRowsAndColumnsItIsPlacedOn)
{
    struct Case
    {
        int rows, columns, row, column, columnSpan, rowSpan;
        juce::Rectangle<int> expected;
    };
    // Gaps off, so every track of a 160 x 100 area is a whole number of pixels.
    const Case cases[] = {
        { 10, 1, 1, 0, 1, 6, { 0, 10, 160, 60 } }, // rows 2 to 7
        { 1, 16, 0, 17, 1, 1, { 10, 0, 10, 100 } }, // column 17 wraps to column 1 of the same row
        { 4, 4, 4, 0, 1, 1, { 0, 0, 40, 25 } }, // row == numRows lands in the first row
        { 4, 4, -1, 0, 1, 1, { 0, 75, 40, 25 } }, // a row counted down from the end
        { 2, 8, 1, 6, 2, 1, { 120, 50, 40, 50 } },
    };

    for (const auto& c : cases)
    {
        juce::Component child;
        LayoutGrid layout (c.rows, c.columns);
        layout.grid.columnGap = juce::Grid::Px (0);
        layout.grid.rowGap = juce::Grid::Px (0);
        layout.place (&child, c.row, c.column, c.columnSpan, c.rowSpan);
        EXPECT_EQ (laidOut (layout, child, { 0, 0, 160, 100 }), c.expected)
            << c.rows << "x" << c.columns << " at " << c.row << "," << c.column;
    }
}

TEST (LayoutGrid, theDefaultGapsAreOneAndAHalfPixels)
{
    LayoutGrid layout (1, 8);
    juce::Component first, last;
    layout.place (&first, 0, 0, 1, 1);
    layout.place (&last, 0, 7, 1, 1);
    layout.grid.performLayout ({ 0, 0, 100, 20 });

    // 7 gaps of 1.5 px leave 89.5 px for 8 columns.
    const float column = 89.5f / 8.0f;
    EXPECT_NEAR (first.getWidth(), column, 1.0f);
    EXPECT_NEAR (last.getX(), 7.0f * (column + 1.5f), 1.0f);
    EXPECT_NEAR (last.getRight(), 100, 1);
}

TEST (LayoutGrid, aNullItemKeepsItsCellsAndMovesNothing)
{
    LayoutGrid layout (1, 4);
    layout.grid.columnGap = juce::Grid::Px (0);
    juce::Component child;
    child.setBounds (1, 2, 3, 4);
    layout.place (nullptr, 0, 0, 1, 1);
    layout.place (&child, 0, 1, 1, 1);
    layout.grid.performLayout ({ 0, 0, 80, 10 });
    EXPECT_EQ (child.getBounds(), juce::Rectangle<int> (20, 0, 20, 10));

    LayoutGrid onlyEmpty (2, 2);
    onlyEmpty.place (nullptr, 0, 0, 2, 2);
    onlyEmpty.grid.performLayout ({ 0, 0, 80, 10 }); // must not crash
}
