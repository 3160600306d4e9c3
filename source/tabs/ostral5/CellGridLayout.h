#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A layout value over a grid of equal cells: each item names a cell (column and row may be
    fractions), a span, whether it must stay square, and what receives the result: a nested
    layout, an integer or a floating-point rectangle, or a component. The owner builds one, lays
    it out once over an area and lets it go. */
struct CellGridLayout
{
    enum Kind
    {
        nestedLayout = 0,
        integerRectangle = 1,
        floatRectangle = 2,
        component = 3
    };

    struct Item
    {
        void* target = nullptr;
        int kind = component;
        float column = 0.0f, row = 0.0f;
        float columnSpan = 1.0f, rowSpan = 1.0f;
        bool keepSquare = false;
    };

    struct CellSize
    {
        float height = 0.0f, width = 0.0f;
    };

    CellGridLayout (int numColumns, int numRows, float insetToUse = 0.0f, float gapToUse = 0.0f);

    void add (CellGridLayout& nested, float column, float row, float columnSpan, float rowSpan, bool keepSquare = false);
    void add (juce::Rectangle<int>& rectangle, float column, float row, float columnSpan, float rowSpan,
              bool keepSquare = false);
    void add (juce::Rectangle<float>& rectangle, float column, float row, float columnSpan, float rowSpan,
              bool keepSquare = false);
    void add (juce::Component& target, float column, float row, float columnSpan, float rowSpan, bool keepSquare = false);

    /** Lays every item out inside the area, in array order; nested layouts inside their item. */
    void performLayout (juce::Rectangle<int> area);

    juce::Array<Item> items;
    int columns = 1;
    int rows = 1;
    /** Written by performLayout. */
    CellSize cellSize;
    /** Outer margin; its integer part is taken off every side of the area. */
    float inset = 0.0f;
    /** Taken off every side of each item's span. */
    float gap = 0.0f;
};
