// The effect types and the rules by which they share the three slots.

#include "tabs/twinsynth/panels/FxTypes.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
using namespace FxTypes;

/** The list position of a type name in the full list. */
int at (const std::vector<FxTypeInfo>& list, const juce::String& name)
{
    for (size_t p = 0; p < list.size(); ++p)
        if (list[p].name == name)
            return (int) p;
    // ADD_FAILURE lets the function go on and return a value, which a fatal assertion would not
    // allow. Position 0 is "None".
    ADD_FAILURE() << "no type " << name;
    return 0;
}

// Joins well into one string, so a single comparison checks the names, their number and their
// order.
juce::StringArray names (const std::vector<FxTypeInfo>& list)
{
    juce::StringArray all;
    for (const auto& e : list)
        all.add (e.name);
    return all;
}

// One row of the rule table. Types are given by name and turned into positions by at(), so the
// rows do not depend on the display order.
struct RuleCase
{
    std::array<const char*, 3> slots;
    // Counted from 0; the trace text adds 1.
    int slot;
    const char* newType;
    /** Empty: allowed. */
    const char* refusal;
    /** The slot's type when the change began (null: the slot's current type). */
    const char* startType = nullptr;
};

TEST (FxSlotRules, eachRuleRefusesWithItsOwnTextAndAllowsTheNeighbouringCase)
{
    const auto list = buildTypeList (levelAll);
    // A "+ " type takes two of the three slots. With "+ Reverb (v2)" and "Chorus" 2 + 1 = 3 are in
    // use, so the last slot may only stay "None". Variants of one effect count as the same type,
    // such as "Chorus" and "Chorus (v2)", or the delays. The order of the checks shows too: a
    // second "+ Reverb (v2)" is refused for its size and not as a repeat, and with all three slots
    // in use that refusal comes before the one for two double types.
    const RuleCase cases[] = {
        { { "Chorus", "None", "None" }, 1, "Chorus (v2)", typeUsedTwiceError },
        { { "Chorus", "None", "None" }, 1, "Phaser", "" },
        { { "Tremolo", "None", "None" }, 2, "Tremolo", typeUsedTwiceError },
        { { "Tremolo", "None", "None" }, 2, "LoFi", "" },
        { { "+ Reverb (v2)", "Chorus", "None" }, 2, "Utility", threeSlotsInUseError },
        { { "+ Reverb (v2)", "Chorus", "None" }, 2, "+ Stereo Drive (Fold)", threeSlotsInUseError },
        { { "+ Reverb (v2)", "Chorus", "None" }, 2, "None", "" },
        { { "+ Reverb (v2)", "None", "None" }, 1, "+ Stereo Drive (Fold)", twoDoubleSlotsError },
        { { "+ Reverb (v2)", "None", "None" }, 1, "+ Reverb (v2)", twoDoubleSlotsError },
        { { "+ Reverb (v2)", "None", "None" }, 1, "Mono Drive (Fold)", "" },
        { { "Chorus", "Phaser", "None" }, 2, "+ Reverb (v2)", noRoomForDoubleSlotError },
        { { "Chorus", "Phaser", "None" }, 2, "Reverb", "" },
        { { "Reverb", "None", "None" }, 1, "+ Reverb (v2)", typeUsedTwiceError },
        { { "Stereo Delay", "None", "None" }, 1, "Ping-Pong Delay", typeUsedTwiceError },
        // The slot being changed is never counted among the others.
        { { "+ Reverb (v2)", "None", "None" }, 0, "+ Stereo Drive (Hard Clip)", "" },
        // Taking back the starting type is allowed whatever the other slots hold now.
        { { "Chorus (v2)", "Phaser", "Chorus" }, 2, "Chorus", "", "Chorus" },
        { { "Chorus (v2)", "Phaser", "Flanger (Pos)" }, 2, "Chorus", typeUsedTwiceError, "Flanger (Pos)" },
    };

    for (const auto& c : cases)
    {
        std::array<int, 3> slots{ at (list, c.slots[0]), at (list, c.slots[1]), at (list, c.slots[2]) };
        // Without a start type of its own, a row behaves as if the change had just begun, with the
        // slot's present type as the one that can be taken back.
        const int start = c.startType != nullptr ? at (list, c.startType) : slots[(size_t) c.slot];
        // A marker text, so that an allowed change which clears or writes the error is noticed as
        // well.
        juce::String error = "untouched";
        const bool allowed = canAssignFxType (list, slots, start, c.slot, at (list, c.newType), error);

        // Adds the row to the message of each failure in this pass, since all the rows share the
        // same two expectations.
        SCOPED_TRACE (juce::String (c.slots[0]) + " | " + c.slots[1] + " | " + c.slots[2] + " <- slot "
                      + juce::String (c.slot + 1) + " " + c.newType);
        EXPECT_EQ (allowed, juce::String (c.refusal).isEmpty());
        EXPECT_EQ (error, allowed ? juce::String ("untouched") : juce::String (c.refusal));
    }
}

