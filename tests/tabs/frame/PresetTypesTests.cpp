/*
 * Checks the plain data helpers of the librarian: padded number texts, the address of a preset
 * slot, and a fresh bank. A slot packs its bank and slot into one number, and both comparison and
 * sort order rest on that address, not on the name. A slot without an address counts as none and
 * equals nothing, not even another such slot. The bank's slots start in that state, so their
 * addresses come from the bank.
 */
#include "tabs/frame/PresetTypes.h"

#include <gtest/gtest.h>

namespace
{
TEST (PresetTypes, zeroPaddingKeepsTheSignInFrontAndNeverCutsANumber)
{
    struct Case
    {
        int value, length;
        const char* text;
    };
    // The sign counts towards the length: -5 at length 3 becomes "-05", not "-005". Lengths of 0
    // or below pad nothing. The smallest int is written as a subtraction because 2147483648 does
    // not fit an int before the minus applies.
    const Case cases[] = { { 7, 3, "007" }, { 0, 3, "000" }, { 123, 3, "123" }, { 1234, 3, "1234" }, { 5, 2, "05" }, { -5, 3, "-05" }, { -123, 3, "-123" }, { 299, 0, "299" }, { 42, -1, "42" }, { -2147483647 - 1, 3, "-2147483648" } };
    for (const auto& c : cases)
        EXPECT_EQ (toZeroPaddedString (c.value, c.length), c.text) << c.value << ", " << c.length;
}

TEST (PresetTypes, aSlotIsAddressedByItsBankAndSlotBytesAndAnUnreportedSlotMatchesNothing)
{
    const PresetSlot slot{ "Pad", 3, 7 };
    // The slot is the high byte and the bank the low one, so bank 3, slot 7 gives 0x0703. The
    // order is decimal instead, 3 * 100 + 7 = 307, and sorts by bank first.
    EXPECT_EQ (slot.number, 0x0703);
    EXPECT_EQ (slot.getBank(), 3);
    EXPECT_EQ (slot.getSlot(), 7);
    EXPECT_EQ (slot.getOrder(), 307);

    EXPECT_TRUE (slot.isSamePreset ({ "Other name", 3, 7 })) << "names do not tell presets apart";
    EXPECT_FALSE (slot.isSamePreset ({ "Pad", 7, 3 }));

    const PresetSlot blank;
    EXPECT_EQ (blank.name, "Blank");
    EXPECT_TRUE (blank.isNone());
    EXPECT_FALSE (blank.isSamePreset (PresetSlot{})) << "two unreported slots are not one preset";
}

TEST (PresetTypes, aFreshBankHoldsOneHundredBlankSlotsThatKnowTheirAddressThroughTheRecord)
{
    PresetBank bank (0, 2);
    EXPECT_FALSE (bank.namesLoaded);
    for (const auto& slot : bank.slots)
    {
        EXPECT_EQ (slot.name, "Blank");
        EXPECT_TRUE (slot.isNone());
    }
    // The slot at 99 still has no number of its own, so the address must be made from the bank's 2
    // and the index.
    const auto address = bank.addressOf (99);
    EXPECT_EQ (address.getBank(), 2);
    EXPECT_EQ (address.getSlot(), 99);
}
} // namespace
