#pragma once

#include "DeviceParserLink.h"
#include "TrumilFamilyState.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

class MidiDevice;
class WexenManager;

/** The device object of a Trumil or a WS2: what the two share (the WexenSynth2State members every
    such object holds, its port wrapper and manager) and the entry of its SysEx handling. Held by
    its port wrapper and by the session array of its model; refers back to the wrapper weakly, so
    a closed port is seen as gone. */
class TrumilFamilyDevice : public juce::ReferenceCountedObject
{
public:
    TrumilFamilyDevice (WexenManager* manager, MidiDevice* device);
    ~TrumilFamilyDevice() override;

    /** Every SysEx of the model that the port wrapper does not take as a handshake reply, on the
        message thread. Its length is checked by the parser. */
    void handleSysEx (const juce::MidiMessage& message);
    /** The same, reporting through another link. */
    virtual void handleSysEx (const juce::MidiMessage& message, DeviceParserLink& link) = 0;

    /** The members both models share. */
    virtual WexenSynth2State& getSharedState() noexcept = 0;

    juce::WeakReference<MidiDevice> device;
    WexenManager* manager = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE (TrumilFamilyDevice)
};
