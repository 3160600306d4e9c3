/*
 * Turns the page's width, height and compact flag into the rectangles of all the controls, keeping
 * no state between calls. The compute method picks the orientation and hands an empty layout to
 * computeWide or computeCompact, which fill it on a grid of fractional units. Pixels are rounded
 * late, in the helpers, so the fractions do not add up to drift. Some cells are cut from finished
 * ones (SAVE and EXIT from SAVE/MOVE, the pads from their frame), so those have to be set first.
 */
#include "WexenSynthPresetLayout.h"
#include "WexenSynthPage.h"

using WexenSynthPage::nearest;
using Rect = WexenSynthPresetLayout::Rect;

namespace
{
/** A rectangle from edges in layout units, each edge rounded on its own. */
Rect edges (float x0, float y0, float x1, float y1)
{
    // Neighbours given the same fractional edge meet without gap or overlap: 0 to 10.4 and 10.4 to
    // 20.8 become 0 to 10 and 10 to 21, widths 10 and 11.
    const int left = nearest (x0), top = nearest (y0);
    return { left, top, juce::jmax (0, nearest (x1) - left), juce::jmax (0, nearest (y1) - top) };
}

Rect squareIn (Rect area, float side)
{
    const int s = nearest (side);
    return Rect (s, s).withCentre (area.getCentre());
}

/** SAVE and EXIT share the SAVE/MOVE cell, half each. */
void splitSaveCell (WexenSynthPresetLayout& l)
{
    const auto cell = l.saveMove;
    // EXIT starts where SAVE ends and keeps the cell's right edge, so an odd pixel goes to EXIT: a
    // cell 101 wide gives 50 and 51.
    l.save = cell.withWidth (cell.getWidth() / 2);
    l.exit = cell.withLeft (cell.getX() + cell.getWidth() / 2);
}

/** The bank row's four controls side by side from x, each as wide as given. */
void placeBankRow (WexenSynthPresetLayout& l, float x, float top, float bottom, float stepWidth, float nameWidth)
{
    // The pairs hold pointers so that the loop writes into the layout itself; x advances
    // unrounded.
    for (auto [cell, w] : { std::pair{ &l.bankDown, stepWidth }, { &l.bankBox, stepWidth }, { &l.bankName, nameWidth }, { &l.bankUp, stepWidth } })
    {
        *cell = edges (x, top, x + w, bottom);
        x += w;
    }
}

void computeWide (WexenSynthPresetLayout& l, float W, float H, bool portrait)
{
    // Portrait is 8 columns by 44 rows, landscape 11 by 33. The columns split as 3 + 2 + 3 or 4.5
    // + 2 + 4.5: user list, middle column, instrument list.
    const float u = portrait ? W / 8.0f : W / 11.0f, v = portrait ? H / 44.0f : H / 33.0f;
    const float userRight = portrait ? 3 * u : 4.5f * u, middleRight = userRight + 2 * u;
    const float commandsBottom = portrait ? 19 * v : 15 * v, padTop = portrait ? 26 * v : 22 * v;

    l.userTitle = edges (0, 4 * v, userRight, 6 * v);
    l.instrumentTitle = edges (middleRight, 4 * v, W, 8 * v);
    placeBankRow (l, 0, 6 * v, 8 * v, 0.5f * u, portrait ? 1.5f * u : 3 * u);

    l.userList = edges (0, 8 * v, userRight, H);
    l.instrumentList = edges (middleRight, 8 * v, W, H);

    // Four equal commands share the space below row 4: 2.75 rows each in landscape (11 / 4), 3.75
    // in portrait (15 / 4).
    const float row = (commandsBottom - 4 * v) / 4.0f;
    Rect* commands[] = { &l.init, &l.reload, &l.compare, &l.saveMove };
    for (int i = 0; i < 4; ++i)
        *commands[i] = edges (userRight, 4 * v + (float) i * row, middleRight, 4 * v + (float) (i + 1) * row);
    // Copies of finished cells, so this has to follow the loop above, as does the split of
    // SAVE/MOVE.
    l.rename = l.patchName = l.compare;
    splitSaveCell (l);
    l.bankSend = edges (userRight, 4 * v, middleRight, 6 * v);
    l.bankReceive = edges (userRight, 6 * v, middleRight, 8 * v);

    if (portrait)
    {
        l.patchUp = edges (userRight, 17 * v, middleRight, 19 * v);
        l.patchDisplay = edges (userRight, 19 * v, middleRight, 26 * v);
        l.patchDown = edges (userRight, 26 * v, middleRight, 28 * v);
    }
    else
    {
        // In landscape the step buttons lie over the inner edges of the two lists. They can,
        // because the page hides them while the lists show.
        l.patchDown = edges (4 * u, 15 * v, 4.5f * u, 22 * v);
        l.patchDisplay = edges (userRight, 15 * v, middleRight, 22 * v);
        l.patchUp = edges (6.5f * u, 15 * v, 7 * u, 22 * v);
    }

    l.middleColumn = edges (userRight, 4 * v, middleRight, H);
    l.padArea = edges (userRight, padTop, middleRight, H);
    // The octave pads are centred in the top and bottom thirds, TEST in the whole frame.
    const int third = l.padArea.getHeight() / 3;
    const float small = portrait ? u : 0.8f * u, big = portrait ? 1.8f * u : 1.5f * u;
    l.octaveUp = squareIn (l.padArea.withHeight (third), small);
    l.test = squareIn (l.padArea, big);
    l.octaveDown = squareIn (l.padArea.withTop (l.padArea.getBottom() - third), small);

    // Two rows a slot. In landscape the viewport has 25 rows (8 to 33), so the list scrolls; in
    // portrait it has 36 and the list fits.
    l.listHeight = nearest (32.0f * v);
    l.openAreaTop = nearest (4 * v);
}

void computeCompact (WexenSynthPresetLayout& l, float W, float H, bool portrait)
{
    // Portrait is 8 columns by 26 rows, landscape 14 by 14 with the list or patch display in the
    // left 8 columns and the other controls mostly in the right 6.
    const float u = portrait ? W / 8.0f : W / 14.0f, v = portrait ? H / 26.0f : H / 14.0f;

    const float paneLeft = portrait ? 0 : 8 * u;
    l.userTitle = edges (paneLeft, 0, W, 2 * v);
    l.instrumentTitle = edges (paneLeft, 0, W, 4 * v);
    placeBankRow (l, paneLeft, 2 * v, 4 * v, u, portrait ? 5 * u : 3 * u);

    // Both lists get one cell because the compact page shows one view at a time.
    l.userList = l.instrumentList = portrait ? edges (0, 4 * v, W, 17 * v) : edges (0, 0, 8 * u, H);

    const float stepTop = portrait ? 4 * v : 0;
    l.patchDown = edges (0, stepTop, 4 * u, stepTop + 4 * v);
    l.patchUp = edges (4 * u, stepTop, 8 * u, stepTop + 4 * v);
    l.patchDisplay = portrait ? edges (0, 8 * v, W, 17 * v) : edges (0, 4 * v, 8 * u, H);

    if (portrait)
    {
        l.init = edges (0, 0, W, 2 * v);
        l.reload = edges (0, 2 * v, W, 4 * v);
        l.compare = edges (0, 4 * v, W, 6 * v);
        l.saveMove = edges (0, 6 * v, W, 8 * v);
    }
    else
    {
        l.compare = edges (0, 0, 7 * u, 2 * v);
        l.saveMove = edges (0, 2 * v, 7 * u, 4 * v);
        l.init = edges (7 * u, 0, W, 2 * v);
        l.reload = edges (7 * u, 2 * v, W, 4 * v);
    }
    // Copied only after either branch has placed the commands.
    l.bankSend = l.init;
    l.bankReceive = l.reload;
    l.rename = l.patchName = l.compare;
    splitSaveCell (l);

    l.padArea = portrait ? edges (0, 17 * v, W, 24 * v) : edges (8 * u, 4 * v, W, 11 * v);
    l.middleColumn = {};
    const int column = l.padArea.getWidth() / 3;
    l.octaveDown = squareIn (l.padArea.withWidth (column), 2 * u);
    l.test = squareIn (l.padArea, 3.5f * u);
    l.octaveUp = squareIn (l.padArea.withLeft (l.padArea.getRight() - column), 2 * u);

    const float viewTop = portrait ? 24 * v : 11 * v;
    const float widths[3] = { portrait ? 3 * u : 2 * u, 2 * u, portrait ? 3 * u : 2 * u };
    std::optional<Rect>* views[] = { &l.userListButton, &l.patchViewButton, &l.instrumentListButton };
    float x = paneLeft;
    // The last button ends at W instead of the summed widths, so rounding leaves no strip at the
    // right edge.
    for (int i = 0; i < 3; ++i)
    {
        *views[i] = edges (x, viewTop, i == 2 ? W : x + widths[i], H);
        x += widths[i];
    }
    l.listButtonsOnTwoLines = ! portrait;

    l.listHeight = nearest (32.0f * v);
    l.openAreaTop = nearest (4 * v);
}
} // namespace

WexenSynthPresetLayout WexenSynthPresetLayout::compute (int width, int height, bool compact)
{
    WexenSynthPresetLayout l;
    const bool portrait = width < height;
    if (compact)
        computeCompact (l, (float) width, (float) height, portrait);
    else
        computeWide (l, (float) width, (float) height, portrait);
    return l;
}
