#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

/** The queue between the device link and the tab that shows a device.

    The MIDI input thread, the audio thread and the host's parameter thread all have messages for
    the tab, and the message thread may delete that tab at any moment. So nothing outside the
    message thread ever touches the tab itself: producers post into this reference-counted inbox,
    which outlives the tab for as long as anyone holds it, and only the message thread drains it
    into the tab it is attached to. Posting never waits for the message thread and never blocks
    a real-time caller behind panel work. */
class DeviceInbox : public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<DeviceInbox>;

    /** What the inbox delivers to, on the message thread. */
    class Receiver
    {
    public:
        virtual ~Receiver() = default;
        /** One message. A delivery hands over the Control Changes it coalesced first (one per
            controller, in the order their controllers first arrived, each with its latest value),
            then every other message and group in the order it was posted. */
        virtual void inboxMessage (const juce::MidiMessage& message, int numBytes) = 0;
        /** The firmware version the instrument reported. */
        virtual void inboxFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                                           bool updateAvailable) = 0;
    };

    DeviceInbox();
    ~DeviceInbox() override;

    /** Any thread. Control Changes are coalesced per controller number (the latest value wins)
        except the NRPN/RPN parts 6, 38, 98, 99, 100 and 101; notes and every other message keep
        their order. */
    void postMidiMessage (const juce::MidiMessage& message, int numBytes);

    /** Any thread. A group (an NRPN series) is delivered whole and in order, never coalesced. */
    void postMidiGroup (const juce::MidiMessage* messages, int count);

    /** Any thread. */
    void postFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion, bool updateAvailable);

    /** Message thread: the receiver that gets the messages, or null to drop them. */
    void setReceiver (Receiver* newReceiver);

    /** Message thread: hands every queued message to the receiver. */
    void deliver();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceInbox)
};
