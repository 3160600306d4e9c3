/*
 * Converts 8-bit data to 7-bit groups and back. The group functions do the bit work; the longer
 * forms split the data, fill up short ends with zeros and append or write the result. The original
 * length is not stored: 10 bytes pack to 16 and unpack to 14.
 */
#include "SevenBitPacking.h"

namespace sevenBitPacking
{
void packGroup (const juce::uint8* data, int numDataBytes, juce::uint8* dest) noexcept
{
    juce::uint8 topBits = 0;

    for (int j = 0; j < dataBytesPerGroup; ++j)
    {
        const juce::uint8 byte = (data != nullptr && j < numDataBytes) ? data[j] : 0;
        dest[j] = (juce::uint8) (byte & 0x7f);

        // Byte 0 as 0x81 leaves 0x01 in dest[0] and sets bit 6, 0x40. Seven bytes use bits 6 to 0,
        // so the eighth byte also stays below 0x80.
        if ((byte & 0x80) != 0)
            topBits = (juce::uint8) (topBits | (1u << (6 - j)));
    }

    dest[7] = topBits;
}

void unpackGroup (const juce::uint8* packed, juce::uint8* dest) noexcept
{
    const juce::uint8 topBits = packed[7];

    for (int j = 0; j < dataBytesPerGroup; ++j)
        dest[j] = (juce::uint8) ((packed[j] & 0x7f) | (((topBits >> (6 - j)) & 1) << 7));
}

int pack (const juce::uint8* data, int numDataBytes, juce::uint8* dest, int destCapacity) noexcept
{
    const int needed = packedSize (numDataBytes);

    if (needed == 0 || dest == nullptr || destCapacity < needed || data == nullptr)
        return 0;

    // For 10 bytes the second round passes the 3 that remain, and packGroup fills up the other
    // four.
    for (int done = 0, out = 0; done < numDataBytes; done += dataBytesPerGroup, out += packedBytesPerGroup)
        packGroup (data + done, juce::jmin (dataBytesPerGroup, numDataBytes - done), dest + out);

    return needed;
}

void pack (const juce::uint8* data, int numDataBytes, juce::Array<juce::uint8>& out)
{
    const int needed = packedSize (numDataBytes);

    if (needed == 0 || data == nullptr)
        return;

    // The old size is where the new bytes begin. The pointer is fetched after the resize, which
    // may move the storage.
    const int start = out.size();
    out.resize (start + needed);
    pack (data, numDataBytes, out.getRawDataPointer() + start, needed);
}

void unpack (const juce::uint8* packed, int numPacked, int numGroups, juce::Array<juce::uint8>& out)
{
    if (numGroups <= 0)
        return;

    // With no readable bytes, each requested group still comes out, as seven zeros.
    if (packed == nullptr)
        numPacked = 0;

    out.ensureStorageAllocated (out.size() + unpackedSize (numGroups));

    for (int g = 0; g < numGroups; ++g)
    {
        juce::uint8 group[packedBytesPerGroup];

        for (int k = 0; k < packedBytesPerGroup; ++k)
        {
            const int position = g * packedBytesPerGroup + k;
            group[k] = position < numPacked ? packed[position] : 0;
        }

        juce::uint8 data[dataBytesPerGroup];
        unpackGroup (group, data);
        out.addArray (static_cast<const juce::uint8*> (data), dataBytesPerGroup);
    }
}

void unpack (const juce::Array<juce::uint8>& packed, juce::Array<juce::uint8>& out)
{
    // Rounds up: 17 packed bytes make 3 groups, the last with one real byte.
    const int groups = (packed.size() + packedBytesPerGroup - 1) / packedBytesPerGroup;
    unpack (packed.begin(), packed.size(), groups, out);
}
} // namespace sevenBitPacking
