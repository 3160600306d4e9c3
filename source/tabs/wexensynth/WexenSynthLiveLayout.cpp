/*
 * Computes the rectangles of the live page's controls for a given size, without touching a
 * component. compute() picks one of three functions, each of which divides the page into its own
 * grid and fills the same structure. Knobs, envelope pages and envelope preset buttons are given
 * overlapping cells, because they belong to different views and the page decides which are
 * visible. Fields that a layout leaves alone keep the defaults of the structure.
 */
#include "WexenSynthLiveLayout.h"
#include "WexenSynthPage.h"

using WexenSynthPage::nearest;

namespace
{
/** A cell from edges in the layout's units, each edge rounded on its own. */
juce::Rectangle<int> cellOf (float x, float y, float w, float h)
{
    // Rounding both edges instead of the width leaves no gap between neighbours. With units of
    // 10.4 the second column runs from 10 to 21 and is 11 wide, and the third starts at 21.
    const int left = nearest (x), top = nearest (y);
    return { left, top, juce::jmax (0, nearest (x + w) - left), juce::jmax (0, nearest (y + h) - top) };
}

/** The same, ending at the page's right edge. */
juce::Rectangle<int> cellToRight (float x, float y, int right, float h)
{
    // The width passed here is a dummy; the real one is measured from the rounded left edge to the
    // page's edge, so no rounding error is left at the right.
    auto cell = cellOf (x, y, 0.0f, h);
    return cell.withWidth (juce::jmax (0, right - cell.getX()));
}

// Eleven columns by 29 rows: wheels and buttons in columns 0 to 2, the views' contents in columns
// 3 to 10, and the keyboard below row 16 over the full width.
void computeWide (WexenSynthLiveLayout& l, int W, int H)
{
    const float cw = (float) W / 11.0f, rh = (float) H / 29.0f;
    l.pitchBendLabel = cellOf (0, 0, cw / 2, rh);
    l.modWheelLabel = cellOf (cw / 2, 0, 3 * cw / 2, rh);
    l.modDestLabel = cellOf (2 * cw, 0, cw, rh);
    l.pitchBendWheel = cellOf (0, rh, cw / 2, 11 * rh);
    l.modWheel = cellOf (cw / 2, rh, 3 * cw / 2, 11 * rh);
    l.modDestSlider = cellOf (2 * cw, rh, cw, 4 * rh);
    l.presetLabel = cellOf (2 * cw, 5 * rh, cw, rh);
    l.presetUp = cellOf (2 * cw, 6 * rh, cw, 3 * rh);
    l.presetDown = cellOf (2 * cw, 9 * rh, cw, 3 * rh);
    l.sustain = cellOf (0, 12 * rh, 2 * cw, 2 * rh);
    l.editor = cellOf (2 * cw, 12 * rh, cw, 4 * rh);
    l.octaveLabel = cellOf (0, 14 * rh, cw / 2, 2 * rh);
    for (int i = 0; i < 3; ++i)
        l.octaves[(size_t) i] = cellOf (cw / 2 * (float) (i + 1), 14 * rh, cw / 2, 2 * rh);

    // Whole-pixel thirds, the last taking the remainder: for W = 1100 the buttons start at 300 and
    // are 266, 266 and 268 wide.
    const int left = nearest (3 * cw), third = (W - left) / 3;
    for (int i = 0; i < 3; ++i)
        l.views[(size_t) i] = { left + i * third, 0, i == 2 ? W - left - 2 * third : third, nearest (2 * rh) };

    // Knob i is in the top row and i + 4 below it, each two columns wide; the fourth pair ends at
    // the page's right edge.
    for (int i = 0; i < 4; ++i)
    {
        const float x = (3.0f + 2.0f * (float) i) * cw;
        l.knobs[(size_t) i] = i == 3 ? cellToRight (x, 2 * rh, W, 7 * rh) : cellOf (x, 2 * rh, 2 * cw, 7 * rh);
        l.knobs[(size_t) i + 4] = i == 3 ? cellToRight (x, 9 * rh, W, 7 * rh) : cellOf (x, 9 * rh, 2 * cw, 7 * rh);
    }
    const int s = nearest (cw / 2);
    // Centred on the point where the four middle knobs meet, column 7 and row 9: with cw = 100 and
    // rh = 20 it is a square of 50 at 675, 155.
    l.presetLeds = { nearest (7 * cw) - s / 2, nearest (9 * rh) - s / 2, s, s };
    // Sixteen half columns fill the eight columns right of the wheels, above the two envelope
    // pages.
    for (int n = 0; n < (int) l.envelopePresets.size(); ++n)
        l.envelopePresets[(size_t) n] = cellOf (3 * cw + (float) n * cw / 2, 2 * rh, cw / 2, 3 * rh);
    l.filterEnvelope = cellOf (3 * cw, 5 * rh, 4 * cw, 11 * rh);
    l.ampEnvelope = cellToRight (7 * cw, 5 * rh, W, 11 * rh);

    const int top = nearest (16 * rh);
    l.keyboardViewport = { 0, top, W, juce::jmax (0, H - top) };
    l.scrollBarThickness = nearest (2 * rh);
}

void computeTall (WexenSynthLiveLayout& l, int W, int H)
{
    // Integer division drops the remainder, so cells at the right edge take W minus their left
    // edge: for W = 410, cw is 51 and the last column is 53 wide. What is left of the height goes
    // to the keyboard.
    const int cw = W / 8, rh = H / 40;
    const int third = W / 3;
    for (int i = 0; i < 3; ++i)
        l.views[(size_t) i] = { i * third, 0, i == 2 ? W - 2 * third : third, 2 * rh };
    for (int i = 0; i < 4; ++i)
    {
        const int x = 2 * cw * i, width = i == 3 ? W - x : 2 * cw;
        l.knobs[(size_t) i] = { x, 2 * rh, width, 7 * rh };
        l.knobs[(size_t) i + 4] = { x, 9 * rh, width, 7 * rh };
    }
    const int s = W / 8;
    l.presetLeds = { 4 * cw - W / 16, 9 * rh - W / 16, s, s };
    // Half a column need not be a whole number of pixels, so these cells are computed in floats
    // and rounded by edge, unlike the rest of this layout.
    for (int n = 0; n < (int) l.envelopePresets.size(); ++n)
        l.envelopePresets[(size_t) n] = cellOf ((float) n * (float) cw / 2.0f, (float) (2 * rh), (float) cw / 2.0f, (float) (3 * rh));
    l.filterEnvelope = { 0, 5 * rh, 4 * cw, 11 * rh };
    l.ampEnvelope = { 4 * cw, 5 * rh, W - 4 * cw, 11 * rh };
    l.pitchBendLabel = { 0, 16 * rh, 3 * cw, rh };
    l.modWheelLabel = { 3 * cw, 16 * rh, 3 * cw, rh };
    l.presetLabel = { 6 * cw, 16 * rh, W - 6 * cw, rh };
    l.pitchBendWheel = { 0, 17 * rh, 3 * cw, 4 * rh };
    l.modWheel = { 3 * cw, 17 * rh, 3 * cw, 4 * rh };
    l.presetDown = { 6 * cw, 17 * rh, cw, 4 * rh };
    l.presetUp = { 7 * cw, 17 * rh, W - 7 * cw, 4 * rh };
    l.octaveLabel = { 0, 21 * rh, cw, 4 * rh };
    for (int i = 0; i < 3; ++i)
        l.octaves[(size_t) i] = { (i + 1) * cw, 21 * rh, cw, 4 * rh };
    l.sustain = { 4 * cw, 21 * rh, 2 * cw, 4 * rh };
    l.modDestLabel = { 6 * cw, 21 * rh, cw, rh };
    l.modDestSlider = { 6 * cw, 22 * rh, cw, 3 * rh };
    l.editor = { 7 * cw, 21 * rh, W - 7 * cw, 4 * rh };

    l.keyboardViewport = { 0, 25 * rh, W, juce::jmax (0, H - 25 * rh) };
    l.scrollBarThickness = 2 * rh;
    // These settings differ from the structure's defaults, which the wide layout keeps.
    l.horizontalWheels = true;
    l.octaveFactor = 0.2f;
    l.destinationTextFactor = 0.2;
}

// Fourteen columns by seven rows, but the top row is cut into fifths, the knobs into quarters and
// the envelope presets into sixteenths. The keyboard's controls share their cells with the knobs
// and envelopes, so only one view may be visible at a time.
void computeCompact (WexenSynthLiveLayout& l, int W, int H)
{
    const float cw = (float) W / 14.0f, rh = (float) H / 7.0f, w = (float) W;
    // The top row: "KEYBOARD", the three views and "EDITOR".
    auto topRow = [&] (int i) { return i == 4 ? cellToRight (w * 4 / 5, 0, W, rh) : cellOf (w * (float) i / 5, 0, w / 5, rh); };
    l.keyboardView = topRow (0);
    for (int i = 0; i < 3; ++i)
        l.views[(size_t) i] = topRow (i + 1);
    l.editor = topRow (4);
    l.modDestLabel = cellOf (0, rh, 2 * cw, rh);
    l.modDestSlider = cellOf (2 * cw, rh, 2 * cw, rh);
    l.presetLabel = cellOf (4 * cw, rh, 2 * cw, rh);
    l.presetDown = cellOf (6 * cw, rh, cw, rh);
    l.presetUp = cellOf (7 * cw, rh, cw, rh);
    l.sustain = cellOf (8 * cw, rh, 2 * cw, rh);
    l.octaveLabel = cellOf (10 * cw, rh, cw, rh);
    for (int i = 0; i < 3; ++i)
        l.octaves[(size_t) i] = i == 2 ? cellToRight (13 * cw, rh, W, rh) : cellOf ((float) (11 + i) * cw, rh, cw, rh);
    // Fixing the bottom to H makes the column end at the page's edge whatever the sum of row
    // heights rounds to.
    l.pitchBendWheel = cellOf (0, 2 * rh, cw, 5 * rh).withBottom (H);
    l.modWheel = cellOf (cw, 2 * rh, cw, 5 * rh).withBottom (H);
    // The wheels' captions have no cell here.
    l.pitchBendLabel = {};
    l.modWheelLabel = {};
    for (int i = 0; i < 4; ++i)
    {
        const float x = w * (float) i / 4;
        l.knobs[(size_t) i] = i == 3 ? cellToRight (x, rh, W, 3 * rh) : cellOf (x, rh, w / 4, 3 * rh);
        l.knobs[(size_t) i + 4] = i == 3 ? cellToRight (x, 4 * rh, W, 3 * rh) : cellOf (x, 4 * rh, w / 4, 3 * rh);
    }
    // One and a half columns, cut to whole pixels: a rounded column of 25 gives 37.
    const int s = (int) (1.5f * (float) nearest (cw));
    l.presetLeds = { W / 2 - s / 2, nearest (4 * rh) - s / 2, s, s };
    for (int n = 0; n < (int) l.envelopePresets.size(); ++n)
        l.envelopePresets[(size_t) n] = n == 15 ? cellToRight (w * 15 / 16, rh, W, rh) : cellOf (w * (float) n / 16, rh, w / 16, rh);
    l.filterEnvelope = cellOf (0, 2 * rh, w / 2, 5 * rh).withBottom (H);
    l.ampEnvelope = cellToRight (w / 2, 2 * rh, W, 5 * rh).withBottom (H);

    // The keyboard starts right of the two wheel columns and below the two button rows.
    const int left = nearest (2 * cw), top = nearest (2 * rh);
    l.keyboardViewport = { left, top, juce::jmax (0, W - left), juce::jmax (0, H - top) };
    l.scrollBarThickness = nearest (rh);
    l.captionFactor = 0.3f;
    l.destinationTextFactor = 0.3;
}
} // namespace

WexenSynthLiveLayout WexenSynthLiveLayout::compute (int width, int height, bool compact)
{
    // A square page counts as wide. Compact is tested first, so its orientation plays no part.
    WexenSynthLiveLayout l;
    if (compact)
        computeCompact (l, width, height);
    else if (width >= height)
        computeWide (l, width, height);
    else
        computeTall (l, width, height);
    return l;
}
