#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The drum machine's own SysEx messages: F0, the maker's header with model 102 (00 21 07 66),
    the command and its data, F7. */
namespace RhythmMessages
{
/** A maker SysEx of the drum machine with these bytes after the model code. */
juce::MidiMessage sysEx (std::initializer_list<int> commandAndData);
juce::MidiMessage sysEx (const juce::Array<juce::uint8>& commandAndData);

/** The pattern message: F0 00 21 07 66 0B slot, 32 bytes of four steps each (the first in
    bit 3; any non-zero flag counts as on), F7: 40 bytes. */
juce::MidiMessage pattern (int slot, const juce::uint8* steps128);

/** The kit message: F0 00 21 07 66 0D slot, the 152 kit values (voice-major, each held to
    0-127), F7: 160 bytes. */
juce::MidiMessage kit (int slot, const juce::uint8* values152);

/** The animation dump: F0 00 21 07 66 1C 7F, the 80 block bytes (each masked to 7 bits), F7:
    88 bytes. */
juce::MidiMessage animationDump (const juce::uint8* block80);

/** The command byte (byte 5) of a maker SysEx and the byte after it, or -1 where the message
    ends before them (F7 not counted). */
int commandOf (const juce::MidiMessage& message);
int dataByteOf (const juce::MidiMessage& message, int index);
} // namespace RhythmMessages
