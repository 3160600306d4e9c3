/*
 * Turns items given in grid cells into pixel bounds. The add overloads record where each result
 * goes as an untyped pointer plus a kind, and performLayout computes every item from the area and
 * writes it through the cast that kind selects. A nested layout is laid out on the spot by the
 * same method, with its parent's cell as its area. Targets are not owned, so they must still exist
 * when performLayout runs.
 */
#include "CellGridLayout.h"

CellGridLayout::CellGridLayout (int numColumns, int numRows, float insetToUse, float gapToUse)
    : columns (numColumns),
      rows (numRows),
      inset (insetToUse),
      gap (gapToUse)
{
}

void CellGridLayout::add (CellGridLayout& nested, float column, float row, float columnSpan, float rowSpan, bool keepSquare)
{
    items.add ({ &nested, nestedLayout, column, row, columnSpan, rowSpan, keepSquare });
}

void CellGridLayout::add (juce::Rectangle<int>& rectangle, float column, float row, float columnSpan, float rowSpan,
                          bool keepSquare)
{
    items.add ({ &rectangle, integerRectangle, column, row, columnSpan, rowSpan, keepSquare });
}

void CellGridLayout::add (juce::Rectangle<float>& rectangle, float column, float row, float columnSpan, float rowSpan,
                          bool keepSquare)
{
    items.add ({ &rectangle, floatRectangle, column, row, columnSpan, rowSpan, keepSquare });
}

void CellGridLayout::add (juce::Component& target, float column, float row, float columnSpan, float rowSpan, bool keepSquare)
{
    // The address is taken as a Component pointer, whatever the derived class, which is the type
    // performLayout casts back to.
    items.add ({ &target, component, column, row, columnSpan, rowSpan, keepSquare });
}

void CellGridLayout::performLayout (juce::Rectangle<int> area)
{
    // The fraction is dropped: an inset of 2.5 on a width of 100 leaves 96, or 24 for each of four
    // columns.
    const int margin = (int) inset;
    const int availableWidth = juce::jmax (0, area.getWidth() - 2 * margin);
    const int availableHeight = juce::jmax (0, area.getHeight() - 2 * margin);

    // A layout without columns or rows has no cells: everything in it gets size 0.
    cellSize.width = columns > 0 ? (float) ((double) availableWidth / columns) : 0.0f;
    cellSize.height = rows > 0 ? (float) ((double) availableHeight / rows) : 0.0f;

    const float originX = (float) (area.getX() + margin), originY = (float) (area.getY() + margin);

    for (const auto& item : items)
    {
        float x = originX + item.column * cellSize.width + gap;
        float y = originY + item.row * cellSize.height + gap;
        // The gap comes off both sides: at a cell width of 24 and a gap of 1, a span of 2 is 46
        // wide. A gap larger than the span gives 0, not a negative size.
        float w = juce::jmax (0.0f, item.columnSpan * cellSize.width - 2.0f * gap);
        float h = juce::jmax (0.0f, item.rowSpan * cellSize.height - 2.0f * gap);

        if (item.keepSquare)
        {
            const float side = juce::jmin (w, h);
            x += (w - side) * 0.5f;
            y += (h - side) * 0.5f;
            w = h = side;
        }

        if (item.kind == floatRectangle)
        {
            *static_cast<juce::Rectangle<float>*> (item.target) = { x, y, w, h };
            continue;
        }

        // Both edges are rounded, not the size, so that neighbours meeting at one edge without a
        // gap still meet in whole pixels. From 10.4 with width 10.2, the edges are 10 and 21.
        const int left = juce::roundToInt (x), top = juce::roundToInt (y);
        juce::Rectangle<int> cell (left, top, juce::roundToInt (x + w) - left, juce::roundToInt (y + h) - top);

        if (item.keepSquare)
        {
            // Rounding the edges can make a square uneven by a pixel, such as 11 by 10, so it is
            // cut to the shorter side again.
            const int side = juce::jmin (cell.getWidth(), cell.getHeight());
            cell = { cell.getX() + (cell.getWidth() - side) / 2, cell.getY() + (cell.getHeight() - side) / 2, side, side };
        }

        switch (item.kind)
        {
            case component: static_cast<juce::Component*> (item.target)->setBounds (cell); break;
            case integerRectangle: *static_cast<juce::Rectangle<int>*> (item.target) = cell; break;
            case nestedLayout: static_cast<CellGridLayout*> (item.target)->performLayout (cell); break;
            default: break;
        }
    }
}
