/*
 * Checks the tables that link a patch's value indices to controller numbers, and convertNrpn,
 * which turns the internal numbers from 128 up into NRPN messages. convert() wraps that call,
 * checks the layout of the bytes written and returns only the four that vary, or nothing when the
 * model has no conversion. The later tests then run the map entries through the same wrapper, so
 * maps and conversion are held to agree.
 */
#include "support/TestSupport.h"
#include "support/StdoutCapture.h"
#include "core/devices/PatchMaps.h"

#include <array>
#include <optional>

namespace
{
constexpr int zarnel8 = 24, ostral8 = 25, ostral5 = 26;
constexpr const char* missingLine = "Missing NRPN conversion - patch data not fully converted";

using NrpnBytes = std::array<int, 4>; // parameter MSB, parameter LSB, data MSB, data LSB

// The default status 0xb3 is a Control Change on channel 4, so a conversion that ignored the
// incoming channel would fail the status check below.
std::optional<NrpnBytes> convert (int model, int number, int value, juce::uint8 status = 0xb3)
{
    const juce::uint8 in[3] = { status, (juce::uint8) number, (juce::uint8) value };
    juce::uint8 out[12];
    // Fills the output with a byte that no valid result contains, as data bytes stay below 0x80
    // and the status is 0xb3, so any write by a failed call shows.
    std::fill (std::begin (out), std::end (out), 0xee);

    if (! convertNrpn (model, in, out))
    {
        EXPECT_TRUE (std::all_of (std::begin (out), std::end (out), [] (auto b) { return b == 0xee; }))
            << "a failed conversion must leave the output alone";
        return std::nullopt;
    }

    // A conversion writes four three-byte messages in this order, the data MSB (6) before the LSB
    // (38). The address and data therefore lie at offsets 2, 5, 8 and 11.
    const int controllers[4] = { 99, 98, 6, 38 };
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ (out[3 * k], status);
        EXPECT_EQ (out[3 * k + 1], controllers[k]);
    }

    return NrpnBytes{ out[2], out[5], out[8], out[11] };
}

// One input with the result expected from each model; an empty optional means that the model must
// refuse the number.
struct ConversionCase
{
    int number, value;
    std::optional<NrpnBytes> zarnel, ostral, ostral5;
};

const std::optional<NrpnBytes> none;
} // namespace

