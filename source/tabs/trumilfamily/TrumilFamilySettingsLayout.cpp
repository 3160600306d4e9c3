// Where the settings page's rows go: the Trumil's paged grids and the WS2's scrolling rows, both
// from the rows' places in the model table; and which rows each page shows.

#include "TrumilFamilySettingsPage.h"
#include "ui/sequencer/LayoutGrid.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <cmath>

using namespace TrumilFamilySettings;

namespace
{
constexpr int maskColourId = 0x21070019;
// Index of the AUTO button in the clock row. The page's main source defines the same constant for
// reports; both must agree.
constexpr int autoClockSource = 3;

const GridPlace& gridOf (const Row& row, bool compact) { return compact ? row.gridCompact : row.gridWide; }
const UnitPlace& unitsOf (const Row& row, bool compact) { return compact ? row.unitsCompact : row.unitsWide; }

/** The edges of one arrangement of the rows layout, from the page's size. */
struct Units
{
    // The page height is cut into 26 or 30 units and its width into 6 or 11; a row takes two
    // units, below 4 or 2 free ones. In the wide form a page 600 high gives u = 20, so row 0 runs
    // from 40 to 80.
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
    // Each edge is rounded from the origin instead of summing rounded heights, so rows meet
    // without gaps. With u = 20.33 the edges at 2, 4 and 6 units fall on 41, 81 and 122: one row
    // is 40 high, the next 41.
    int y (int k) const { return round ((float) k * u); }
    int x (int k) const { return round ((float) k * v); }
    int caption() const { return x (1); }
    int top (int row) const { return y (firstRowUnit + 2 * row); }
    int bottom (int row) const { return y (firstRowUnit + 2 * row + 2); }

    // A negative k stands for the right edge of the page. Captions count in whole caption widths
    // that are already rounded, other units round the product: 1105 wide over 11 columns, k = 5
    // gives 500 one way and 502 the other.
    int edge (Unit unit, int k) const
    {
        if (k < 0)
            return w;
        return unit == Unit::captions ? k * caption() : x (k);
    }

    // Leaves bottomUnits free under the last row. With u = 20 in the wide form, row 13 ends at 600
    // and the content is 640 high, so it scrolls by 40 on a page 600 high.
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
        // With 1100 wide, a caption of 100 and three controls, the cells are 333 wide: 100 to 433,
        // 433 to 766 and 766 to 1100. No controls means no division and an empty result.
        const int cell = numControls > 0 ? room / numControls : 0;
        for (int i = 0; i < numControls; ++i)
            result.emplace_back (left + i * cell, i == numControls - 1 ? units.w : left + (i + 1) * cell);
        return result;
    }
    // Neighbouring edges bound one range, so n edges give n - 1 ranges whatever numControls says;
    // callers must not assume one for each control.
    for (int i = 0; i + 1 < place.numEdges; ++i)
        result.emplace_back (units.edge (place.unit, place.edges[(size_t) i]),
                             units.edge (place.unit, place.edges[(size_t) i + 1]));
    return result;
}
} // namespace

//==============================================================================
void TrumilFamilySettingsPage::paint (juce::Graphics& g)
{
    g.fillAll (getLookAndFeel().findColour (maskColourId));
}

void TrumilFamilySettingsPage::resized()
{
    if (model.arrangement == Arrangement::pagedGrid)
        layOutGrid();
    else
        layOutRows();
}

