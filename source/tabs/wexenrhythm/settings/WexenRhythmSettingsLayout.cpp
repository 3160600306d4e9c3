/*
 * Turns the size of the settings page into a rectangle for each heading, label and button. compute
 * clamps the size and hands an empty Layout to one of two fillers, which place the same controls
 * on different row grids. Both go through Rows::span for one rectangle and through split for a run
 * of buttons side by side. Nothing is kept between calls, so the result depends on the arguments
 * alone.
 */
#include "WexenRhythmSettingsLayout.h"
#include "tabs/wexenrhythm/common/RhythmUnits.h"

namespace RhythmSettingsLayout
{
namespace
{
/** Rows on the page's units; the columns are given in pixels. */
struct Rows
{
    RhythmUnits units;
    // The height is the difference of two rounded row edges, not a rounded height, so a span
    // ending at row 6 and one starting at row 6 meet without a gap or an overlap. Reversed edges
    // give a zero size, not a negative one.
    Rect span (int left, int right, float r0, float r1) const
    {
        const int top = units.y (r0);
        return { left, top, juce::jmax (0, right - left), juce::jmax (0, units.y (r1) - top) };
    }
};

/** n parts of [left, right): part k from left + edge (k), the last one to the right edge. */
template <size_t n, typename Edge>
void split (std::array<Rect, n>& out, const Rows& rows, int left, int right, float r0, float r1, Edge edge)
{
    for (size_t k = 0; k < n; ++k)
    {
        // A part's right edge is computed exactly as the next part's left edge, so neighbours
        // touch. With w = 401 the halves are 0 to 200 and 200 to 401: the last part takes the odd
        // pixel.
        const int x0 = left + edge ((int) k), x1 = k + 1 == n ? right : left + edge ((int) k + 1);
        out[k] = rows.span (x0, x1, r0, r1);
    }
}

void computeCompact (Layout& l, int w, int h)
{
    const Rows rows{ RhythmUnits::forPage (w, h, true) };
    const int half = w / 2;
    auto eighths = [&rows] (int k) { return rows.units.x ((float) k); };
    // Each edge is rounded on its own, so the error does not add up: w = 400 gives edges 133 and
    // 267, hence widths 133, 134 and 133.
    auto thirds = [w] (int k) { return juce::roundToInt ((float) k * ((float) w / 3.0f)); };
    auto halves = [half] (int k) { return k * half; };

    l.title = rows.span (0, w, 4, 5);
    l.currentVersionHeading = rows.span (0, half, 5, 6);
    l.updateHeading = rows.span (half, w, 5, 6);
    l.version = rows.span (0, half, 6, 9);
    l.checkButton = rows.span (half, w, 6, 9);
    l.channelHeading = rows.span (0, w, 9, 10);

    // Channels 1 to 8 fill the upper line and 9 to 16 the lower one. split sizes its run by the
    // array, so the sixteen buttons go through an array of eight twice.
    std::array<Rect, 8> line;
    split (line, rows, 0, w, 10, 12, eighths);
    std::copy (line.begin(), line.end(), l.channels.begin());
    split (line, rows, 0, w, 12, 14, eighths);
    std::copy (line.begin(), line.end(), l.channels.begin() + 8);

    l.syncHeading = rows.span (0, w, 14, 15);
    split (l.sync, rows, 0, w, 15, 17, thirds);
    l.dynamicHeading = rows.span (0, w, 17, 18);
    split (l.dynamic, rows, 0, w, 18, 20, halves);
    l.metronomeHeading = rows.span (0, w, 20, 21);
    split (l.metronome, rows, 0, w, 21, 23, halves);
    l.touchpadHeading = rows.span (0, w, 23, 24);
    split (l.touchpad, rows, 0, w, 24, 26, halves);
    l.versionFontShare = 0.3f;
}

void computeWide (Layout& l, int w, int h)
{
    const Rows rows{ RhythmUnits::forPage (w, h, false) };
    // The column left of the content stays empty.
    const int m = rows.units.x (1.0f);
    const int contentWidth = juce::jmax (0, w - m);
    // The part width is a whole-number division, and split gives the remainder to the last part:
    // 1000 pixels in 16 parts make fifteen of 62 and a last one of 70.
    auto parts = [contentWidth] (int n) { return [contentWidth, n] (int k) { return k * (contentWidth / n); }; };

    l.title = rows.span (m, w, 8, 10);
    l.currentVersionHeading = rows.span (m, 5 * m, 10, 12);
    l.updateHeading = rows.span (5 * m, w, 10, 12);
    l.version = rows.span (m, 5 * m, 12, 24);
    l.checkButton = rows.span (5 * m, w, 12, 24);
    l.channelHeading = rows.span (m, w, 24, 26);
    split (l.channels, rows, m, w, 26, 34, parts (16));
    l.syncHeading = rows.span (m, w, 34, 36);
    split (l.sync, rows, m, w, 36, 44, parts (3));

    std::array<Rect, 3> headings;
    split (headings, rows, m, w, 44, 46, parts (3));
    l.dynamicHeading = headings[0];
    l.touchpadHeading = headings[1];
    l.metronomeHeading = headings[2];

    // The six buttons stand in pairs under the three headings, so the pairs must keep the
    // headings' order: dynamic, touchpad, metronome. The compact layout has the metronome before
    // the touchpad.
    std::array<Rect, 6> buttons;
    split (buttons, rows, m, w, 46, 54, parts (6));
    l.dynamic = { buttons[0], buttons[1] };
    l.touchpad = { buttons[2], buttons[3] };
    l.metronome = { buttons[4], buttons[5] };
    l.versionFontShare = 0.2f;
}
} // namespace

Layout compute (int width, int height, bool compact)
{
    Layout l;
    const int w = juce::jmax (0, width), h = juce::jmax (0, height);
    if (compact)
        computeCompact (l, w, h);
    else
        computeWide (l, w, h);
    return l;
}
} // namespace RhythmSettingsLayout
