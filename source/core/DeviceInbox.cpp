#include "DeviceInbox.h"

#include <atomic>
#include <cstring>
#include <iostream>
#include <vector>

namespace
{
// Room for a burst far beyond what a MIDI cable or a host can send in one 33 ms tick. When it is
// full the newest messages are dropped (and reported) rather than allocating on a poster's thread.
constexpr size_t queueCapacity = 4096;

// Messages up to this size are copied into the queue itself; only longer ones (SysEx dumps, which
// never come from the audio thread) need a heap copy, made before the lock is taken.
constexpr int inlineSize = 8;

/** The NRPN/RPN parts: each one means something only next to its neighbours, so they are never
    merged with an earlier value and always keep their place in the order. */
bool isCoalescedController (int controller) noexcept
{
    return ! (controller == 6 || controller == 38 || (controller >= 98 && controller <= 101));
}

bool isControlChange (juce::uint8 status) noexcept { return (status & 0xf0) == 0xb0; }
bool isNote (juce::uint8 status) noexcept { return (status & 0xe0) == 0x80; }
} // namespace

struct DeviceInbox::Impl
{
    struct Payload
    {
        juce::MidiMessage message;
        juce::String current, latest;
        bool updateAvailable = false;
        bool isFirmware = false;
    };

    struct Item
    {
        juce::uint8 bytes[inlineSize]{};
        int size = 0;
        int numBytes = 0;
        double timeStamp = 0.0;
        Payload* payload = nullptr; // owned; set for long messages and firmware reports
    };

    Impl()
    {
        incoming.reserve (queueCapacity);
        delivering.reserve (queueCapacity);
    }

    ~Impl()
    {
        for (auto* list : { &incoming, &delivering })
            for (auto& item : *list)
                delete item.payload;
    }

    static Item makeItem (const juce::MidiMessage& message, int numBytes)
    {
        Item item;
        const auto size = message.getRawDataSize();
        item.numBytes = juce::jlimit (0, size, numBytes); // never more than the message holds
        item.timeStamp = message.getTimeStamp();

        if (size <= inlineSize)
        {
            item.size = size;
            std::memcpy (item.bytes, message.getRawData(), (size_t) size);
        }
        else
        {
            item.payload = new Payload();
            item.payload->message = message;
        }

        return item;
    }

    /** Caller holds the lock. Appends all items or none; false when there is no room. */
    bool push (const Item* items, size_t count) noexcept
    {
        if (incoming.size() + count > queueCapacity)
            return false;

        incoming.insert (incoming.end(), items, items + count); // within the reserved capacity
        return true;
    }

    juce::SpinLock lock;
    std::vector<Item> incoming, delivering;

    juce::uint8 controllerValues[128]{};
    juce::uint8 controllerChannels[128]{};
    bool controllerPending[128]{};
    juce::uint8 pendingControllers[128]{};
    int numPendingControllers = 0;

    std::atomic<int> dropped{ 0 };
    std::atomic<bool> asyncDeliveryPending{ false };

    // Message thread only.
    Receiver* receiver = nullptr;
    bool isDelivering = false;

    static void requestDelivery (DeviceInbox& inbox);
};

DeviceInbox::DeviceInbox() : impl (std::make_unique<Impl>()) {}
DeviceInbox::~DeviceInbox() = default;

void DeviceInbox::postMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    const auto size = message.getRawDataSize();

    if (size <= 0)
        return;

    const auto* data = message.getRawData();
    const auto status = data[0];

    if (isControlChange (status))
    {
        if (size < 3)
            return; // a Control Change without its value says nothing

        const int controller = data[1] & 0x7f;

        if (isCoalescedController (controller))
        {
            const juce::SpinLock::ScopedLockType sl (impl->lock);
            impl->controllerValues[controller] = (juce::uint8) (data[2] & 0x7f);
            impl->controllerChannels[controller] = (juce::uint8) (status & 0x0f);

            if (! impl->controllerPending[controller])
            {
                impl->controllerPending[controller] = true;
                impl->pendingControllers[impl->numPendingControllers++] = (juce::uint8) controller;
            }

            return;
        }
    }

    auto item = Impl::makeItem (message, numBytes);
    bool queued;

    {
        const juce::SpinLock::ScopedLockType sl (impl->lock);
        queued = impl->push (&item, 1);
    }

    if (! queued)
    {
        delete item.payload;
        ++impl->dropped;
        return;
    }

    // Control Changes and notes wait for the tab's tick; anything else is wanted now.
    if (! isControlChange (status) && ! isNote (status))
        Impl::requestDelivery (*this);
}

