#pragma once

#include <juce_core/juce_core.h>

/** What the plug-in knows of a Zarnel8, Ostral8 or Ostral5: the members their device objects share,
    kept up to date by their SysEx parser and read and written directly by the model's tab. */
struct TwinSynthState
{
    /** Raised by the tab's preset requests: name reports then leave the current state alone. */
    bool presetRequestPending = false;
    /** Raised by the tab's preset transfers: dumps are then only forwarded to the tab. */
    bool transferInProgress = false;
    juce::uint16 sessionId = 0;
    /** Set for an Ostral that answered from its boot loader. */
    bool bootloaderMode = false;

    /** The raw values of the current patch by patch index (128 after the first dump). */
    juce::Array<juce::uint16> currentPatchValues;
    juce::String currentPatchName{ "Patch 0" };
    int currentBank = 0, currentProgram = 0;
    /** The current patch's Linked Sequence value is below 100. */
    bool hasLinkedSequence = false;

    /** Part 0 of a sequence dump has arrived completely. */
    bool sequenceStepsComplete = false;
    /** Unpacked part 0 of the last sequence dump (3073 bytes). */
    juce::Array<juce::uint8> sequenceSteps;
    /** Unpacked part 1 of the last sequence dump (532 bytes). */
    juce::Array<juce::uint8> sequenceSettings;
    juce::String currentSequenceName;
    int currentSequenceNumber = 0;

    juce::String currentFxPresetName;
    /** -1 until the first FX-preset dump, which only records its number. */
    int currentFxPresetNumber = -1;
    /** Set by an FX-preset name report; lowered by the tab when it takes the FX-preset dump that
        follows, after that dump's values. Read by the FX panels. */
    bool fxPresetNameReceived = false;

    /** Packed bytes of part 0 and part 1 collected so far in the current dump. */
    int stepsWriteIndex = 0, settingsWriteIndex = 0;
    juce::Array<juce::uint8> packedSettings, packedSteps;

    juce::String variantName;
    int variantIndex = 0;
    bool omniOff = false;
    /** The instrument's MIDI channel, 1 to 16. */
    int midiChannel = 1;
    /** Zarnel8 only, mirrored from the instrument's settings; the settings page writes them too. */
    bool useAlternateChannel = false;
    int alternateChannel = 1;
    int setting70Value = 1;
    juce::String firmwareVersion{ "1.0" };
    /** Set once the instrument has reported its firmware: until then the version is a default. */
    bool firmwareVersionReported = false;
    /** Patch index 103 of the last patch dump; -1 until known. */
    int patchVersion = -1;

    /** Forgets a sequence dump in progress, so that the next packets start a new one. */
    void restartSequenceCollection() noexcept
    {
        stepsWriteIndex = 0;
        settingsWriteIndex = 0;
        sequenceStepsComplete = false;
    }
};
