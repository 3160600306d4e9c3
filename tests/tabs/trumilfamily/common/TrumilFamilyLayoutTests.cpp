// The three layouts of the Trumil and WS2 tabs as data: the bounds a tab of a given size gives
// its children, without a component.

#include "tabs/trumilfamily/common/TrumilFamilyLayout.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;
using C = Control;
using S = PageSlot;
using R = juce::Rectangle<int>;

// One row of an expectation table: an item of the layout and the exact pixels it should get.
struct Expected
{
    Item item;
    R bounds;
};

// Checks only the items listed, so a layout may hold further places without failing here.
void expectPlaces (const TabLayout& layout, std::initializer_list<Expected> expected)
{
    for (const auto& e : expected)
    {
        const auto bounds = layout.find (e.item);
        // A missing item has no bounds to compare, so the assertion leaves before the optional is
        // read. It leaves only this helper: the rest of the list goes unchecked, while the calling
        // test carries on.
        ASSERT_TRUE (bounds.has_value()) << "kind " << (int) e.item.kind << " index " << e.item.index;
        EXPECT_EQ (*bounds, e.bounds) << "kind " << (int) e.item.kind << " index " << e.item.index;
    }
}

// The defaults describe a first pass: no spacing from an earlier one, no band kept free at the
// bottom and the live page hidden.
TabLayout layOut (const TabModel& model, LayoutKind kind, int w, int h, float previousSpacing = 0.0f,
                  int reserve = 0, bool liveShown = false)
{
    return computeLayout (model, kind, w, h, previousSpacing, reserve, liveShown);
}
} // namespace

TEST (TrumilFamilyLayout, theTrumilNormalLayoutPutsEveryLineAtTheNearestPixelOfItsShare)
{
    const auto first = layOut (trumilModel(), LayoutKind::normal, 1200, 800);
    // The header row starts at 94, and the 706 pixels below that line are split into 30 units of
    // about 23.53. A row of two units therefore ends at 94 + 47.07, which is pixel 141.
    EXPECT_FLOAT_EQ (first.unit, 706.0f / 30.0f);
    EXPECT_FLOAT_EQ (first.spacing, 0.07f * 706.0f / 30.0f);
    EXPECT_EQ (first.nameLabelBorder, 13);
    // Edges are rounded rather than sizes, so neighbours meet without a gap and equal shares can
    // differ by a pixel. With eleven columns of 109.09, the save button runs from 545.45 to
    // 654.55, that is from 545 to 655, and is 110 wide.
    expectPlaces (first, {
                             { control (C::patchModeButton), { 0, 94, 55, 47 } },
                             { control (C::saveButton), { 545, 94, 110, 47 } },
                             { control (C::settingsButton), { 898, 94, 84, 47 } },
                             { control (C::volumeSlider), { 982, 94, 218, 47 } },
                             { page (S::osc), { 0, 141, 327, 282 } },
                             { page (S::feg), { 655, 141, 545, 188 } },
                             { page (S::fx), { 1091, 329, 109, 377 } },
                             { page (S::mod), { 0, 706, 873, 94 } },
                             { control (C::syncLabel), { 873, 706, 81, 47 } },
                             { page (S::live), { 0, 94, 1200, 706 } },
                             { page (S::settings), { 0, 141, 1200, 659 } },
                         });
    // The exit button covers exactly the area of the init and random buttons together, so it can
    // only take their place and not stand beside them.
    EXPECT_EQ (first.boundsOf (control (C::exitButton)),
               first.boundsOf (control (C::initButton)).getUnion (first.boundsOf (control (C::randomButton))));
    // Asking for an item the layout does not place yields an empty optional. The normal layout has
    // neither a mask 8 nor page buttons.
    EXPECT_FALSE (first.find (mask (8)).has_value());
    EXPECT_FALSE (first.find (pageButton (0)).has_value());

    // The next pass takes four times the spacing the first one published as its margin.
    const auto next = layOut (trumilModel(), LayoutKind::normal, 1200, 800, first.spacing);
    EXPECT_EQ (next.boundsOf (control (C::patchModeButton)).getY(), 99);
    // The margin is 4 x 1.647, or 6.59, so the left edge lands on 7. Three of eleven columns of
    // the remaining 1186.8 pixels end at 330.27, and 330 - 7 gives the width of 323.
    EXPECT_EQ (next.boundsOf (page (S::osc)), R (7, 145, 323, 278));
}

