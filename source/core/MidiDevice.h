#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_events/juce_events.h>

#include "DeviceInbox.h"
#include "DeviceLinkTiming.h"
#include "MidiPortService.h"
#include "devices/Ostral.h"
#include "devices/Ostral5.h"
#include "devices/RhythmState.h"
#include "devices/Trumil.h"
#include "devices/WexenSynthRecord.h"
#include "devices/WexenSynth2.h"
#include "devices/Zarnel.h"

#include <atomic>
#include <memory>

class WexenManager;

/** One opened pair of MIDI ports, the instrument's input and output.

    The input thread only queues what arrives; on the message thread the update pass hands every
    maker SysEx to its model's handler, posts the instrument's notes, controllers and transport to
    the device tab and turns controllers and NRPNs into host-parameter updates. sendMessage() is
    the single send path to the instrument and may be called from any thread.

    Threads other than the message thread reach a wrapper only through
    WexenManager::DeviceAccess, which keeps it alive for the duration of the use. */
class MidiDevice : public juce::MidiInputCallback,
                   public juce::AsyncUpdater,
                   public juce::Timer
{
public:
    /** Message thread, by the manager. Logs "MidiDevice: <input> + <output>". */
    MidiDevice (WexenManager& manager, const juce::String& inputIdentifier, const juce::String& outputIdentifier,
                const juce::String& inputName, const juce::String& outputName);
    ~MidiDevice() override;

    //==============================================================================
    /** MIDI input thread: queues the message for the next update pass. */
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;
    /** The reply time-out. */
    void timerCallback() override;
    /** The update pass, message thread. */
    void handleAsyncUpdate() override;

    /** Any thread: writes one message at once, with the instrument's channel put into channel
        messages (see useAlternateChannel). Without an output nothing is sent. */
    void sendMessage (const juce::MidiMessage& message);

    /** Any thread: writes the message exactly as it is, at once, under outputLock. Returns false
        when the wrapper has no output (any more). */
    bool sendRawMessageNow (const juce::MidiMessage& message);

    /** Any thread: puts the instrument's channel into a channel message of up to three bytes,
        in place, by the same rule as sendMessage (see useAlternateChannel). */
    void applyChannel (juce::uint8* bytes, int size) const noexcept;
    /** A copy of the message with the instrument's channel put in. */
    juce::MidiMessage withChannel (const juce::MidiMessage& message) const;

    /** Asks the instrument for all its data: F0 00 21 07 64 01 03 F7. */
    void requestDeviceData();
    /** The session message F0 00 21 07 mm 01 04 ii F7: ii = 00 with release, else the session of the
        wrapper's device object. Nothing for a model that takes no session. */
    void sendSessionId (bool release);

    /** Posts the reported firmware version to the tab. The model code is not used. */
    static void showFirmwareVersionOnTab (const DeviceInbox::Ptr& tab, int modelCode, const juce::String& version);

    //==============================================================================
    /** The model handlers: every SysEx whose model byte is the model's. Each reads a byte only
        when the message is long enough to hold it. The five session models share one body
        (handleSessionModelSysEx). */
    void handleZarnelSysEx (const juce::MidiMessage& message);
    void handleOstralSysEx (const juce::MidiMessage& message);
    void handleOstral5SysEx (const juce::MidiMessage& message);
    void handleWexenSynth2SysEx (const juce::MidiMessage& message);
    void handleTrumilSysEx (const juce::MidiMessage& message);
    /** A first-generation instrument (models 100 to 102) answering the handshake. */
    void handleFirstGenerationSysEx (const juce::MidiMessage& message);

    //==============================================================================
    /** Posts to the tab, when one is bound (queued; Control Changes coalesced). Any thread. */
    void postToTab (const juce::MidiMessage& message, int numBytes);
    /** Hands messages to the tab whole and in order, past its coalescing. Any thread. */
    void handOverToTab (const juce::MidiMessage* messages, int count);
    /** The tab binding. Message thread sets it; any thread may read it. */
    void setTabSink (DeviceInbox::Ptr newTab);
    DeviceInbox::Ptr getTabSink() const;

    /** Sets the channel the instrument reported as 0 to 15; out-of-range reports are ignored.
        Returns whether the channel was taken. */
    bool setReportedChannel (int zeroBasedChannel);
    /** Sets the alternate channel: 1 when the report is 0, else 16. */
    void setAlternateChannelFromReport (int value);

    /** True when the wrapper holds a device object of any model. */
    bool hasDeviceObject() const;

    /** The Zarnel8, Ostral8 or Ostral5 device object the wrapper holds, or null. */
    TwinSynthDevice* getTwinSynthDevice() const noexcept;
    /** The Trumil or WS2 device object the wrapper holds, or null. */
    TrumilFamilyDevice* getTrumilFamilyDevice() const noexcept;

    /** The firmware version the instrument reported on this connection, as its family's device
        object keeps it; false before any report (the object's version is then a default) and
        for a family whose object keeps none. A family's object joins here with its own flag. */
    bool getReportedFirmwareVersion (juce::String& version) const;

    /** Asks the instrument for all its data, or, while an earlier request of a twin synthesizer
        is still unanswered, asks once more as soon as that answer is in (a tab that opens needs
        a complete dump of its own). */
    void requestDeviceDataNowOrQueued();

    /** Set while a refusal has ended the update pass; the manager removes the wrappers later. */
    bool refusedInThisPass() const { return refused; }

    //==============================================================================
    juce::uint8 handshakeTries = 0;
    bool sessionEstablished = false;
    bool acknowledged = false;
    std::atomic<bool> unidentified{ true };
    std::atomic<int> modelCode{ -1 };
    std::atomic<bool> responding{ true };

    juce::String inputIdentifier, outputIdentifier;
    juce::String inputName, outputName;
    bool hasInput = false, hasOutput = false;
    int deviceIndex = -1;
    int inputIndex = -1, outputIndex = -1;

    std::unique_ptr<MidiPortService::Input> midiInput;
    std::unique_ptr<MidiPortService::Output> midiOutput;

    Trumil::Ptr trumil;
    WexenSynth2::Ptr wexenSynth2;
    Zarnel::Ptr zarnel;
    Ostral::Ptr ostral;
    Ostral5::Ptr ostral5;
    /** The drum machine's state block: made when a Wexen Rhythm identifies itself, null for
        every other model. Message thread only. */
    std::unique_ptr<RhythmState> rhythmState;
    /** The sound of an identified Wexen Synth; null for every other model. Message thread. */
    std::unique_ptr<WexenSynthRecord> wexenSynthRecord;

    /** 1 to 16; only setReportedChannel and the owner's settings code write it. */
    std::atomic<int> midiChannel{ 1 };
    std::atomic<bool> useAlternateChannel{ false };
    /** 1 or 16. */
    std::atomic<int> alternateChannel{ 1 };

    juce::CriticalSection pendingLock;
    juce::Array<juce::MidiMessage> pendingMessages;

    bool deviceDataRequestPending = false;
    bool deviceDataRequestQueued = false;

    juce::MidiRPNDetector nrpnDetector;

    WexenManager* manager = nullptr;

    /** Unique for the run of the program: a wrapper built later, even at the same address, has
        another (senders on other threads tell their device from its successor by it). */
    const juce::uint64 serial;

    /** Held for one write to midiOutput and while the output is released. */
    juce::CriticalSection outputLock;

private:
    /** The handshake handling shared by the five session models. Returns true when the
        message was handshake-type (whether or not it changed anything). */
    bool handleHandshakeType (const juce::MidiMessage& message, bool hasBootLoader);
    /** What the five session models' handlers share: header check, handshake, then the device
        object's parser. */
    void handleSessionModelSysEx (const juce::MidiMessage& message);
    /** The device object of a model that answered the handshake; false for a model without one. */
    bool createDeviceObject (int model, int variant);
    /** What a first-generation model keeps of its state once its answer identified it. */
    void createFirstGenerationState (int model);
    void handleHandshakeReply (const juce::uint8* data, int size);
    void handleBootLoaderReply (const juce::uint8* data, int size);
    void refuse();
    void handleControlChange (const juce::MidiMessage& message);
    void handleNrpn (const juce::MidiMessage& message);
    void handOverNow (const juce::MidiMessage& message);

    mutable juce::SpinLock tabLock;
    DeviceInbox::Ptr tabSink;
    bool refused = false;
    /** The session message went out: only then does closing release the session. */
    bool sessionGiven = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MidiDevice)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiDevice)
};
