/*
 * Divides the sample page into fixed fractions and rounds the edges to whole pixels. The compact
 * flag picks one of two layouts, and either one fills a fresh SampleSlotLayout from the page size
 * alone. Rectangles a layout has no place for stay empty: the banks in the wide one, the volume
 * and the gauge in the compact one.
 */
#include "SampleSlotLayout.h"

namespace
{
int r (float x) { return juce::roundToInt (x); }

// Takes both edges instead of a width, so that neighbours built from the same rounded edge meet
// without a gap or an overlap.
juce::Rectangle<int> span (int x0, int x1, int y, int h) { return { x0, y, x1 - x0, h }; }

SampleSlotLayout wide (int w, int h)
{
    SampleSlotLayout l;
    const float u = (float) w / 12.0f, v = (float) h / 49.0f;
    const int left = r (4.0f * u), yB = r (38.5f * v), yG = r (42.0f * v);

    l.fileBrowser = { 0, 0, left, yB };
    l.volume = { 0, yB, left, yG - yB };
    l.volumeFontHeight = 0.3f * (float) (yG - yB);

    const int rowH = h - yG;
    l.slotDown = span (0, r (0.5f * u), yG, rowH);
    l.slotSelector = span (r (0.5f * u), r (1.5f * u), yG, rowH);
    l.slotUp = span (r (1.5f * u), r (2.0f * u), yG, rowH);
    l.send = span (r (2.0f * u), left, yG, rowH);

    const int waveEnd = r (10.0f * u);
    l.waveform = span (left, waveEnd, yG, rowH);
    const int half = (w - waveEnd) / 2;
    l.deleteSlots = l.exit = span (waveEnd, waveEnd + half, yG, rowH);
    l.options = l.deleteButton = span (waveEnd + half, w, yG, rowH);

    // Whole-pixel division leaves a rest, which the last row and the gauge take up. At 1200 by
    // 490, left is 400 and yG is 420: cells are 93 by 52, the last row is 56 high and the gauge is
    // 56 wide.
    const int cellW = (r (11.5f * u) - left) / 8, cellH = yG / 8;
    for (int k = 0; k < SampleSlotLayout::numSlots; ++k)
    {
        const int row = k / 8, column = k % 8;
        const int height = row == 7 ? yG - 7 * cellH : cellH;
        l.slots[(size_t) k] = { left + column * cellW, row * cellH, cellW, height };
    }
    l.memoryGauge = { left + 8 * cellW, 0, w - left - 8 * cellW, yG };
    return l;
}

SampleSlotLayout compact (int w, int h)
{
    SampleSlotLayout l;
    const float v = (float) h / 20.0f, e = (float) w / 8.0f;
    const auto x = [w, e] (int k) { return k >= 8 ? w : r ((float) k * e); };
    const int y8 = r (8.0f * v), y10 = r (10.0f * v), y12 = r (12.0f * v), y14 = r (14.0f * v), y17 = r (17.0f * v);

    l.fileBrowser = { 0, 0, w, y8 };
    l.waveform = { 0, y8, w, y10 - y8 };

    const int rowH = y12 - y10;
    l.slotDown = span (x (0), x (1), y10, rowH);
    l.slotSelector = span (x (1), x (3), y10, rowH);
    l.slotUp = span (x (3), x (4), y10, rowH);
    l.send = span (x (4), x (6), y10, rowH);
    l.deleteSlots = span (x (6), w, y10, rowH);
    // These thirds lie over the slot controls in the same row, so only one of the two groups can
    // be shown at a time.
    const int third = r ((float) w / 3.0f), twoThirds = r (2.0f * (float) w / 3.0f);
    l.exit = span (0, third, y10, rowH);
    l.deleteButton = span (third, twoThirds, y10, rowH);
    l.options = span (twoThirds, w, y10, rowH);

    for (int k = 0; k < SampleSlotLayout::numBanks; ++k)
        l.banks[(size_t) k] = span (x (k), x (k + 1), y12, y14 - y12);

    // Every bank's eight slots share the same eight cells; only the shown bank's are visible.
    for (int k = 0; k < SampleSlotLayout::numSlots; ++k)
    {
        // Slot 13 has j = 5, the second cell of the lower row, from x (2) to x (4).
        const int j = k % SampleSlotLayout::slotsPerBank;
        const int column = j % 4;
        const int x0 = x (2 * column), x1 = column == 3 ? w : x (2 * column + 2);
        l.slots[(size_t) k] = j < 4 ? span (x0, x1, y14, y17 - y14) : span (x0, x1, y17, h - y17);
    }
    // The gauge's wide place lies over the slots here: it gets none.
    l.memoryGauge = {};
    return l;
}
} // namespace

SampleSlotLayout SampleSlotLayout::compute (int width, int height, bool isCompact)
{
    return isCompact ? compact (width, height) : wide (width, height);
}
