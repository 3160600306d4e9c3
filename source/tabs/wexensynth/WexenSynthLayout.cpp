/*
 * Computes the tab's element rectangles from a size, a layout kind and a height kept free at the
 * bottom. compute derives the margin and orientation, then passes the inner size to one of four
 * arrangement functions, which fill f.bounds from row edges (Rows) and column edges. Edges are
 * rounded before rectangles are spanned between them, so elements sharing an edge meet without a
 * gap. Several elements share or overlap rectangles; nothing here decides which of them is
 * visible.
 */
#include "WexenSynthLayout.h"

#include <cmath>

namespace WexenSynthLayout
{
namespace
{
// In the default rounding mode, halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int nearest (float value) noexcept
{
    return (int) std::nearbyint (value);
}

// Takes edges, not sizes; if they cross in a very small window, the size becomes zero instead of
// negative.
juce::Rectangle<int> span (int x0, int x1, int y0, int y1)
{
    return { x0, y0, juce::jmax (0, x1 - x0), juce::jmax (0, y1 - y0) };
}

/** The row edges of an arrangement of `units` rows over an inner height h whose bottom `reserve`
    pixels are the device buttons'. The band of the first `topUnits` rows lies under the editor's
    header and keeps its height; the rows below it share what is left above the buttons, so that
    without buttons every edge is the plain k * h / units. */
struct Rows
{
    // units must exceed topUnits, or lowerUnit divides by zero. With h 440, reserve 44, 44 units
    // and 4 top rows, unit is 10 and lowerUnit (396 - 40) / 40 = 8.9.
    Rows (int h, int reserve, float units, float topUnits)
        : unit ((float) h / units),
          top (topUnits),
          lowerUnit (reserve > 0 ? ((float) (h - reserve) - topUnits * unit) / (units - topUnits) : unit),
          plain (reserve <= 0)
    {
    }

    int operator() (float k) const
    {
        // Both formulas agree at k = top, so the header band and the rows below it join. With the
        // numbers above, edge 4 is 40, edge 14 is 129 and edge 44 is 396, the top of the reserve.
        if (plain || k <= top)
            return nearest (k * unit);
        return nearest (top * unit + (k - top) * lowerUnit);
    }

    /** The height of k rows below the header band. */
    int height (float k) const { return nearest (k * (plain ? unit : lowerUnit)); }

