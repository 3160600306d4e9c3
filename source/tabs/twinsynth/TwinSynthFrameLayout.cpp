/*
 * Computes where a tab's parts go, as plain data, for a wide and a compact layout. Both functions
 * first set aside a top strip, then derive spacing, font height and borders from the height that
 * is left, and at last turn the place tables into pixel rectangles in layout.places. The wide
 * tables pass through either a grid with gaps or a proportional placement, chosen by the model;
 * boundsOf then looks a part up in the result.
 */
#include "TwinSynthFrameLayout.h"

namespace TwinSynth
{
namespace
{
// Two rows make one unit: 60 rows are the 30 units of the wide height, 52 rows the 26 units of the
// compact one. A change here must go with the divisors used for unit below.
constexpr int wideRows = 60, wideColumns = 48;
constexpr int compactRows = 52, compactColumns = 16;

template <typename Visit>
void forEachPlace (const Place* places, int count, Visit&& visit)
{
    for (int i = 0; i < count; ++i)
        visit (places[i]);
}

template <typename Visit>
void forEachWidePlace (const TabModel& model, Visit&& visit)
{
    forEachPlace (sharedWidePlaces, numSharedWidePlaces, visit);
    forEachPlace (model.widePlaces, model.numWidePlaces, visit);
    forEachPlace (model.wideMaskPlaces, model.numWideMaskPlaces, visit);
}

template <typename ForEach>
void placeOnGrid (FrameLayout& layout, int rows, int columns, float gap, juce::Rectangle<int> area, ForEach&& forEach)
{
    FrameGrid::placeOnGrid<Part> (layout.places, rows, columns, gap, area, forEach);
}

/** Every boundary at the nearest pixel to its share of the area: columns in quarters of a
    twelfth of the width, rows in halves of a thirtieth of the height; the last line is the
    area's bottom. */
void placeProportionally (FrameLayout& layout, const TabModel& model, juce::Rectangle<int> area)
{
    const double v = area.getWidth() / 12.0;
    const double u = area.getHeight() / 30.0;

    auto across = [&] (int column) { return area.getX() + juce::roundToInt ((column / 4.0) * v); };
    auto down = [&] (int row) {
        return row >= wideRows ? area.getBottom() : area.getY() + juce::roundToInt ((row / 2.0) * u);
    };

    forEachWidePlace (model, [&] (const Place& p) {
        // Widths and heights are differences of rounded boundaries, so neighbours meet exactly. In
        // an area 1000 wide, column 7 falls on 145.83 and goes to pixel 146.
        const int x = across (p.column), y = down (p.row);
        int h = down (p.row + p.rowSpan) - y;
        // The trim drops its fraction: 300 pixels lose 4, and a part under 67 pixels loses none.
        if (p.trimmed)
            h -= (int) (0.015 * h);
        layout.places.add ({ p.part, p.index, { x, y, across (p.column + p.columnSpan) - x, h } });
    });
}
} // namespace

juce::Rectangle<int> FrameLayout::boundsOf (Part part, int index) const
{
    return FrameGrid::boundsOf (places, part, index);
}

FrameLayout computeWideLayout (const TabModel& model, int width, int height, float previousSpacing, int bottomReserve)
{
    FrameLayout layout;
    const int m = juce::roundToInt (4.0f * previousSpacing);
    const int w = juce::jmax (width - 2 * m, 0);
    const int h = juce::jmax (height - 2 * m, 0);

    // The top strip follows the whole height, so that the header row stays under the editor's
    // header whatever the bottom band takes.
    layout.topStrip = juce::roundToInt (4.0 * h / 34.0);
    const int top = m + layout.topStrip;
    // The reserve counts from the tab's bottom edge, not from the margin, so one no larger than
    // the margin changes nothing. At height 700 with a margin of 6, a reserve of 4 leaves the
    // bottom at 694 and a reserve of 50 puts it at 650.
    const int bottom = juce::jmin (m + h, height - juce::jmax (bottomReserve, 0));
    const juce::Rectangle<int> content (m, top, w, juce::jmax (bottom - top, 0));

    const float unit = (float) content.getHeight() / 30.0f;
    layout.sectionUnit = unit;
    layout.sectionSpacing = 0.07f * unit;
    layout.labelFontHeight = 0.5f * unit;
    layout.nameLabelBorder = juce::roundToInt (8.0f * layout.sectionSpacing);

    if (model.wideLayout == WideLayout::proportional)
        placeProportionally (layout, model, content);
    else
        placeOnGrid (layout, wideRows, wideColumns, model.wideGap, content,
                     [&] (auto&& visit) { forEachWidePlace (model, visit); });

    return layout;
}

FrameLayout computeCompactLayout (const TabModel& model, int width, int height, int bottomReserve)
{
    FrameLayout layout;
    layout.compact = true;
    layout.topStrip = juce::roundToInt (2.0 * height / 28.0);
    const int gridHeight = height - layout.topStrip - juce::jmax (bottomReserve, 0);
    const juce::Rectangle<int> grid (0, layout.topStrip, juce::jmax (width, 0), juce::jmax (gridHeight, 0));

    // At height 840 without a reserve the strip is 60 and the grid 780, which makes a unit of 30,
    // a spacing of 3 and a name border of 24. A reserve shrinks the unit but not the strip.
    const float unit = (float) grid.getHeight() / 26.0f;
    layout.sectionUnit = unit;
    layout.sectionSpacing = 0.1f * unit;
    layout.labelFontHeight = 0.5f * unit;
    layout.nameLabelBorder = juce::roundToInt (8.0f * layout.sectionSpacing);
    layout.closeImageInset = 2.0f * layout.sectionSpacing;

    placeOnGrid (layout, compactRows, compactColumns, model.compactGap, grid, [&] (auto&& visit) {
        forEachPlace (compactPlaces, numCompactPlaces, visit);
        forEachPlace (model.compactLfoPlaces, model.numCompactLfoPlaces, visit);
    });

    return layout;
}

int compactPaintTop (int width, int height)
{
    // Portrait gives the same line as the grid's top strip; a square counts as landscape. A tab of
    // 800 by 480 gets 60, where the grid's strip is 34.
    return juce::roundToInt (2.0 * height / (width < height ? 28.0 : 16.0));
}
} // namespace TwinSynth
