// Processor construction and an empty block, each beside a bare AudioProcessor that does
// nothing: the ratio shows what the plug-in adds over the framework's own floor.
#include <benchmark/benchmark.h>
#include "core/KorvanePluginAudioProcessor.h"

namespace
{
struct FloorProcessor : juce::AudioProcessor
{
    FloorProcessor()
        : juce::AudioProcessor (BusesProperties()
                                    .withInput ("Input", juce::AudioChannelSet::stereo(), false)
                                    .withOutput ("Output", juce::AudioChannelSet::stereo(), false)) {}
    const juce::String getName() const override { return "floor"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& b, juce::MidiBuffer&) override { b.clear(); }
    double getTailLengthSeconds() const override { return 0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}
};

template <typename Processor>
void construction (benchmark::State& state)
{
    for (auto _ : state)
    {
        Processor p;
        benchmark::DoNotOptimize (&p);
    }
}

template <typename Processor>
void emptyBlock (benchmark::State& state)
{
    Processor p;
    p.setRateAndBufferSizeDetails (48000.0, 512);
    p.prepareToPlay (48000.0, 512);
    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    for (auto _ : state)
    {
        p.processBlock (buffer, midi);
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK_TEMPLATE (construction, FloorProcessor)->Unit (benchmark::kMicrosecond);
BENCHMARK_TEMPLATE (construction, KorvanePluginAudioProcessor)->Unit (benchmark::kMicrosecond);
BENCHMARK_TEMPLATE (emptyBlock, FloorProcessor);
BENCHMARK_TEMPLATE (emptyBlock, KorvanePluginAudioProcessor);
