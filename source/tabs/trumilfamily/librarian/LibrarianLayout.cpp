/*
 * Turns a page size, a kind and a local bank count into the pixel rectangles of a librarian page,
 * in one pass and without keeping state. A fractional unit per axis is multiplied by grid
 * positions and rounded, and the rounded edges are paired into rectangles. The wide branch fills
 * its fields and returns early; otherwise the compact branch runs, and what a branch does not
 * assign stays empty. Cells and controls are computed before the masks, which copy or join those
 * rectangles and so must follow them.
 */
#include "LibrarianLayout.h"

namespace TrumilFamily
{
namespace
{
using R = juce::Rectangle<int>;

/** Rounded boundaries of one axis: line (k) = round (k × unit), halves to even. */
struct Lines
{
    float unit;
    int operator() (float k) const noexcept { return (int) std::nearbyint (k * unit); }
};

// Takes edges rather than sizes, so two neighbours built on the same edge meet without a gap or
// overlap. Reversed edges give size 0.
R span (int x0, int x1, int y0, int y1) { return { x0, y0, juce::jmax (0, x1 - x0), juce::jmax (0, y1 - y0) }; }

/** Cells of `count` slots, `perColumn` to a column, the columns splitting x0..x1 evenly. */
std::vector<R> cells (int count, int perColumn, const Lines& x, float from, float to, int rightEdge,
                      const std::function<std::pair<int, int> (int)>& rowOf)
{
    std::vector<R> out;
    // The count should be a multiple of perColumn: 16 slots at 8 make 2 columns, but 20 would put
    // the last four past `to`.
    const int columns = juce::jmax (1, count / perColumn);
    const float width = (to - from) / (float) columns;
    for (int i = 0; i < count; ++i)
    {
        // Slots run down a column first: with 8 to a column, slot 9 is column 1, row 1.
        const int column = i / perColumn;
        const int left = x (from + width * (float) column);
        // A rightEdge of 0 or more pins the last column to that exact pixel; -1 leaves it on its
        // rounded line.
        const int right = column == columns - 1 && rightEdge >= 0 ? rightEdge : x (from + width * (float) (column + 1));
        const auto [top, bottom] = rowOf (i % perColumn);
        out.push_back (span (left, right, top, bottom));
    }
    return out;
}
} // namespace

LibrarianLayout LibrarianLayout::compute (const LibrarianModel& model, int kind, int width, int height, bool compact,
                                          int localBanks)
{
    LibrarianLayout l;
    const int slots = model.slotsPerBank;
    const int banks = juce::jmax (0, localBanks);
    l.masks.assign ((size_t) model.numMasks(), {});
    // With 16 slots this is 50, the first of six consecutive masks around the action controls.
    const int group = model.firstGroupMask();

    if (! compact)
    {
        const Lines x{ (float) width / 11.0f }, y{ (float) height / 30.0f };
        // At height 600 the unit is 20: row 0 spans 80 to 120 and row 7 ends at 400, which is y
        // (20), the viewport's bottom.
        auto gridRow = [&] (int i) { return std::pair<int, int> (y (4.0f + 2.0f * (float) i), y (6.0f + 2.0f * (float) i)); };
        auto bottomRow = [&] (int i) {
            return std::pair<int, int> (y (22.0f + 2.0f * (float) i), i == 3 ? height : y (24.0f + 2.0f * (float) i));
        };
        // The list's height is a whole multiple of this, so a list of that size divides back into
        // rows of exactly this height.
        const int rowHeight = y (6.0f) - y (4.0f);

        l.localViewport = span (0, x (1.5f), y (4.0f), y (20.0f));
        l.localList = { 0, 0, l.localViewport.getWidth(), banks * rowHeight };
        l.localSlots = cells (slots, 8, x, 1.5f, 5.5f, -1, gridRow);
        l.deviceSlots = cells (slots, 8, x, 5.5f, 9.5f, -1, gridRow);
        l.toolboxSlots = cells (slots, 4, x, 1.5f, 9.5f, -1, bottomRow);
        for (int b = 0; b < model.kind (kind).deviceBanks; ++b)
            l.deviceBanks.push_back (span (x (9.5f), width, gridRow (b).first, gridRow (b).second));

        const int left = x (1.5f), right = x (9.5f);
        for (int row = 0; row < 4; ++row)
        {
            // Relies on the order of Action: saveTo and saveToLocal each start a run of four,
            // placed top to bottom. Reordering the enum moves the controls.
            const auto [top, bottom] = bottomRow (row);
            l.actions[saveToLocal + row] = span (0, left, top, bottom);
            l.actions[saveTo + row] = span (right, width, top, bottom);
        }

        // Up to seven banks the mask ends with the last bank, at height 600 with 3 banks at 80 + 3
        // * 40 = 200; from eight on it covers the viewport.
        l.masks[0] = span (0, left, y (4.0f), banks < 8 ? y (4.0f) + banks * rowHeight : y (20.0f));
        for (int k = 0; k < model.numKinds; ++k)
            l.masks[(size_t) model.bankColumnMask (k)] = span (right, width, y (4.0f), gridRow (model.kind (k).deviceBanks - 1).second);
        for (int i = 0; i < slots; ++i)
        {
            l.masks[(size_t) (2 + i)] = l.localSlots[(size_t) i];
            l.masks[(size_t) (2 + slots + i)] = l.deviceSlots[(size_t) i];
            l.masks[(size_t) (2 + 2 * slots + i)] = l.toolboxSlots[(size_t) i];
        }
        // The save control and the selector under it share one mask on each side, so eight
        // controls need six masks.
        l.masks[(size_t) group] = l.actions[saveToLocal].getUnion (l.actions[localSelector]);
        l.masks[(size_t) group + 1] = l.actions[newLocalBank];
        l.masks[(size_t) group + 2] = l.actions[deleteLocalBank];
        l.masks[(size_t) group + 3] = l.actions[saveTo].getUnion (l.actions[deviceSelector]);
        l.masks[(size_t) group + 4] = l.actions[clearSlots];
        l.masks[(size_t) group + 5] = l.actions[clearToolbox];

        l.filled = { 0, 0, width, height };
        const int bandTop = y (2.0f), bandBottom = y (4.0f);
        const int logoInset = (int) std::nearbyint (model.logoInset * (float) (bandBottom - bandTop));
        l.logo = span (x (5.5f), width, bandTop + logoInset, bandBottom - logoInset);
        const int textInset = (int) std::nearbyint (0.2f * (float) (bandBottom - bandTop));
        l.localTitle = span (0, x (5.5f), bandTop + textInset, bandBottom - textInset);
        const int toolTop = y (20.0f), toolBottom = y (22.0f);
        const int toolInset = (int) std::nearbyint (0.2f * (float) (toolBottom - toolTop));
        l.toolboxTitle = span (0, width, toolTop + toolInset, toolBottom - toolInset);
        return l;
    }

    // At height 520 the unit is 20, and the eight rows run from 120 to 440. Toolbox slots and
    // action controls get no rectangles here.
    const Lines x{ (float) width / 10.0f }, y{ (float) height / 26.0f };
    auto gridRow = [&] (int i) { return std::pair<int, int> (y (6.0f + 2.0f * (float) i), y (8.0f + 2.0f * (float) i)); };
    const int rowHeight = y (8.0f) - y (6.0f);
    const int left = x (2.0f), half = (int) std::nearbyint ((float) width / 2.0f);

    l.areaButtons[0] = span (0, half, y (4.0f), y (6.0f));
    l.areaButtons[1] = span (half, width, y (4.0f), y (6.0f));
    l.localViewport = span (0, left, y (6.0f), y (22.0f));
    l.localList = { 0, 0, left, banks * rowHeight };
    // The width is passed as the right edge so that the last column ends exactly at the page's
    // border.
    l.localSlots = cells (slots, 8, x, 2.0f, 10.0f, width, gridRow);
    l.deviceSlots = l.localSlots;
    for (int b = 0; b < model.kind (kind).deviceBanks; ++b)
        l.deviceBanks.push_back (span (0, left, gridRow (b).first, gridRow (b).second));

    l.masks[0] = span (0, left, y (6.0f), banks < 8 ? y (6.0f) + banks * rowHeight : y (22.0f));
    l.masks[1] = span (0, left, y (6.0f), y (22.0f));
    for (int k = 1; k < model.numKinds; ++k)
        l.masks[(size_t) model.bankColumnMask (k)] = span (0, left, y (6.0f), gridRow (model.kind (k).deviceBanks - 1).second);
    // Local and device slots lie on the same cells here, so the local masks cover both; the device
    // and toolbox ones stay empty.
    for (int i = 0; i < slots; ++i)
        l.masks[(size_t) (2 + i)] = l.localSlots[(size_t) i];
    // The last group mask, over clearToolbox in the wide layout, covers the area buttons here.
    l.masks[(size_t) group + 5] = span (0, width, y (4.0f), y (6.0f));

    // The area buttons take the band the wordmark had; it moves into the free band above them.
    const int top = (int) std::nearbyint ((float) height / 14.0f);
    // At height 520 top is 37 and the band 43 high; the logo gets 26 of it and spans 45 to 71.
    l.filled = span (0, width, top, height);
    const int bandHeight = y (4.0f) - top;
    const int logoHeight = (int) std::nearbyint (0.6f * (float) bandHeight);
    l.logo = span (0, width, top + (bandHeight - logoHeight) / 2, top + (bandHeight - logoHeight) / 2 + logoHeight);
    return l;
}
} // namespace TrumilFamily
