// Processor construction and an empty block, each beside a bare AudioProcessor that does
// nothing: the ratio shows what the plug-in adds over the framework's own floor.
#include <benchmark/benchmark.h>
#include "plugin/KorvanePluginAudioProcessor.h"
#include "support/TestSupport.h"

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

/** The floor of an instance: a processor with as many plain float parameters as the plug-in
    publishes, and nothing else. */
struct FloorWith515Parameters : FloorProcessor
{
    FloorWith515Parameters()
    {
        for (int i = 0; i < (int) hostParameterCount; ++i)
            addParameter (new juce::AudioParameterFloat (juce::ParameterID{ "p" + juce::String (i), 1 }, "Parameter " + juce::String (i), 0.0f, 127.0f, 0.0f));
    }
};

/** Every iteration builds a processor while none other exists: it loads the seven library files. */
template <typename Processor>
void firstInstance (benchmark::State& state)
{
    korvane::test::TempHome home;
    {
        Processor createsTheFiles; // so that the iterations load them, as every start but the first does
    }
    for (auto _ : state)
    {
        Processor p;
        benchmark::DoNotOptimize (&p);
    }
}

/** Every iteration builds a processor while another one exists, as a second plug-in instance. */
template <typename Processor>
void secondInstance (benchmark::State& state)
{
    korvane::test::TempHome home;
    Processor first;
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
BENCHMARK_TEMPLATE (firstInstance, FloorWith515Parameters)->Unit (benchmark::kMicrosecond);
BENCHMARK_TEMPLATE (firstInstance, KorvanePluginAudioProcessor)->Unit (benchmark::kMicrosecond);
BENCHMARK_TEMPLATE (secondInstance, FloorWith515Parameters)->Unit (benchmark::kMicrosecond);
BENCHMARK_TEMPLATE (secondInstance, KorvanePluginAudioProcessor)->Unit (benchmark::kMicrosecond);
BENCHMARK_TEMPLATE (emptyBlock, FloorProcessor);
BENCHMARK_TEMPLATE (emptyBlock, KorvanePluginAudioProcessor);
