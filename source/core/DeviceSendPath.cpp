/*
 * Remembers a device by address and serial, then on each send borrows the manager's current device
 * and writes only if both still match.
 */
#include "DeviceSendPath.h"
#include "MidiDevice.h"
#include "WexenManager.h"

DeviceSendPath::DeviceSendPath (MidiDevice* device)
    : manager (device != nullptr ? device->manager : nullptr),
      target (device),
      targetSerial (device != nullptr ? device->serial : 0)
{
}

bool DeviceSendPath::send (const juce::MidiMessage& message) const
{
    if (manager == nullptr || target == nullptr)
        return false;

    const WexenManager::DeviceAccess access (*manager);
    // The address is compared first, so a null or different device is never dereferenced for its
    // serial.
    if (access.get() != target || access->serial != targetSerial)
        return false;

    return access->sendRawMessageNow (message);
}

bool DeviceSendPath::sendTogether (const juce::MidiMessage* messages, int count) const
{
    if (manager == nullptr || target == nullptr)
        return false;

    const WexenManager::DeviceAccess access (*manager);
    if (access.get() != target || access->serial != targetSerial)
        return false;

    const juce::ScopedLock sl (access->outputLock); // recursive: each sendMessage takes it again
    // Checked before the loop, so false means not one message of the group was written.
    if (access->midiOutput == nullptr)
        return false;

    for (int i = 0; i < count; ++i)
        access->sendMessage (messages[i]);
    return true;
}
