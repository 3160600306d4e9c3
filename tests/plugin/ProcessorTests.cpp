/*
 * Exercises the processor on virtual ports and in a temporary home folder, with no instrument
 * attached. Each test gets a fresh processor and drives it as a host, a manager or an editor
 * would: through its public methods, and in places by setting its public state directly. What the
 * managers report ends up in stored numbers, in flags that are picked up later, or in a call to
 * the registered listener. The last tests send the settings through the saved state and back, and
 * check that state which does not belong to the plug-in leaves them alone.
 */
#include "support/TestSupport.h"
#include "support/sim/VirtualMidiPortService.h"
#include "plugin/KorvanePluginAudioProcessor.h"
#include "core/AppPaths.h"

using korvane::test::TempHomeTest;

namespace
{
class ProcessorTest : public TempHomeTest
{
protected:
    // Declared before the processor, which is built on these ports. Members are destroyed in
    // reverse order, so the ports outlive it.
    korvane::test::VirtualMidiPortService ports;
    // Held by pointer so that a test can destroy the processor midway and look at what its
    // destructor did.
    std::unique_ptr<KorvanePluginAudioProcessor> processor = std::make_unique<KorvanePluginAudioProcessor> (ports);
};

// Stands in for an open editor. It counts connection errors and ignores error alerts.
struct RecordingListener : KorvanePluginAudioProcessor::Listener
{
    int connectionErrors = 0;
    void showErrorAlert (const juce::String&) override {}
    void showDeviceConnectionError() override { ++connectionErrors; }
};
} // namespace

TEST_F (ProcessorTest, aNewInstanceStartsWithTheDocumentedSettings)
{
    EXPECT_EQ (processor->getName(), "KORVANEplugin");
    EXPECT_TRUE (processor->acceptsMidi());
    EXPECT_FALSE (processor->producesMidi());
    EXPECT_FALSE (processor->isMidiEffect());
    EXPECT_EQ (processor->getTailLengthSeconds(), 0.0);
    EXPECT_EQ (processor->getNumPrograms(), 1);
    EXPECT_EQ (processor->getCurrentProgram(), 0);
    EXPECT_EQ (processor->getProgramName (0), "KORVANEplugin");

    EXPECT_FALSE (processor->syncsToHostTransport());
    EXPECT_TRUE (processor->syncsToHostClock());
    EXPECT_EQ (processor->getHostMidiFilters(), 255);
    EXPECT_EQ (processor->getHostMidiDelay(), 0);
    EXPECT_EQ (processor->getEditorWidth(), 800);
    EXPECT_EQ (processor->getEditorHeight(), 571);
    // -1 means that no instrument model is saved. The same value is written as midiDeviceModelId
    // when the state is saved without an instrument.
    EXPECT_EQ (processor->savedModelCode, -1);
    // A new instance already stands at the first restore step, before any state has been loaded.
    EXPECT_EQ (processor->restoreState, (int) WexenManager::patchPending);
    EXPECT_EQ (processor->getOpenEditorCount(), 0);
    EXPECT_EQ (processor->getListener(), nullptr);
    // No block has been processed yet, so these are the starting values and not something read
    // from a host.
    EXPECT_EQ (processor->getLastPositionInfo().bpm, 120.0);
    EXPECT_FALSE (processor->getLastPositionInfo().isPlaying);
}

TEST_F (ProcessorTest, busesAreOneStereoInputAndOutputNotEnabledByDefault)
{
    ASSERT_EQ (processor->getBusCount (true), 1);
    ASSERT_EQ (processor->getBusCount (false), 1);
    auto* in = processor->getBus (true, 0);
    auto* out = processor->getBus (false, 0);
    EXPECT_EQ (in->getName(), "Input");
    EXPECT_EQ (out->getName(), "Output");
    EXPECT_EQ (in->getDefaultLayout(), juce::AudioChannelSet::stereo());
    EXPECT_EQ (out->getDefaultLayout(), juce::AudioChannelSet::stereo());
    // Both buses stay off until the host enables them, which is why a test that wants them has to
    // call enableAllBuses.
    EXPECT_FALSE (in->isEnabledByDefault());
    EXPECT_FALSE (out->isEnabledByDefault());
}

// The order counts as well as the ids: published parameter i must be the i-th enabled row, and
// disabled rows take up no index.
TEST_F (ProcessorTest, theHostSeesOneParameterPerEnabledTableRowWithItsId)
{
    juce::StringArray expected;
    for (const auto& row : hostParameterTable())
        if (row.enabled)
            expected.add (row.parameterId);

    const auto& published = processor->getParameters();
    ASSERT_EQ (published.size(), expected.size());
    for (int i = 0; i < published.size(); ++i)
    {
        // getParameters hands out base class pointers, which have no id, so the cast is needed to
        // reach paramID.
        auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (published[i]);
        ASSERT_NE (withId, nullptr);
        EXPECT_EQ (withId->paramID, expected[i]);
    }
}