TEST (FxSlotRules, aPositionPastTheListIsAllowedAndTheRefusalTextsHaveTheirHeading)
{
    // The list has 12 entries at positions 0 to 11, so 12 is the first position past its end. It
    // must be allowed without an error text, whatever the slots hold.
    const auto list = buildTypeList (level12);
    juce::String error;
    EXPECT_TRUE (canAssignFxType (list, { 1, 1, 1 }, 0, 0, 12, error));
    EXPECT_TRUE (error.isEmpty());

    for (auto* text : { threeSlotsInUseError, twoDoubleSlotsError, noRoomForDoubleSlotError, typeUsedTwiceError })
        EXPECT_TRUE (juce::String (text).startsWith ("FX Assign Error:\n")) << text;
}

TEST (FxTypeLists, theFullListIsInDisplayOrderAndItsInverseMapsEveryTypeBack)
{
    const auto list = buildTypeList (levelAll);
    // Fatal, because the loop below indexes the list and must not run on a shorter one.
    ASSERT_EQ (list.size(), 27u);
    EXPECT_EQ (names (list).joinIntoString ("|"),
               "None|Chorus|Chorus (v2)|Phaser|Phaser (v2)|Flanger (Pos)|Flanger (Neg)|Unisoniser|Tremolo|LoFi|Rotary|"
               "Stereo Delay|Ping-Pong Delay|X-Over Delay|Reverb|+ Reverb (v2)|Three Band EQ|Compressor|Utility|"
               "Mono Drive (Hard Clip)|Mono Drive (Soft Clip)|Mono Drive (Rectify)|Mono Drive (Fold)|"
               "+ Stereo Drive (Hard Clip)|+ Stereo Drive (Soft Clip)|+ Stereo Drive (Rectify)|+ Stereo Drive (Fold)");

    // Three checks tie number and position together in both directions. Type 12 has display
    // position 2, entry 2 of the order table is 12, and list[2] carries type index 12. The last
    // check uses the loop counter as a plain list position, which is fine because it looks at one
    // entry at a time.
    for (int type = 0; type < numTypes; ++type)
    {
        EXPECT_EQ (fxDisplayOrder[fxDisplayPosition[(size_t) type]], type);
        EXPECT_EQ (positionOfDeviceType (list, type), fxDisplayPosition[(size_t) type]);
        EXPECT_EQ (list[fxDisplayPosition[(size_t) type]].typeIndex, type);
        // Exactly the names beginning with "+ " take two slots.
        EXPECT_EQ (list[(size_t) type].isDoubleSlot != 0, list[(size_t) type].name.startsWith ("+ "));
    }
    EXPECT_EQ (fxDisplayPosition[12], 2);
    EXPECT_EQ (list[2].typeIndex, 12);
    EXPECT_EQ (fxDisplayPosition[24], 18);
    // A number the list does not hold falls back to position 0, "None".
    EXPECT_EQ (positionOfDeviceType (list, 40), 0);
}

