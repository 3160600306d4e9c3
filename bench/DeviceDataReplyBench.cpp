// What the instrument's whole answer to the device-data request costs until its tab shows it: the
// editor open on the model's tab (a simulated instrument connected on in-process ports), the
// answer's messages queued as the MIDI input thread queues them, then the port wrapper's update
// pass, the tab's inbox emptied and the editor painted once. Two contents in turn, so that every
// control has a new value to show. The Trumil and WS2 stand beside the Zarnel8 and Ostral8,
// whose answers are larger (their sequences come along) and go through the same inbox.
#include <benchmark/benchmark.h>
#include "ConnectedInstrument.h"
#include "support/sim/InstrumentDumps.h"

#include <memory>

namespace
{
void deviceDataReply (benchmark::State& state, int modelCode)
{
    ConnectedInstrument c (modelCode, [] (const MidiDevice& device) { return device.hasDeviceObject(); });
    if (! c.connected || c.processor.midiDevices[0] == nullptr)
    {
        state.SkipWithError ("the simulated instrument did not connect");
        return;
    }
    auto editor = std::make_unique<KorvanePluginAudioProcessorEditor> (c.processor);
    // Nothing below runs the message loop, so the editor rebuilds no tab under the bench: an answer
    // only marks the device list changed, for the editor's timer to take.
    auto* tab = c.showOwnTab (*editor);
    if (tab == nullptr)
    {
        state.SkipWithError ("no tab was opened");
        return;
    }
    auto* device = c.processor.midiDevices[0];
    juce::Image frame (juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true);

    using korvane::test::InstrumentContent;
    const juce::Array<juce::MidiMessage> replies[] = { InstrumentContent::makeRealistic (modelCode, 7).fullSet(),
                                                       InstrumentContent::makeRealistic (modelCode, 8).fullSet() };
    auto answer = [&] (const juce::Array<juce::MidiMessage>& reply) {
        for (const auto& m : reply)
            device->handleIncomingMidiMessage (nullptr, m);
        device->handleAsyncUpdate();
        tab->getInbox()->deliver();
        juce::Graphics g (frame);
        editor->paintEntireComponent (g, true);
    };
    // Both contents shown once, so that what is measured is the answer, not a first decode.
    for (const auto& reply : replies)
        answer (reply);

    size_t next = 0;
    for (auto _ : state)
    {
        answer (replies[next]);
        next = 1 - next;
        benchmark::DoNotOptimize (frame.getPixelAt (frame.getWidth() / 2, frame.getHeight() / 2));
    }
    state.counters["messages"] = replies[0].size();
}
} // namespace

// The twins' answer is the floor: each of the others is compared with the Zarnel8's.
BENCHMARK_CAPTURE (deviceDataReply, Zarnel8, 24)->Name ("deviceDataReply<Floor: Zarnel8>")->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (deviceDataReply, Ostral8, 25)->Name ("deviceDataReply<Ostral8>")->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (deviceDataReply, Trumil, 120)->Name ("deviceDataReply<Trumil>")->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (deviceDataReply, WS2, 104)->Name ("deviceDataReply<WS2>")->Unit (benchmark::kMillisecond);