// The arguments 2 and 5 fold into one number that depends on the model: 2 * 100 + 5 = 205 for 24
// to 26, 2 * 8 + 5 = 21 for 104 and 2 * 16 + 5 = 37 for 120.
TEST_F (ProcessorTest, patchSelectedStoresTheModelsOwnPatchNumber)
{
    struct Case
    {
        int model;
        int expected;
    };
    for (auto c : { Case{ 24, 205 }, Case{ 25, 205 }, Case{ 26, 205 }, Case{ 104, 21 }, Case{ 120, 37 } })
    {
        // No case expects -7, so a call that stored nothing would show up instead of passing on
        // the previous result.
        processor->loadedPatch = -7;
        processor->patchSelected (2, 5, c.model);
        EXPECT_EQ (processor->loadedPatch, c.expected) << "model " << c.model;
    }

    processor->loadedPatch = 99;
    processor->patchSelected (2, 5, 100);
    EXPECT_EQ (processor->loadedPatch, 99) << "a first-generation model changes nothing";
}

// The restored version is still needed while the sound is pending, because it goes into the dump
// sent to the instrument. A version reported meanwhile must not replace it; once the restore is
// done, reports count again.
TEST_F (ProcessorTest, patchVersionIsKeptAsRestoredWhileARestoreRuns)
{
    processor->loadedPatchVersion = 3;
    processor->restoreState = WexenManager::parametersPending;
    processor->patchVersionReceived (9);
    EXPECT_EQ (processor->loadedPatchVersion, 3);

    processor->restoreState = WexenManager::restoreDone;
    processor->patchVersionReceived (9);
    EXPECT_EQ (processor->loadedPatchVersion, 9);
}

TEST_F (ProcessorTest, outputOpenFailedReachesOnlyARegisteredEditor)
{
    processor->outputOpenFailed(); // no editor: nothing happens, nothing fails

    RecordingListener editor;
    // The processor outlives this local listener, so it has to be unregistered before the test
    // ends.
    processor->setListener (&editor);
    processor->outputOpenFailed();
    EXPECT_EQ (editor.connectionErrors, 1);

    processor->setListener (nullptr); // the editor closed
    processor->outputOpenFailed();
    EXPECT_EQ (editor.connectionErrors, 1);
}

TEST_F (ProcessorTest, managerCallbacksRaiseTheFlagsTheEditorPolls)
{
    // One reply has three effects: the device list is marked as changed, the tempo is requested
    // again and the wait for a first reply ends.
    processor->deviceReplied ("Zarnel8");
    EXPECT_TRUE (processor->takeChange (KorvanePluginAudioProcessor::Change::devices));
    EXPECT_TRUE (processor->takeTempoResendRequest()) << "the next block must send the tempo again";
    EXPECT_FALSE (processor->awaitingFirstReply);

    // No instrument is on the ports, so index 0 has nothing behind it, and the change must be
    // flagged all the same.
    processor->deviceRemoved (0);
    EXPECT_TRUE (processor->takeChange (KorvanePluginAudioProcessor::Change::devices));
    processor->refreshDeviceTabs();
    EXPECT_TRUE (processor->takeChange (KorvanePluginAudioProcessor::Change::devices));
    processor->midiPortsChanged();
    EXPECT_TRUE (processor->takeChange (KorvanePluginAudioProcessor::Change::ports));
    processor->sequenceSelected (42);
    EXPECT_EQ (processor->loadedSeq, 42);
}

TEST_F (ProcessorTest, closingThePluginRemovesTheSampleBrowserDirectoryFile)
{
    auto file = getAppSupportFile (".rhythmFileBrowserDirectory.xml");
    // The file is created first so that its absence afterwards is the destructor's work. It lies
    // in the temporary home, so the user's own file is not touched.
    ASSERT_TRUE (file.create().wasOk());
    ASSERT_TRUE (file.existsAsFile());
    // Runs the destructor now. The fixture's pointer is null from here on and must not be used
    // again in this test.
    processor.reset();
    EXPECT_FALSE (file.existsAsFile());

    // A missing file is no error.
    EXPECT_NO_FATAL_FAILURE (KorvanePluginAudioProcessor());
}

// Other tests create and delete files in this folder, so it must resolve inside the temporary home
// and not in the user's real one.
TEST_F (ProcessorTest, theAppSupportFolderLivesInTheTemporaryHome)
{
    EXPECT_TRUE (getAppSupportDirectory().isAChildOf (tempHome.home()));
    EXPECT_EQ (getAppSupportDirectory().getFileName(), "WexenApp");
}

