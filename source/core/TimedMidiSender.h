#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <array>
#include <functional>
#include <vector>

/** Carries MIDI from the audio thread to the instrument at each message's due time.

    The audio callback may neither allocate nor wait, so it only copies messages of up to eight
    bytes into a preallocated single-producer ring; a background thread takes them out, keeps them
    in due-time order and hands each to the send function when it is due. That thread may block
    on the device's locks without ever holding up audio. */
class TimedMidiSender : private juce::Thread
{
public:
    using SendFunction = std::function<void (const juce::MidiMessage&)>;

    static constexpr int capacity = 4096;
    static constexpr int maxMessageBytes = 8;

    /** The sending thread starts with start(): an instance without an instrument costs no thread. */
    explicit TimedMidiSender (SendFunction sendFunction);
    ~TimedMidiSender() override;

    /** Message thread: starts the sending thread unless it runs already. Call it before the
        audio thread can reach a device, so nothing pushed waits for a thread that never came. */
    void start();

    /** Audio thread (one producer at a time). Queues a message to be sent at dueTimeMs on the
        juce::Time::getMillisecondCounterHiRes() clock. Returns false when the ring is full or the
        message is too long; nothing is allocated either way. */
    bool push (const juce::MidiMessage& message, double dueTimeMs) noexcept;
    bool push (const juce::uint8* bytes, int numBytes, double dueTimeMs) noexcept;

    /** Any thread: drops everything queued or waiting, e.g. when the device changes. */
    void clear();

    /** Number of messages waiting in the ring or in the due-time list. */
    int getNumPending() const;

private:
    struct Slot
    {
        std::array<juce::uint8, maxMessageBytes> bytes{};
        juce::uint8 size = 0;
        double due = 0.0;
        juce::uint32 generation = 0;
    };

    void run() override;

    SendFunction send;
    juce::AbstractFifo fifo{ capacity };
    std::array<Slot, capacity> ring;
    std::atomic<juce::uint32> generation{ 0 };
    std::atomic<int> waitingCount{ 0 };

    std::vector<Slot> waiting; // the sender thread's own, in due-time order

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TimedMidiSender)
};
