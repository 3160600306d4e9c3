#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

/** The effect types of the Zarnel8 and Ostral8 and the rules by which they share the three FX
    slots. One table holds the 27 types; a type list, built for the firmware's list level, is what
    the slot selectors offer (a selector's value is a position in it, never a type). */

/** One type as a slot selector offers it. */
struct FxTypeInfo
{
    juce::String name;
    /** Types of one non-zero family exclude each other. */
    juce::uint8 family = 0;
    /** The number by which the instrument names the type at this list level: the table row,
        except in the 13-entry list, where it is the entry's position. */
    juce::uint8 typeIndex = 0;
    juce::uint8 isDoubleSlot = 0;
    std::array<juce::String, 6> parameterNames;
    /** -1: the parameter keeps its value when the type is chosen. */
    std::array<int, 6> defaultValues{};
    /** The row of the table: what the effect is, whatever the instrument calls it. */
    juce::uint8 tableType = 0;
};

namespace FxTypes
{
constexpr int numTypes = 27;
constexpr int numParameters = 6;
constexpr int numSlots = 3;

/** The list levels of the firmware gate: 12 types in table order, 13 with "Chorus (v2)" third,
    all 27 in display order. */
constexpr int level12 = 1, level13 = 2, levelAll = 3;

/** List position to table row, and its inverse. */
extern const std::array<juce::uint8, numTypes> fxDisplayOrder;
extern const std::array<juce::uint8, numTypes> fxDisplayPosition;

/** The descriptor of table row 0 to 26 (anything else gives row 0). */
FxTypeInfo makeFxTypeInfo (int type);

/** The type list of a level; empty for an unknown level. */
std::vector<FxTypeInfo> buildTypeList (int level);

/** The three delays: their second parameter is the Time control. */
bool isDelayType (const FxTypeInfo& type) noexcept;

/** The list position of the entry the instrument calls deviceType; 0 (None) when there is none. */
int positionOfDeviceType (const std::vector<FxTypeInfo>& list, int deviceType) noexcept;

/** The list position of a table row; 0 (None) when the list lacks it. */
int positionOfTableType (const std::vector<FxTypeInfo>& list, int tableType) noexcept;

/** The entry at a position, or None for a position outside the list. */
const FxTypeInfo& entryAt (const std::vector<FxTypeInfo>& list, int position) noexcept;

/** Whether the entry at position may go into slot (0 to 2), the slots standing at
    selectorPositions and the slot having stood at dragStartPosition when its change began. On a
    refusal errorText takes the reason and false is returned; nothing else changes. */
bool canAssignFxType (const std::vector<FxTypeInfo>& list, const std::array<int, numSlots>& selectorPositions,
                      int dragStartPosition, int slot, int position, juce::String& errorText);

/** The 256 texts of a Time knob: 0 to 127 the clock divisions from "6/4" to "1/16", 128 to 255 the
    free times "0" to "127". */
const juce::StringArray& timeTexts();

extern const char* const threeSlotsInUseError;
extern const char* const twoDoubleSlotsError;
extern const char* const noRoomForDoubleSlotError;
extern const char* const typeUsedTwiceError;
} // namespace FxTypes
