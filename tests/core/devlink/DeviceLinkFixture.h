#pragma once

#include "plugin/KorvanePluginAudioProcessor.h"
#include "support/TestSupport.h"
#include "support/sim/SimulatedInstrument.h"

#include <memory>
#include <vector>

namespace korvane::test
{
/** The real processor over virtual ports, recording the manager callbacks the processor leaves
    empty and the parameter updates it receives. */
class RecordingProcessor : public KorvanePluginAudioProcessor
{
public:
    using KorvanePluginAudioProcessor::KorvanePluginAudioProcessor;

    struct ParameterUpdate
    {
        juce::MidiMessage message;
        int source, number;
    };

    void deviceResponseTimeout (int deviceIndex, const juce::String& name) override
    {
        timeouts.push_back ({ deviceIndex, name });
        KorvanePluginAudioProcessor::deviceResponseTimeout (deviceIndex, name);
    }

    void updateParameterFromMidi (const juce::MidiMessage& m, int source, int number) override
    {
        parameterUpdates.push_back ({ m, source, number });
        KorvanePluginAudioProcessor::updateParameterFromMidi (m, source, number);
    }

    void deviceRemoved (int deviceIndex) override
    {
        removedIndices.push_back (deviceIndex);
        KorvanePluginAudioProcessor::deviceRemoved (deviceIndex);
    }

    void deviceReplied (const juce::String& name) override
    {
        repliedNames.add (name);
        KorvanePluginAudioProcessor::deviceReplied (name);
    }

    void firmwareUpdateAvailable (int deviceIndex, const juce::String& deviceVersion,
                                  const juce::String& latestVersion, bool updateAvailable) override
    {
        firmwareReports.add (juce::String (deviceIndex) + " " + deviceVersion + " " + latestVersion + " "
                             + (updateAvailable ? "newer" : "current"));
        KorvanePluginAudioProcessor::firmwareUpdateAvailable (deviceIndex, deviceVersion, latestVersion, updateAvailable);
    }

    juce::StringArray firmwareReports;
    std::vector<std::pair<int, juce::String>> timeouts;
    std::vector<ParameterUpdate> parameterUpdates;
    std::vector<int> removedIndices;
    juce::StringArray repliedNames;
};

/** Collects what reaches a tab through its inbox. */
struct RecordingInbox : DeviceInbox::Receiver
{
    RecordingInbox() : inbox (new DeviceInbox()) { inbox->setReceiver (this); }
    ~RecordingInbox() override { inbox->setReceiver (nullptr); }

    void inboxMessage (const juce::MidiMessage& message, int numBytes) override
    {
        messages.add (message);
        lengths.add (numBytes);
    }
    void inboxFirmwareVersion (const juce::String& current, const juce::String&, bool) override { versions.add (current); }

    juce::StringArray deliveredHex()
    {
        inbox->deliver();
        juce::StringArray hex;
        for (const auto& m : messages)
            hex.add (toHex (m));
        return hex;
    }

    DeviceInbox::Ptr inbox;
    juce::Array<juce::MidiMessage> messages;
    juce::Array<int> lengths;
    juce::StringArray versions;
};

/** A list of texts, for comparing with what was sent or delivered. */
inline juce::StringArray texts (std::initializer_list<juce::String> items)
{
    juce::StringArray result;
    for (const auto& item : items)
        result.add (item);
    return result;
}

/** Waiting times short enough for tests. */
inline DeviceLinkTiming fastTiming()
{
    DeviceLinkTiming t;
    t.handshakeDelayMs = 40;
    t.scanIntervalMs = 20;
    t.replyTimeoutMs = 400;
    // The simulated instruments take every write at once.
    t.instrumentPauses = false;
    return t;
}

class DeviceLinkTest : public TempHomeTest
{
protected:
    ~DeviceLinkTest() override
    {
        processor = nullptr;
        instruments.clear();
    }

    SimulatedInstrument& addInstrument (const juce::String& name, int model)
    {
        instruments.push_back (std::make_unique<SimulatedInstrument> (ports, name, model));
        return *instruments.back();
    }

    RecordingProcessor& makeProcessor (DeviceLinkTiming timing = fastTiming())
    {
        const bool emptyHome = libraryTemplate::seed();
        processor = std::make_unique<RecordingProcessor> (ports, timing);
        // The libraries would be read on the message loop's next turn: read now, so that no wait
        // for an instrument's answer includes the first read of the files.
        processor->localPatchManager();
        if (emptyHome)
            libraryTemplate::keep();
        return *processor;
    }

    MidiDevice* device() { return processor->midiDevices[0]; }

    /** Opens the instrument's port and waits until the manager has recorded its model. */
    bool connect (SimulatedInstrument& instrument)
    {
        processor->openDevice (instrument.getPortName());
        return pumpUntil ([&] { ports.flushInput(); return ! processor->connectedDeviceModels.isEmpty(); }, 3000);
    }

    juce::StringArray writtenHex (const SimulatedInstrument& instrument)
    {
        juce::StringArray hex;
        for (const auto& m : instrument.received())
            hex.add (toHex (m));
        return hex;
    }

    /** Lets the instrument's messages arrive and the update pass run. */
    void settle (int ms = 30)
    {
        ports.flushInput();
        pumpFor (ms);
    }

    VirtualMidiPortService ports;
    std::vector<std::unique_ptr<SimulatedInstrument>> instruments;
    std::unique_ptr<RecordingProcessor> processor;
};
} // namespace korvane::test