TEST (FxTypeLists, theShorterListsNumberTheirTypesAsTheOlderFirmwareDoes)
{
    const auto twelve = buildTypeList (level12);
    const auto thirteen = buildTypeList (level13);
    ASSERT_EQ (twelve.size(), 12u);
    ASSERT_EQ (thirteen.size(), 13u);
    // 0 and 4 are no levels and give an empty list, not the nearest valid one.
    EXPECT_TRUE (buildTypeList (0).empty());
    EXPECT_TRUE (buildTypeList (4).empty());

    // In both shorter lists the instrument's number equals the position, so no reordering applies
    // as it does in the full list.
    for (int p = 0; p < 12; ++p)
        EXPECT_EQ (twelve[(size_t) p].typeIndex, p);
    EXPECT_EQ (twelve.back().name, "Reverb");

    EXPECT_EQ (names (thirteen).joinIntoString ("|"),
               "None|Chorus|Chorus (v2)|Phaser|Flanger (Pos)|Flanger (Neg)|Tremolo|LoFi|Rotary|Stereo Delay|"
               "Ping-Pong Delay|X-Over Delay|Reverb");
    for (int p = 0; p < 13; ++p)
        EXPECT_EQ (thirteen[(size_t) p].typeIndex, p);

    // The instrument's number 12 is "Reverb" here, but "Chorus (v2)" in the full list.
    EXPECT_EQ (thirteen[(size_t) positionOfDeviceType (thirteen, 12)].name, "Reverb");
    // 26 is a valid number in the full list only, so here it falls back to "None".
    EXPECT_EQ (positionOfDeviceType (thirteen, 26), 0);
    // This lookup goes by the row in the type table, not by the instrument's number. Row 11 is
    // "Reverb", at position 11 in the list of 12 but moved to 12 here by the added "Chorus (v2)".
    // That effect is row 12, which the list of 12 lacks, hence 0 on the next line.
    EXPECT_EQ (positionOfTableType (thirteen, 11), 12);
    EXPECT_EQ (positionOfTableType (twelve, 12), 0);

    // Delay is a matter of the effect, not of the number: at 13 entries 8 is "Rotary".
    juce::StringArray delays;
    for (const auto& e : thirteen)
        if (isDelayType (e))
            delays.add (e.name);
    EXPECT_EQ (delays.joinIntoString ("|"), "Stereo Delay|Ping-Pong Delay|X-Over Delay");
}

TEST (FxTypeLists, descriptorsCarryTheirRowsDefaultsSignExtended)
{
    const auto none = makeFxTypeInfo (0);
    // The first default is -1. Widening an 8-bit value without its sign would give 255 here.
    EXPECT_EQ (none.defaultValues, (std::array<int, 6>{ -1, 0, 0, 0, 0, 0 }));
    for (const auto& n : none.parameterNames)
        EXPECT_EQ (n, "None");

    // The argument is the table row, which for the full list is also the instrument's type number:
    // 24 is "Utility" in both.
    const auto utility = makeFxTypeInfo (24);
    EXPECT_EQ (utility.name, "Utility");
    EXPECT_EQ (utility.defaultValues, (std::array<int, 6>{ 63, 63, 63, 0, 0, 0 }));

    const auto chorus2 = makeFxTypeInfo (12);
    EXPECT_EQ (chorus2.family, 4);
    EXPECT_EQ (chorus2.parameterNames[3], "Feedback");
    EXPECT_EQ (makeFxTypeInfo (22).defaultValues[1], 5);
    // The flag is an integer, 1 for a type that takes two slots and 0 for one that takes a single
    // slot.
    EXPECT_EQ (makeFxTypeInfo (14).isDoubleSlot, 1);
    EXPECT_EQ (makeFxTypeInfo (13).isDoubleSlot, 0);
}
} // namespace
} // namespace korvane::test
