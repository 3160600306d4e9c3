/*
 * Converts step flags between one byte per flag and eight per byte, doing nothing when the flag
 * buffer is null.
 */
#include "FlagBits.h"

void unpackBitsToFlags (const juce::Array<juce::uint8>& bytes, juce::uint8* flags)
{
    if (flags == nullptr)
        return;

    for (int k = 0; k < bytes.size(); ++k)
        for (int i = 0; i < 8; ++i)
            flags[8 * k + i] = (juce::uint8) ((bytes.getUnchecked (k) >> (7 - i)) & 1);
}

void packFlagsToBits (const juce::uint8* flags, juce::Array<juce::uint8>& out)
{
    if (flags == nullptr)
        return;

    for (int k = 0; k < 16; ++k)
    {
        juce::uint8 packed = 0;
        // Flag 0 lands in 0x80 and flag 7 in 0x01, so flags 1,0,0,0,0,0,0,1 pack to 0x81.
        for (int i = 0; i < 8; ++i)
            if (flags[8 * k + i] != 0)
                packed = (juce::uint8) (packed | (1 << (7 - i)));

        if (k < out.size())
            out.set (k, packed);
        else
            out.add (packed);
    }
}
