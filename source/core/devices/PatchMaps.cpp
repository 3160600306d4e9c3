/*
 * Holds the patch maps and expands an internal NRPN number into its four Control Changes. A parser
 * finds its map and length by model code through ModelTable, reads the entry at a value's dump
 * position, and passes entries from 128 up to convertNrpn(), which asks NrpnMap for the address.
 * An entry's position is its meaning, so inserting or removing one shifts every value after it.
 */
#include "PatchMaps.h"
#include "../ModelTable.h"

#include "parameters/NrpnMap.h"

namespace PatchMaps
{
// clang-format off
const juce::uint8 zarnel8[twinSynthPatchSize] = {
      5,   9,  12,  14,  15, 151,  16,  17,  18,  19,  20,  21,  22,  23,  24,  25,
     26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  51,  39,  40,  43,
     44,  45,  46,  47,  48,  49,  50,  52,  54,  55,  56,  57,  58,  59,  60,  61,
     78,  62,  63,  42,  80,  81,  82,  73, 189, 119,  41, 128, 129, 130, 131, 132,
    133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148,
    155, 156, 158, 157, 159, 160, 161, 162, 163, 164, 165, 166,  53, 153,   3,  13,
    152, 182, 194, 195, 196, 197,   0, 183, 100, 108,  88, 101, 109,  89, 102, 110,
     90, 103, 111,  91, 104, 112,  92, 105, 113,  93, 106, 114,  94, 107, 115,  95,
};

// Differs from zarnel8 only at indexes 2, 11 and 94 to 101; for example, index 11 is controller 13
// here and 21 there.
const juce::uint8 ostral8[twinSynthPatchSize] = {
      5,   9, 195,  14,  15, 151,  16,  17,  18,  19,  20,  13,  22,  23,  24,  25,
     26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  51,  39,  40,  43,
     44,  45,  46,  47,  48,  49,  50,  52,  54,  55,  56,  57,  58,  59,  60,  61,
     78,  62,  63,  42,  80,  81,  82,  73, 189, 119,  41, 128, 129, 130, 131, 132,
    133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148,
    155, 156, 158, 157, 159, 160, 161, 162, 163, 164, 165, 166,  53, 153, 152, 182,
      3,  21, 196, 197,   0,   0,   0, 183, 100, 108,  88, 101, 109,  89, 102, 110,
     90, 103, 111,  91, 104, 112,  92, 105, 113,  93, 106, 114,  94, 107, 115,  95,
};

// Follows ostral8, with 0 at places such as 2, 11 and 40. Indexes 64 to 68 hold 135 to 139, not
// 133 to 137, and 69 to 79 are 0.
const juce::uint8 ostral5[twinSynthPatchSize] = {
      5,   9,   0,  14,  15, 151,  16,  17,  18,  19,  20,   0,  22,  23,  24,  25,
     26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  51,  39,  40,  43,
     44,  45,  46,  47,  48,  49,  50,  52,   0,  55,  56,  57,  58,  59,  60,  61,
     78,  62,  63,  42,  80,  81,  82,   0, 189, 119,  41, 128, 129, 130, 131, 132,
    135, 136, 137, 138, 139,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
    155, 156, 158, 157, 159, 160, 161, 162, 163, 164, 165, 166,  53, 153,   0, 182,
      0,   0,   0,   0,   0,   0,   0, 183, 100, 108,  88, 101, 109,  89, 102, 110,
     90, 103, 111,  91, 104, 112,  92, 105, 113,  93, 106, 114,  94, 107, 115,  95,
};

// The 255 entries stand at indexes 11, 55 and 56. From 57 on, the entries run in threes, each
// group one higher than the last: 101, 109, 88, then 102, 110, 89.
const juce::uint8 trumil[trumilPatchSize] = {
      5,   9,  12,  13,  14,  15,  16,  17,  18,  19,  20, 255,  22,  23,  24,  25,
     26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  51,  39,  40,  43,
     44,  45,  46,  47,  48,  49,  50,  52,  53,  54,  55,  56,  57,  58,  59,  60,
     61,  78,  62,  63,  96,  65,  66, 255, 255, 101, 109,  88, 102, 110,  89, 103,
    111,  90, 104, 112,  91, 105, 113,  92, 106, 114,  93, 107, 115,  94, 108, 116,
     95,
};

const juce::uint8 ws2[ws2PatchSize] = {
      5,  12,  13,  14,  15,  37,  16,  48,  17,  18,  19,  20,  41,  22,  23,  24,
     25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  51,  39,  40,  43,
     44,  45,  46,  47,  49,  50,  52,  53,  54,  55,  56,  57,  58,   0,   0, 101,
    109,  88, 102, 110,  89, 103, 111,  90, 104, 112,  91, 105, 113,  92, 106, 114,
     93, 107, 115,  94, 108, 116,  95,
};

// The same run as indexes 58 to 79 of zarnel8 and ostral8; ostral5 departs from it at index 64.
const juce::uint8 fxPresetMap[fxPresetSize] = {
     41, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148,
};
// clang-format on

const juce::uint8* patchMap (int modelCode) noexcept
{
    return ModelTable::get (modelCode).patchMap;
}

int patchMapSize (int modelCode) noexcept
{
    // The pointer from patchMap() carries no length, so this size must match the array in the same
    // ModelTable entry.
    return ModelTable::get (modelCode).patchMapSize;
}
} // namespace PatchMaps

bool convertNrpn (int modelCode, const juce::uint8* input, juce::uint8* output)
{
    // The null test comes first because input[1], the number, and input[2], the value, are read in
    // the same expression. A null pointer then takes the same path as an unknown number.
    const auto address = input != nullptr && output != nullptr
        ? NrpnMap::addressFor (NrpnMap::patchConversion, modelCode, input[1], input[2])
        : std::nullopt;
    if (! address)
    {
        if (ModelTable::get (modelCode).reportsMissingNrpnConversion)
            NrpnMap::reportMissingConversion();
        return false;
    }

    // This is the order in the buffer: controller 6's value lands in output[8] and 38's in
    // output[11].
    const int triples[4][2] = { { 99, address->parameterMsb },
                                { 98, address->parameterLsb },
                                { 6, address->dataMsb },
                                { 38, address->dataLsb } };

    for (int k = 0; k < 4; ++k)
    {
        // Each triple repeats the status byte, so each is a complete message: B2 as input[0] puts
        // all four on channel 3.
        output[3 * k] = input[0];
        output[3 * k + 1] = (juce::uint8) triples[k][0];
        output[3 * k + 2] = (juce::uint8) (triples[k][1] & 0x7f);
    }

    return true;
}