TEST (TrumilFamilyLayout, theTrumilCompactLayoutsFollowTheTabsOwnShape)
{
    const auto portrait = layOut (trumilModel(), LayoutKind::portrait, 600, 1000);
    // Here the rows start at 71 and share the 929 pixels below in 26 units of about 35.73. Two
    // units make a row, so the first one ends at 142.46, rounded to 142.
    EXPECT_FLOAT_EQ (portrait.spacing, 0.1f * 929.0f / 26.0f);
    // The pages overlap on purpose, since the compact tab shows one group at a time: osc and
    // keyboard both start at 428, right under the page buttons.
    expectPlaces (portrait, {
                                { control (C::patchModeButton), { 0, 71, 100, 71 } },
                                { control (C::saveButton), { 400, 71, 200, 71 } },
                                { page (S::osc), { 0, 428, 600, 429 } },
                                { page (S::keyboard), { 0, 428, 600, 215 } },
                                { page (S::mod), { 0, 500, 600, 357 } },
                                { page (S::lfo2), { 300, 428, 300, 286 } },
                                { control (C::volumeSlider), { 0, 929, 600, 71 } },
                                { page (S::settings), { 0, 222, 600, 627 } },
                                { mask (7), { 0, 214, 600, 214 } },
                            });
    // The three rows start 4, 6 and 8 units below 71, at 213.9, 285.4 and 356.8. Rounding these
    // edges is what makes the middle row 72 high and the others 71.
    const int rowTops[] = { 214, 285, 357 }, rowHeights[] = { 71, 72, 71 };
    // The buttons fill the grid row by row. Button 5, for example, is in column 2 of row 1 and so
    // gets x 400, y 285 and height 72.
    for (int i = 0; i < numPageButtons; ++i)
        EXPECT_EQ (portrait.boundsOf (pageButton (i)), R (200 * (i % 3), rowTops[i / 3], 200, rowHeights[i / 3])) << i;

    const auto landscape = layOut (trumilModel(), LayoutKind::landscape, 1000, 600);
    EXPECT_FLOAT_EQ (landscape.unit, 37.5f);
    // The two patch buttons share the 125 pixels from 375 to 500. Their common edge at 437.5
    // rounds up to 438, so one is 63 wide and the other 62.
    expectPlaces (landscape, {
                                 { control (C::patchDownButton), { 375, 150, 63, 75 } },
                                 { control (C::patchUpButton), { 438, 150, 62, 75 } },
                                 { control (C::editorButton), { 500, 150, 125, 75 } },
                                 { control (C::volumeSlider), { 625, 75, 375, 75 } },
                                 { page (S::live), { 0, 75, 1000, 525 } },
                                 { page (S::librarian), { 0, 225, 1000, 375 } },
                                 { page (S::settings), { 0, 225, 1000, 375 } },
                             });
    // A square compact tab counts as landscape, so portrait needs a height greater than the width.
    // Without the compact flag the shape does not matter.
    EXPECT_EQ (chooseLayout (true, 700, 700), LayoutKind::landscape);
    EXPECT_EQ (chooseLayout (false, 600, 1000), LayoutKind::normal);
}

TEST (TrumilFamilyLayout, aWideCompactTabGivesItsEditorLibrarianAndSettingsPagesTheRoomUnderTheHeader)
{
    for (const auto* model : { &trumilModel(), &ws2Model() })
    {
        SCOPED_TRACE (model->name);
        const auto layout = layOut (*model, LayoutKind::landscape, 1000, 600);
        // The editor button stands in the lowest header row, so its bottom edge serves as the end
        // of the header for both models.
        const int headerBottom = layout.boundsOf (control (C::editorButton)).getBottom();

        for (int i = 0; i < numPageButtons; ++i)
        {
            const auto button = layout.boundsOf (pageButton (i));
            EXPECT_FALSE (button.isEmpty()) << i;
            EXPECT_GE (button.getY(), headerBottom) << i;
        }
        for (int i = 0; i < numSynthesisPages; ++i)
        {
            const auto bounds = layout.boundsOf (page ((PageSlot) i));
            EXPECT_FALSE (bounds.isEmpty()) << i;
            // Button 8 is the last one, so its bottom edge marks the end of the button area that
            // the pages have to stay clear of.
            EXPECT_GE (bounds.getY(), layout.boundsOf (pageButton (8)).getBottom()) << i;
            EXPECT_LE (bounds.getBottom(), 600) << i;
        }
        // The other pages may end higher, but osc has to use the full width and reach the bottom
        // of the tab.
        EXPECT_EQ (layout.boundsOf (page (S::osc)).getBottom(), 600);
        EXPECT_EQ (layout.boundsOf (page (S::osc)).getWidth(), 1000);

        // The librarian and the settings page lay their rows out from their own top.
        for (auto slot : { S::librarian, S::settings })
            EXPECT_EQ (layout.boundsOf (page (slot)), R (0, headerBottom, 1000, 600 - headerBottom)) << (int) slot;
    }
}

