#pragma once

#include "TrumilFamilyDevice.h"
#include "TrumilFamilyState.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

class MidiDevice;
class WexenManager;

/** What the plug-in knows of one connected WS2 (the WexenSynth2State members, read and written directly by its
    tab), kept up to date from the instrument's SysEx messages. Held by its port wrapper and by
    the session array of its model; refers back to the wrapper weakly, so a closed port is seen as
    gone. */
class WexenSynth2 : public TrumilFamilyDevice,
                    public WexenSynth2State
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<WexenSynth2>;

    /** Made by the handshake once the instrument has its session. The port wrapper may be null. */
    WexenSynth2 (WexenManager* manager, MidiDevice* device, const juce::String& modelName);
    ~WexenSynth2() override;

    using TrumilFamilyDevice::handleSysEx;
    void handleSysEx (const juce::MidiMessage& message, DeviceParserLink& link) override;
    WexenSynth2State& getSharedState() noexcept override { return *this; }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynth2)
};
