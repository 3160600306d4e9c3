#pragma once

#include <juce_core/juce_core.h>

/** Model codes: the model byte (byte 4) of every maker SysEx message. */
namespace DeviceModel
{
enum : int
{
    zarnel8 = 24,
    ostral8 = 25,
    ostral5 = 26,
    wexenSynth = 100,
    wexenSequencer = 101,
    wexenRhythm = 102,
    ws2 = 104,
    trumil = 120
};
} // namespace DeviceModel

/** The maker's MIDI manufacturer ID, bytes 1 to 3 of every maker SysEx message. */
namespace SysExHeader
{
constexpr juce::uint8 manufacturerId[3] = { 0x00, 0x21, 0x07 };
}

/** Writes 00 21 07 and the model code into positions 0 to 3 of the array: a position inside
    the array is overwritten, one beyond its end appended; the rest of the array is kept.
    F0 and F7 are not written: juce::MidiMessage::createSysExMessage adds them. */
void writeSysExHeader (juce::Array<juce::uint8>& bytes, int modelCode);

/** True when the whole message is a SysEx that carries the maker's manufacturer ID. */
bool hasMakerHeader (const juce::uint8* data, int size);