//==============================================================================
void TrumilFamilySettingsPage::layOutGrid()
{
    // A model with this arrangement needs a title caption, since the constructor makes the three
    // page buttons only with one and they are used here unchecked.
    const bool compact = layoutHelper.compactLayout;
    LayoutGrid grid (compact ? 9 : 14, 9);
    grid.grid.columnGap = juce::Grid::Px (0);
    grid.grid.rowGap = juce::Grid::Px (0);

    // The title row: the wide layout has two pages.
    pageButtons[2]->setVisible (compact);
    if (compact)
    {
        grid.place (&pageTitleLabel, 0, 0, 1, 1);
        for (int i = 0; i < 3; ++i)
            grid.place (pageButtons[i], 0, 2 + 2 * i, 2, 1);
        grid.place (rowMasks[0], 0, 2, 6, 1);
    }
    else
    {
        grid.place (&pageTitleLabel, 0, 0, 1, 1);
        grid.place (pageButtons[0], 0, 1, 4, 1);
        grid.place (pageButtons[1], 0, 5, 4, 1);
        grid.place (rowMasks[0], 0, 1, 8, 1);
    }

    const auto& firmware = compact ? model.firmwareGridCompact : model.firmwareGridWide;
    grid.place (&firmwareVersionLabel, firmware.gridRow, firmware.labelColumn, 1, 1);
    grid.place (&firmwareVersionValueLabel, firmware.gridRow, firmware.firstColumn, firmware.span, 1);
    grid.place (&firmwareNoticeButton, firmware.gridRow, firmware.firstColumn + firmware.span, firmware.span, 1);
    grid.place (rowMasks[firmware.mask], firmware.gridRow, firmware.firstColumn, 2 * firmware.span, 1);

    for (const auto& control : controls)
    {
        const auto& place = gridOf (*control->row, compact);
        // A negative grid row means that this layout has no place for the row.
        if (place.gridRow < 0)
            continue;
        grid.place (control->label.get(), place.gridRow, place.labelColumn, 1, 1);

        int numControls = control->buttons.size();
        if (control->row->kind == Kind::slider || control->row->kind == Kind::channel)
        {
            numControls = 1;
            grid.place (control->slider.get(), place.gridRow, place.firstColumn, place.span, 1);
        }
        else
            for (int i = 0; i < numControls; ++i)
                grid.place (control->buttons[i], place.gridRow, place.firstColumn + i * place.span, place.span, 1);

        // The column just after the last control: three buttons of span 2 from column 1 end at 7,
        // so the mask spans 6.
        const int end = place.firstColumn + numControls * place.span;
        grid.place (rowMasks[place.mask], place.gridRow, place.firstColumn, end - place.firstColumn, 1);
        if (place.extraSpan > 0)
        {
            // The clock value follows the buttons under a mask of its own, which the table must
            // number right after the row's.
            grid.place (&clockSourceValueLabel, place.gridRow, end, place.extraSpan, 1);
            grid.place (rowMasks[place.mask + 1], place.gridRow, end, place.extraSpan, 1);
        }
    }

    // The note lies under the touch buttons, in the row below them or beside them.
    if (const auto* touch = find (Effect::touchNote))
    {
        const auto& place = gridOf (*touch->row, compact);
        if (compact)
            grid.place (&touchSensitivityNoteLabel, place.gridRow + 1, 1, 8, 1);
        else
            grid.place (&touchSensitivityNoteLabel, place.gridRow, 5, 4, 1);
    }

    grid.grid.performLayout (getLocalBounds());

    // Another layout splits the rows into other pages: the page in view is shown again by the
    // new one's rows, so that no rows of two pages lie over each other (the wide layout has no
    // third page: it comes back to the first).
    const bool changed = laidOutCompact >= 0 && laidOutCompact != (compact ? 1 : 0);
    // Overwritten only after the comparison above. A negative value means no layout has been done
    // yet; then the page the constructor showed stays.
    laidOutCompact = compact ? 1 : 0;
    if (changed)
    {
        int shown = pageButtons[1]->getToggleState() ? 1 : (pageButtons[2]->getToggleState() ? 2 : 0);
        if (! compact && shown == 2)
        {
            // Set without a notification, as buttonClicked would call showPage on top of the call
            // below.
            pageButtons[0]->setToggleState (true, juce::dontSendNotification);
            shown = 0;
        }
        showPage (shown);
    }
}

// Shows the rows whose page in the current layout's table is pageIndex and hides the rest. The
// table counts from 1 and pageIndex from 0, so index 0 shows page 1, and a row with page 0 appears
// nowhere.
void TrumilFamilySettingsPage::showPage (int pageIndex)
{
    if (model.arrangement != Arrangement::pagedGrid)
        return;

    const bool compact = layoutHelper.compactLayout;
    // Button rows have no slider, and rowMasks gives null for an index outside it; both are passed
    // in here unchecked.
    auto show = [] (juce::Component* c, bool visible) {
        if (c != nullptr)
            c->setVisible (visible);
    };

    const auto& firmware = compact ? model.firmwareGridCompact : model.firmwareGridWide;
    const bool firmwareShown = firmware.page - 1 == pageIndex;
    for (auto* c : std::initializer_list<juce::Component*>{ &firmwareVersionLabel, &firmwareVersionValueLabel,
                                                            &firmwareNoticeButton, rowMasks[firmware.mask] })
        show (c, firmwareShown);

    for (const auto& control : controls)
    {
        const auto& place = gridOf (*control->row, compact);
        const bool shown = place.page - 1 == pageIndex;
        show (control->label.get(), shown);
        show (control->slider.get(), shown);
        // The channel row's buttons stay hidden in the grid; the slider shows the channel in their
        // place.
        if (control->row->kind != Kind::channel)
            for (auto* button : control->buttons)
                show (button, shown);
        show (rowMasks[place.mask], shown);
        if (place.extraSpan > 0)
            show (rowMasks[place.mask + 1], shown);
    }

    // Last, because both read through rowShown the label visibility that the loop has just set.
    updateClockLabel();
    updateTouchNote();
}

bool TrumilFamilySettingsPage::rowShown (Effect wanted) const
{
    const auto* control = find (wanted);
    // isVisible is the label's own flag, so this also holds while the page itself is not on
    // screen.
    return control != nullptr && control->label->isVisible();
}

