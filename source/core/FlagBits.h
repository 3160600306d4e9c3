#pragma once

#include <juce_core/juce_core.h>

/** Step flags and their packed form: each byte holds eight flags, the first flag in bit 7.

    Writes bit 7 - i of bytes[k] (0 or 1) to flags[8k + i] for every byte of the array. The
    flag buffer must hold 8 flags per byte of the array (128 for the 16 bytes of a pattern). */
void unpackBitsToFlags (const juce::Array<juce::uint8>& bytes, juce::uint8* flags);

/** The inverse of unpackBitsToFlags for the 128 step flags of a pattern: out[k] gets flags
    8k to 8k + 7, the first of them in bit 7. Entries 0 to 15 of `out` are overwritten where
    they exist and appended where they do not; entries after 15 are left alone. Any non-zero
    flag counts as set. */
void packFlagsToBits (const juce::uint8* flags, juce::Array<juce::uint8>& out);