TEST (NrpnConversion, convertsEachModelsInternalNumbersToItsNrpnAddresses)
{
    // Runs of numbers share an address and count up in the data MSB: 135 gives 34, 2, 0 and 139
    // gives 34, 2, 4. The rows around 155 to 162 differ by model, so one model's offsets cannot be
    // reused for another. The two 177 rows fit a value whose low three bits become the data MSB
    // and whose bit 3 becomes 127 or 0: 0x0b is binary 1011, giving 3 and 127, while 0x55 ends in
    // 0101, giving 5 and 0.
    const ConversionCase cases[] = {
        { 128, 0x11, NrpnBytes{ 34, 1, 0, 0x11 }, NrpnBytes{ 34, 1, 0, 0x11 }, NrpnBytes{ 34, 1, 0, 0x11 } },
        { 132, 1, NrpnBytes{ 34, 1, 4, 1 }, NrpnBytes{ 34, 1, 4, 1 }, NrpnBytes{ 34, 1, 4, 1 } },
        { 133, 1, NrpnBytes{ 34, 1, 5, 1 }, NrpnBytes{ 34, 1, 5, 1 }, none },
        { 134, 1, NrpnBytes{ 34, 1, 6, 1 }, NrpnBytes{ 34, 1, 6, 1 }, none },
        { 135, 2, NrpnBytes{ 34, 2, 0, 2 }, NrpnBytes{ 34, 2, 0, 2 }, NrpnBytes{ 34, 2, 0, 2 } },
        { 139, 2, NrpnBytes{ 34, 2, 4, 2 }, NrpnBytes{ 34, 2, 4, 2 }, NrpnBytes{ 34, 2, 4, 2 } },
        { 140, 2, NrpnBytes{ 34, 2, 5, 2 }, NrpnBytes{ 34, 2, 5, 2 }, none },
        { 142, 3, NrpnBytes{ 34, 3, 0, 3 }, NrpnBytes{ 34, 3, 0, 3 }, none },
        { 148, 3, NrpnBytes{ 34, 3, 6, 3 }, NrpnBytes{ 34, 3, 6, 3 }, none },
        { 149, 9, NrpnBytes{ 34, 0, 0, 9 }, NrpnBytes{ 34, 0, 0, 9 }, NrpnBytes{ 34, 0, 0, 9 } },
        { 150, 9, none, none, none },
        { 151, 9, NrpnBytes{ 36, 0, 0, 9 }, NrpnBytes{ 36, 0, 0, 9 }, NrpnBytes{ 36, 0, 0, 9 } },
        { 152, 9, NrpnBytes{ 36, 2, 0, 9 }, NrpnBytes{ 36, 2, 0, 9 }, NrpnBytes{ 36, 2, 0, 9 } },
        { 153, 9, NrpnBytes{ 36, 1, 0, 9 }, NrpnBytes{ 36, 1, 0, 9 }, NrpnBytes{ 36, 1, 0, 9 } },
        { 154, 9, NrpnBytes{ 36, 1, 1, 9 }, NrpnBytes{ 36, 1, 1, 9 }, NrpnBytes{ 36, 1, 1, 9 } },
        { 155, 1, NrpnBytes{ 32, 12, 3, 1 }, NrpnBytes{ 32, 12, 4, 1 }, NrpnBytes{ 32, 12, 3, 1 } },
        { 159, 1, NrpnBytes{ 32, 12, 8, 1 }, NrpnBytes{ 32, 12, 8, 1 }, NrpnBytes{ 32, 12, 7, 1 } }, // X+: the Zarnel8 numbers minus first
        { 160, 0x55, NrpnBytes{ 32, 12, 7, 0x55 }, NrpnBytes{ 32, 12, 9, 0x55 }, NrpnBytes{ 32, 12, 8, 0x55 } },
        { 161, 1, NrpnBytes{ 32, 12, 10, 1 }, NrpnBytes{ 32, 12, 10, 1 }, NrpnBytes{ 32, 12, 9, 1 } },
        { 162, 1, NrpnBytes{ 32, 12, 9, 1 }, NrpnBytes{ 32, 12, 11, 1 }, NrpnBytes{ 32, 12, 10, 1 } },
        { 163, 1, NrpnBytes{ 32, 13, 0, 1 }, NrpnBytes{ 32, 13, 0, 1 }, NrpnBytes{ 32, 13, 0, 1 } },
        { 166, 1, NrpnBytes{ 32, 13, 3, 1 }, NrpnBytes{ 32, 13, 3, 1 }, NrpnBytes{ 32, 13, 3, 1 } },
        { 167, 0x55, NrpnBytes{ 33, 4, 0, 0x55 }, NrpnBytes{ 33, 4, 0, 0x55 }, NrpnBytes{ 33, 4, 0, 0x55 } },
        { 170, 0xd5, NrpnBytes{ 33, 7, 1, 0x55 }, NrpnBytes{ 33, 7, 1, 0x55 }, NrpnBytes{ 33, 7, 1, 0x55 } },
        { 171, 4, none, NrpnBytes{ 35, 0, 0, 4 }, NrpnBytes{ 35, 0, 0, 4 } },
        { 172, 4, none, none, none },
        { 176, 4, none, NrpnBytes{ 36, 6, 0, 4 }, NrpnBytes{ 36, 6, 0, 4 } },
        { 177, 0x55, none, NrpnBytes{ 32, 0, 5, 0 }, NrpnBytes{ 32, 0, 5, 0 } },
        { 177, 0x0b, none, NrpnBytes{ 32, 0, 3, 127 }, NrpnBytes{ 32, 0, 3, 127 } },
        { 178, 4, none, none, none },
        { 179, 4, none, NrpnBytes{ 36, 5, 0, 4 }, NrpnBytes{ 36, 5, 0, 4 } },
        { 180, 4, none, none, none },
        { 182, 40, NrpnBytes{ 36, 3, 0, 40 }, NrpnBytes{ 36, 3, 0, 40 }, NrpnBytes{ 36, 3, 0, 40 } },
        { 183, 7, NrpnBytes{ 36, 4, 0, 7 }, none, none },
        { 184, 7, none, none, none },
        { 185, 7, none, NrpnBytes{ 35, 1, 0, 7 }, NrpnBytes{ 35, 1, 0, 7 } },
        { 188, 7, none, NrpnBytes{ 35, 1, 3, 7 }, NrpnBytes{ 35, 1, 3, 7 } },
        { 189, 7, NrpnBytes{ 36, 7, 0, 7 }, NrpnBytes{ 36, 7, 0, 7 }, NrpnBytes{ 36, 7, 0, 7 } },
        { 190, 7, none, none, none },
        { 193, 7, none, none, none },
        { 194, 7, NrpnBytes{ 36, 8, 0, 7 }, none, none },
        { 195, 7, NrpnBytes{ 36, 9, 0, 7 }, NrpnBytes{ 36, 9, 0, 7 }, none },
        { 197, 7, NrpnBytes{ 36, 11, 0, 7 }, NrpnBytes{ 36, 11, 0, 7 }, none },
        { 198, 7, none, none, none },
        { 127, 7, none, none, none },
        { 0, 7, none, none, none },
        { 255, 7, none, none, none },
    };

    for (const auto& c : cases)
    {
        // Adds the number and value to failures raised inside convert() too, where they would not
        // otherwise be shown.
        SCOPED_TRACE (juce::String ("number ") + juce::String (c.number) + " value " + juce::String (c.value));
        EXPECT_EQ (convert (zarnel8, c.number, c.value), c.zarnel);
        EXPECT_EQ (convert (ostral8, c.number, c.value), c.ostral);
        EXPECT_EQ (convert (ostral5, c.number, c.value), c.ostral5);
    }
}

