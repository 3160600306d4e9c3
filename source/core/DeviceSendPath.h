#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

class MidiDevice;
class WexenManager;

/** How an upload thread writes to the instrument it was started for.

    The thread never keeps a raw output pointer: each message goes through the manager's
    DeviceAccess, which keeps the open port wrapper alive for that one write, and only while that
    wrapper is still the one the upload began on (by its serial: a successor may be built at the
    same address) and still has its output. Closing the device (or opening another) therefore
    makes the next send fail, which ends the upload. */
class DeviceSendPath
{
public:
    DeviceSendPath() = default;

    /** Message thread. A null device gives a path on which every send fails. */
    explicit DeviceSendPath (MidiDevice* device);

    /** Any thread. Writes the message unchanged at once; false when the device is gone. */
    bool send (const juce::MidiMessage& message) const;

    /** Any thread. Writes the messages back to back as the tabs' send path does (channel messages
        get the instrument's channel), with no other write between them; false when the device is
        gone, and then none of them is written. */
    bool sendTogether (const juce::MidiMessage* messages, int count) const;

private:
    WexenManager* manager = nullptr;
    const MidiDevice* target = nullptr;
    juce::uint64 targetSerial = 0;
};
