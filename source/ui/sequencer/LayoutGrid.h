#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The value with which every panel places its children: the panel thinks of its area as a
    table of equal cells, places each child by row, column and spans, lays the grid out over its
    bounds and lets the value go. Nothing of it survives between two layouts.

    Row and column indices wrap around their own axis (never into the other), so a panel can
    pass running indices: children at columns 0, 1, 2, ... of a one-row grid, or at rows counted
    down from the last so that the first child sits at the bottom. */
struct LayoutGrid
{
    /** numRows by numColumns equal tracks, everything stretched, 1.5-pixel gaps. A count below 1
        adds no track on that axis. */
    LayoutGrid (int numRows, int numColumns);

    /** Appends an item for the component at (row, column) spanning the given tracks; a null
        component keeps its cells occupied and positions nothing. */
    void place (juce::Component* component, int row, int column, int columnSpan, int rowSpan);

    int numRows = 0;
    int numColumns = 0;
    /** Public so the owner can change the gaps and call performLayout itself. */
    juce::Grid grid;
};
