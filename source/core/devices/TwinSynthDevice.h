#pragma once

#include "DeviceParserLink.h"
#include "TwinSynthParser.h"

#include <juce_events/juce_events.h>

class MidiDevice;
class WexenManager;

/** The device object of a Zarnel8, Ostral8 or Ostral5: what the plug-in knows of the instrument
    (the TwinSynthState members, read and written directly by the model's tab) and its SysEx parser.
    Held by its port wrapper and by the session array of its model; refers back to the wrapper
    weakly, so a closed port is seen as gone. */
class TwinSynthDevice : public juce::ReferenceCountedObject,
                        public TwinSynthState
{
public:
    /** The port wrapper may be null; the object then has no device. */
    TwinSynthDevice (const TwinSynthModel& model, WexenManager* manager, MidiDevice* device,
                     const juce::String& variantName, int variantIndex);
    ~TwinSynthDevice() override;

    /** Every SysEx of the model that the port wrapper does not take as a handshake reply, on the
        message thread. Its length is checked here. */
    void parseSysEx (const juce::MidiMessage& message);
    /** The same, reporting through another link. */
    void parseSysEx (const juce::MidiMessage& message, DeviceParserLink& link);

    int getModelCode() const noexcept { return model.modelCode; }

    juce::WeakReference<MidiDevice> device;
    WexenManager* manager = nullptr;

private:
    const TwinSynthModel& model;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinSynthDevice)
};
