// Loads the built VST3 bundle exactly as a host would, through JUCE's VST3 hosting, and checks
// what a DAW sees of it. Nothing of the plug-in's own code is linked into this executable.
#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstunits.h>

#include "../parameters/ExpectedParameterIds.h"
#include "../support/TestSupport.h"

namespace
{
// The path is compiled in through a macro. juce::File expects an absolute path here.
juce::File bundle() { return juce::File (KORVANE_VST3_BUNDLE); }

// JUCE and the temporary home are set up once for the suite and shared by its tests, so the files
// one test's plug-in leaves there are still present when the next test runs. Each test loads
// instances of its own.
class Vst3Host : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        juceInit = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
        home = std::make_unique<korvane::test::TempHome>();
    }
    static void TearDownTestSuite()
    {
        // Taken down in the reverse order of the setup, while JUCE still runs. Both are static
        // pointers: without the resets they would live until the static destructors run after
        // main, too late for an orderly shutdown of JUCE.
        home.reset();
        juceInit.reset();
    }

    // Scans the bundle, then creates an instance of the first type found. The result is null when
    // the scan finds nothing or the creation fails, so callers must check it before use. The rate
    // and block size are passed on to the format when it creates the instance.
    std::unique_ptr<juce::AudioPluginInstance> load (double rate = 48000.0, int block = 512)
    {
        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> types;
        format.findAllTypesForFile (types, bundle().getFullPathName());
        if (types.isEmpty())
            return {};
        // Copied into the fixture because the array that owns the scanned description ends with
        // this call. A test may read it once load() has found a type.
        description = *types[0];
        juce::String error;
        auto instance = format.createInstanceFromDescription (description, rate, block, error);
        // An EXPECT rather than an ASSERT, since gtest's fatal assertions work only in functions
        // that return void.
        EXPECT_TRUE (error.isEmpty()) << error;
        return instance;
    }

    juce::PluginDescription description;
    static std::unique_ptr<juce::ScopedJuceInitialiser_GUI> juceInit;
    static std::unique_ptr<korvane::test::TempHome> home;
};
std::unique_ptr<juce::ScopedJuceInitialiser_GUI> Vst3Host::juceInit;
std::unique_ptr<korvane::test::TempHome> Vst3Host::home;

/** The VST3 parameter ID the host sees for one of our text IDs, as JUCE's VST3 wrapper derives it. */
juce::String hostedIdFor (int code)
{
    // JUCE's hash multiplies by 31 and adds the next character, so the code 86 gives 56 * 31 + 54
    // = 1790 and the host sees "1790". The mask clears the top bit, because VST3 reserves IDs from
    // 0x80000000 up for the host. The ID is the hash of the decimal text, not the number itself.
    return juce::String ((juce::uint32) juce::String (code).hashCode() & 0x7fffffffu);
}

/** The MIDI-controller parameters through which the VST3 wrapper receives the track's Control
    Changes (VST3 has no Control Change events); they are not automatable. */
bool isMidiControllerMapping (juce::AudioProcessorParameter& p)
{
    // Both conditions must hold: an automatable parameter whose name happens to begin this way
    // still counts as one of the instrument's. The 100 is the longest name asked for.
    return p.getName (100).startsWith ("MIDI CC ") && ! p.isAutomatable();
}

/** The instrument parameters as the host lists them: everything but the wrapper's bypass and
    its MIDI-controller mappings. */
std::vector<juce::HostedAudioProcessorParameter*> instrumentParameters (juce::AudioPluginInstance& plugin)
{
    // Keeps the host's order, which the table test relies on when it compares row by row. The
    // pointers belong to the plug-in and are valid no longer than the instance is.
    std::vector<juce::HostedAudioProcessorParameter*> result;
    for (auto* p : plugin.getParameters())
        if (p != plugin.getBypassParameter() && ! isMidiControllerMapping (*p))
            if (auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (p))
                result.push_back (hosted);
    return result;
}

// Searches by hashed ID, so it does not depend on the position in the list. Returns null for a
// code the plug-in does not expose.
juce::HostedAudioProcessorParameter* parameterWithCode (juce::AudioPluginInstance& plugin, int code)
{
    for (auto* p : instrumentParameters (plugin))
        if (p->getParameterID() == hostedIdFor (code))
            return p;
    return nullptr;
}
} // namespace

