// Packing arbitrary data and unpacking it again gives the data back, every packed byte is a SysEx
// data byte, and unpacking arbitrary (also short) input never reads past it.
#include "core/SevenBitPacking.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const int n = (int) juce::jmin (size, (size_t) 4096);

    juce::Array<juce::uint8> packed;
    sevenBitPacking::pack (data, n, packed);

    if (packed.size() != sevenBitPacking::packedSize (n))
        __builtin_trap();

    for (auto b : packed)
        if (b > 0x7f)
            __builtin_trap();

    juce::Array<juce::uint8> unpacked;
    sevenBitPacking::unpack (packed, unpacked);

    if (unpacked.size() < n || (n > 0 && std::memcmp (unpacked.begin(), data, (size_t) n) != 0))
        __builtin_trap();

    // arbitrary bytes as packed input, asking for more groups than there are
    std::unique_ptr<juce::uint8[]> exact (new juce::uint8[(size_t) juce::jmax (1, n)]);
    std::copy (data, data + n, exact.get());
    juce::Array<juce::uint8> out;
    sevenBitPacking::unpack (exact.get(), n, n / 8 + 2, out);

    if (out.size() != (n / 8 + 2) * 7)
        __builtin_trap();

    return 0;
}
