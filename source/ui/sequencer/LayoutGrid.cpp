/*
 * Builds a JUCE grid of equal tracks and collects children for it by cell; the owner then calls
 * performLayout on the grid.
 */
#include "LayoutGrid.h"

LayoutGrid::LayoutGrid (int rows, int columns) : numRows (rows),
                                                 numColumns (columns)
{
    using Grid = juce::Grid;
    grid.justifyItems = Grid::JustifyItems::stretch;
    grid.alignItems = Grid::AlignItems::stretch;
    grid.justifyContent = Grid::JustifyContent::stretch;
    grid.alignContent = Grid::AlignContent::stretch;
    grid.autoFlow = Grid::AutoFlow::row;

    for (int i = 0; i < numRows; ++i)
        grid.templateRows.add (Grid::TrackInfo (Grid::Fr (2)));
    for (int i = 0; i < numColumns; ++i)
        grid.templateColumns.add (Grid::TrackInfo (Grid::Fr (2)));

    grid.columnGap = Grid::Px (1.5f);
    grid.rowGap = Grid::Px (1.5f);
}

void LayoutGrid::place (juce::Component* component, int row, int column, int columnSpan, int rowSpan)
{
    // A grid without tracks on an axis has nothing to wrap around; the item then starts on line 1.
    const int columnStart = (numColumns > 0 ? ((column % numColumns) + numColumns) % numColumns : 0) + 1;
    const int rowStart = (numRows > 0 ? ((row % numRows) + numRows) % numRows : 0) + 1;

    juce::GridItem item (component);
    item.setArea (rowStart, columnStart, rowStart + rowSpan, columnStart + columnSpan);
    grid.items.add (item);
}
