#pragma once

#include "TrumilFamilyDevice.h"
#include "TrumilFamilyState.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

#include "TrumilSequenceSender.h"

class MidiDevice;
class WexenManager;

/** What the plug-in knows of one connected Trumil (the TrumilState members, read and written directly by its
    tab), kept up to date from the instrument's SysEx messages. Held by its port wrapper and by
    the session array of its model; refers back to the wrapper weakly, so a closed port is seen as
    gone. */
class Trumil : public TrumilFamilyDevice,
               public TrumilState
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<Trumil>;

    /** Made by the handshake once the instrument has its session. The port wrapper may be null. */
    Trumil (WexenManager* manager, MidiDevice* device, const juce::String& modelName);
    ~Trumil() override;

    using TrumilFamilyDevice::handleSysEx;
    void handleSysEx (const juce::MidiMessage& message, DeviceParserLink& link) override;
    WexenSynth2State& getSharedState() noexcept override { return *this; }

    /** Message thread: uploads a sequence block to a location on the instrument through the port
        wrapper (see TrumilSequenceSender). Returns false when the request is refused. */
    bool sendSequenceData (const juce::Array<juce::uint8>& data, int slot, int mode);

    /** Last of the members, so that its thread has stopped before the rest is destroyed. */
    TrumilSequenceSender sequenceSender;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Trumil)
};