TEST_F (Vst3Host, theBundleIsAnInstrumentNamedKORVANEpluginThatTakesMidiAndMakesNone)
{
    // A VST3 bundle is a folder. Checking it first makes a missing build fail with its path
    // instead of with a null instance.
    ASSERT_TRUE (bundle().isDirectory()) << bundle().getFullPathName();
    auto plugin = load();
    ASSERT_NE (plugin, nullptr);
    EXPECT_EQ (description.name, "KORVANEplugin");
    EXPECT_TRUE (description.isInstrument);
    EXPECT_EQ (description.version, "1.8.5");
    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
}

TEST_F (Vst3Host, hostsListItsOneProgramUnderTheProductsName)
{
    auto plugin = load();
    ASSERT_NE (plugin, nullptr);

    // Hosts read the program list from the component's unit information, as the SDK's validator does.
    struct Visitor : juce::ExtensionsVisitor
    {
        // getExtensions calls the visit method that matches the plug-in's format, so the pointer
        // stays null for an instance that is not VST3. It is borrowed from the instance, which
        // must outlive its use.
        void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }
        Steinberg::Vst::IComponent* component = nullptr;
    } visitor;
    plugin->getExtensions (visitor);
    ASSERT_NE (visitor.component, nullptr);

    Steinberg::Vst::IUnitInfo* units = nullptr;
    // A successful queryInterface hands out a counted reference, which the release() at the end
    // gives back.
    ASSERT_EQ (visitor.component->queryInterface (Steinberg::Vst::IUnitInfo::iid, (void**) &units), Steinberg::kResultOk);
    ASSERT_NE (units, nullptr);

    ASSERT_EQ (units->getProgramListCount(), 1);
    Steinberg::Vst::ProgramListInfo list{};
    ASSERT_EQ (units->getProgramListInfo (0, list), Steinberg::kResultOk);
    ASSERT_EQ (list.programCount, 1);

    Steinberg::Vst::String128 name{};
    // The program list is addressed by the ID that getProgramListInfo filled in, not by its index;
    // the program within it is addressed by index.
    ASSERT_EQ (units->getProgramName (list.id, 0, name), Steinberg::kResultOk);
    // String128 holds UTF-16 units, so the cast changes the pointer's type and not the text. The
    // zero-initialised array keeps the text terminated.
    EXPECT_EQ (juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (name))),
               "KORVANEplugin");
    units->release();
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

// Goes through the complete list, bypass and MIDI-controller mappings included, because a host
// needs distinct IDs for those as well.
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
    // The bus layout has to be settled before prepareToPlay, and the buffer below takes its
    // channel count from it.
    plugin->enableAllBuses();
    plugin->prepareToPlay (48000.0, 512);

    juce::AudioBuffer<float> buffer (juce::jmax (2, plugin->getTotalNumOutputChannels()), 512);
    for (int block = 0; block < 20; ++block)
    {
        // processBlock works in place, so the buffer is filled again before each call. The
        // constant 0.25 would show up in the output if the input were passed through.
        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (ch), 0.25f, 512);
        juce::MidiBuffer midi;
        // The offsets stay inside the 512 samples: in the last block, 19, note 79 starts at 190
        // and ends at 290.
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
    // Compares byte for byte, so the saved state must not hold anything that differs between two
    // instances, such as a time stamp or a pointer.
    EXPECT_EQ (state, again);
}

TEST_F (Vst3Host, itExposesThe515InstrumentParametersInTableOrderUnderTheirIds)
{
    auto plugin = load();
    ASSERT_NE (plugin, nullptr);
    const auto parameters = instrumentParameters (*plugin);
    const auto expected = korvane::test::expectedParameterIdCodes();
    // Both sizes are fatal checks because the loop below indexes the two lists together.
    ASSERT_EQ (parameters.size(), 515u);
    ASSERT_EQ (expected.size(), 515u);

    for (size_t i = 0; i < parameters.size(); ++i)
        EXPECT_EQ (parameters[i]->getParameterID(), hostedIdFor (expected[i])) << "row " << i << ", ID " << expected[i];

    // Matching IDs say nothing about the names, so the first row, one in between and the last (514
    // of 0 to 514) are checked by name.
    EXPECT_EQ (parameters[0]->getName (100), "Ts Osc1 Shape");
    EXPECT_EQ (parameters[279]->getName (100), "O8 Osc1 A");
    EXPECT_EQ (parameters[514]->getName (100), "O5 Linked Sequence");

    for (auto* p : parameters)
        EXPECT_TRUE (p->isAutomatable()) << p->getName (100);
}

