// The host parameters as an insert builds them, and a saved state written and read back, beside
// the floor of the framework's own value-tree state built from the same 515 rows.
#include <benchmark/benchmark.h>
#include "plugin/KorvanePluginAudioProcessor.h"

namespace
{
/** A processor that is nothing but a parameter owner. */
struct BareProcessor : juce::AudioProcessor
{
    const juce::String getName() const override { return "bare"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0.0; }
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

// Its empty callback keeps the cost to registering and calling listeners. The trees keep a pointer
// to it, so both benchmarks declare it outside the loop, where it outlives each tree.
struct NoListener : juce::AudioProcessorValueTreeState::Listener
{
    void parameterChanged (const juce::String&, float) override {}
};

juce::AudioProcessorValueTreeState::ParameterLayout frameworkLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    for (auto& parameter : KorvanePluginAudioProcessor::createParameterLayout())
    {
        auto attributes = juce::AudioProcessorValueTreeStateParameterAttributes()
                              .withStringFromValueFunction ([p = parameter.get()] (float v, int n) {
                                  return static_cast<juce::AudioProcessorParameter*> (p)->getText (p->convertTo0to1 (v), n);
                              })
                              .withDiscrete (parameter->isDiscrete())
                              .withBoolean (parameter->isBoolean());
        // getDefaultValue gives a normalised value while this constructor wants one in the
        // parameter's own range: on a linear range of 0 to 10, 0.5 has to be passed as 5.
        layout.add (std::make_unique<juce::AudioProcessorValueTreeState::Parameter> (
            juce::ParameterID{ parameter->paramID, 1 }, parameter->name, parameter->getNormalisableRange(),
            parameter->convertFrom0to1 (parameter->getDefaultValue()), attributes));
    }
    return layout;
}

// The work timed on both trees, a template because they share these calls but not a type. The
// listeners are not removed; they go with the tree at the end of the iteration.
template <typename Tree>
void useState (Tree& tree, NoListener& listener)
{
    for (const auto& row : hostParameterTable())
        tree.addParameterListener (row.parameterId, &listener);
    // The state stays a tree in memory, and the bench turns it into neither XML nor bytes. It is
    // put back unchanged, so the values restored are those already set.
    auto saved = tree.copyState();
    tree.replaceState (saved);
    benchmark::DoNotOptimize (tree.copyState().getNumChildren());
}

void parameterTreeFloor (benchmark::State& state)
{
    NoListener listener;
    for (auto _ : state)
    {
        // The layout is moved into the tree, so each iteration needs a new one; it is made with
        // the clock stopped to leave building the parameters out of the result.
        state.PauseTiming();
        auto layout = frameworkLayout();
        state.ResumeTiming();
        // A tree adds its parameters to its processor, so each iteration gets a new one. Declared
        // before the tree, it is destroyed after it, and both destructors run inside the timed
        // part.
        BareProcessor processor;
        juce::AudioProcessorValueTreeState tree (processor, nullptr, "PARAMETERS", std::move (layout));
        useState (tree, listener);
    }
}

// Follows the floor step for step, so that the ratio reflects the tree and its parameter types.
void parameterTree (benchmark::State& state)
{
    NoListener listener;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto layout = KorvanePluginAudioProcessor::createParameterLayout();
        state.ResumeTiming();
        BareProcessor processor;
        HostParameterTree tree (processor, "PARAMETERS", std::move (layout));
        useState (tree, listener);
    }
}
} // namespace

// Must run before the measure: the model words are "framework" and "host", which do not match, so
// the ratio uses the family's latest floor.
BENCHMARK (parameterTreeFloor)->Name ("parameterTree<Floor:framework state>")->Unit (benchmark::kMillisecond);
BENCHMARK (parameterTree)->Name ("parameterTree<host parameters>")->Unit (benchmark::kMillisecond);
