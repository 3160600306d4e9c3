/*
 * Checks the packing of 8-bit data into 7-bit SysEx bytes, where each seven bytes become their low
 * seven bits plus an eighth byte of top bits. Two helpers turn the calls' output arrays into
 * vectors, so that whole results can be compared. The tests cover known groups, round trips, short
 * input, stray top bits and a destination without enough room.
 */
#include "support/TestSupport.h"
#include "core/SevenBitPacking.h"

#include <vector>

namespace
{
using Bytes = std::vector<juce::uint8>;

Bytes packToVector (const Bytes& data)
{
    juce::Array<juce::uint8> out;
    sevenBitPacking::pack (data.data(), (int) data.size(), out);
    return Bytes (out.begin(), out.end());
}

// The group count, not the input length, sets the output size: seven bytes for each group asked
// for.
Bytes unpackToVector (const Bytes& packed, int groups)
{
    juce::Array<juce::uint8> out;
    sevenBitPacking::unpack (packed.data(), (int) packed.size(), groups, out);
    return Bytes (out.begin(), out.end());
}
} // namespace

TEST (SevenBitPacking, packsKnownGroupsWithTheTopBitsInTheEighthByteFirstByteHighest)
{
    struct Case
    {
        Bytes data;
        Bytes packed;
    };
    // In the eighth byte the first byte's top bit is 0x40 and the seventh's is 0x01. In the fourth
    // case bytes 1, 2, 3, 6 and 7 have theirs set, hence the five values joined there.
    const Case cases[] = {
        { { 0, 1, 2, 3, 4, 5, 6 }, { 0, 1, 2, 3, 4, 5, 6, 0x00 } },
        { { 0x80, 0, 0, 0, 0, 0, 0 }, { 0, 0, 0, 0, 0, 0, 0, 0x40 } },
        { { 0, 0, 0, 0, 0, 0, 0xff }, { 0, 0, 0, 0, 0, 0, 0x7f, 0x01 } },
        { { 0xff, 0xfe, 0x81, 0x7f, 0x00, 0xc0, 0x80 }, { 0x7f, 0x7e, 0x01, 0x7f, 0x00, 0x40, 0x00, 0x40 | 0x20 | 0x10 | 0x02 | 0x01 } },
        // a short last group is filled up with zeros to a whole group of eight
        { { 1, 2, 3, 4, 5, 6, 7, 0x88, 9 }, { 1, 2, 3, 4, 5, 6, 7, 0, 0x08, 9, 0, 0, 0, 0, 0, 0x40 } },
        { {}, {} },
    };

    for (const auto& c : cases)
        EXPECT_EQ (packToVector (c.data), c.packed);
}

TEST (SevenBitPacking, everyPackedByteIsAValidSysExDataByteAndUnpackingRestoresTheData)
{
    // The fixed seed gives the same data on each run, so a failure can be repeated.
    juce::Random random (42);

    // The sizes include whole groups of seven and lengths one byte either side of them.
    for (int size : { 1, 6, 7, 8, 13, 14, 175, 1806 })
    {
        Bytes data ((size_t) size);
        for (auto& b : data)
            b = (juce::uint8) random.nextInt (256);

        const auto packed = packToVector (data);
        ASSERT_EQ ((int) packed.size(), sevenBitPacking::packedSize (size));

        for (auto b : packed)
            ASSERT_LT (b, 0x80);

        auto unpacked = unpackToVector (packed, (int) packed.size() / 8);
        // Stops the test before the comparison below could read past the end of a short result.
        ASSERT_GE (unpacked.size(), data.size());
        EXPECT_TRUE (std::equal (data.begin(), data.end(), unpacked.begin())) << "size " << size;
        // Filler from the last group must be zero: 8 bytes pack into 16 and unpack to 14, leaving
        // six zeros.
        EXPECT_TRUE (std::all_of (unpacked.begin() + size, unpacked.end(), [] (auto b) { return b == 0; }));
    }
}

TEST (SevenBitPacking, unpackingPastTheEndOfTheInputReadsZerosAndNeverOverruns)
{
    // one whole group plus three bytes of a second; ask for three groups
    const Bytes packed{ 1, 2, 3, 4, 5, 6, 7, 0x7f, 9, 10, 11 };
    const auto out = unpackToVector (packed, 3);

    // The eighth byte 0x7f gives all seven bytes before it their top bit, so 1 becomes 0x81. The
    // second group's eighth byte is absent and reads as zero, so 9, 10 and 11 come out unchanged,
    // and zeros fill up the 21 bytes of three groups.
    const Bytes expected{ 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 9, 10, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    EXPECT_EQ (out, expected);
    EXPECT_TRUE (unpackToVector ({}, 0).empty());
    EXPECT_EQ (unpackToVector ({}, 2), Bytes (14, 0));
}

TEST (SevenBitPacking, unpackingIgnoresBitSevenOfTheLowBytes)
{
    // bytes that arrive with bit 7 set are not valid SysEx data; they must not smear into the result
    const Bytes packed{ 0xff, 0x80, 0, 0, 0, 0, 0, 0x80 };
    // The first byte loses its bit 7 and comes out as 0x7f, because the eighth byte's own bit 7
    // stands for none of the seven.
    EXPECT_EQ (unpackToVector (packed, 1), (Bytes{ 0x7f, 0, 0, 0, 0, 0, 0 }));
}

TEST (SevenBitPacking, theRawBufferFormRefusesADestinationThatIsTooSmall)
{
    const juce::uint8 data[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
    juce::uint8 dest[16];
    // The marker lets the check after the refused call see that the first byte was not written.
    std::fill (std::begin (dest), std::end (dest), 0xee);

    // Eight bytes need two groups, 16 bytes packed, so 15 is the largest size that must be
    // refused.
    EXPECT_EQ (sevenBitPacking::pack (data, 8, dest, 15), 0);
    EXPECT_EQ (dest[0], 0xee);
    EXPECT_EQ (sevenBitPacking::pack (data, 8, dest, 16), 16);
    // The second group starts at index 8 with the last data byte, and its top bits at index 15 are
    // all clear.
    EXPECT_EQ (dest[8], 8);
    EXPECT_EQ (dest[15], 0);
}
