#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

#include "core/PacedMidiSender.h"

#include <array>
#include <deque>
#include <vector>

/** The per-tab queue through which the sequencer page paces its messages to the instrument.

    One entry leaves per timer tick: 2 ms after an ordinary message, 20 ms after a SysEx. The
    queue counts the note edits it holds and tells the instrument it is busy (CC 127 = 6) when
    the sixth is waiting, and ready (CC 127 = 7) once the last has been handed over. The four
    Control Changes of an NRPN are one entry and leave in one tick, so nothing the tab sends in
    between can split them on the wire.

    The tab is the SequencerListener (it sends each message through its own send path) and the
    page the InputListener (the tab hands it the instrument's sequencer data). Before the tab
    destroys the page and the queue it takes what is still queued with takeQueuedMessages() and
    hands it to the device link's paced sender, so that closing loses no edit.

    Message thread only. */
class SequencerInterface : public juce::Timer
{
public:
    /** Implemented by the tab. */
    class SequencerListener
    {
    public:
        virtual ~SequencerListener() = default;
        /** Sends one message to the instrument through the tab's send path. */
        virtual void sendMessage (const juce::MidiMessage& message) = 0;
    };

    /** Implemented by the sequencer page: what the tab passes on from the instrument. */
    class InputListener
    {
    public:
        virtual ~InputListener() = default;
        virtual void noteDataReceived (const juce::Array<juce::uint8>& noteData) = 0;
        virtual void sequenceDataReceived (const juce::Array<juce::uint8>& settings) = 0;
        /** A controller (67, 68, 79) or SysEx (0x2E, 0x40) meant for the page. */
        virtual void handleIncomingMessage (const juce::MidiMessage& message) = 0;
        /** A complete NRPN with parameter MSB 33 or 35. */
        virtual void nrpnReceived (const juce::MidiRPNMessage& rpn) = 0;
        /** Which half of the page the compact layout shows: 0 controls, 1 editor. */
        virtual void setViewMode (int mode) = 0;
        virtual void sequencePresetLoaded (const juce::String& name, int bank, int slot) = 0;
        /** Sent by the tab after the instrument's record controller. */
        virtual void toggleStateChanged (bool state) = 0;
    };

    static constexpr int messageGapMs = 2;
    static constexpr int sysExGapMs = 20;
    /** Busy is sent when this many note edits are outstanding. */
    static constexpr int busyThreshold = 6;

    SequencerInterface() = default;
    /** Stops the timer; what is still queued is discarded without being sent. */
    ~SequencerInterface() override;

    /** Queues a copy of the message. A Control Change 98, 38 or 6 that continues an NRPN begun
        by a queued CC 99 joins that NRPN's entry. */
    void sendToDevice (const juce::MidiMessage& message);

    /** Queues the four Control Changes of one NRPN (99, 98, 38, 6) as one entry. */
    void sendNrpnToDevice (int parameterMsb, int parameterLsb, int dataMsb, int dataLsb);

    /** Hands the oldest entry to the listener and re-arms the timer for its gap. */
    void timerCallback() override;

    /** Keeps the count of outstanding note edits and emits busy and ready. */
    void updatePendingSysExCount (const juce::MidiMessage& message, bool queued);

    /** Empties the queue as the timer would have sent it, without sending anything: every
        message with the gap to wait before it, the first counted from now, with the ready
        message where the queue would have sent it. Afterwards the queue is idle and ready. */
    std::vector<PacedMidiSender::Item> takeQueuedMessages();

    /** Messages still queued (an NRPN counts four). */
    int getNumQueuedMessages() const;

    void setSequencerListener (SequencerListener* newListener) { listener = newListener; }
    void setInputListener (InputListener* newListener) { inputListener = newListener; }
    InputListener* getInputListener() const { return inputListener; }
    /** Busy was sent and ready not yet. */
    bool isFlowBusy() const { return flowBusy; }
    /** Note edits queued and not yet handed over. */
    int getPendingSysExCount() const { return pendingSysExCount; }

protected:
    /** The clock and the tick, replaceable so that tests can run the queue on a clock they move
        themselves. */
    virtual double nowMs() const;
    virtual void armTick (int intervalMs);
    virtual void stopTicks();

private:
    struct Entry
    {
        std::array<juce::MidiMessage, 4> messages;
        int size = 0;
        /** How far an NRPN has come: 0 complete (or no NRPN), 1 after CC 99, 2 after CC 98,
            3 after CC 38. */
        int nrpnStage = 0;
    };

    static bool continuesNrpn (const Entry& entry, const juce::MidiMessage& message);

    /** Hands the oldest entry over (to the listener, or into capture) and returns its gap. */
    int sendOldestEntry();
    void deliver (const juce::MidiMessage& message);
    void arm (int intervalMs);

    bool flowBusy = false;
    int pendingSysExCount = 0;
    SequencerListener* listener = nullptr;
    InputListener* inputListener = nullptr;

    std::deque<Entry> messageQueue;
    double armedAtMs = 0.0;
    int armedIntervalMs = 0;
    bool armed = false;

    std::vector<PacedMidiSender::Item>* capture = nullptr;
    int captureDelayMs = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SequencerInterface)
};
