// Where the settings page's parts go: the Trumil's paged grids and the WS2's scrolling rows, both
// from the rows' places in the model table.

#include "TrumilFamilySettingsLayout.h"
#include "ui/sequencer/LayoutGrid.h"

#include <cmath>

using namespace TrumilFamilySettings;

namespace TrumilFamilySettingsLayout
{
namespace
{
/** The edges of one arrangement of the rows layout, from the page's size. */
struct Units
{
    Units (int width, int height, bool compact)
        : w (width),
          u ((float) height / (compact ? 26.0f : 30.0f)),
          v ((float) width / (compact ? 6.0f : 11.0f)),
          firstRowUnit (compact ? 4 : 2),
          bottomUnits (compact ? 4.0f : 2.0f)
    {
    }

    // Products in single precision, halves to the even integer.
    static int round (float x) { return (int) std::nearbyint (x); }
    int y (int k) const { return round ((float) k * u); }
    int x (int k) const { return round ((float) k * v); }
    int caption() const { return x (1); }
    int top (int row) const { return y (firstRowUnit + 2 * row); }
    int bottom (int row) const { return y (firstRowUnit + 2 * row + 2); }

    int edge (Unit unit, int k) const
    {
        if (k < 0)
            return w;
        return unit == Unit::captions ? k * caption() : x (k);
    }

    int contentHeight (int lastRow) const { return (int) ((float) bottom (lastRow) + bottomUnits * u); }

    int w;
    float u, v;
    int firstRowUnit;
    float bottomUnits;
};

/** The x ranges of a row's controls. */
std::vector<juce::Range<int>> spans (const Units& units, const UnitPlace& place, int numControls)
{
    std::vector<juce::Range<int>> result;
    if (place.unit == Unit::split)
    {
        // Equal cells from the caption on; the last one takes what the division leaves.
        const int left = units.caption(), room = units.w - left;
        const int cell = numControls > 0 ? room / numControls : 0;
        for (int i = 0; i < numControls; ++i)
            result.emplace_back (left + i * cell, i == numControls - 1 ? units.w : left + (i + 1) * cell);
        return result;
    }
    for (int i = 0; i + 1 < place.numEdges; ++i)
        result.emplace_back (units.edge (place.unit, place.edges[(size_t) i]),
                             units.edge (place.unit, place.edges[(size_t) i + 1]));
    return result;
}

/** The juce::Grid of the paged arrangement, whose items are placed without components: each
    item's cells are read back after the layout, as a component placed there would be given them. */
struct Cells
{
    explicit Cells (bool compact) : grid (compact ? 9 : 14, 9)
    {
        grid.grid.columnGap = juce::Grid::Px (0);
        grid.grid.rowGap = juce::Grid::Px (0);
    }

    /** A part's cells; a mask below 0 stands for none and keeps its cells all the same. */
    void place (Part part, int row, int index, int gridRow, int column, int columnSpan)
    {
        grid.place (nullptr, gridRow, column, columnSpan, 1);
        parts.push_back ({ part, row, index, {} });
        if (part == Part::mask && index < 0)
            parts.back().row = skipped;
    }

    void layOut (Layout& layout, int width, int height)
    {
        grid.grid.performLayout ({ 0, 0, width, height });
        for (size_t i = 0; i < parts.size(); ++i)
            if (parts[i].row != skipped)
                layout.places.push_back (
                    { parts[i].part, parts[i].row, parts[i].index, grid.grid.items.getReference ((int) i).currentBounds.getSmallestIntegerContainer() });
    }

