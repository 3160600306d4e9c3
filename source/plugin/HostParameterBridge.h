#pragma once

#include "HostParameterTree.h"
#include "core/TimedMidiSender.h"
#include "core/WexenManager.h"
#include "parameters/HostParameterTable.h"

#include <array>
#include <atomic>
#include <optional>
#include <thread>

/** Keeps the host parameters and the connected instrument in step, both ways, without echoes: a
    host change goes out to the instrument (a Control Change, or an NRPN of four), and a value
    that came from the instrument, the tabs or host MIDI moves its host parameter without being
    sent back.

    Both directions may run on the host's audio thread (automation, host MIDI), so they only scan
    the table, build messages in place and hand them on; inside an audio block (see AudioBlock)
    what goes to the instrument leaves through the timed sender's ring, never waiting on the
    device's output lock. */
class HostParameterBridge : private juce::AudioProcessorValueTreeState::Listener
{
public:
    /** Listens to every enabled row's parameter of the tree. The devices give the open
        instrument; the ring carries what is sent during an audio block. All three must outlive
        the bridge. */
    HostParameterBridge (WexenManager& devices, HostParameterTree& parameters, TimedMidiSender& ring);
    ~HostParameterBridge() override;

    /** Moves the host parameter a message of the instrument (source 1) or of host MIDI or a tab
        (source 2) carries: the first slot, in table order, whose number is parameterNumber or,
        for a Control Change, the controller number. The change is not sent back. */
    void updateFromMidi (const juce::MidiMessage& message, int source, int parameterNumber);

    /** The NRPN of a host row's value on a model: Control Changes 99, 98, 6 and 38 on channel 1.
        None, and the "Missing NRPN conversion" line, when the number has no address. */
    static std::optional<std::array<juce::uint8, 12>> nrpnFor (int internalNumber, int value, int modelCode);

    /** Sends an NRPN in wire order to the instrument and/or, whole and in order, to its tab. */
    void sendNrpn (const std::array<juce::uint8, 12>& nrpn, bool toDevice, bool toTab);

    /** The raw value (as the instrument takes it) of the table slot's host parameter. */
    int rawValueOf (size_t slot) const noexcept;

    /** While one lives, the thread that made it is the audio thread: a host parameter change
        arriving on it inside the block also goes out through the ring. */
    class AudioBlock
    {
    public:
        explicit AudioBlock (HostParameterBridge& bridge) noexcept : id (bridge.audioThread) { id = std::this_thread::get_id(); }
        ~AudioBlock() noexcept { id = std::thread::id(); }

    private:
        std::atomic<std::thread::id>& id;
        JUCE_DECLARE_NON_COPYABLE (AudioBlock)
    };

private:
    void parameterChanged (const juce::String& parameterID, float newValue) override;
    /** Sends a message to the device, or queues it for the sender thread on the audio thread. */
    void sendFromAnyThread (MidiDevice& device, const juce::MidiMessage& message);

    WexenManager& devices;
    HostParameterTree& parameters;
    TimedMidiSender& ring;
    std::atomic<std::thread::id> audioThread{};

    /** Two per table slot: a value that came from the instrument, one that came from host MIDI. */
    std::array<std::array<std::atomic<bool>, 2>, hostParameterCount> echoFlags{};
    std::array<juce::RangedAudioParameter*, hostParameterCount> slotParameters{};
    std::array<std::atomic<float>*, hostParameterCount> slotValues{};

    JUCE_DECLARE_NON_COPYABLE (HostParameterBridge)
};
