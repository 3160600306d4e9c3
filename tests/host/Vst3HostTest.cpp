// Loads the built VST3 bundle exactly as a host would, through JUCE's VST3 hosting, and checks
// what a DAW sees of it. Nothing of the plug-in's own code is linked into this executable.
#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
juce::File bundle() { return juce::File (KORVANE_VST3_BUNDLE); }

class Vst3Host : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        juceInit = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
    }
    static void TearDownTestSuite()
    {
        juceInit.reset();
    }

    std::unique_ptr<juce::AudioPluginInstance> load (double rate = 48000.0, int block = 512)
    {
        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> types;
        format.findAllTypesForFile (types, bundle().getFullPathName());
        if (types.isEmpty())
            return {};
        description = *types[0];
        juce::String error;
        auto instance = format.createInstanceFromDescription (description, rate, block, error);
        EXPECT_TRUE (error.isEmpty()) << error;
        return instance;
    }

    juce::PluginDescription description;
    static std::unique_ptr<juce::ScopedJuceInitialiser_GUI> juceInit;
};
std::unique_ptr<juce::ScopedJuceInitialiser_GUI> Vst3Host::juceInit;
} // namespace

TEST_F (Vst3Host, theBundleIsAnInstrumentNamedKORVANEpluginThatTakesMidiAndMakesNone)
{
    ASSERT_TRUE (bundle().isDirectory()) << bundle().getFullPathName();
    auto plugin = load();
    ASSERT_NE (plugin, nullptr);
    EXPECT_EQ (description.name, "KORVANEplugin");
    EXPECT_TRUE (description.isInstrument);
    EXPECT_EQ (description.version, "1.8.5");
    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
}

TEST_F (Vst3Host, itHasOneStereoInputAndOneStereoOutputBus)
{
    auto plugin = load();
    ASSERT_NE (plugin, nullptr);
    ASSERT_EQ (plugin->getBusCount (true), 1);
    ASSERT_EQ (plugin->getBusCount (false), 1);
    EXPECT_EQ (plugin->getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Output");
}

TEST_F (Vst3Host, everyParameterHasADistinctDecimalId)
{
    auto plugin = load();
    ASSERT_NE (plugin, nullptr);
    std::set<juce::String> ids;
    for (auto* p : plugin->getParameters())
    {
        auto* withId = dynamic_cast<juce::HostedAudioProcessorParameter*> (p);
        ASSERT_NE (withId, nullptr);
        const auto id = withId->getParameterID();
        EXPECT_TRUE (id.containsOnly ("0123456789")) << id;
        EXPECT_TRUE (ids.insert (id).second) << "duplicate " << id;
    }
    EXPECT_EQ ((int) ids.size(), plugin->getParameters().size());
}

TEST_F (Vst3Host, blocksOfAudioComeBackSilentWhileMidiFlows)
{
    auto plugin = load();
    ASSERT_NE (plugin, nullptr);
    plugin->enableAllBuses();
    plugin->prepareToPlay (48000.0, 512);

    juce::AudioBuffer<float> buffer (juce::jmax (2, plugin->getTotalNumOutputChannels()), 512);
    for (int block = 0; block < 20; ++block)
    {
        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (ch), 0.25f, 512);
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, 60 + block, (juce::uint8) 90), block * 10);
        midi.addEvent (juce::MidiMessage::noteOff (1, 60 + block), block * 10 + 100);
        plugin->processBlock (buffer, midi);
        EXPECT_EQ (buffer.getMagnitude (0, 512), 0.0f) << "block " << block;
    }
    plugin->releaseResources();
}

TEST_F (Vst3Host, stateRoundTripsThroughTheHost)
{
    auto first = load();
    ASSERT_NE (first, nullptr);
    juce::MemoryBlock state;
    first->getStateInformation (state);
    EXPECT_GT (state.getSize(), 8u);

    auto second = load();
    ASSERT_NE (second, nullptr);
    second->setStateInformation (state.getData(), (int) state.getSize());
    juce::MemoryBlock again;
    second->getStateInformation (again);
    EXPECT_EQ (state, again);
}
