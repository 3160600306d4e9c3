/*
 * Turns a compile-time table of effects into the lists that the slot selectors offer, and decides
 * whether an effect may enter a slot. buildTypeList copies table rows into descriptors in the
 * order of the firmware's list level. Three numberings meet here: the list position, the
 * instrument's number (typeIndex) and the table row (tableType). The rules compare rows and
 * families, so they hold at every level, but positions passed to canAssignFxType must come from
 * the same list it is given.
 */
#include "FxTypes.h"

#include <string_view>

namespace FxTypes
{
namespace
{
// The table's rows are filled by position, so the order of these fields must match the braces in
// each row.
struct Row
{
    std::string_view name;
    juce::uint8 family;
    std::array<std::string_view, numParameters> parameterNames;
    // The table's values run from -1 to 127, which just fits a signed byte; makeFxTypeInfo widens
    // them to int.
    std::array<juce::int8, numParameters> defaults;
};

constexpr std::array<std::string_view, numParameters> driveNames{ "Dry:Wet Mix", "Drive", "Output Gain",
                                                                  "Empty", "Empty", "Empty" };
constexpr std::array<std::string_view, numParameters> modNames{ "Dry:Wet Mix", "Mod Depth", "Mod Rate",
                                                                "Frequency", "Feedback", "Phase" };
// Shared by the stereo and X-over delays. The ping-pong delay spells out its own names because its
// sixth parameter is in use.
constexpr std::array<std::string_view, numParameters> delayNames{ "Dry:Wet Mix", "Time", "Feedback",
                                                                  "LPF", "HPF", "Empty" };

// clang-format off
constexpr std::array<Row, numTypes> fxTypeTable{ {
    { "None", 0, { "None", "None", "None", "None", "None", "None" }, { -1, 0, 0, 0, 0, 0 } },
    { "Chorus", 4, { "Dry:Wet Mix", "Mod Depth", "Mod Rate", "Time", "Feedback", "Phase" }, { -1, 50, 63, 127, 63, 63 } },
    { "Phaser", 5, modNames, { -1, 100, 40, 0, 90, 16 } },
    { "Flanger (Pos)", 1, modNames, { -1, 90, 63, 63, 40, 20 } },
    { "Flanger (Neg)", 1, modNames, { -1, 50, 63, 127, 63, 63 } },
    { "Tremolo", 0, { "Dry:Wet Mix", "Phase", "Rate", "Shape", "Empty", "Empty" }, { -1, 0, 63, 0, 0, 0 } },
    { "LoFi", 0, { "Redux Amount", "SR Redux", "Bitcrush", "BC Amount", "Noise", "Empty" }, { -1, 127, 0, 127, 0, 0 } },
    { "Rotary", 0, { "Dry:Wet Mix", "LFO Rate", "Vibrato", "Balance", "Width", "Empty" }, { -1, 30, 127, 80, 40, 0 } },
    { "Stereo Delay", 2, delayNames, { -1, 50, 0, 0, 0, 0 } },
    { "Ping-Pong Delay", 2, { "Dry:Wet Mix", "Time", "Feedback", "LPF", "HPF", "Width Reduce" }, { -1, 50, 0, 0, 0, 0 } },
    { "X-Over Delay", 2, delayNames, { -1, 50, 0, 0, 0, 0 } },
    { "Reverb", 3, { "Dry:Wet Mix", "Time", "Size", "Dampening", "Pre-Delay", "Modulation" }, { -1, 63, 127, 35, 0, 55 } },
    { "Chorus (v2)", 4, { "Dry:Wet Mix", "Mod Depth", "Mod Rate", "Feedback", "Empty", "Empty" }, { -1, 30, 40, 0, 0, 0 } },
    { "Phaser (v2)", 5, { "Dry:Wet Mix", "Mod Depth", "Mod Rate", "Frequency", "Resonance", "Pole Count" }, { -1, 20, 20, 70, 110, 110 } },
    { "+ Reverb (v2)", 3, { "Dry:Wet Mix", "Time", "Brightness", "HPF", "Modulation", "Pre-Delay" }, { -1, 70, 127, 30, 127, 0 } },
    { "Unisoniser", 0, { "Dry:Wet Mix", "Detune", "Stack Count", "Width Reduce", "Empty", "Empty" }, { -1, 63, 127, 0, 0, 0 } },
    { "Mono Drive (Hard Clip)", 6, driveNames, { -1, 0, 0, 0, 0, 0 } },
    { "Mono Drive (Soft Clip)", 6, driveNames, { -1, 0, 0, 0, 0, 0 } },
    { "Mono Drive (Rectify)", 6, driveNames, { -1, 5, 0, 0, 0, 0 } },
    { "Mono Drive (Fold)", 6, driveNames, { -1, 0, 0, 0, 0, 0 } },
    { "+ Stereo Drive (Hard Clip)", 6, driveNames, { -1, 0, 0, 0, 0, 0 } },
    { "+ Stereo Drive (Soft Clip)", 6, driveNames, { -1, 0, 0, 0, 0, 0 } },
    { "+ Stereo Drive (Rectify)", 6, driveNames, { -1, 5, 0, 0, 0, 0 } },
    { "+ Stereo Drive (Fold)", 6, driveNames, { -1, 0, 0, 0, 0, 0 } },
    { "Utility", 0, { "Gain", "Pan", "Width", "Bass Mono", "Low Cut", "Empty" }, { 63, 63, 63, 0, 0, 0 } },
    { "Compressor", 0, { "Dry:Wet Mix", "Threshold", "Ratio", "Attack", "Release", "Makeup Gain" }, { -1, 0, 0, 0, 0, 0 } },
    { "Three Band EQ", 0, { "Low Gain", "Low Freq", "Mid Gain", "High Gain", "High Freq", "Empty" }, { 63, 63, 63, 63, 0, 0 } },
} };
// clang-format on

/** Bit t: type t takes two of the three slots. */
constexpr juce::uint32 doubleSlotMask = 0x00F04000;

// Runs at compile time over the whole table, so a name that is too long stops the build.
constexpr bool textsFitTheirFields()
{
    for (const auto& row : fxTypeTable)
    {
        // The limit includes the terminator: 29 characters pass and 30 fail.
        if (row.name.size() >= 30)
            return false;
        for (auto name : row.parameterNames)
            if (name.size() >= 20)
                return false;
    }
    return true;
}
static_assert (textsFitTheirFields(), "names fit 30 bytes, parameter names 20, with their terminator");

// The 13-entry list of the middle firmware: table rows in list order.
constexpr std::array<juce::uint8, 13> middleList{ 0, 1, 12, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };

// Lives as long as the program, because entryAt hands out a reference to it when a position has no
// entry.
const FxTypeInfo noneEntry = makeFxTypeInfo (0);
} // namespace

const std::array<juce::uint8, numTypes> fxDisplayOrder{ 0, 1, 12, 2, 13, 3, 4, 15, 5, 6, 7, 8, 9, 10,
                                                        11, 14, 26, 25, 24, 16, 17, 18, 19, 20, 21, 22, 23 };
// Must be changed together with fxDisplayOrder: row 12 stands at position 2 there, so entry 12
// here is 2.
const std::array<juce::uint8, numTypes> fxDisplayPosition{ 0, 1, 3, 5, 6, 8, 9, 10, 11, 12, 13, 14, 2, 4,
                                                           15, 7, 19, 20, 21, 22, 23, 24, 25, 26, 18, 17, 16 };

const char* const threeSlotsInUseError = "FX Assign Error:\nThree FX slots in use, no more slots available";
const char* const twoDoubleSlotsError = "FX Assign Error:\nCannot load more than one double slot FX";
const char* const noRoomForDoubleSlotError = "FX Assign Error:\nTwo FX slots already in use, cannot load Double slot FX";
const char* const typeUsedTwiceError = "FX Assign Error:\nEach FX type can only be used once";

const juce::StringArray& timeTexts()
{
    // Built on the first call and kept, so the returned reference stays valid and later calls cost
    // no rebuilding.
    static const juce::StringArray texts = [] {
        const char* const divisions[] = { "6/4", "4/4", "3/4", "1/2", "1/4", "1/8D", "1/8", "1/12", "1/16" };
        juce::StringArray all;
        // Nine divisions share 128 values, so each covers 14 or 15 of them: 14 / 128 * 9 = 0.98
        // gives "6/4", 15 gives 1.05 and so "4/4", and 127 gives 8.93 and so "1/16".
        for (int v = 0; v < 128; ++v)
            all.add (divisions[(int) ((double) v / 128.0 * 9.0)]);
        for (int v = 128; v < 256; ++v)
            all.add (juce::String (v - 128));
        return all;
    }();
    return texts;
}

FxTypeInfo makeFxTypeInfo (int type)
{
    // Row 0 is "None", so an unknown number becomes an empty slot instead of an index outside the
    // table.
    if (! juce::isPositiveAndBelow (type, numTypes))
        type = 0;

    const auto& row = fxTypeTable[(size_t) type];
    // A string_view need not end in a zero, so the length goes along with the pointer.
    auto text = [] (std::string_view s) { return juce::String (s.data(), s.size()); };

    FxTypeInfo info;
    info.name = text (row.name);
    info.family = row.family;
    info.typeIndex = (juce::uint8) type;
    info.tableType = (juce::uint8) type;
    // Shifting the type's bit down to bit 0 tests it: bits 14 and 20 to 23 are set, which are the
    // rows whose names begin with "+".
    info.isDoubleSlot = (doubleSlotMask >> type) & 1u ? 1 : 0;
    for (size_t k = 0; k < (size_t) numParameters; ++k)
    {
        info.parameterNames[k] = text (row.parameterNames[k]);
        info.defaultValues[k] = row.defaults[k];
    }
    return info;
}

// Position, row and instrument number agree at level12. At level13 the number follows the
// position, and at levelAll it follows the row.
std::vector<FxTypeInfo> buildTypeList (int level)
{
    std::vector<FxTypeInfo> list;

    if (level == level12)
    {
        for (int type = 0; type < 12; ++type)
            list.push_back (makeFxTypeInfo (type));
    }
    else if (level == level13)
    {
        for (auto type : middleList)
        {
            list.push_back (makeFxTypeInfo (type));
            // Replaces the row number that makeFxTypeInfo stored: "Chorus (v2)" is row 12 but
            // becomes number 2, and "Phaser", row 2, becomes 3. tableType keeps the row.
            list.back().typeIndex = (juce::uint8) (list.size() - 1);
        }
    }
    else if (level == levelAll)
    {
        for (auto type : fxDisplayOrder)
            list.push_back (makeFxTypeInfo (type));
    }

    return list;
}

bool isDelayType (const FxTypeInfo& type) noexcept
{
    // Tests the row, since typeIndex shifts in the 13-entry list, where the stereo delay of row 8
    // has number 9.
    return type.tableType >= 8 && type.tableType <= 10;
}

// The same number can lead to different effects: 2 finds "Chorus (v2)" at position 2 in the
// 13-entry list, but "Phaser" at position 3 in the full one.
int positionOfDeviceType (const std::vector<FxTypeInfo>& list, int deviceType) noexcept
{
    for (size_t p = 0; p < list.size(); ++p)
        if (list[p].typeIndex == deviceType)
            return (int) p;
    return 0;
}

int positionOfTableType (const std::vector<FxTypeInfo>& list, int tableType) noexcept
{
    for (size_t p = 0; p < list.size(); ++p)
        if (list[p].tableType == tableType)
            return (int) p;
    return 0;
}

// The reference points into the list when the position is valid, so it must not outlive that list
// or a change to it.
const FxTypeInfo& entryAt (const std::vector<FxTypeInfo>& list, int position) noexcept
{
    return juce::isPositiveAndBelow (position, (int) list.size()) ? list[(size_t) position] : noneEntry;
}

bool canAssignFxType (const std::vector<FxTypeInfo>& list, const std::array<int, numSlots>& selectorPositions,
                      int dragStartPosition, int slot, int position, juce::String& errorText)
{
    if (! juce::isPositiveAndBelow (position, (int) list.size()))
        return true;

    const auto& candidate = list[(size_t) position];
    if (candidate.tableType == 0)
        return true;

    // A slot may always take back what it held when the change began.
    if (candidate.tableType == entryAt (list, dragStartPosition).tableType)
        return true;

    int used = 0;
    bool doubleInUse = false, typeInUse = false;
    for (int other = 0; other < numSlots; ++other)
    {
        // The slot's present effect is about to be replaced, so it must not count against the
        // candidate.
        if (other == slot)
            continue;

        const auto& held = entryAt (list, selectorPositions[(size_t) other]);
        if (held.tableType != 0)
            ++used;
        doubleInUse = doubleInUse || held.isDoubleSlot != 0;
        // Family 0 means no family, so such types clash just with themselves: "Tremolo" and "LoFi"
        // may stand together, while "Chorus" and "Chorus (v2)", both family 4, may not.
        typeInUse = typeInUse
            || (candidate.family != 0 ? held.family == candidate.family : held.tableType == candidate.tableType);
    }

    const char* refusal = nullptr;
    // A double and another effect in the other two slots already fill all three places. The order
    // of these tests picks the message when several apply: a second stereo drive reports the
    // double-slot clash, not the repeated family.
    if (doubleInUse && used == 2)
        refusal = threeSlotsInUseError;
    else if (candidate.isDoubleSlot != 0 && doubleInUse)
        refusal = twoDoubleSlotsError;
    else if (candidate.isDoubleSlot != 0 && used == 2)
        refusal = noRoomForDoubleSlotError;
    else if (typeInUse)
        refusal = typeUsedTwiceError;

    if (refusal == nullptr)
        return true;

    errorText = refusal;
    return false;
}
} // namespace FxTypes
