#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

class MidiDevice;
class WexenManager;

/** What the plug-in knows of one connected Trumil. Held by its port wrapper and by the session
    array of its model; refers back to the wrapper weakly, so a closed port is seen as gone. */
class Trumil : public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<Trumil>;

    /** Made by the handshake once the instrument has its session. The port wrapper may be null. */
    Trumil (WexenManager* manager, MidiDevice* device, const juce::String& modelName);
    ~Trumil() override;

    /** Every Trumil SysEx that the port wrapper does not take as a handshake reply, on the message
        thread. The message has the maker header; its length is not checked by the caller. */
    void handleSysEx (const juce::MidiMessage& message);

    bool presetRequestPending = false;
    bool transferInProgress = false;
    juce::uint16 sessionId = 0;
    /** "TRUMIL": the name the object reports to the manager. */
    juce::String modelName;
    juce::Array<juce::uint16> currentPatchValues;
    juce::String currentPatchName { "Patch 0" };
    int currentBank = 0, currentProgram = 0;
    /** The instrument's MIDI channel, 1 to 16. */
    int midiChannel = 1;
    juce::String firmwareVersion { "1.0" };

    juce::WeakReference<MidiDevice> device;
    WexenManager* manager = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Trumil)
};
