#pragma once

#include "TrumilFamilyModel.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <initializer_list>

/** The messages of the Trumil and WS2 tabs' header and what their numbers mean, apart from any
    component: how a message of the instrument is read (only within its own bytes, up to its F7),
    how the header's values travel as controllers, how numbers step and wrap, and which name a
    save writes. */
namespace TrumilFamily
{
/** Byte i of a SysEx, or -1 when the message ends (or its F7 comes) before it. Bytes 1 on only. */
int sysExByte (const juce::MidiMessage& message, int index) noexcept;

/** The name a name report carries: every byte from 8 up to the F7, one character each. Empty
    when the report ends before byte 8. */
juce::String reportedName (const juce::MidiMessage& message);

/** F0 00 21 07 model, the bytes (each 7 bits), F7. */
juce::MidiMessage makerMessage (int modelCode, std::initializer_list<int> bytes);

/** F0 00 21 07 model, command, 41, number, the name's bytes, F7. The name is what saveName
    leaves of it. */
juce::MidiMessage saveMessage (int modelCode, int command, int number, const juce::String& name);

/** What a save keeps of a name: the characters of `allowed` (the others dropped), at most 16. */
juce::String saveName (const juce::String& name, const char* allowed);

/** What a name typed into a header label keeps: its first 16 characters. */
juce::String editedName (const juce::String& text);
constexpr int maxNameLength = 16;

/** A default name renumbered after a save target ("Init Patch 041" to "Init Patch 042"): a name
    that begins with one of the half's default names gets its text up to its last blank and the
    number with the half's digits; any other name is returned as it is. */
juce::String renumberedName (const juce::String& name, int number, const NumberHalf& half);

/** The number after n in a half of `count` numbers (+1 or -1), wrapping at both ends; a number
    outside the half steps into it. */
int stepNumber (int n, int direction, int count) noexcept;

/** A bank as a request asks for it: taken as an unsigned number, at most the half's last bank. */
int requestedBank (int bank, const NumberHalf& half) noexcept;

/** The status nibble of the instrument's channel: channels above 16 count as 16, 0 as 1. */
int channelNibble (int channel) noexcept;

//==============================================================================
// The header's sliders as controllers, both ways.

int arpOctaveValue (int entry) noexcept;
int arpDirectionValue (int entry) noexcept;
int arpDivisionValue (int entry) noexcept;
int scaleValue (int entry) noexcept;

int arpOctaveEntry (int value) noexcept;
/** The direction entry (0 to 5) of a value: 21 values an entry below 64, from 64 three more. */
int arpDirectionEntry (int value) noexcept;
int arpDivisionEntry (int value) noexcept;
int scaleEntry (int value) noexcept;

/** A toggle of the header shown on from 64. */
constexpr bool isOn (int value) noexcept { return value > 63; }

/** A toggle's controller: 127 for on (any shown value but 0), 0 for off. */
constexpr int toggleValue (int shown) noexcept { return shown != 0 ? 127 : 0; }
/** A toggle shown on (1) from 64, else off (0). */
constexpr int toggleFromValue (int value) noexcept { return isOn (value) ? 1 : 0; }
/** A toggle shown on (1) for any value but 0 (ARP). */
constexpr int anyValueOn (int value) noexcept { return value != 0 ? 1 : 0; }
/** The volume and the note, the same both ways. */
constexpr int sevenBits (int value) noexcept { return value & 0x7f; }

//==============================================================================
/** The scale selector's entry texts: the entry's number from 1, " - " and the name. */
juce::String scaleEntryText (int entry, const juce::String& name);

/** The name a scale list gives an entry: the scale of that index (at most 50 characters), or
    nothing for an index past the scales there are. */
juce::String reportedScaleName (int scaleIndex);
} // namespace TrumilFamily
