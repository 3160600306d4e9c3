#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

/** The messages the sequencer exchanges with the Zarnel8, Ostral8 and Ostral5, and the layout of
    the two blocks in which a whole sequence arrives.

    Everything is built on MIDI channel 1 (status B0); the tab's send path puts the instrument's
    channel in. Every data byte built from a value is masked to seven bits. */
namespace SequencerMessages
{
/** Controller numbers. */
namespace Controller
{
enum : int
{
    length = 67, ///< "Length" or "Step Length"
    trackMask = 68, ///< bits 0-3: lane k plays; bit 4: the note track is muted
    selectedTrack = 69, ///< one-hot bit of the track to clear
    hold = 70,
    loop = 71,
    record = 72, ///< incoming only, handled by the tab
    quantise = 79,
    flowControl = 127 ///< busy / ready, emitted by the send queue itself
};
}

constexpr int flowBusy = 6, flowReady = 7;

/** NRPN parameter numbers (MSB / LSB). */
namespace Nrpn
{
enum : int
{
    laneParameter = 33, ///< LSB 0-3 lane step, 4-7 lane destination, 22 lane fill, 127 dump notice
    sequenceParameter = 35, ///< LSB 0 sequence select, 1 sequence setting
    laneDestinationBase = 4,
    laneFill = 22,
    sequenceDump = 127,
    sequenceSelect = 0,
    sequenceSetting = 1
};
}

/** Data MSB of the sequence-setting NRPN. */
enum SettingSelector : int
{
    playbackModeSetting = 0,
    overdubModeSetting = 1,
    stepsSetting = 2,
    sequencerModeSetting = 3
};

/** SysEx command bytes (byte 5). */
namespace Command
{
enum : int
{
    sequenceDump = 0x10,
    sequenceName = 0x11,
    presetInit = 0x1C,
    globalSettings = 0x2E,
    fxPresetSelect = 0x30,
    noteEdit = 0x40
};
}

/** The four Control Changes of one NRPN, in the order they go out (99, 98, 38, 6). */
using NrpnMessages = std::array<juce::MidiMessage, 4>;

/** B0 number value. */
juce::MidiMessage controller (int number, int value);

/** CC 99 parameterMsb, CC 98 parameterLsb, CC 38 dataLsb, CC 6 dataMsb. */
NrpnMessages nrpn (int parameterMsb, int parameterLsb, int dataMsb, int dataLsb);
NrpnMessages sequenceSetting (int selector, int value);
NrpnMessages laneStep (int lane, int step, int value);
/** The 14-bit destination id split into data MSB (id >> 7) and LSB (id & 0x7F). */
NrpnMessages laneDestination (int lane, int destination);
/** The sequence preset select: data MSB bank, data LSB slot. */
NrpnMessages sequenceSelect (int bank, int slot);

/** F0 00 21 07 model 40 step voice note velocity F7: one note slot changed (velocity 0 clears it). */
juce::MidiMessage noteEdit (int modelCode, int step, int voice, int note, int velocity);

/** True for a note edit as the send queue counts it: F0, at least six bytes, byte 5 = 0x40. */
bool isNoteEdit (const juce::MidiMessage& message);
/** True for a maker SysEx of at least minimumSize bytes whose byte 5 is the command. */
bool isCommand (const juce::MidiMessage& message, int command, int minimumSize);

//==============================================================================
/** The note-data block: 64 steps x voices records of six bytes, step-major. */
namespace NoteData
{
constexpr int numSteps = 64;
constexpr int recordSize = 6;
constexpr int empty = 255;

/** One record as far as the block holds it; bytes past the end read as 0. */
struct Record
{
    int note = 0;
    int velocity = 0;
    bool hasVelocity = false; ///< the block reaches byte 1 of the record
};

Record read (const juce::Array<juce::uint8>& block, int numVoices, int step, int voice);
} // namespace NoteData

/** The sequence-settings block (at least 531 bytes from the instrument). */
namespace Settings
{
constexpr int laneStride = 131; ///< lane k starts at 131 k: destination, 128 step values, 2 more
constexpr int laneSteps = 128;
constexpr int lanePlays = 130; ///< offset within a lane
constexpr int length = 524, noteTrackMuted = 525, modeFlag = 526, modeValue = 527;
constexpr int steps = 528, overdubMode = 529, playbackMode = 530;

/** The byte at index, 0 past the end of the block. */
int byteAt (const juce::Array<juce::uint8>& block, int index);
} // namespace Settings

//==============================================================================
/** The preset strip's messages. */
namespace Preset
{
/** The characters a stored preset name may hold, and its length. */
constexpr const char* nameCharacters = " !#&'()*+,-.0123456789:;<=>?@ABDCEFGHIJKLMNOPQRSTUVWXYZ[]_abcdefghijklmnopqrstuvwxyz{}~";
constexpr int maxNameLength = 16;

/** The name as the instrument may store it: only the allowed characters, at most 16. A name
    the instrument sent may hold Latin-1 bytes, which never enter a SysEx. */
juce::String storableName (const juce::String& name);

/** F0 00 21 07 model saveCommand 41 bank slot name F7, with the name made storable. */
juce::MidiMessage store (int modelCode, int saveCommand, int bank, int slot, const juce::String& name);
/** F0 00 21 07 model 1C kind F7. */
juce::MidiMessage init (int modelCode, int kind);
/** F0 00 21 07 model 30 slot F7. */
juce::MidiMessage fxSelect (int modelCode, int slot);
} // namespace Preset
} // namespace SequencerMessages