void DeviceInbox::postMidiGroup (const juce::MidiMessage* messages, int count)
{
    if (messages == nullptr || count <= 0)
        return;

    // A group is normally a handful of Control Changes, built on the stack; only a group that
    // is too big for it, or that holds long messages, is prepared on the heap.
    constexpr int stackItems = 16;
    Impl::Item onStack[stackItems];
    std::vector<Impl::Item> onHeap;
    Impl::Item* items = onStack;

    if (count > stackItems)
    {
        onHeap.resize ((size_t) count);
        items = onHeap.data();
    }

    bool wantsNow = false;

    for (int i = 0; i < count; ++i)
    {
        items[i] = Impl::makeItem (messages[i], messages[i].getRawDataSize());
        const auto status = messages[i].getRawDataSize() > 0 ? messages[i].getRawData()[0] : juce::uint8 (0);
        wantsNow = wantsNow || ! (isControlChange (status) || isNote (status));
    }

    bool queued;

    {
        const juce::SpinLock::ScopedLockType sl (impl->lock);
        queued = impl->push (items, (size_t) count);
    }

    if (! queued)
    {
        for (int i = 0; i < count; ++i)
            delete items[i].payload;

        impl->dropped += count;
        return;
    }

    if (wantsNow)
        Impl::requestDelivery (*this);
}

void DeviceInbox::postFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion, bool updateAvailable)
{
    Impl::Item item;
    item.payload = new Impl::Payload{ {}, currentVersion, latestVersion, updateAvailable, true };
    bool queued;

    {
        const juce::SpinLock::ScopedLockType sl (impl->lock);
        queued = impl->push (&item, 1);
    }

    if (! queued)
    {
        delete item.payload;
        ++impl->dropped;
        return;
    }

    Impl::requestDelivery (*this);
}

void DeviceInbox::setReceiver (Receiver* newReceiver)
{
    JUCE_ASSERT_MESSAGE_THREAD
    impl->receiver = newReceiver;
}

void DeviceInbox::Impl::requestDelivery (DeviceInbox& inbox)
{
    auto& impl = inbox.impl;

    // On the message thread the poster is the only one who could deliver, so do it now (unless
    // this post comes from inside a delivery: that one picks it up on the next round).
    if (juce::MessageManager::existsAndIsCurrentThread() && ! impl->isDelivering)
    {
        inbox.deliver();
        return;
    }

    if (impl->asyncDeliveryPending.exchange (true))
        return;

    // The callback holds its own reference, so the inbox outlives it whatever happens to the tab.
    Ptr self (&inbox);

    if (! juce::MessageManager::callAsync ([self] { self->impl->asyncDeliveryPending = false; self->deliver(); }))
        impl->asyncDeliveryPending = false;
}

void DeviceInbox::deliver()
{
    JUCE_ASSERT_MESSAGE_THREAD

    if (impl->isDelivering)
        return;

    // A handler may delete the tab, and with it the last other reference to this inbox.
    const Ptr keepAlive (this);
    impl->isDelivering = true;

    juce::uint8 controllers[128], values[128], channels[128];
    int numControllers;

    {
        const juce::SpinLock::ScopedLockType sl (impl->lock);
        numControllers = impl->numPendingControllers;

        for (int i = 0; i < numControllers; ++i)
        {
            const auto controller = impl->pendingControllers[i];
            controllers[i] = controller;
            values[i] = impl->controllerValues[controller];
            channels[i] = impl->controllerChannels[controller];
            impl->controllerPending[controller] = false;
        }

        impl->numPendingControllers = 0;
        std::swap (impl->incoming, impl->delivering); // both keep their reserved storage
    }

    if (const auto lost = impl->dropped.exchange (0); lost > 0)
        std::cerr << "Device inbox full: " << lost << " messages dropped" << std::endl;

    for (int i = 0; i < numControllers; ++i)
        if (auto* r = impl->receiver)
            r->inboxMessage (juce::MidiMessage::controllerEvent (channels[i] + 1, controllers[i], values[i]), 3);

    for (auto& item : impl->delivering)
    {
        std::unique_ptr<Impl::Payload> payload (item.payload);
        item.payload = nullptr;

        auto* r = impl->receiver; // read again each time: a handler may have deleted the tab

        if (r == nullptr || (payload == nullptr && item.size <= 0))
            continue;

        if (payload == nullptr)
            r->inboxMessage (juce::MidiMessage (item.bytes, item.size, item.timeStamp), item.numBytes);
        else if (payload->isFirmware)
            r->inboxFirmwareVersion (payload->current, payload->latest, payload->updateAvailable);
        else
            r->inboxMessage (payload->message, item.numBytes);
    }

    impl->delivering.clear();
    impl->isDelivering = false;
}
