/*
 * Writes the maker's header and recognises it. Writing leaves out F0, so the ID starts at position
 * 0 there and at position 1 in the check.
 */
#include "SysExHeader.h"

void writeSysExHeader (juce::Array<juce::uint8>& bytes, int modelCode)
{
    const juce::uint8 head[4] = { SysExHeader::manufacturerId[0], SysExHeader::manufacturerId[1],
                                  SysExHeader::manufacturerId[2], (juce::uint8) modelCode };

    for (int i = 0; i < 4; ++i)
    {
        // With two bytes present, the first two are replaced and the other two appended.
        if (i < bytes.size())
            bytes.set (i, head[i]);
        else
            bytes.add (head[i]);
    }
}

bool hasMakerHeader (const juce::uint8* data, int size)
{
    // The size test comes before the reads, and five bytes leave room for the model byte.
    return data != nullptr && size >= 5 && data[0] == 0xf0
        && data[1] == SysExHeader::manufacturerId[0]
        && data[2] == SysExHeader::manufacturerId[1]
        && data[3] == SysExHeader::manufacturerId[2];
}
