#include "DeviceInbox.h"

#include <vector>

// A plain first version: one lock around a list. The coalescing and the real-time guarantees
// are refined where the tab base is built.
struct DeviceInbox::Impl
{
    struct Item
    {
        juce::MidiMessage message;
        int numBytes = 0;
        bool isFirmware = false;
        juce::String current, latest;
        bool updateAvailable = false;
    };

    juce::CriticalSection lock;
    std::vector<Item> items;
    Receiver* receiver = nullptr;
};

DeviceInbox::DeviceInbox() : impl (std::make_unique<Impl>()) {}
DeviceInbox::~DeviceInbox() = default;

void DeviceInbox::postMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    const juce::ScopedLock sl (impl->lock);
    impl->items.push_back ({ message, numBytes });
}

void DeviceInbox::postMidiGroup (const juce::MidiMessage* messages, int count)
{
    const juce::ScopedLock sl (impl->lock);
    for (int i = 0; i < count; ++i)
        impl->items.push_back ({ messages[i], 3 });
}

void DeviceInbox::postFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion, bool updateAvailable)
{
    const juce::ScopedLock sl (impl->lock);
    impl->items.push_back ({ {}, 0, true, currentVersion, latestVersion, updateAvailable });
}

void DeviceInbox::setReceiver (Receiver* newReceiver)
{
    impl->receiver = newReceiver;
}

void DeviceInbox::deliver()
{
    std::vector<Impl::Item> batch;
    {
        const juce::ScopedLock sl (impl->lock);
        batch.swap (impl->items);
    }

    if (impl->receiver == nullptr)
        return;

    for (auto& item : batch)
    {
        if (item.isFirmware)
            impl->receiver->inboxFirmwareVersion (item.current, item.latest, item.updateAvailable);
        else
            impl->receiver->inboxMessage (item.message, item.numBytes);
    }
}