void TrumilFamilySettingsPage::updateClockLabel()
{
    // The source in use is shown beside AUTO only, and only with its row.
    const auto* clock = find (Effect::clockSource);
    const bool autoLit = clock != nullptr && clock->buttons[autoClockSource]->getToggleState();
    clockSourceValueLabel.setVisible (autoLit && rowShown (Effect::clockSource));
}

void TrumilFamilySettingsPage::updateTouchNote()
{
    // userChanged sets touchNoteWanted, so the note waits for the user to change that row.
    if (model.touchNote != nullptr)
        touchSensitivityNoteLabel.setVisible (touchNoteWanted && rowShown (Effect::touchNote));
}

//==============================================================================
void TrumilFamilySettingsPage::layOutRows()
{
    const bool compact = layoutHelper.compactLayout;
    const Units units (getWidth(), getHeight(), compact);
    const int caption = units.caption();

    viewport.setBounds (getLocalBounds());

    auto rowBounds = [&units] (int row, juce::Range<int> x) {
        return juce::Rectangle<int>::leftTopRightBottom (x.getStart(), units.top (row), x.getEnd(), units.bottom (row));
    };
    const juce::Font font (0.3f * (float) (units.bottom (0) - units.top (0)), juce::Font::plain);

    const auto& firmware = compact ? model.firmwareUnitsCompact : model.firmwareUnitsWide;
    // Two ranges are read below, so a firmware place that is not split needs at least three edges.
    const auto firmwareSpans = spans (units, firmware, 2);
    firmwareVersionLabel.setBounds (rowBounds (firmware.row, { 0, caption }));
    firmwareVersionLabel.setFont (font);
    firmwareVersionValueLabel.setBounds (rowBounds (firmware.row, firmwareSpans[0]));
    firmwareVersionValueLabel.setFont (font);
    firmwareNoticeButton.setBounds (rowBounds (firmware.row, firmwareSpans[1]));
    rowMasks[firmware.mask]->setBounds (firmwareVersionValueLabel.getBounds());
    rowMasks[firmware.extraMask]->setBounds (firmwareNoticeButton.getBounds());
    clockSourceValueLabel.setFont (font);

    int lastRow = firmware.row;
    for (const auto& control : controls)
    {
        const auto& row = *control->row;
        const auto& place = unitsOf (row, compact);
        const bool placed = place.row >= 0;

        // A row the arrangement has no place for is not shown at all.
        if (row.kind != Kind::channel)
        {
            control->label->setVisible (placed);
            for (auto* button : control->buttons)
                button->setVisible (placed);
            // An unplaced row may have no mask in this arrangement, so the other one's index finds
            // the mask to hide: -1 and 4 give 4.
            if (place.mask >= 0 || unitsOf (row, ! compact).mask >= 0)
                rowMasks[juce::jmax (place.mask, unitsOf (row, ! compact).mask)]->setVisible (placed);
        }
        if (! placed)
            continue;
        lastRow = juce::jmax (lastRow, place.row);

        control->label->setBounds (rowBounds (place.row, { 0, caption }));
        control->label->setFont (font);

        // The channel row shows its buttons in the wide arrangement and the slider in the other.
        const bool asSlider = row.kind == Kind::slider || (row.kind == Kind::channel && compact);
        if (row.kind == Kind::channel)
        {
            control->slider->setVisible (compact);
            for (auto* button : control->buttons)
                button->setVisible (! compact);
        }

        if (row.compactTexts != nullptr)
            for (int i = 0; i < control->buttons.size(); ++i)
                control->buttons[i]->setButtonText (compact ? row.compactTexts[i] : row.texts[i]);

        std::vector<juce::Component*> items;
        if (asSlider)
            items.push_back (control->slider.get());
        else
            for (auto* button : control->buttons)
                items.push_back (button);
        if (row.effect == Effect::clockSource)
            items.push_back (&clockSourceValueLabel);

        const auto x = spans (units, place, (int) items.size());
        juce::Rectangle<int> masked;
        // Stops at the shorter list, since the edges in the table may give fewer ranges than
        // items.
        for (size_t i = 0; i < items.size() && i < x.size(); ++i)
        {
            items[i]->setBounds (rowBounds (place.row, x[i]));
            // The first maskedControls items share the row's mask as one union. An item after them
            // takes the extra mask; of several, the last one sets its bounds.
            if ((int) i < place.maskedControls)
                masked = masked.isEmpty() ? items[i]->getBounds() : masked.getUnion (items[i]->getBounds());
            else if (place.extraMask >= 0)
                rowMasks[place.extraMask]->setBounds (items[i]->getBounds());
        }
        rowMasks[place.mask]->setBounds (masked);
    }

    contentComponent.setSize (getWidth(), units.contentHeight (lastRow));
}