TEST_F (Vst3Host, parametersShowTheInstrumentsValueTextsAndReadTypedValuesBack)
{
    auto plugin = load();
    ASSERT_NE (plugin, nullptr);

    // A row gives the text shown for the default value, a text the user types, and the text shown
    // for the value read from it.
    struct Case
    {
        int code;
        const char* defaultText;
        const char* typed;
        const char* shownAfter;
    };
    const Case cases[] = {
        { 1004, "0", "-24", "-24" }, // Z8 Osc1 Tune: semitones around the centre
        { 1211, "50", "200", "200" }, // Z8 Patch Gain: shown on 0..200
        { 110, "OSC 2 TUNE", "0", "NONE" }, // Ts Mod Dest 1: a name list
        { 585, "C3", "60", "C4" }, // Ws2 Keyb Root: note names
        { 2200, "Global", "5", " Classic XY" }, // O5 TP Patch Mode: leading blank kept
        { 1213, "On", "127", "Off" }, // Z8 Audio In to FX: 0 is "On"
        { 86, "0", "8", "8" }, // Ts Transpose: half steps of the value
        { 86, "0", "99", "36" }, // ... limited to the row's range
    };

    for (const auto& c : cases)
    {
        auto* parameter = parameterWithCode (*plugin, c.code);
        ASSERT_NE (parameter, nullptr) << c.code;
        EXPECT_EQ (parameter->getText (parameter->getDefaultValue(), 100), c.defaultText) << c.code;
        // Text becomes a normalised value and then text again, without setting the parameter, so
        // the two rows for code 86 do not influence each other. For its second row, "99" is read
        // as the top of the range and shown as "36".
        const auto value = parameter->getValueForText (c.typed);
        EXPECT_EQ (parameter->getText (value, 100), c.shownAfter) << c.code << " typed " << c.typed;
    }
}

TEST_F (Vst3Host, loadingThePluginCreatesTheSevenLocalLibrariesInTheUsersFolder)
{
    auto plugin = load();
    ASSERT_NE (plugin, nullptr);
    const auto folder = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("WexenApp");
    // Makes sure the folder lies in the temporary home, so that files in the real user's folder
    // cannot satisfy the checks below.
    ASSERT_TRUE (folder.isAChildOf (home->home())) << folder.getFullPathName();
    for (auto name : { "localSynthPatches.xml", "localRhythmPatterns.xml", "localRhythmKits.xml", "localRhythmFills.xml",
                       "localTrumilPatches.xml", "localTrumilSequences.xml", "localWexenSynth2Patches.xml" })
    {
        const auto file = folder.getChildFile (name);
        EXPECT_TRUE (file.existsAsFile()) << name;
        // parseXML returns null for text that is not well formed, so an empty or cut-off file
        // fails here although it exists.
        EXPECT_NE (juce::parseXML (file), nullptr) << name;
    }
}

TEST_F (Vst3Host, aSecondInstanceAndOneInsertedAgainShareTheLibrariesAndLoadNoFileUnlessOneChanged)
{
    auto first = load();
    ASSERT_NE (first, nullptr);

    // Starts after the first instance is loaded, since that one may still have to read the files.
    // A manager's name in brackets in the log is taken as the sign that it loaded.
    korvane::test::StderrCapture log;
    auto second = load();
    ASSERT_NE (second, nullptr);
    const auto text = log.text();
    for (auto banner : { "[LocalPatchManager]", "[LocalRhythmFileManager]", "[LocalTrumilFileManager]", "[LocalWexenSynth2FileManager]" })
        EXPECT_FALSE (text.contains (banner)) << banner;
    EXPECT_FALSE (text.contains ("Found existing")) << text;

    // With both gone (and the framework inside the bundle shut down with them) the libraries
    // stay for the process: an instance inserted again loads no file.
    first.reset();
    second.reset();
    {
        korvane::test::StderrCapture again;
        auto third = load();
        ASSERT_NE (third, nullptr);
        EXPECT_FALSE (again.text().contains ("[LocalPatchManager]")) << again.text();
    }

    // Unless another program changed one meanwhile: then the next loads the files again.
    const auto file = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                          .getChildFile ("WexenApp")
                          .getChildFile ("localTrumilPatches.xml");
    auto root = juce::parseXML (file);
    ASSERT_NE (root, nullptr);
    root->getChildElement (0)->setAttribute ("name", "Renamed by another program");
    ASSERT_TRUE (root->writeTo (file));
    korvane::test::StderrCapture changed;
    auto fourth = load();
    ASSERT_NE (fourth, nullptr);
    // The changed file is a Trumil one, yet the patch manager's banner is expected: one changed
    // file makes the libraries load again together.
    EXPECT_TRUE (changed.text().contains ("[LocalPatchManager]"));
}
