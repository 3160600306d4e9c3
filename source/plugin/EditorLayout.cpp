#include "EditorLayout.h"

#include <cmath>

namespace
{
/** Integer nearest to x, ties to the even one. */
int nearest (double x)
{
    return (int) std::nearbyint (x);
}
} // namespace

EditorLayout EditorLayout::compute (int width, int height, bool compact, int barButtons)
{
    const bool portrait = width < height;
    const float rows = compact ? (portrait ? 28.0f : 16.0f) : (portrait ? 44.0f : 33.0f);
    const float columns = compact ? (portrait ? 8.0f : 14.0f) : (portrait ? 8.0f : 11.0f);
    const float headerRows = compact ? 2.0f : 4.0f;

    EditorLayout l;
    const int W = width, H = height;
    l.margin = compact ? 0 : (int) ((double) H * 0.02);
    const int m = l.margin;
    const int iw = juce::jmax (W - 2 * m, 0);
    const int ih = juce::jmax (H - 2 * m, 0);

    l.rowHeight = (float) H / rows;
    l.headerBottom = nearest (l.rowHeight * headerRows);
    const int hb = l.headerBottom;
    const int headerTop = juce::jmin (hb, m);
    const int headerHeight = juce::jmax (hb - m, 0);
    l.header = { 0, 0, W, hb };

    const float colW = (float) iw / columns;
    l.menuButton = { m, headerTop, nearest (colW), headerHeight };

    l.selectDeviceLabel = { 0, nearest (H * 0.55), W, nearest (H * 0.2) };
    l.promptFontHeight = juce::jlimit (0.1f, 10000.0f, l.rowHeight * 0.5f);

    const int bw = nearest (2.0 * W / columns);
    const int bh = nearest (2.0 * l.rowHeight);
    l.websiteButton = { m + iw - bw, m + ih - bh, bw, bh };

    // The device buttons sit in the bottom-left corner, opposite the website button, one
    // website-button width each.
    l.buttonBar = { m, m + ih - bh, barButtons > 0 ? juce::jmin (bw * barButtons, iw / 2) : 0, bh };

    // The controls run from the menu button to the right margin, in every orientation.
    l.controlArea = { m + nearest (colW), headerTop, juce::jmax (iw - nearest (colW), 0), headerHeight };

    juce::Grid grid;
    using Track = juce::Grid::TrackInfo;
    for (int r = 0; r < 2; ++r)
        grid.templateRows.add (Track (juce::Grid::Fr (2)));
    for (int c = 0; c < 12; ++c)
        grid.templateColumns.add (Track (juce::Grid::Fr (2)));
    grid.columnGap = juce::Grid::Px (1.5f);
    grid.rowGap = juce::Grid::Px (1.5f);
    grid.justifyItems = juce::Grid::JustifyItems::stretch;
    grid.alignItems = juce::Grid::AlignItems::stretch;
    grid.justifyContent = juce::Grid::JustifyContent::stretch;
    grid.alignContent = juce::Grid::AlignContent::stretch;

    auto place = [&grid] (int row, int column, int columnSpan) {
        juce::GridItem item;
        item.row = { row + 1, juce::GridItem::Span (1) };
        item.column = { column + 1, juce::GridItem::Span (columnSpan) };
        grid.items.add (item);
    };

    place (0, 0, 2); // DEVICE
    place (1, 0, 2); // selector
    place (0, 2, 2); // SYNC TO HOST
    place (1, 2, 1); // CLOCK
    place (1, 3, 1); // TRANSP.
    place (0, 4, 6); // HOST MIDI FILTERS
    for (int k = 0; k < 6; ++k)
        place (1, 4 + k, 1);
    place (0, 10, 2); // HOST MIDI DELAY
    place (1, 10, 2); // delay slider

    grid.performLayout (l.controlArea);

    auto cell = [&grid] (int index) { return grid.items.getReference (index).currentBounds.getSmallestIntegerContainer(); };
    l.deviceCaption = cell (0);
    l.deviceSelector = cell (1);
    l.syncCaption = cell (2);
    l.clockSyncButton = cell (3);
    l.transportSyncButton = cell (4);
    l.filterCaption = cell (5);
    for (int k = 0; k < 6; ++k)
        l.filterButtons[(size_t) k] = cell (6 + k);
    l.delayCaption = cell (12);
    l.delaySlider = cell (13);

    l.captionFontHeight = juce::jlimit (0.1f, 10000.0f, (float) l.deviceCaption.getHeight() * 0.4f);
    return l;
}
