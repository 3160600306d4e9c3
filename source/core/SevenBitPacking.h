#pragma once

#include <juce_core/juce_core.h>

/** The one 7-bit packing of the whole system: sequence dumps from the synthesizers, the Trumil
    sequence upload and the sample upload all carry 8-bit data through SysEx this way.

    Data bytes travel in groups of seven. Each group is sent as its seven bytes with bit 7 cleared,
    followed by an eighth byte whose bit (6 - j) holds bit 7 of data byte j. A short last group is
    filled up with zero bytes, so every group is exactly eight packed bytes. */
namespace sevenBitPacking
{
constexpr int dataBytesPerGroup = 7;
constexpr int packedBytesPerGroup = 8;

/** Packed bytes that numDataBytes data bytes take: whole groups of eight. */
constexpr int packedSize (int numDataBytes) noexcept
{
    return numDataBytes <= 0 ? 0 : ((numDataBytes + dataBytesPerGroup - 1) / dataBytesPerGroup) * packedBytesPerGroup;
}

/** Data bytes that numGroups whole groups unpack to. */
constexpr int unpackedSize (int numGroups) noexcept { return numGroups <= 0 ? 0 : numGroups * dataBytesPerGroup; }

/** Packs up to seven data bytes (fewer are filled up with zeros) into dest[0..7]. */
void packGroup (const juce::uint8* data, int numDataBytes, juce::uint8* dest) noexcept;

/** Unpacks one group: dest[0..6] from packed[0..7]. */
void unpackGroup (const juce::uint8* packed, juce::uint8* dest) noexcept;

/** Packs numDataBytes bytes into dest, which must hold packedSize (numDataBytes) bytes; writes
    nothing and returns 0 when it does not. Returns the number of packed bytes written. Does not
    allocate, so it may run on any thread. */
int pack (const juce::uint8* data, int numDataBytes, juce::uint8* dest, int destCapacity) noexcept;

/** Packs numDataBytes bytes and appends the packed bytes to out. */
void pack (const juce::uint8* data, int numDataBytes, juce::Array<juce::uint8>& out);

/** Unpacks numGroups groups from packed (of which numPacked bytes exist; positions beyond them
    read as 0, so a short input never reads past its end) and appends the 7 * numGroups data
    bytes to out. */
void unpack (const juce::uint8* packed, int numPacked, int numGroups, juce::Array<juce::uint8>& out);

/** The same, for every group that packed holds, a last partial group completed with zeros. */
void unpack (const juce::Array<juce::uint8>& packed, juce::Array<juce::uint8>& out);
} // namespace sevenBitPacking