    static constexpr int skipped = -2;
    LayoutGrid grid;
    std::vector<Placed> parts;
};

/** The number of controls a row lines up: its slider, or its buttons. */
int controlsOf (const Row& row) noexcept
{
    return row.kind == Kind::slider || row.kind == Kind::channel ? 1 : row.count;
}

void computeGrid (Layout& layout, const Model& model, int width, int height, bool compact)
{
    Cells cells (compact);

    // The title row: the wide layout has two pages.
    cells.place (Part::title, -1, 0, 0, 0, 1);
    if (compact)
    {
        for (int i = 0; i < 3; ++i)
            cells.place (Part::pageButton, -1, i, 0, 2 + 2 * i, 2);
        cells.place (Part::mask, -1, 0, 0, 2, 6);
    }
    else
    {
        cells.place (Part::pageButton, -1, 0, 0, 1, 4);
        cells.place (Part::pageButton, -1, 1, 0, 5, 4);
        cells.place (Part::mask, -1, 0, 0, 1, 8);
    }

    const auto& firmware = compact ? model.firmwareGridCompact : model.firmwareGridWide;
    cells.place (Part::firmwareLabel, -1, 0, firmware.gridRow, firmware.labelColumn, 1);
    cells.place (Part::firmwareValue, -1, 0, firmware.gridRow, firmware.firstColumn, firmware.span);
    cells.place (Part::firmwareNotice, -1, 0, firmware.gridRow, firmware.firstColumn + firmware.span, firmware.span);
    cells.place (Part::mask, -1, firmware.mask, firmware.gridRow, firmware.firstColumn, 2 * firmware.span);

    int touchRow = -1;
    for (int r = 0; r < model.numRows; ++r)
    {
        const auto& row = model.rows[r];
        const auto& place = row.gridOf (compact);
        if (row.effect == Effect::touchNote && touchRow < 0)
            touchRow = r;
        if (place.gridRow < 0)
            continue;
        cells.place (Part::rowLabel, r, 0, place.gridRow, place.labelColumn, 1);

        const int numControls = controlsOf (row);
        if (row.kind == Kind::slider || row.kind == Kind::channel)
            cells.place (Part::rowSlider, r, 0, place.gridRow, place.firstColumn, place.span);
        else
            for (int i = 0; i < numControls; ++i)
                cells.place (Part::rowButton, r, i, place.gridRow, place.firstColumn + i * place.span, place.span);

        const int end = place.firstColumn + numControls * place.span;
        cells.place (Part::mask, -1, place.mask, place.gridRow, place.firstColumn, end - place.firstColumn);
        if (place.extraSpan > 0)
        {
            cells.place (Part::clockValue, -1, 0, place.gridRow, end, place.extraSpan);
            cells.place (Part::mask, -1, place.mask + 1, place.gridRow, end, place.extraSpan);
        }
    }

    // The note lies under the touch buttons, in the row below them or beside them.
    if (touchRow >= 0)
    {
        const auto& place = model.rows[touchRow].gridOf (compact);
        if (compact)
            cells.place (Part::touchNote, -1, 0, place.gridRow + 1, 1, 8);
        else
            cells.place (Part::touchNote, -1, 0, place.gridRow, 5, 4);
    }

    cells.layOut (layout, width, height);
}

void computeRows (Layout& layout, const Model& model, int width, int height, bool compact)
{
    const Units units (width, height, compact);
    const int caption = units.caption();
    auto rowBounds = [&units] (int row, juce::Range<int> x) {
        return Rect::leftTopRightBottom (x.getStart(), units.top (row), x.getEnd(), units.bottom (row));
    };
    auto add = [&layout] (Part part, int row, int index, Rect bounds) {
        if (part != Part::mask || index >= 0)
            layout.places.push_back ({ part, row, index, bounds });
    };
    layout.fontHeight = 0.3f * (float) (units.bottom (0) - units.top (0));

    const auto& firmware = compact ? model.firmwareUnitsCompact : model.firmwareUnitsWide;
    const auto firmwareSpans = spans (units, firmware, 2);
    add (Part::firmwareLabel, -1, 0, rowBounds (firmware.row, { 0, caption }));
    add (Part::firmwareValue, -1, 0, rowBounds (firmware.row, firmwareSpans[0]));
    add (Part::firmwareNotice, -1, 0, rowBounds (firmware.row, firmwareSpans[1]));
    add (Part::mask, -1, firmware.mask, rowBounds (firmware.row, firmwareSpans[0]));
    add (Part::mask, -1, firmware.extraMask, rowBounds (firmware.row, firmwareSpans[1]));

    int lastRow = firmware.row;
    for (int r = 0; r < model.numRows; ++r)
    {
        const auto& row = model.rows[r];
        const auto& place = row.unitsOf (compact);
        if (place.row < 0)
            continue;
        lastRow = juce::jmax (lastRow, place.row);
        add (Part::rowLabel, r, 0, rowBounds (place.row, { 0, caption }));

        // The channel row shows its buttons in the wide arrangement and the slider in the other;
        // the clock source's value label follows its buttons.
        const bool asSlider = row.kind == Kind::slider || (row.kind == Kind::channel && compact);
        std::vector<std::pair<Part, int>> items;
        if (asSlider)
            items.emplace_back (Part::rowSlider, 0);
        else
            for (int i = 0; i < row.count; ++i)
                items.emplace_back (Part::rowButton, i);
        if (row.effect == Effect::clockSource)
            items.emplace_back (Part::clockValue, 0);

        const auto x = spans (units, place, (int) items.size());
        Rect masked;
        for (size_t i = 0; i < items.size() && i < x.size(); ++i)
        {
            const auto bounds = rowBounds (place.row, x[i]);
            add (items[i].first, items[i].first == Part::clockValue ? -1 : r, items[i].second, bounds);
            if ((int) i < place.maskedControls)
                masked = masked.isEmpty() ? bounds : masked.getUnion (bounds);
            else
                add (Part::mask, -1, place.extraMask, bounds);
        }
        add (Part::mask, -1, place.mask, masked);
    }

    layout.contentHeight = units.contentHeight (lastRow);
}
} // namespace

std::optional<Rect> Layout::find (Part part, int row, int index) const
{
    for (auto p = places.rbegin(); p != places.rend(); ++p)
        if (p->part == part && p->row == row && p->index == index)
            return p->bounds;
    return std::nullopt;
}

Layout compute (const Model& model, int width, int height, bool compact)
{
    Layout layout;
    if (model.arrangement == Arrangement::pagedGrid)
        computeGrid (layout, model, width, height, compact);
    else
        computeRows (layout, model, width, height, compact);
    return layout;
}
} // namespace TrumilFamilySettingsLayout
