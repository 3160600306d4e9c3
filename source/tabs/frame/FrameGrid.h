#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Layout as data for every tab family: a family's layouts are tables of places in a grid of
    equal cells, turned into pixel rectangles without a component in sight, so that a test can
    check them and the tab only applies them. The part type is the family's own enum of what its
    layouts place; index says which one (a page slot, a button's number). */
namespace FrameGrid
{
/** One placement: row, column and spans counted in cells. A span may reach past the last row;
    the grid then adds rows of its own. */
template <typename Part>
struct Place
{
    Part part;
    int index;
    int row, column, columnSpan, rowSpan;
    /** For layouts that trim a place (the twins' proportional layout takes 1.5 % off the bottom). */
    bool trimmed = false;
};

/** Where one part goes. */
template <typename Part>
struct Placed
{
    Part part;
    int index;
    juce::Rectangle<int> bounds;
};

/** One cell span, as the grid takes it. */
struct Cell
{
    int row, column, columnSpan, rowSpan;
};

/** The framework grid of rows by columns over the area, with the gap between cells, every cell
    one item without a component: the rectangles are exactly those the grid would give a
    component, in the order of the cells. */
juce::Array<juce::Rectangle<int>> cellBounds (int rows, int columns, float gap, juce::Rectangle<int> area,
                                              const juce::Array<Cell>& cells);

/** The places that forEach visits, laid on the grid and appended to out in visiting order. */
template <typename Part, typename ForEach>
void placeOnGrid (juce::Array<Placed<Part>>& out, int rows, int columns, float gap, juce::Rectangle<int> area,
                  ForEach&& forEach)
{
    juce::Array<Cell> cells;
    juce::Array<Place<Part>> order;
    forEach ([&] (const Place<Part>& p) {
        cells.add ({ p.row, p.column, p.columnSpan, p.rowSpan });
        order.add (p);
    });

    const auto bounds = cellBounds (rows, columns, gap, area, cells);
    for (int i = 0; i < order.size(); ++i)
        out.add ({ order[i].part, order[i].index, bounds[i] });
}

/** The rectangle of a part in a list of placed parts; empty when the list does not place it. */
template <typename Part>
juce::Rectangle<int> boundsOf (const juce::Array<Placed<Part>>& places, Part part, int index)
{
    for (const auto& p : places)
        if (p.part == part && p.index == index)
            return p.bounds;
    return {};
}
} // namespace FrameGrid
