#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include "DeviceSendPath.h"

#include <deque>
#include <vector>

/** Sends lists of messages to an instrument with the gaps they were given, on a thread of its own
    that outlives every editor.

    A closing tab hands over what its sequencer queue had not sent yet: the editor goes, the
    device manager and this sender stay, and the instrument still gets every edit at the pace it
    can take. Each write goes through the device's DeviceSendPath, so closing the device (or
    opening another) drops the rest of that list instead of reaching a port that is gone.

    Messages that follow each other with no gap are written together, with no other write of the
    program between them (the four Control Changes of an NRPN stay whole). */
class PacedMidiSender : private juce::Thread
{
public:
    /** One message and how long to wait, after the one before it, before it goes. */
    struct Item
    {
        juce::MidiMessage message;
        int delayMs = 0;
    };

    PacedMidiSender();
    /** Stops the thread; what was not sent yet is dropped (the device is closing with the
        program). */
    ~PacedMidiSender() override;

    /** Message thread. Queues the items behind every list handed over before; the first item's
        delay counts from the moment the list before it ended (or from now when nothing waits).
        Channel messages get the instrument's channel when they are written. */
    void send (DeviceSendPath path, std::vector<Item> items);

    /** Message thread: drops what waits and ends the thread once its current write is done. */
    void stop();

    /** Any thread: messages still waiting. */
    int getNumPending() const;

private:
    struct Entry
    {
        DeviceSendPath path;
        Item item;
        juce::uint32 list = 0;
    };

    void run() override;

    juce::CriticalSection lock;
    std::deque<Entry> pending;
    juce::uint32 nextList = 0;
    /** When the last group was written, or when a list arrived at an empty queue. */
    double lastWriteMs = 0.0;
};
