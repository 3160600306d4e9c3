// One 512-sample block at 48 kHz with 64 host MIDI events and host sync on, through the real
// processor connected to a simulated Zarnel8, beside a floor that does the least equivalent work:
// clear the buffer and copy the 64 events into a preallocated lock-free queue.
#include <benchmark/benchmark.h>
#include "FixedIterations.h"
#include "plugin/KorvanePluginAudioProcessor.h"
#include "support/TestSupport.h"
#include "support/sim/SimulatedInstrument.h"

#include <array>

namespace
{
struct BenchPlayHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (bpm);
        info.setPpqPosition (ppq);
        info.setIsPlaying (true);
        return info;
    }
    double bpm = 120.0, ppq = 0.0;
};

// Note-ons and controller events alternate, 8 samples apart: the last, i = 63, falls at sample
// 504, still inside the 512-sample block.
juce::MidiBuffer sixtyFourEvents()
{
    juce::MidiBuffer midi;
    for (int i = 0; i < 64; ++i)
        midi.addEvent (i % 2 == 0 ? juce::MidiMessage::noteOn (1, 36 + i, (juce::uint8) 90)
                                  : juce::MidiMessage::controllerEvent (1, 74, i),
                       i * 8);
    return midi;
}

void hostBlockFloor (benchmark::State& state)
{
    juce::AudioBuffer<float> buffer (2, 512);
    const auto midi = sixtyFourEvents();
    juce::AbstractFifo fifo (4096);
    std::array<std::array<juce::uint8, 8>, 4096> ring{};

    for (auto _ : state)
    {
        buffer.clear();
        for (const auto metadata : midi)
        {
            // The slot becomes readable when this scope is destroyed at the end of the pass. A
            // full queue would give blockSize1 = 0 and the event would be skipped, but 64 events
            // drained per block never fill 4096 slots.
            const auto scope = fifo.write (1);
            if (scope.blockSize1 > 0)
                std::copy_n (metadata.data, juce::jmin (8, metadata.numBytes), ring[(size_t) scope.startIndex1].begin());
        }
        // The returned scope is a temporary, so its destructor marks the slots as read at once.
        fifo.read (fifo.getNumReady()); // the consumer keeps up
        benchmark::ClobberMemory();
    }
}

void hostBlockProcessor (benchmark::State& state)
{
    korvane::test::TempHome home;
    korvane::test::VirtualMidiPortService ports;
    korvane::test::SimulatedInstrument zarnel (ports, "Zarnel8", 24);
    zarnel.onCommand (0x24, -1, [] (const juce::MidiMessage&) {});

    DeviceLinkTiming fast;
    fast.handshakeDelayMs = 20;
    fast.scanIntervalMs = 20;
    KorvanePluginAudioProcessor processor (ports, fast);
    processor.openDevice ("Zarnel8");
    korvane::test::pumpUntil ([&] { ports.flushInput(); return ! processor.connectedDeviceModels.isEmpty(); }, 5000);
    korvane::test::pumpFor (200);

    BenchPlayHead playHead;
    processor.setPlayHead (&playHead);
    processor.setRateAndBufferSizeDetails (48000.0, 512);
    processor.prepareToPlay (48000.0, 512);
    processor.setHostMidiFilters (0);
    processor.setSyncToHostClock (true);
    processor.setSyncToHostTransport (true);

    juce::AudioBuffer<float> buffer (2, 512);
    const auto midi = sixtyFourEvents();
    for (auto _ : state)
    {
        // processBlock takes its MIDI buffer by mutable reference, so each block starts from a
        // fresh copy of the events. The copy is part of the measured time.
        juce::MidiBuffer copy (midi);
        processor.processBlock (buffer, copy);
        // One block in quarter notes: 512 * 120 / (60 * 48000) = 0.0213. Without this step host
        // sync would see a playing transport that stands still.
        playHead.ppq += 512 * playHead.bpm / (60.0 * 48000.0);
        benchmark::ClobberMemory();
    }
}
} // namespace

// Registered before its measure: the two names share no model word, so RatioReporter falls back to
// the latest floor of the family.
BENCHMARK (hostBlockFloor)->Name ("hostBlock<Floor>")->Unit (benchmark::kMicrosecond);
BENCHMARK (hostBlockProcessor)->Name ("hostBlock<KorvanePluginAudioProcessor>")->Unit (benchmark::kMicrosecond)->Iterations (fixedIterations (2000));
