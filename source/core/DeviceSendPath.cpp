#include "DeviceSendPath.h"
#include "MidiDevice.h"
#include "WexenManager.h"

DeviceSendPath::DeviceSendPath (MidiDevice* device)
    : manager (device != nullptr ? device->manager : nullptr),
      target (device)
{
}

bool DeviceSendPath::send (const juce::MidiMessage& message) const
{
    if (manager == nullptr || target == nullptr)
        return false;

    const WexenManager::DeviceAccess access (*manager);
    if (access.get() != target)
        return false;

    return access->sendRawMessageNow (message);
}
