#pragma once

#include <juce_core/juce_core.h>

/** What the plug-in knows of a WS2: the members its device object holds, kept up to date by the
    WS2 message handling and read and written directly by its tab. */
struct WexenSynth2State
{
    /** While set, a patch-name report does not change the current patch. */
    bool presetRequestPending = false;
    /** While set, a patch dump is only forwarded to the tab. */
    bool transferInProgress = false;
    juce::uint16 sessionId = 0;
    /** The raw values of the current patch by patch index. */
    juce::Array<juce::uint16> currentPatchValues;
    juce::String currentPatchName{ "Patch 0" };
    int currentBank = 0, currentProgram = 0;
    /** The name the object reports to the manager. */
    juce::String modelName;
    /** Mirrored by the settings page. */
    bool settingsFlag = false;
    /** The instrument's MIDI channel, 1 to 16. */
    int midiChannel = 1;
    juce::String firmwareVersion{ "1.0" };
    /** Set once the instrument has reported its firmware: until then the version is a default. */
    bool firmwareVersionReported = false;
};

/** What the plug-in knows of a Trumil: the WS2's members plus its sequences and settings. */
struct TrumilState : WexenSynth2State
{
    /** While set, a sequence report does not change the current sequence. */
    bool sequenceRequestPending = false;
    juce::String currentSequenceName;
    int currentSequenceBank = 0, currentSequenceSlot = 0;

    /** Packed bytes of the sequence part being received; one index for both parts. */
    int sequenceWriteIndex = 0;
    /** The part (0 or 1) whose packets sequenceWriteIndex counts; -1 before the first. */
    int sequenceWritePart = -1;
    juce::Array<juce::uint8> packedLiveStepData, liveStepData;
    juce::Array<juce::uint8> packedSequenceData, sequenceData;

    /** The sequence block the sequence upload sends, and its target location (bank * 16 + slot);
        they must not change while an upload runs. */
    juce::Array<juce::uint8> sequenceUploadBuffer;
    juce::uint8 sequenceUploadSlot = 0;

    bool omniOff = false;
    bool useAlternateChannel = false;
    /** 1 or 16. */
    int alternateChannel = 1;
    int setting42Value = 1;

    /** Forgets a sequence part in progress, so that the next packets start a new one. */
    void restartSequenceCollection() noexcept
    {
        sequenceWriteIndex = 0;
        sequenceWritePart = -1;
    }
};
