// The Wexen Synth librarian's four layouts, as rectangles and without painting.

#include <gtest/gtest.h>

#include "tabs/wexensynth/WexenSynthPresetLayout.h"

#include <vector>

namespace korvane::test
{
namespace
{
using PresetRect = WexenSynthPresetLayout::Rect;

/** Every control's cell but the pads', which are squares of their own size centred in theirs. */
std::vector<PresetRect> everyCell (const WexenSynthPresetLayout& l)
{
    // The three octave pads are left out, so a test that wants them checked adds them itself.
    std::vector<PresetRect> cells{ l.userTitle, l.instrumentTitle, l.bankDown, l.bankBox, l.bankName, l.bankUp,
                                   l.userList, l.instrumentList, l.init, l.reload, l.compare, l.saveMove,
                                   l.rename, l.patchName, l.save, l.exit, l.bankSend, l.bankReceive,
                                   l.patchUp, l.patchDown, l.patchDisplay, l.padArea, l.middleColumn };
    // These cells are optional and may be read only when present. The tests expect them in the
    // compact layouts alone.
    for (const auto* view : { &l.userListButton, &l.patchViewButton, &l.instrumentListButton })
        if (view->has_value())
            cells.push_back (**view);
    return cells;
}
} // namespace

TEST (WexenSynthPresetLayout, everyLayoutKeepsItsControlsOnThePageAndGivesControlsThatTakeTurnsOneCell)
{
    struct Case
    {
        const char* name;
        int width, height;
        bool compact;
    };
    const Case cases[] = {
        { "wide landscape", 1100, 500, false },
        { "wide portrait", 500, 900, false },
        { "compact landscape", 800, 400, true },
        { "compact portrait", 400, 800, true },
    };

    // Each shape is tried both ways round, because the compact layouts also depend on whether the
    // page is wider than it is high.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto l = WexenSynthPresetLayout::compute (c.width, c.height, c.compact);
        const PresetRect page (0, 0, c.width, c.height);
        for (const auto& cell : everyCell (l))
            EXPECT_TRUE (page.contains (cell)) << cell.toString();

        // Rename and the patch name take over the compare cell, while save and exit split the
        // save/move cell between them. The halving rounds down, so of an odd width such as 101
        // save gets 50 and exit must reach over the rest.
        EXPECT_EQ (l.rename, l.compare);
        EXPECT_EQ (l.patchName, l.compare);
        EXPECT_EQ (l.save.getUnion (l.exit), l.saveMove);
        EXPECT_EQ (l.save.getWidth(), l.saveMove.getWidth() / 2);
        EXPECT_EQ (l.test.getCentre(), l.padArea.getCentre());
        // Pads are tested by their centres, as their square size is independent of the cell they
        // sit in.
        for (const auto& pad : { l.octaveUp, l.test, l.octaveDown })
        {
            EXPECT_EQ (pad.getWidth(), pad.getHeight()) << "a pad is square";
            EXPECT_TRUE (l.padArea.contains (pad.getCentre()));
        }
        EXPECT_GT (l.listHeight, l.userList.getHeight() / 2) << "sixteen slots of two rows each";

        EXPECT_EQ (l.userListButton.has_value(), c.compact);
        // Past this check the optional buttons can be dereferenced. Of the two compact cases, 800
        // by 400 needs the list buttons on two lines and 400 by 800 on one.
        if (c.compact)
        {
            EXPECT_EQ (l.bankSend, l.init);
            EXPECT_EQ (l.bankReceive, l.reload);
            EXPECT_EQ (l.userList, l.instrumentList) << "the compact layouts show one list at a time";
            EXPECT_EQ (l.instrumentListButton->getRight(), c.width);
            EXPECT_EQ (l.userListButton->getRight(), l.patchViewButton->getX());
            EXPECT_EQ (l.listButtonsOnTwoLines, c.width > c.height);
            EXPECT_TRUE (l.middleColumn.isEmpty());
        }
        else
        {
            EXPECT_FALSE (l.userList.intersects (l.instrumentList)) << "the wide layouts show both lists";
            EXPECT_TRUE (l.middleColumn.contains (l.patchDisplay));
            EXPECT_TRUE (l.middleColumn.contains (l.padArea));
            // getBottom() is the first row below the rectangle, so equality means the two buttons
            // touch without a gap or an overlap.
            EXPECT_EQ (l.bankSend.getBottom(), l.bankReceive.getY());
        }
    }
}

TEST (WexenSynthPresetLayout, aPageWithoutSizeGivesEmptyRectanglesNotNegativeOnes)
{
    // The sizes cover no area at all, one side missing in either direction, and 3 by 2, which has
    // an area but is too small to share out among the controls. Subtracting margins or neighbours
    // from such sizes must stop at zero.
    for (bool compact : { false, true })
        for (auto [w, h] : { std::pair{ 0, 0 }, { 1, 0 }, { 0, 1 }, { 3, 2 } })
        {
            const auto l = WexenSynthPresetLayout::compute (w, h, compact);
            auto cells = everyCell (l);
            // The pads are added here because their size is worked out apart from the cells and
            // could turn negative by itself.
            cells.insert (cells.end(), { l.octaveUp, l.test, l.octaveDown });
            for (const auto& cell : cells)
            {
                // The message carries the compact flag and the page size, since one failing cell
                // would not tell which of the eight combinations it came from.
                EXPECT_GE (cell.getWidth(), 0) << compact << " " << w << "x" << h;
                EXPECT_GE (cell.getHeight(), 0) << compact << " " << w << "x" << h;
            }
        }
}
} // namespace korvane::test
