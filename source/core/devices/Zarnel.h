#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

class MidiDevice;
class WexenManager;

/** What the plug-in knows of one connected Zarnel8. Held by its port wrapper and by the session
    array of its model; refers back to the wrapper weakly, so a closed port is seen as gone. */
class Zarnel : public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<Zarnel>;

    /** Made by the handshake once the instrument has its session (or, for the Ostral models, when it
        answers from its boot loader). The port wrapper may be null; the object then has no device. */
    Zarnel (WexenManager* manager, MidiDevice* device, const juce::String& variantName, int variantIndex);
    ~Zarnel() override;

    /** Every Zarnel8 SysEx that the port wrapper does not take as a handshake reply, on the message
        thread. The message has the maker header; its length is not checked by the caller. */
    void parseSysEx (const juce::MidiMessage& message);

    bool presetRequestPending = false;
    bool transferInProgress = false;
    juce::uint16 sessionId = 0;
    juce::String variantName;
    int variantIndex = 0;
    juce::Array<juce::uint16> currentPatchValues;
    juce::String currentPatchName { "Patch 0" };
    int currentBank = 0, currentProgram = 0;
    /** The instrument's MIDI channel, 1 to 16. */
    int midiChannel = 1;
    juce::String firmwareVersion { "1.0" };

    juce::WeakReference<MidiDevice> device;
    WexenManager* manager = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Zarnel)
};
