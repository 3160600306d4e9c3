#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Everything a device parser reaches outside its device object: the port wrapper's connection
    state, the device tab and the device manager. The device objects give their parsers a link to
    their real port wrapper and manager (MidiDeviceParserLink); tests and fuzzers give them their own.

    All calls come on the message thread, inside the port wrapper's update pass. */
class DeviceParserLink
{
public:
    virtual ~DeviceParserLink() = default;

    //==============================================================================
    // The device tab; nothing reaches it when the port wrapper has none.

    /** Queues a message for the tab (Control Changes coalesced per controller number). */
    virtual void post (const juce::MidiMessage& message, int numBytes) = 0;
    /** Hands messages to the tab whole and in order, never coalesced: an NRPN group. */
    virtual void handOver (const juce::MidiMessage* messages, int count) = 0;
    /** The firmware version the instrument reported. */
    virtual void showFirmwareVersion (const juce::String& version) = 0;

    //==============================================================================
    // The port wrapper.

    virtual int getDeviceIndex() const = 0;
    /** A maker message of the instrument has been handled. */
    virtual void markIdentified() = 0;
    virtual bool isAcknowledged() const = 0;
    /** The instrument's start-up exchange is complete. */
    virtual void setAcknowledged() = 0;
    /** The instrument answered: it is responding, and the reply timer stops. */
    virtual void deviceAnswered() = 0;
    /** The wrapper's channel, 1 to 16. */
    virtual int getMidiChannel() const = 0;
    /** Takes a channel reported as 0 to 15; returns false (and changes nothing) out of range. */
    virtual bool setReportedChannel (int zeroBasedChannel) = 0;
    virtual void setUseAlternateChannel (bool shouldUse) = 0;
    /** 1 or 16. */
    virtual void setAlternateChannel (int channel) = 0;
    /** The answer to a device-data request has ended: a queued request is sent now. */
    virtual void deviceDataAnswered() = 0;

    //==============================================================================
    // The device manager.

    /** The session-restore step, WexenManager::RestoreStep (4 = no restore running). */
    virtual int getRestoreState() const = 0;
    /** True while the plug-in's editor is open. */
    virtual bool isEditorOpen() const = 0;
    virtual void deviceReplied (const juce::String& name) = 0;
    virtual void patchSelected (int bank, int program, int modelCode) = 0;
    virtual void patchVersionReceived (int version) = 0;
    virtual void sequenceSelected (int sequence) = 0;
    virtual void advanceStateRestore() = 0;
    virtual void updateParameterFromMidi (const juce::MidiMessage& message, int source, int number) = 0;
};