    float unit, top, lowerUnit;
    bool plain;
};

// 44 rows by eight columns; at adds the margin to edges measured inside it. Filter and keyboard
// are 11 rows high and fx 5, the row counts those pages divide their own height by in the wide
// layout.
void desktopPortrait (Frame& f, int m, int w, int fullHeight, int reserve)
{
    const Rows Y (fullHeight, reserve, 44.0f, 4.0f);
    const int h = juce::jmax (0, fullHeight - reserve);
    const float e = (float) w / 8.0f;
    auto X = [&] (float eighths) { return nearest (eighths * e); };
    auto at = [&] (int x0, int x1, int y0, int y1) { return span (m + x0, m + x1, m + y0, m + y1); };
    const int half = nearest ((float) w / 2.0f), labelTop = Y (39.0f), labelBottom = labelTop + Y.height (1.0f);
    auto& b = f.bounds;

    b[osc] = at (0, half, Y (4.0f), Y (17.0f));
    b[lfo] = at (half, w, Y (4.0f), Y (17.0f));
    b[filter] = at (0, nearest ((float) m + 3.0f * e), Y (17.0f), Y (28.0f));
    b[keyboard] = at (X (5.0f), w, Y (17.0f), Y (28.0f));
    b[feg] = at (0, half, Y (28.0f), Y (39.0f));
    b[aeg] = at (half, w, Y (28.0f), Y (39.0f));
    b[fx] = at (0, half, Y (39.0f), h);
    // These two lie over the other pages but leave the four header rows free; the librarian covers
    // those too.
    b[settings] = b[live] = at (0, w, Y (4.0f), h);
    b[librarian] = at (0, w, 0, h);
    b[phonesLabel] = at (half, X (5.0f), labelTop, labelBottom);
    b[liveLabel] = at (X (5.0f), X (7.0f), labelTop, labelBottom);
    b[setupLabel] = at (X (7.0f), w, labelTop, labelBottom);
    b[volumeBox] = at (half, X (5.0f), labelBottom, h);
    b[liveButton] = at (X (5.0f), X (7.0f), labelBottom, h);
    b[setupButton] = at (X (7.0f), w, labelBottom, h);
}

// 33 rows by 11 columns. The page heights in rows match the portrait arrangement, so the pages'
// own grids still fit; rows 15 to 22 between filter and keyboard hold no page of their own.
void desktopLandscape (Frame& f, int m, int w, int fullHeight, int reserve)
{
    const Rows Y (fullHeight, reserve, 33.0f, 4.0f);
    const int h = juce::jmax (0, fullHeight - reserve);
    const float k = (float) w / 11.0f;
    auto X = [&] (float columns) { return nearest (columns * k); };
    auto at = [&] (int x0, int x1, int y0, int y1) { return span (m + x0, m + x1, m + y0, m + y1); };
    const int labelTop = Y (28.0f), labelBottom = labelTop + Y.height (1.0f);
    const int phonesRight = X (7.0f) + nearest ((float) m + k);
    auto& b = f.bounds;

    b[osc] = at (0, X (4.0f), Y (4.0f), Y (17.0f));
    b[filter] = at (X (4.0f), X (7.0f), Y (4.0f), Y (15.0f));
    b[lfo] = at (X (7.0f), w, Y (4.0f), Y (17.0f));
    b[feg] = at (0, X (4.0f), Y (17.0f), Y (28.0f));
    b[aeg] = at (X (7.0f), w, Y (17.0f), Y (28.0f));
    b[keyboard] = at (X (4.0f), X (7.0f), Y (22.0f), h);
    b[fx] = at (0, X (4.0f), Y (28.0f), h);
    b[settings] = b[live] = at (0, w, Y (4.0f), h);
    b[librarian] = at (0, w, 0, h);
    b[phonesLabel] = at (X (7.0f), phonesRight, labelTop, labelBottom);
    b[liveLabel] = at (X (8.0f), X (10.0f), labelTop, labelBottom);
    b[setupLabel] = at (X (10.0f), w, labelTop, labelBottom);
    b[volumeBox] = at (X (7.0f), phonesRight, labelBottom, h);
    b[liveButton] = at (X (8.0f), X (10.0f), labelBottom, h);
    b[setupButton] = at (X (10.0f), w, labelBottom, h);
}

/** Compact: x from the given edges, y from the tab's top edge, the bottom at m + h. */
void compactPortrait (Frame& f, int m, int w, int fullHeight, int reserve)
{
    const Rows Y (fullHeight, reserve, 28.0f, 2.0f);
    const int bottom = m + juce::jmax (0, fullHeight - reserve);
    // The two middle edges are measured from the tab's left edge, not from the margin.
    const int edges[] = { m, m + nearest ((float) w / 4.0f), nearest ((float) w / 2.0f), nearest (3.0f * (float) w / 4.0f), m + w };
    auto& b = f.bounds;

    // Relies on eight consecutive page-button elements, four to a row: i = 5 is column 1 of the
    // second row, from Y(4) to Y(6).
    for (int i = 0; i < 8; ++i)
    {
        const int column = i % 4, row = i / 4;
        b[(size_t) (firstPageButton + i)] = span (edges[column], edges[column + 1], Y (2.0f + 2.0f * (float) row),
                                                  Y (4.0f + 2.0f * (float) row));
    }

    // Six pages share this 13-row area, the row count the filter and fx pages use when compact.
    const auto shown = span (m, m + w, Y (6.0f), Y (19.0f));
    for (auto page : { osc, lfo, filter, feg, aeg, fx })
        b[page] = shown;
    // The keyboard gets 26 rows, as its own compact portrait layout expects. Its pads thus fall
    // between the shared page area, which ends at Y(19), and the bottom controls at Y(26).
    for (auto page : { keyboard, settings, live, librarian })
        b[page] = span (m, m + w, Y (2.0f), bottom);

    b[liveButton] = span (edges[0], edges[1], Y (26.0f), bottom);
    b[phonesLabel] = b[volumeBar] = span (edges[1], edges[3], Y (26.0f), bottom);
    b[setupButton] = span (edges[3], edges[4], Y (26.0f), bottom);
}

void compactLandscape (Frame& f, int m, int w, int fullHeight, int reserve)
{
    const Rows Y (fullHeight, reserve, 16.0f, 2.0f);
    const float k = (float) w / 7.0f;
    auto X = [&] (float columns) { return nearest (columns * k); };
    const int bottom = m + juce::jmax (0, fullHeight - reserve);
    // The third button column starts at 6k from the tab's left edge, the others from the margin.
    const int columns[] = { m + X (4.0f), m + X (5.0f), X (6.0f), m + w };
    auto& b = f.bounds;

    // The live button fills the ninth cell, after the eight page buttons.
    const Element grid[3][3] = { { Element (firstPageButton + 0), Element (firstPageButton + 1), Element (firstPageButton + 2) },
                                 { Element (firstPageButton + 3), Element (firstPageButton + 4), Element (firstPageButton + 5) },
                                 { Element (firstPageButton + 6), Element (firstPageButton + 7), liveButton } };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            b[grid[row][column]] = span (columns[column], columns[column + 1], Y (2.0f + 2.0f * (float) row),
                                         Y (4.0f + 2.0f * (float) row));

    // The pages cover the left four of seven columns, which leaves the keyboard's pads uncovered
    // on the right, between the button grid and the volume bar.
    const auto shown = span (m, m + X (4.0f), Y (2.0f), bottom);
    for (auto page : { osc, lfo, filter, feg, aeg, fx })
        b[page] = shown;
    for (auto page : { keyboard, settings, live, librarian })
        b[page] = span (m, m + w, Y (2.0f), bottom);

    b[phonesLabel] = b[volumeBar] = span (m + X (4.0f), m + X (6.0f), Y (14.0f), bottom);
    b[setupButton] = span (m + X (6.0f), m + w, Y (14.0f), bottom);
}
} // namespace

Frame compute (int width, int height, bool compact, int bottomReserve)
{
    Frame f;
    f.compact = compact;
    // Clamped to the height, so the part above is never negative.
    const int reserve = juce::jlimit (0, juce::jmax (0, height), bottomReserve);
    const int above = juce::jmax (0, height) - reserve;
    // The margin and the orientation are those of the part above the device buttons.
    f.margin = above * (compact ? 1 : 2) / 100;
    // h still includes the reserve, which the arrangement functions subtract themselves. For 800
    // by 1000 with reserve 100 on the desktop, the margin is 18, w 764 and h 964; 764 < 864 makes
    // it portrait.
    const int w = juce::jmax (0, width - 2 * f.margin), h = juce::jmax (0, height - 2 * f.margin);
    const int r = reserve;
    const bool portrait = w < h - r;

    if (compact)
    {
        if (portrait)
            compactPortrait (f, f.margin, w, h, r);
        else
            compactLandscape (f, f.margin, w, h, r);
        // The compact arrangements set no liveLabel, so the font height comes from phonesLabel
        // here and from liveLabel on the desktop. It has to be read after the arrangement has run.
        f.labelFontHeight = (float) f.bounds[phonesLabel].getHeight() * 0.3f;
    }
    else
    {
        if (portrait)
            desktopPortrait (f, f.margin, w, h, r);
        else
            desktopLandscape (f, f.margin, w, h, r);
        f.labelFontHeight = (float) f.bounds[liveLabel].getHeight() * 0.5f;
    }
    return f;
}
} // namespace WexenSynthLayout
