/*
 * Runs the framework's grid layout with no components attached and reads the resulting item
 * rectangles back.
 */
#include "FrameGrid.h"
#include "ui/sequencer/LayoutGrid.h"

namespace FrameGrid
{
juce::Array<juce::Rectangle<int>> cellBounds (int rows, int columns, float gap, juce::Rectangle<int> area,
                                              const juce::Array<Cell>& cells)
{
    LayoutGrid grid (rows, columns);
    grid.grid.columnGap = juce::Grid::Px (gap);
    grid.grid.rowGap = juce::Grid::Px (gap);

    for (const auto& c : cells)
        grid.place (nullptr, c.row, c.column, c.columnSpan, c.rowSpan);

    grid.grid.performLayout (area);

    juce::Array<juce::Rectangle<int>> bounds;
    // Item i answers cell i. Rounding goes outward: an item from 10.4 to 20.6 covers 10 to 21.
    for (int i = 0; i < cells.size(); ++i)
        bounds.add (grid.grid.items.getReference (i).currentBounds.getSmallestIntegerContainer());
    return bounds;
}
} // namespace FrameGrid
