/*
 * Computes the rectangles of the step-pattern page from its size and two flags, without touching a
 * component. compute clamps the size, builds the grid units and hands over to the wide or the
 * compact arrangement, which write into one Layout. Rectangles that an arrangement does not set
 * stay empty, and the caller has to hide those children.
 */
#include "WexenRhythmPatternLayout.h"
#include "tabs/wexenrhythm/common/RhythmUnits.h"

namespace RhythmPatternLayout
{
namespace
{
// Takes edges rather than a height, so neighbours that share an edge meet exactly. Crossed edges
// give a size of 0: top 40 and bottom 30 make height 0.
Rect between (int x, int top, int width, int bottom) { return { x, top, juce::jmax (0, width), juce::jmax (0, bottom - top) }; }

void computeWide (Layout& l, const RhythmUnits& u, int height)
{
    l.trackLabel = u.cells (1.0f, 8.0f, 2.5f, 10.0f);
    l.patternLabel = u.cells (10.5f, 8.0f, 11.0f, 10.0f);
    // Sixteen steps of half a column fill columns 2.5 to 10.5. The pattern buttons are 3.5 rows
    // high and run from row 10 to 66, beside the pads as well as the grid.
    for (int i = 0; i < 16; ++i)
    {
        const float c = 2.5f + 0.5f * (float) i;
        l.stepNumberLabels[(size_t) i] = u.cells (c, 8.0f, c + 0.5f, 10.0f);
        l.stepHighlights[(size_t) i] = u.cells (c, 10.0f, c + 0.5f, 38.0f);
        l.patternButtons[(size_t) i] = u.cells (10.5f, 10.0f + 3.5f * (float) i, 11.0f, 13.5f + 3.5f * (float) i);
    }
    // Eight tracks of 3.5 rows take 28 rows, which is why the grid ends at row 38.
    for (int r = 0; r < 8; ++r)
    {
        const float top = 10.0f + 3.5f * (float) r;
        l.trackButtons[(size_t) r] = u.cells (1.0f, top, 2.5f, top + 3.5f);
        l.rows[(size_t) r] = u.cells (2.5f, top, 10.5f, top + 3.5f);
    }
    for (int g = 0; g < 4; ++g)
        l.beatFrames[(size_t) g] = u.cells (2.5f + 2.0f * (float) g, 10.0f, 4.5f + 2.0f * (float) g, 38.0f);

    // Below the grid: the mode column in six parts, whose MUTE/SOLO line follows row 52, and
    // two rows of pads, the upper one the whole part of half the height.
    const int top = u.y (38.0f);
    const int columnHeight = juce::jmax (0, height - top);
    // Whole-number division; the last part ends at the page height and takes the remainder. A
    // column of 100 gives q = 16 and a last part of 20.
    const int q = columnHeight / 6;
    const int modeX = u.x (1.0f), modeWidth = u.x (2.5f) - modeX;
    const int edges[] = { top, top + q, top + 2 * q, u.y (52.0f), top + 4 * q, top + 5 * q, height };
    // k is the place on screen, the array index is the mode: place 2 is MUTE, stored at index 3.
    for (int k = 0; k < numModes; ++k)
        l.modeButtons[(size_t) modeOrderOnScreen[(size_t) k]] = between (modeX, edges[k], modeWidth, edges[k + 1]);

    const int middle = top + columnHeight / 2;
    for (int g = 0; g < 4; ++g)
    {
        const int x = u.x (2.5f + 2.0f * (float) g), width = u.x (4.5f + 2.0f * (float) g) - x;
        l.pads[(size_t) g] = between (x, top, width, middle);
        l.pads[(size_t) (4 + g)] = between (x, middle, width, height);
    }

    l.labelFontHeight = 0.5f * (float) l.trackLabel.getHeight();
}

void computeCompact (Layout& l, const RhythmUnits& u, int width)
{
    l.previousTrack = u.cells (0.0f, 4.0f, 2.0f, 6.0f);
    l.nextTrack = u.cells (2.0f, 4.0f, 4.0f, 6.0f);
    l.trackNumber = u.cells (4.0f, 4.0f, 6.0f, 6.0f);
    l.zoom = u.cells (6.0f, 4.0f, 8.0f, 6.0f);

    for (int r = 0; r < 4; ++r)
    {
        const float c = 2.0f * (float) r;
        // Covers rows 6 to 14, the same area as the grid, because these buttons open over it.
        l.trackButtons[(size_t) r] = u.cells (c, 6.0f, c + 2.0f, 10.0f);
        l.trackButtons[(size_t) (4 + r)] = u.cells (c, 10.0f, c + 2.0f, 14.0f);
        l.pads[(size_t) r] = u.cells (c, 16.0f, c + 2.0f, 19.0f);
        l.pads[(size_t) (4 + r)] = u.cells (c, 19.0f, c + 2.0f, 22.0f);
    }

    // Six equal parts of the width, not of the column unit.
    const float sixth = (float) width / 6.0f;
    const int modeTop = u.y (14.0f), modeBottom = u.y (16.0f);
    for (int k = 0; k < numModes; ++k)
    {
        // Both edges come from the same rounding, so no gap opens: width 100 gives 0, 17, 33, 50,
        // 67, 83, 100.
        const int x0 = juce::roundToInt ((float) k * sixth), x1 = k + 1 == numModes ? width : juce::roundToInt ((float) (k + 1) * sixth);
        l.modeButtons[(size_t) modeOrderOnScreen[(size_t) k]] = between (x0, modeTop, x1 - x0, modeBottom);
    }

    for (int p = 0; p < 8; ++p)
    {
        l.patternButtons[(size_t) p] = u.cells ((float) p, 22.0f, (float) p + 1.0f, 24.0f);
        l.patternButtons[(size_t) (8 + p)] = u.cells ((float) p, 24.0f, (float) p + 1.0f, 26.0f);
    }

    if (l.zoomed)
    {
        // One rectangle for all rows, since only the selected one shows.
        for (auto& row : l.rows)
            row = u.cells (0.0f, 6.0f, 8.0f, 22.0f);
        for (int i = 0; i < 16; ++i)
        {
            // Steps form a four by four block: step index 6 lands at column 4, row 10.
            const float c = 2.0f * (float) (i % 4), r = 6.0f + 4.0f * (float) (i / 4);
            l.stepHighlights[(size_t) i] = u.cells (c, r, c + 2.0f, r + 4.0f);
        }
        // Leaves the track highlights and beat frames empty.
        return;
    }

    for (int r = 0; r < 8; ++r)
    {
        l.rows[(size_t) r] = u.cells (0.0f, 6.0f + (float) r, 8.0f, 7.0f + (float) r);
        l.trackHighlights[(size_t) r] = l.rows[(size_t) r];
    }
    for (int g = 0; g < 4; ++g)
        l.beatFrames[(size_t) g] = u.cells (2.0f * (float) g, 6.0f, 2.0f * (float) g + 2.0f, 14.0f);
    for (int i = 0; i < 16; ++i)
        l.stepHighlights[(size_t) i] = u.cells (0.5f * (float) i, 6.0f, 0.5f * (float) i + 0.5f, 14.0f);
}
} // namespace

Layout compute (int width, int height, bool compact, bool zoomed)
{
    Layout l;
    l.compact = compact;
    // Zoom is dropped in the wide arrangement, so callers may pass the button state unchecked.
    l.zoomed = compact && zoomed;
    const int w = juce::jmax (0, width), h = juce::jmax (0, height);
    const auto units = RhythmUnits::forPage (w, h, compact);

    if (compact)
        computeCompact (l, units, w);
    else
        computeWide (l, units, h);
    return l;
}
} // namespace RhythmPatternLayout