TEST (TrumilFamilyLayout, theWs2WideLayoutKeepsItsOwnColumnsAndTheModulationViewsWithoutArea)
{
    const auto wide = layOut (ws2Model(), LayoutKind::normal, 1200, 800);
    expectPlaces (wide, {
                            { control (C::patchNumberLabel), { 0, 94, 55, 47 } },
                            { control (C::editorButton), { 545, 94, 145, 47 } },
                            { control (C::controllerButton), { 690, 94, 145, 47 } },
                            { control (C::settingsButton), { 835, 94, 147, 47 } },
                            { page (S::osc), { 0, 141, 327, 377 } },
                            { control (C::programButton), { 218, 659, 109, 47 } },
                            { page (S::settings), { 0, 94, 1200, 706 } },
                        });
    // The three buttons still have places in the layout, so looking them up works, but without
    // height they take no room.
    for (auto c : { C::assignButton, C::muteButton, C::depthsButton })
        EXPECT_EQ (wide.boundsOf (control (c)).getHeight(), 0) << (int) c;

    // With the live page shown the arpeggiator row moves up beside the keyboard.
    const auto live = layOut (ws2Model(), LayoutKind::normal, 1200, 800, 0.0f, 0, true);
    // The row moves from 24 units below the header line to 14. Its edges at 423.47 and 470.53
    // round to 423 and 471, which makes it 48 high instead of 47.
    EXPECT_EQ (live.boundsOf (control (C::programButton)), R (218, 423, 109, 48));
}

TEST (TrumilFamilyLayout, theLogoLiesInTheCornerBelowEveryPageOfTheNormalLayout)
{
    // The window's default size and a larger one, each with the device buttons' band.
    for (const auto* model : { &trumilModel(), &ws2Model() })
        for (const auto& [w, h, reserve] : { std::tuple{ 800, 571, 50 }, std::tuple{ 1200, 857, 71 } })
            for (const bool liveShown : { false, true })
            {
                SCOPED_TRACE (juce::String (model->name) + " " + juce::String (w) + "x" + juce::String (h));
                const auto layout = layOut (*model, LayoutKind::normal, w, h, 0.0f, reserve, liveShown);
                const auto logo = layout.logo;
                // The logo has to keep a usable size as well as stay clear: more than 10 pixels
                // for a band of 50.
                EXPECT_GT (logo.getHeight(), 0.2f * (float) reserve);
                // The corner starts after eight of the eleven columns, at 581.8 for a width of
                // 800. The one pixel of slack allows for rounding.
                EXPECT_GE (logo.getX(), (float) w * 8.0f / 11.0f - 1.0f);
                EXPECT_LE (logo.getBottom(), (float) h);
                // The check takes in places that are not shown at the same time, so the logo stays
                // free in whichever view is open. Comparing as floats also catches an overlap of
                // less than a pixel.
                for (const auto& p : layout.places)
                    EXPECT_FALSE (logo.intersects (p.bounds.toFloat()))
                        << "kind " << (int) p.item.kind << " index " << (int) p.item.index << " at " << p.bounds.toString();
            }

    // Portrait has no logo even when a band is reserved.
    EXPECT_TRUE (layOut (ws2Model(), LayoutKind::portrait, 600, 1000, 0.0f, 50).logo.isEmpty());
}

TEST (TrumilFamilyLayout, nothingIsPlacedInTheBandTheEditorsDeviceButtonsCover)
{
    for (const auto* model : { &trumilModel(), &ws2Model() })
        for (auto kind : { LayoutKind::normal, LayoutKind::portrait, LayoutKind::landscape })
        {
            SCOPED_TRACE (juce::String (model->name) + " " + juce::String ((int) kind));
            const int w = kind == LayoutKind::portrait ? 600 : 1200, h = kind == LayoutKind::portrait ? 1000 : 800;
            const auto layout = layOut (*model, kind, w, h, 0.0f, 40);
            int lowest = 0;
            for (const auto& p : layout.places)
                lowest = juce::jmax (lowest, p.bounds.getBottom());
            // Equality checks both directions: nothing reaches into the 40 pixels, and the layout
            // does not give away more than them. A height of 800 has to end at 760.
            EXPECT_EQ (lowest, h - 40);
            EXPECT_EQ (layout.boundsOf (page (S::live)).getBottom(), h - 40);
        }

    // A tab far too small for its proportions gets empty bounds, never negative ones.
    for (auto kind : { LayoutKind::normal, LayoutKind::portrait, LayoutKind::landscape })
        for (const auto& p : layOut (trumilModel(), kind, 3, 2, 5.0f, 50).places)
            EXPECT_TRUE (p.bounds.getWidth() >= 0 && p.bounds.getHeight() >= 0);
}
} // namespace korvane::test
