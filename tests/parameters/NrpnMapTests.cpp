#include "parameters/NrpnMap.h"

#include <gtest/gtest.h>

namespace
{
struct Case
{
    int number, model, value, cc99, cc98, cc6, cc38;
};

const Case addressed[] = {
    { 128, 24, 12, 34, 1, 0, 12 }, // FX slot 1 type
    { 129, 24, 100, 34, 1, 1, 100 },
    { 134, 25, 5, 34, 1, 6, 5 },
    { 135, 26, 2, 34, 2, 0, 2 }, // the Ostral5 delay type shares slot 2's group
    { 141, 24, 7, 34, 2, 6, 7 },
    { 148, 25, 127, 34, 3, 6, 127 },
    { 149, 24, 127, 34, 0, 0, 127 },
    { 151, 24, 9, 36, 0, 0, 9 },
    { 152, 25, 9, 36, 2, 0, 9 },
    { 153, 26, 5, 36, 1, 0, 5 },
    { 154, 24, 127, 36, 1, 1, 127 },
    { 155, 24, 64, 32, 12, 3, 64 }, // source depths sit one lower on the Zarnel8
    { 159, 24, 64, 32, 12, 8, 64 }, // and each joystick axis's minus before its plus
    { 160, 24, 64, 32, 12, 7, 64 },
    { 161, 24, 64, 32, 12, 10, 64 },
    { 162, 24, 64, 32, 12, 9, 64 },
    { 155, 25, 64, 32, 12, 4, 64 },
    { 162, 25, 64, 32, 12, 11, 64 },
    { 157, 26, 1, 32, 12, 5, 1 }, // and on the Ostral5, as its depth panel numbers them
    { 163, 24, 63, 32, 13, 0, 63 },
    { 166, 26, 0, 32, 13, 3, 0 },
    { 167, 24, 200, 33, 4, 1, 72 }, // eight-bit values split over both data bytes
    { 170, 24, 127, 33, 7, 0, 127 },
    { 182, 26, 127, 36, 3, 0, 127 },
    { 183, 24, 1, 36, 4, 0, 1 },
    { 189, 25, 36, 36, 7, 0, 36 },
    { 194, 24, 1, 36, 8, 0, 1 },
    { 197, 25, 2, 36, 11, 0, 2 },
    { 129, 24, 0x1ff, 34, 1, 1, 127 }, // only the value's low bits travel
    { 129, 24, -1, 34, 1, 1, 127 },
};

TEST (NrpnAddresses, internalNumbersLandOnTheirInstrumentAddresses)
{
    for (const auto& c : addressed)
    {
        const auto address = nrpnAddressFor (c.number, c.model, c.value);
        ASSERT_TRUE (address.has_value()) << c.number;
        EXPECT_EQ (address->parameterMsb, c.cc99) << c.number << " model " << c.model;
        EXPECT_EQ (address->parameterLsb, c.cc98) << c.number << " model " << c.model;
        EXPECT_EQ (address->dataMsb, c.cc6) << c.number << " model " << c.model;
        EXPECT_EQ (address->dataLsb, c.cc38) << c.number << " model " << c.model;
    }
}

TEST (NrpnAddresses, numbersWithoutAnAddressGiveNone)
{
    for (int number : { -1, 0, 6, 127, 150, 171, 181, 184, 188, 190, 193, 198, 1000 })
    {
        EXPECT_FALSE (nrpnAddressFor (number, 24, 0).has_value()) << number;
        EXPECT_FALSE (hasNrpnAddress (number)) << number;
    }

    // The source depths exist only on the Zarnel8, Ostral8 and Ostral5.
    EXPECT_FALSE (nrpnAddressFor (155, 120, 0).has_value());
    EXPECT_FALSE (nrpnAddressFor (155, 0, 0).has_value());
    EXPECT_TRUE (hasNrpnAddress (155));
}

//==============================================================================
// Every number that one use writes and another reads comes back as itself, with its value.
TEST (NrpnMap, everyAddressWrittenReadsBackAsItsNumberAndValue)
{
    using namespace NrpnMap;

    // Written but not read back as the same number and value, on purpose:
    // - 177: the patch conversion sends bit 6 as data LSB 0, the decoders read LSB >= 64 as bit 6;
    // - 183 (36/4): no decoder maps it;
    // - 194 to 197: built for every model, read back only where the model has the parameter;
    // - the Ostral5's FX values 133, 134 and 140 to 148 are left out of its patch conversion, so
    //   they have nothing to round-trip there.
    auto isException = [] (int model, int number, Use reader) {
        if (number == 177 || number == 183)
            return true;
        if (number == 194)
            return model != 24;
        if (number >= 195 && number <= 197)
            return model == 26 && reader == tabSendIn;
        return false;
    };

    int checked = 0;
    for (int model : { 24, 25, 26 })
        for (int number = 128; number <= 197; ++number)
            for (Use writer : { hostBuilder, patchConversion })
                for (int value : { 0, 1, 63, 64, 127 })
                {
                    const auto address = addressFor (writer, model, number, value);
                    if (! address)
                        continue;

                    for (Use reader : { portWrapperIn, tabSendIn })
                    {
                        if (isException (model, number, reader))
                            continue;

                        const auto decoded = decode (reader, model, address->parameterMsb, address->parameterLsb,
                                                     address->dataMsb, address->dataLsb);
                        ASSERT_TRUE (decoded.has_value()) << "model " << model << " number " << number;
                        EXPECT_EQ (decoded->number, number) << "model " << model;
                        EXPECT_EQ (decoded->value, value) << "model " << model << " number " << number;
                        ++checked;
                    }
                }

    EXPECT_GT (checked, 0);
}

// What a tab's send path hands the processor for each NRPN a panel sends, per model.
TEST (NrpnMap, theTabSendPathsMapTheirNrpnsAsEachTabDoes)
{
    struct Case
    {
        int msb, lsb, dataMsb, dataLsb;
        int zarnel8, ostral8, ostral5; // internal number, or -1 for no host update
        int value;
    };

    // clang-format off
    const Case cases[] = {
        { 32,  0, 10,  64, 177, 177, 177, 74 },  // bit 6 from the data LSB
        { 32,  0, 10,  63, 177, 177, 177, 10 },
        { 32, 12,  0,   5,  -1,  37,  37,  5 },  // the Ostral tabs reach Control Change rows here
        { 32, 12,  2,   5,  -1,  13,  13,  5 },
        { 32, 12,  3,   5, 155,  49, 155,  5 },  // the Ostral5's depth sources start at 3 ("Note")
        { 32, 12,  4,   5, 156, 155, 156,  5 },
        { 32, 12,  7,   5, 160, 158, 159,  5 },  // the Zarnel8's X- is 7, its X+ 8
        { 32, 12,  8,   5, 159, 159, 160,  5 },
        { 32, 12, 10,   5, 161, 161, 162,  5 },
        { 32, 12, 11,   5,  -1, 162,  -1,  5 },
        { 32, 12, 12,   5,  -1,  -1,  -1,  5 },
        { 32, 13,  3,   9, 166, 166, 166,  9 },
        { 32, 13,  4,   9,  -1,  -1,  -1,  9 },
        { 33,  4,  2,  44, 167, 167, 167, 44 },  // a 14-bit 300 hands over its low seven bits
        { 34,  0,  0,   7, 149, 149, 149,  7 },
        { 34,  1,  6,   7, 134, 134, 134,  7 },
        { 34,  1,  7,   7,  -1,  -1,  -1,  7 },
        { 34,  3,  0,   7, 142, 142, 142,  7 },
        { 35,  0,  0,   3, 171, 171, 171,  3 },
        { 35,  1,  2,   3, 171, 187, 187,  3 },
        { 35,  1,  4,   3, 171,  -1,  -1,  3 },
        { 35, 90,  0,   3, 171, 171, 171,  3 },
        { 36,  1,  1,  99, 154, 154, 154, 99 },
        { 36,  1,  2,  99,  -1,  -1,  -1, 99 },
        { 36,  3,  0,  12, 182, 182, 182, 12 },
        { 36,  4,  0,  12,  -1,  -1,  -1, 12 },  // built by the host bridge, moves no host parameter here
        { 36,  5,  0,  12, 179, 179, 179, 12 },
        { 36,  6,  0,  12, 176, 176, 176, 12 },
        { 36,  7,  0,  12, 189, 189, 189, 12 },
        { 36,  8,  0,  12, 194,  -1,  -1, 12 },
        { 36,  9,  0,  12, 195, 195,  -1, 12 },
        { 36, 11,  0,  12, 197, 197,  -1, 12 },
        { 36, 12,  0,  12,  -1,  -1,  -1, 12 },
        { 40,  0,  0,  12,  -1,  -1,  -1, 12 },
    };
    // clang-format on

    for (const auto& c : cases)
    {
        const int expected[] = { c.zarnel8, c.ostral8, c.ostral5 };
        for (int m = 0; m < 3; ++m)
        {
            const int model = 24 + m;
            const auto decoded = NrpnMap::decode (NrpnMap::tabSendIn, model, c.msb, c.lsb, c.dataMsb, c.dataLsb);
            const auto where = juce::String (c.msb) + "/" + juce::String (c.lsb) + " data " + juce::String (c.dataMsb)
                + " model " + juce::String (model);
            if (expected[m] < 0)
            {
                EXPECT_FALSE (decoded.has_value()) << where;
                continue;
            }
            ASSERT_TRUE (decoded.has_value()) << where;
            EXPECT_EQ (decoded->number, expected[m]) << where;
            EXPECT_EQ (decoded->value, c.value) << where;
        }
    }
}

TEST (NrpnMap, anNrpnIsLaidOutAsFourControllersOnTheChannelOfItsStatus)
{
    struct Case
    {
        int msb, lsb, value;
        juce::uint8 status;
        std::array<int, 12> bytes;
    };
    // clang-format off
    const Case cases[] = {
        { 36, 7, 5, 0xb0, { 0xb0, 99, 36, 0xb0, 98, 7, 0xb0, 6, 0, 0xb0, 38, 5 } },
        { 34, 2, 300, 0xb1, { 0xb1, 99, 34, 0xb1, 98, 2, 0xb1, 6, 2, 0xb1, 38, 44 } },
        // Every data byte keeps its low seven bits; a status keeps only its channel.
        { 0x80 | 33, 0x80 | 1, 0x7fff, 0x9f, { 0xbf, 99, 33, 0xbf, 98, 1, 0xbf, 6, 127, 0xbf, 38, 127 } },
    };
    // clang-format on
    for (const auto& c : cases)
    {
        const auto byValue = NrpnMap::layOut (c.msb, c.lsb, c.value, c.status);
        const auto byAddress = NrpnMap::layOut (NrpnMap::Address{ c.msb, c.lsb, c.value >> 7, c.value & 0x7f }, c.status);
        for (size_t i = 0; i < 12; ++i)
        {
            EXPECT_EQ (byValue[i], c.bytes[i]) << c.msb << "/" << c.lsb << " byte " << i;
            EXPECT_EQ (byAddress[i], c.bytes[i]) << c.msb << "/" << c.lsb << " byte " << i;
        }
    }

    for (auto [channel, status] : { std::pair{ 1, 0xb0 }, { 3, 0xb2 }, { 16, 0xbf }, { 0, 0xb0 }, { 17, 0xbf } })
        EXPECT_EQ (NrpnMap::controllerStatus (channel), status) << channel;
}

TEST (NrpnMap, aBufferGoesOutWithTheValueLsbBeforeTheValueMsb)
{
    const juce::uint8 buffer[12] = { 0xb0, 99, 36, 0xb0, 98, 3, 0xb0, 6, 0, 0xb0, 38, 7 };
    std::vector<int> controllers;
    NrpnMap::forEachInWireOrder (buffer, [&] (const juce::uint8* bytes, int size) {
        EXPECT_EQ (size, 3);
        controllers.push_back (bytes[1]);
    });
    EXPECT_EQ (controllers, (std::vector<int>{ 99, 98, 38, 6 }));
}
} // namespace
