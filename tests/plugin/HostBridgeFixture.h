#pragma once

// The processor connected to a simulated instrument, with a host transport the tests move by
// hand and the host's blocks ready to run.
#include "core/devlink/DeviceLinkFixture.h"
#include "core/MidiDevice.h"

namespace korvane::test
{
/** A host transport the tests move by hand. */
struct TestPlayHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! present)
            return {};
        PositionInfo info;
        info.setBpm (bpm);
        info.setPpqPosition (ppq);
        info.setIsPlaying (playing);
        return info;
    }

    bool present = true;
    double bpm = 120.0, ppq = 0.0;
    bool playing = false;
};

class HostBridgeFixture : public DeviceLinkTest
{
protected:
    /** A processor connected to a simulated instrument of the model, with the host's blocks
        ready to run. */
    SimulatedInstrument& connectModel (int model, int channel = 1)
    {
        auto& instrument = addInstrument ("Instrument " + juce::String (model), model);
        instrument.setChannel (channel);
        makeProcessor();
        processor->setPlayHead (&playHead);
        processor->setRateAndBufferSizeDetails (48000.0, 512);
        processor->prepareToPlay (48000.0, 512);
        EXPECT_TRUE (connect (instrument));
        settle (100);
        EXPECT_TRUE (pumpUntil ([&] { return device() != nullptr && device()->midiChannel == channel; }, 2000));
        instrument.onCommand (0x24, -1, [] (const juce::MidiMessage&) {}); // the transport messages
        instrument.clearReceived();
        return instrument;
    }

    void runBlock (const juce::MidiBuffer& midi = {}, int numSamples = 512)
    {
        juce::AudioBuffer<float> buffer (2, numSamples);
        juce::MidiBuffer copy (midi);
        processor->processBlock (buffer, copy);
    }

    /** Waits for the timed sender to deliver, then returns what the instrument received. */
    juce::StringArray arrived (int expectAtLeast, int timeoutMs = 2000)
    {
        pumpUntil ([&] { return instruments.back()->received().size() >= expectAtLeast; }, timeoutMs);
        pumpFor (30);
        return writtenHex (*instruments.back());
    }

    TestPlayHead playHead;
};
} // namespace korvane::test
