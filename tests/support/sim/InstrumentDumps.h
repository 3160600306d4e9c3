#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace korvane::test
{
/** The state of one simulated Zarnel8, Ostral8, Ostral5, Trumil or WS2, and the maker SysEx dumps
    that carry it, byte for byte as the instrument sends them. A test builds the content, hands
    fullSet() to the simulated instrument as its answer to the device-data request, sends single
    dumps when it needs them, and compares the device object with the content. */
struct InstrumentContent
{
    int modelCode = 24;
    /** 1 to 16. */
    int channel = 1;
    int firmwareMajor = 1, firmwareMinor = 0;
    int bank = 0, program = 0;
    juce::String patchName;
    /** 128 values (twin synthesizers), 81 (Trumil) or 71 (WS2), each 0 to 127. */
    juce::Array<juce::uint8> patchValues;
    /** The flag report's byte. */
    int flags = 0;

    // Twin synthesizers
    int sequenceNumber = 0;
    juce::String sequenceName;
    /** 3073 bytes of part 0 and 532 of part 1, 8-bit. */
    juce::Array<juce::uint8> sequenceSteps, sequenceSettings;
    int fxPresetNumber = 0;
    juce::String fxPresetName;
    /** 22 values. */
    juce::Array<juce::uint8> fxValues;
    bool omniOff = false, useAlternateChannel = false;
    /** 1 or 16. */
    int alternateChannel = 1;
    int setting70 = 1;

    // Trumil
    int sequenceBank = 0, sequenceSlot = 0;
    /** 271 live-step bytes and 1540 sequence bytes, 8-bit. */
    juce::Array<juce::uint8> liveSteps, sequenceData;
    int setting42 = 1;

    /** A plausible, fully filled content for a model; the seed varies every value. */
    static InstrumentContent makeRealistic (int modelCode, int seed = 1);

    //==============================================================================
    /** Command 2. */
    juce::MidiMessage patchDump() const;
    /** Command 3: bank and program in bytes 6 and 7 (twin synthesizers) or byte 6 (Trumil, WS2). */
    juce::MidiMessage patchReport() const;
    /** Command 4. */
    juce::MidiMessage flagReport() const;
    /** Command 9. */
    juce::MidiMessage firmwareReport() const;
    /** Command 10. */
    juce::MidiMessage channelReport() const;
    /** Command 46 (twin synthesizers). */
    juce::MidiMessage globalSettings() const;
    /** Command 49 (twin synthesizers): bank 0 in byte 6, the preset number in byte 7. */
    juce::MidiMessage fxPresetReport() const;
    /** Command 50 (twin synthesizers). */
    juce::MidiMessage fxPresetDump() const;
    /** Command 17. */
    juce::MidiMessage sequenceReport() const;
    /** Command 16: one part of the sequence, 7-bit packed, in packets of at most packetBytes packed
        bytes. */
    juce::Array<juce::MidiMessage> sequenceDump (int part, int packetBytes = 200) const;
    /** The settings replies of the model's start-up exchange; the last one completes it. */
    juce::Array<juce::MidiMessage> settingsReplies() const;

    /** Everything the instrument sends when asked for its device data, in order. */
    juce::Array<juce::MidiMessage> fullSet() const;

    bool isTwinSynth() const { return modelCode == 24 || modelCode == 25 || modelCode == 26; }
};

/** F0 00 21 07 model command <body> F7. */
juce::MidiMessage makerMessage (int modelCode, int command, const juce::Array<juce::uint8>& body);
juce::MidiMessage makerMessage (int modelCode, int command, std::initializer_list<int> body);
} // namespace korvane::test