TEST (NrpnConversion, onlyTheZarnelReportsAMissingConversionOnStandardOutput)
{
    // Must exist before the first conversion, or the line printed for number 150 would be missed.
    korvane::test::StdoutCapture capture;
    EXPECT_FALSE (convert (zarnel8, 150, 1).has_value());
    EXPECT_FALSE (convert (ostral8, 183, 1).has_value());
    EXPECT_FALSE (convert (ostral5, 148, 1).has_value());
    EXPECT_TRUE (convert (zarnel8, 128, 1).has_value());

    // Comparing the whole output with a single line also proves that the two Ostral failures and
    // the successful conversion printed nothing. The trailing newline is trimmed so that it cannot
    // add an empty entry to the list.
    EXPECT_EQ (juce::StringArray::fromLines (capture.text().trimEnd()), juce::StringArray (missingLine));
}

TEST (NrpnConversion, anotherModelConvertsNothingAndEveryByteItWritesIsSevenBit)
{
    // Both numbers convert on the three twin models, so the refusal here is due to the model.
    EXPECT_FALSE (convert (120, 128, 1).has_value());
    EXPECT_FALSE (convert (104, 151, 1).has_value());

    // a raw value above 127 must not leak bit 7 into a Control Change data byte
    EXPECT_EQ (convert (zarnel8, 151, 0xff), (NrpnBytes{ 36, 0, 0, 0x7f }));
}

TEST (PatchMaps, everyInternalNumberInATwinSynthPatchMapIsConvertedExceptThePatchVersionOnTheOstrals)
{
    for (int model : { zarnel8, ostral8, ostral5 })
    {
        const auto* map = PatchMaps::patchMap (model);
        ASSERT_NE (map, nullptr);
        ASSERT_EQ (PatchMaps::patchMapSize (model), 128);

        for (int i = 0; i < 128; ++i)
        {
            // Entries below 128 are plain controllers or 0 and need no conversion.
            if (map[i] < 128)
                continue;

            // Index 103 holds 183, which converts only on the Zarnel8, as the table in the first
            // test also expects.
            const bool expectConverted = ! (i == 103 && model != zarnel8);
            EXPECT_EQ (convert (model, map[i], 1).has_value(), expectConverted) << "model " << model << " index " << i;
        }

        EXPECT_EQ (map[103], 183) << "the patch version sits at index 103";
        // The same internal number sits two places earlier in the Ostral maps, so an index taken
        // from one model's map cannot be used on another's.
        EXPECT_EQ (map[model == zarnel8 ? 97 : 95], 182) << "the linked sequence";
    }
}

TEST (PatchMaps, theFxPresetMapIsOneControllerThenTwentyOneNrpnsOfWhichTheOstral5ConvertsTen)
{
    EXPECT_EQ (PatchMaps::fxPresetMap[0], 41);

    for (int k = 1; k < PatchMaps::fxPresetSize; ++k)
    {
        // Entry k is 127 + k, so the 21 NRPN entries run from 128 to 148, three runs of seven.
        EXPECT_EQ (PatchMaps::fxPresetMap[k], 127 + k);
        EXPECT_TRUE (convert (zarnel8, PatchMaps::fxPresetMap[k], 1).has_value());
        EXPECT_TRUE (convert (ostral8, PatchMaps::fxPresetMap[k], 1).has_value());
        // The Ostral5 converts the first five numbers of the first two runs, 128 to 132 and 135 to
        // 139, and none from 142 on, which makes ten.
        const bool ostral5Converts = k <= 5 || (k >= 8 && k <= 12);
        EXPECT_EQ (convert (ostral5, PatchMaps::fxPresetMap[k], 1).has_value(), ostral5Converts) << "value " << k;
    }
}

TEST (PatchMaps, theTrumilAndWs2MapsHoldControllersAndOtherModelsHaveNoMap)
{
    struct Case
    {
        int model, size, index, controller;
    };
    // The rows take the first and last entry of the 120 and 104 maps and the places between them
    // that hold no usable controller: 255 in the map for 120, 0 in the one for 104. At index 2 the
    // two Ostral maps differ, 195 against 0, which agrees with the Ostral5 refusing 195 in the
    // conversion table.
    const Case cases[] = {
        { 120, 81, 0, 5 },
        { 120, 81, 11, 255 },
        { 120, 81, 55, 255 },
        { 120, 81, 56, 255 },
        { 120, 81, 80, 95 },
        { 104, 71, 0, 5 },
        { 104, 71, 45, 0 },
        { 104, 71, 46, 0 },
        { 104, 71, 70, 95 },
        { 24, 128, 0, 5 },
        { 25, 128, 2, 195 },
        { 26, 128, 2, 0 },
    };

    for (const auto& c : cases)
    {
        // Ends the test on a wrong size before the next line reads the map at an index that might
        // lie outside it.
        ASSERT_EQ (PatchMaps::patchMapSize (c.model), c.size);
        EXPECT_EQ (PatchMaps::patchMap (c.model)[c.index], c.controller) << c.model << " " << c.index;
    }

    // A model without a map gives a null pointer and size 0, so a caller has to check before
    // indexing.
    EXPECT_EQ (PatchMaps::patchMap (100), nullptr);
    EXPECT_EQ (PatchMaps::patchMapSize (102), 0);
}
