// The first-generation Wexen Synth's sound record: the patch order of its controllers, and where
// a value goes while the librarian compares.

#include "core/devices/WexenSynthRecord.h"

#include <gtest/gtest.h>

#include <set>

namespace korvane::test
{
// Checks that indexOfController is the exact inverse of the synthPatchControllers table, then that
// storeControllerValue uses this index to pick the slot it writes. The flag compareActive selects
// the array, editValues or loadedValues. A refused store returns false and leaves both arrays as
// they were.
TEST (WexenSynthRecord, everyPatchControllerHasOneIndexAndNoOtherControllerHasAny)
{
    const auto& table = libraryTables::synthPatchControllers;
    std::set<int> controllers (std::begin (table), std::end (table));
    EXPECT_EQ (controllers.size(), (size_t) WexenSynthRecord::numValues);

    for (int i = 0; i < WexenSynthRecord::numValues; ++i)
        EXPECT_EQ (WexenSynthRecord::indexOfController (table[i]), i);

    // The range runs past both ends of 0 to 127, so negative and too large numbers must also give
    // -1.
    for (int controller = -2; controller < 130; ++controller)
    {
        if (controllers.count (controller) == 0)
        {
            EXPECT_EQ (WexenSynthRecord::indexOfController (controller), -1) << controller;
        }
    }

    // Spot checks of the stored order.
    EXPECT_EQ (WexenSynthRecord::indexOfController (16), 0);
    EXPECT_EQ (WexenSynthRecord::indexOfController (36), 4);
    EXPECT_EQ (WexenSynthRecord::indexOfController (42), 31);
}

TEST (WexenSynthRecord, editsGoToTheEditValuesOrWhileComparingToTheLoadedOnes)
{
    WexenSynthRecord record;
    EXPECT_TRUE (record.storeControllerValue (36, 64));
    EXPECT_TRUE (record.storeControllerValue (42, 127));
    EXPECT_EQ (record.editValues[4], 64);
    EXPECT_EQ (record.editValues[31], 127);

    record.compareActive = true;
    EXPECT_TRUE (record.storeControllerValue (36, 3));
    EXPECT_EQ (record.loadedValues[4], 3);
    EXPECT_EQ (record.editValues[4], 64);

    // The flag is read at each store: 0 is a valid value and now lands in editValues[4], while
    // loadedValues[4] keeps the 3.
    record.compareActive = false;
    EXPECT_TRUE (record.storeControllerValue (36, 0));
    EXPECT_EQ (record.editValues[4], 0);
    EXPECT_EQ (record.loadedValues[4], 3);
}

TEST (WexenSynthRecord, controllersAndValuesOutsideThePatchChangeNothing)
{
    WexenSynthRecord record;
    const auto before = record.editValues;
    // The first five pairs fail on the controller; the last two use controller 36, which is in the
    // patch, with values just outside 0 to 127.
    for (auto [controller, value] : { std::pair{ 7, 10 }, { 87, 10 }, { 119, 1 }, { -1, 5 }, { 200, 5 }, { 36, 128 }, { 36, -1 } })
        EXPECT_FALSE (record.storeControllerValue (controller, value)) << controller << " " << value;
    EXPECT_EQ (record.editValues, before);
    EXPECT_EQ (record.loadedValues, before);
}
} // namespace korvane::test
