#pragma once

#include "core/MidiPortService.h"

#include <deque>
#include <map>
#include <memory>

namespace korvane::test
{
/** What sits at the far end of a virtual port pair: a simulated instrument. */
class VirtualPeer
{
public:
    virtual ~VirtualPeer() = default;
    /** The plug-in wrote this message to the pair's output. Called on the writing thread
        (or the output's background thread for timed messages). */
    virtual void receiveFromPlugin (const juce::MidiMessage& message) = 0;
};

/** In-process MIDI ports. Each port pair has a display name, an input and an output identifier
    and optionally a peer. What the peer sends reaches the plug-in on the service's own input
    thread, as a real MIDI input would; what the plug-in sends reaches the peer at once. */
class VirtualMidiPortService : public MidiPortService
{
public:
    VirtualMidiPortService();
    ~VirtualMidiPortService() override;

    /** Adds a pair at the end of the lists; returns its key (the input identifier). */
    juce::String addPortPair (const juce::String& name, VirtualPeer* peer = nullptr,
                              bool withInput = true, bool withOutput = true);
    /** Re-adds a removed pair under its old identifiers (a device plugged back in). */
    void restorePortPair (const juce::String& key);
    /** Takes the pair's ports out of the lists (unplugged); an open port stops working. */
    void removePortPair (const juce::String& key);
    /** Takes only the output out of the lists. */
    void removeOutput (const juce::String& key);
    /** While set, opening either port of the pair fails (another program holds it). */
    void setOpenFails (const juce::String& key, bool fails);
    void setPeer (const juce::String& key, VirtualPeer* peer);

    /** The peer's side: delivers the message to the pair's open input, on the input thread. */
    void sendToPlugin (const juce::String& key, const juce::MidiMessage& message);
    /** Waits until every message handed to sendToPlugin so far has been delivered. */
    void flushInput();
    /** How many messages were handed to sendToPlugin so far. */
    long sentToPluginCount() const;

    /** Everything the plug-in wrote to the pair's output, in order. */
    juce::Array<juce::MidiMessage> writtenBy (const juce::String& key) const;
    void clearWritten (const juce::String& key);
    bool isInputOpen (const juce::String& key) const;
    bool isOutputOpen (const juce::String& key) const;

    //==============================================================================
    juce::Array<juce::MidiDeviceInfo> getAvailableInputs() override;
    juce::Array<juce::MidiDeviceInfo> getAvailableOutputs() override;
    std::unique_ptr<Input> openInput (const juce::String& identifier, juce::MidiInputCallback* callback) override;
    std::unique_ptr<Output> openOutput (const juce::String& identifier) override;

    struct InputState;
    struct Pair;

private:
    class Delivery;
    class VirtualInput;
    class VirtualOutput;

    void deliverToPeer (const juce::String& key, const juce::MidiMessage& message);

    mutable juce::CriticalSection lock;
    std::vector<std::shared_ptr<Pair>> pairs; // in the order of the port lists
    std::unique_ptr<Delivery> delivery;
    int nextId = 1;

    JUCE_DECLARE_NON_COPYABLE (VirtualMidiPortService)
};
} // namespace korvane::test
