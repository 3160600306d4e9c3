// The saved state, through the real processor and a simulated instrument on virtual ports: what a
// project keeps, what a damaged one is held to, and the reconnection it starts.
#include "StateRestoreFixture.h"
#include "support/sim/InstrumentDumps.h"

using namespace korvane::test;

namespace
{
class StateRestoreTest : public StateRestoreFixture
{};
} // namespace

TEST_F (StateRestoreTest, aSavedProjectNamesTheConnectedInstrumentAndReopeningItReconnects)
{
    connectModel (25, "Ostral");
    juce::MemoryBlock state;
    processor->getStateInformation (state);
    auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("midiDeviceName"), "Ostral");
    EXPECT_EQ (xml->getIntAttribute ("midiDeviceModelId"), 25);

    // The first processor goes before the second is made, so only the bytes in state can tell the
    // new one which port to open. The simulated instrument stays up in between.
    processor = nullptr;
    pumpFor (50);
    makeProcessor();
    processor->setStateInformation (state.getData(), (int) state.getSize());
    // Read before anything is pumped: setStateInformation itself arms the restore, and the
    // instrument is heard only in the wait below.
    EXPECT_EQ (processor->restoreState.load(), (int) WexenManager::patchPending);
    ASSERT_TRUE (pumpUntil ([&] { ports.flushInput(); return ! processor->connectedDeviceModels.isEmpty(); }, 3000));
    EXPECT_EQ (processor->connectedDeviceModels.getFirst(), 25);
    EXPECT_EQ (instruments.back()->heldSession(), 126);
}

TEST_F (StateRestoreTest, aStateFromAnotherModelEndsTheRestoreWhenTheInstrumentAnswers)
{
    makeProcessor();
    // The two stateWith calls build the same content, so the size from one fits the data of the
    // other, and both temporaries live until setStateInformation returns.
    processor->setStateInformation (stateWith ({ { "midiDeviceName", "Synth" }, { "midiDeviceModelId", 24 } }).getData(),
                                    (int) stateWith ({ { "midiDeviceName", "Synth" }, { "midiDeviceModelId", 24 } }).getSize());
    // The instrument appears after the load and under the saved port name, but as model 120 where
    // 24 was saved. The restore must then end, not wait on with a patch meant for another model.
    auto& instrument = addInstrument ("Synth", 120);
    ASSERT_TRUE (pumpUntil ([&] { ports.flushInput(); return ! processor->connectedDeviceModels.isEmpty(); }, 3000));
    EXPECT_EQ (processor->restoreState.load(), (int) WexenManager::restoreDone);
    juce::ignoreUnused (instrument);
}

TEST_F (StateRestoreTest, outOfRangeNumbersInAProjectAreHeldToWhatTheProgramCanUse)
{
    makeProcessor();
    // Numbers past a limit come back at it: loadedSeq 5000 as 127, the delay -300 and the patch
    // version -1 as 0. The filters 0x1FF have nine bits set and keep the lower eight, 0xFF.
    const auto state = stateWith ({ { "editorSizeX", 999999 }, { "editorSizeY", -5 }, { "hostMidiDelay", -300 }, { "hostMidiFilters", 0x1FF }, { "loadedSeq", 5000 }, { "loadedPatchVersion", -1 }, { "midiDeviceModelId", 55 }, { "midiDeviceName", "Nowhere" } });
    processor->setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_LE (processor->getEditorWidth(), 4000);
    EXPECT_GE (processor->getEditorHeight(), 285);
    EXPECT_EQ (processor->getHostMidiDelay(), 0);
    EXPECT_EQ (processor->getHostMidiFilters(), 0xFF);
    EXPECT_EQ (processor->loadedSeq, 127);
    EXPECT_EQ (processor->loadedPatchVersion, 0);
    EXPECT_EQ (processor->savedModelCode, -1) << "an unknown model is no model";
    // A port name without a known model leaves nothing to wait for, so the restore is already over
    // when the load returns.
    EXPECT_EQ (processor->restoreState.load(), (int) WexenManager::restoreDone);
}

TEST_F (StateRestoreTest, aSecondProjectLoadArmsTheRestoreAgain)
{
    makeProcessor();
    // Set by hand as after a finished restore, so the patchPending checked below can come only
    // from this load.
    processor->restoreState = WexenManager::restoreDone;
    const auto state = stateWith ({ { "midiDeviceName", "Synth" }, { "midiDeviceModelId", 24 } });
    processor->setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_EQ (processor->restoreState.load(), (int) WexenManager::patchPending);
}

TEST_F (StateRestoreTest, reopeningAProjectSendsTheInstrumentItsSavedPatchOnceItAnswers)
{
    for (int model : { 24, 25, 26, 104, 120 })
    {
        SCOPED_TRACE (model);
        auto& first = connectModel (model, "Synth " + juce::String (model));
        first.setDeviceData (InstrumentContent::makeRealistic (model).fullSet());
        processor->loadedPatch = 3;
        juce::MemoryBlock state;
        processor->getStateInformation (state);
        processor = nullptr;
        pumpFor (30);
        // Cleared once the first processor is gone, so what is received from here on was sent to
        // the instrument by the second.
        first.clearReceived();

        makeProcessor();
        processor->setStateInformation (state.getData(), (int) state.getSize());
        // The step may move past parametersPending between two polls, hence >=, which needs the
        // enum values to rise in the order of the steps.
        ASSERT_TRUE (pumpUntil ([&] { ports.flushInput(); return processor->restoreState.load() >= (int) WexenManager::parametersPending; }, 4000))
            << "restore step " << processor->restoreState.load();
        bool patchSelected = false;
        for (const auto& m : first.received())
            patchSelected = patchSelected || (m.isProgramChange() && m.getProgramChangeNumber() == 3);
        EXPECT_TRUE (patchSelected) << writtenHex (first).joinIntoString (" | ");
        processor = nullptr;
        instruments.clear();
    }
}
