#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

class MidiDevice;
class WexenManager;

/** How an upload thread writes to the instrument it was started for.

    The thread never keeps a raw output pointer: each message goes through the manager's
    DeviceAccess, which keeps the open port wrapper alive for that one write, and only while that
    wrapper is still the one the upload began on and still has its output. Closing the device
    (or opening another) therefore makes the next send fail, which ends the upload. */
class DeviceSendPath
{
public:
    DeviceSendPath() = default;

    /** Message thread. A null device gives a path on which every send fails. */
    explicit DeviceSendPath (MidiDevice* device);

    /** Any thread. Writes the message unchanged at once; false when the device is gone. */
    bool send (const juce::MidiMessage& message) const;

private:
    WexenManager* manager = nullptr;
    const MidiDevice* target = nullptr;
};