TEST_F (ProcessorTest, processBlockLeavesTheOutputSilent)
{
    processor->setRateAndBufferSizeDetails (48000.0, 512);
    processor->prepareToPlay (48000.0, 512);
    juce::AudioBuffer<float> buffer (2, 512);
    // The buffer starts at 0.5 throughout, so silence afterwards can only come from processBlock
    // clearing it.
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 512; ++i)
            buffer.setSample (ch, i, 0.5f);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 10);
    processor->processBlock (buffer, midi);
    // getMagnitude without a channel gives the highest peak of all channels, so this covers both.
    EXPECT_EQ (buffer.getMagnitude (0, 512), 0.0f);
}

TEST_F (ProcessorTest, defaultTextConvertersReadAndWriteNumbersPlainly)
{
    EXPECT_EQ (KorvanePluginAudioProcessor::defaultValueToText (64.0f), "64");
    EXPECT_EQ (KorvanePluginAudioProcessor::defaultValueToText (-3.0f), "-3");
    EXPECT_EQ (KorvanePluginAudioProcessor::defaultValueToText (2.5f), "2.5");
    // Reading stops at the first character that is no part of the number, leading spaces are
    // skipped, and text without a number gives 0.
    EXPECT_EQ (KorvanePluginAudioProcessor::defaultTextToValue ("12abc"), 12.0f);
    EXPECT_EQ (KorvanePluginAudioProcessor::defaultTextToValue ("  -7"), -7.0f);
    EXPECT_EQ (KorvanePluginAudioProcessor::defaultTextToValue ("Poly"), 0.0f);
}

TEST_F (ProcessorTest, settingsSurviveASaveAndRestore)
{
    // Each setting differs from its starting value (false, true, 255, 0 and 800 x 571), so one
    // that is lost on the way cannot pass by falling back to the default.
    processor->setSyncToHostTransport (true);
    processor->setSyncToHostClock (false);
    processor->setHostMidiFilters (0x1E);
    processor->setHostMidiDelay (137);
    processor->setEditorSize (1120, 800);
    processor->loadedPatch = 205;
    processor->loadedSeq = 7;

    juce::MemoryBlock state;
    processor->getStateInformation (state);

    auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "PARAMETERS");
    EXPECT_EQ (xml->getIntAttribute ("pluginVersionNumber"), 67589);
    EXPECT_EQ (xml->getIntAttribute ("midiDeviceModelId"), -1);

    // A second instance takes the state, so nothing can survive merely by still being in the first
    // one.
    KorvanePluginAudioProcessor restored;
    restored.setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_TRUE (restored.syncsToHostTransport());
    EXPECT_FALSE (restored.syncsToHostClock());
    EXPECT_EQ (restored.getHostMidiFilters(), 0x1E);
    EXPECT_EQ (restored.getHostMidiDelay(), 137);
    EXPECT_EQ (restored.getEditorWidth(), 1120);
    EXPECT_EQ (restored.getEditorHeight(), 800);
    EXPECT_EQ (restored.loadedPatch, 205);
    EXPECT_EQ (restored.loadedSeq, 7);
    EXPECT_EQ (restored.restoreState, (int) WexenManager::restoreDone) << "no model saved: nothing to restore";
    // An editor that is open during the restore shows old values, so the restore itself has to
    // raise these flags.
    EXPECT_TRUE (restored.changePending (KorvanePluginAudioProcessor::Change::ports));
    EXPECT_TRUE (restored.changePending (KorvanePluginAudioProcessor::Change::hostFilters));
}

TEST_F (ProcessorTest, shortOrForeignStateIsIgnoredButTheEditorStillRefreshes)
{
    processor->setHostMidiDelay (5);
    // With its closing zero this is exactly 8 bytes: the four characters that open JUCE's binary
    // XML form and four more where the length belongs, leaving no room for any XML.
    const char tiny[] = "VC2!abc";
    processor->setStateInformation (tiny, 8);
    EXPECT_EQ (processor->getHostMidiDelay(), 5);
    EXPECT_TRUE (processor->changePending (KorvanePluginAudioProcessor::Change::transportSync));

    // This block is well-formed and can be unpacked, so it is the root tag that has to turn it
    // away. A delay of 5 afterwards shows that the 99 was not taken.
    juce::XmlElement foreign ("SOMETHINGELSE");
    foreign.setAttribute ("hostMidiDelay", 99);
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (foreign, block);
    processor->setStateInformation (block.getData(), (int) block.getSize());
    EXPECT_EQ (processor->getHostMidiDelay(), 5);
}
