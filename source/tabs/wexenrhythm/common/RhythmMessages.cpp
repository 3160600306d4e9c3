/*
 * Builds the drum machine's SysEx messages and reads single bytes from received ones. The pattern,
 * kit and animation builders collect the command and its data and pass them to the array form of
 * sysEx(), which adds the header. The readers index the raw message from F0.
 */
#include "RhythmMessages.h"
#include "core/SysExHeader.h"

namespace RhythmMessages
{
juce::MidiMessage sysEx (const juce::Array<juce::uint8>& commandAndData)
{
    juce::Array<juce::uint8> bytes;
    writeSysExHeader (bytes, DeviceModel::wexenRhythm);
    bytes.addArray (commandAndData);
    // createSysExMessage() adds F0 and F7 itself, so the array must hold neither.
    return juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size());
}

juce::MidiMessage sysEx (std::initializer_list<int> commandAndData)
{
    juce::Array<juce::uint8> bytes;
    for (auto b : commandAndData)
        bytes.add ((juce::uint8) (b & 0x7f));
    return sysEx (bytes);
}

juce::MidiMessage pattern (int slot, const juce::uint8* steps)
{
    constexpr int patternCommand = 0x0b, numStepFlags = 128;
    juce::Array<juce::uint8> body{ (juce::uint8) patternCommand, (juce::uint8) (slot & 0x7f) };

    for (int j = 0; j < numStepFlags / 4; ++j)
    {
        int packed = 0;
        // The first flag ends up highest: flags 1, 0, 0, 1 pack to 9. Null steps give an empty
        // pattern.
        for (int k = 0; k < 4; ++k)
            packed = (packed << 1) | (steps != nullptr && steps[4 * j + k] != 0 ? 1 : 0);
        body.add ((juce::uint8) packed);
    }
    return sysEx (body);
}

juce::MidiMessage kit (int slot, const juce::uint8* values)
{
    constexpr int kitCommand = 0x0d, numKitValues = 152;
    juce::Array<juce::uint8> body{ (juce::uint8) kitCommand, (juce::uint8) (slot & 0x7f) };
    for (int i = 0; i < numKitValues; ++i)
        body.add ((juce::uint8) juce::jmin (127, (int) values[i]));
    return sysEx (body);
}

juce::MidiMessage animationDump (const juce::uint8* block)
{
    constexpr int animationCommand = 0x1c, wholeBlock = 0x7f, blockSize = 80;
    juce::Array<juce::uint8> body{ (juce::uint8) animationCommand, (juce::uint8) wholeBlock };
    for (int i = 0; i < blockSize; ++i)
        body.add ((juce::uint8) (block[i] & 0x7f));
    return sysEx (body);
}

int dataByteOf (const juce::MidiMessage& message, int index)
{
    if (! message.isSysEx())
        return -1;
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    // A closing F7 is left out, so in F0 00 21 07 66 1C F7 index 5 gives 1C and index 6 gives -1.
    const int readable = size > 0 && data[size - 1] == 0xf7 ? size - 1 : size;
    return juce::isPositiveAndBelow (index, readable) ? data[index] : -1;
}

int commandOf (const juce::MidiMessage& message)
{
    // F0 and the four header bytes come first. The header is not compared here.
    return dataByteOf (message, 5);
}
} // namespace RhythmMessages
