// Replace and Swap between slots on the preset pages of the real Zarnel8, Ostral8 and Ostral5 tabs,
// against simulated instruments that hold each slot's data: dumps are fetched one at a time,
// each preset is written name first and data second, acknowledgements and dumps move the
// operation on only when they belong to the slot it waits for, and an instrument that stops
// answering part-way loses nothing: the presets not written back are in the recovery folder.

#include "PresetTransferTestSupport.h"

namespace korvane::test
{
namespace
{
class PresetTransferEndToEnd : public PresetTransferFixture
{
protected:
    PresetSlot patch (int bank, int slot) { return entry (memory->name (0, bank, slot), bank, slot); }

    /** Starts an operation and answers its confirmation with the alert's button (1 "Yes to all",
        2 "Yes"); with "Yes to all" given before, there is no confirmation. */
    void run (PresetTransfer::Mode mode, int kind, const juce::Array<PresetSlot>& from,
              const juce::Array<PresetSlot>& to, int answer = 2)
    {
        ASSERT_TRUE (transfer().begin (mode, kind, from, to));
        if (! transfer().isYesToAll())
        {
            auto* alert = transfer().lastAlert();
            ASSERT_NE (alert, nullptr);
            ASSERT_EQ (alert->getAlertId(), PresetTransfer::confirmAlertId);
            alert->getButton (answer - 1)->triggerClick();
        }
        // The answer is a message of its own; the progress takes the confirmation's place once
        // the operation runs, and stays after it ends, which a short one may do at once.
        ASSERT_TRUE (waitFor ([&] { return hasBegun(); }, 1000));
    }

    bool hasBegun()
    {
        auto* alert = transfer().lastAlert();
        return transfer().isRunning() || (alert != nullptr && alert->getAlertId() == PresetTransfer::progressAlertId);
    }

    bool waitUntilFinished (int timeoutMs = 8000)
    {
        return waitFor ([&] { return ! transfer().isRunning(); }, timeoutMs);
    }

    static juce::MemoryBlock bytesOf (const juce::Array<juce::MidiMessage>& messages)
    {
        juce::MemoryBlock block;
        for (const auto& m : messages)
            block.append (m.getRawData(), (size_t) m.getRawDataSize());
        return block;
    }
};
} // namespace

TEST_P (PresetTransferEndToEnd, aReplaceOfPatchesOfTwoBanksFetchesThenWritesNameAndDataSlotBySlot)
{
    connect();
    const auto a = patch (0, 3), b = patch (2, 5);
    const auto dataA = memory->data (0, 0, 3), dataB = memory->data (0, 2, 5);

    run (PresetTransfer::replace, 0, { a, b }, { entry ({}, 1, 10), entry ({}, 0, 11) });
    EXPECT_EQ (transfer().getTotalSteps(), 4);
    EXPECT_FALSE (tab->isEnabled()) << "the tab is locked while presets move";
    EXPECT_NE (page->getShownBusyAlert(), nullptr);
    ASSERT_TRUE (waitUntilFinished());

    EXPECT_EQ (transferTraffic(), juce::StringArray ({ "CC127=3", "170003", "170205", "0801010A", "020003", "0801000B", "020205", "CC127=4" }))
        << transferTraffic().joinIntoString (" ");
    EXPECT_EQ (memory->writes(), juce::StringArray ({ "0 1 10 P0-3", "0 0 11 P2-5" }));
    EXPECT_EQ (memory->data (0, 1, 10), dataA);
    EXPECT_EQ (memory->data (0, 0, 11), dataB);
    EXPECT_EQ (memory->data (0, 0, 3), dataA) << "a Replace leaves the source as it was";

    EXPECT_EQ (alertText(), "All operations complete!");
    auto* done = transfer().lastAlert()->getButton (0);
    EXPECT_TRUE (done->isVisible());
    EXPECT_EQ (done->getButtonText(), "Done");
    EXPECT_TRUE (tab->isEnabled());
    EXPECT_EQ (record (0, 0)->slots[11].name, "P2-5");
    EXPECT_EQ (slot (11).getNameLabel().getText(), "P2-5") << "the shown bank shows the written name";
    EXPECT_EQ (record (0, 1)->slots[10].name, "P0-3");
    EXPECT_FALSE (object()->transferInProgress);
}

TEST_P (PresetTransferEndToEnd, aPatchWrittenIntoTheInstrumentsCurrentSlotBecomesTheEditorsSound)
{
    connect();
    // The instrument reports that it plays patch 1-10.
    synth->send (SimulatedInstrument::makerSysEx (model(), { 0x03, 0x01, 0x0a, 0x00, 'C', 'u', 'r' }));
    ASSERT_TRUE (waitFor ([&] { return object()->currentBank == 1 && object()->currentProgram == 10; }));

    const auto a = patch (0, 3), b = patch (2, 5);
    const auto dataA = memory->data (0, 0, 3);
    ASSERT_NE (dataA, memory->data (0, 2, 5));
    auto editorSound = [&] {
        juce::Array<juce::uint8> values;
        for (auto v : object()->currentPatchValues)
            values.add ((juce::uint8) v);
        return values;
    };

    // The first write replaces the current sound; the second goes elsewhere and must not.
    run (PresetTransfer::replace, 0, { a, b }, { entry ({}, 1, 10), entry ({}, 0, 11) });
    ASSERT_TRUE (waitUntilFinished());
    EXPECT_EQ (alertText(), "All operations complete!");
    EXPECT_EQ (editorSound(), dataA) << "the overwritten current sound is the editor's sound";
    EXPECT_FALSE (object()->transferInProgress);

    // A write elsewhere leaves the editor's sound alone.
    transfer().lastAlert()->getButton (0)->triggerClick();
    ASSERT_TRUE (waitFor ([&] { return page->getShownBusyAlert() == nullptr; }));
    run (PresetTransfer::replace, 0, { b }, { entry ({}, 0, 12) });
    ASSERT_TRUE (waitUntilFinished());
    EXPECT_EQ (alertText(), "All operations complete!");
    EXPECT_EQ (editorSound(), dataA);
}

TEST_P (PresetTransferEndToEnd, aSwapExchangesDataAndNamesOfEachKindAndYesToAllSkipsTheNextConfirmation)
{
    connect();
    juce::Array<int> kinds{ PresetKind::patch, PresetKind::sequence };
    if (hasFx())
        kinds.add (PresetKind::fxPreset);

    bool first = true;
    for (int kind : kinds)
    {
        SCOPED_TRACE (kind);
        const int bankB = kind == PresetKind::patch ? 1 : 0;
        const auto a = entry (memory->name (kind, 0, 4), 0, 4), b = entry (memory->name (kind, bankB, 9), bankB, 9);
        const auto dataA = memory->data (kind, 0, 4), dataB = memory->data (kind, bankB, 9);

        run (PresetTransfer::swap, kind, { a }, { b }, 1);
        EXPECT_EQ (transfer().getTotalSteps(), kind == PresetKind::sequence ? 90 : 4);
        ASSERT_TRUE (waitUntilFinished());

        EXPECT_EQ (memory->data (kind, bankB, 9), dataA);
        EXPECT_EQ (memory->data (kind, 0, 4), dataB);
        EXPECT_EQ (memory->name (kind, bankB, 9), a.name);
        EXPECT_EQ (memory->name (kind, 0, 4), b.name);
        EXPECT_EQ (alertText(), "All operations complete!");
        ASSERT_TRUE (waitFor ([&] { return page->getShownBusyAlert() == nullptr; }, 1500))
            << "after \"Yes to all\" a successful alert closes by itself";
        EXPECT_EQ (transfer().lastAlert()->getAlertId(), PresetTransfer::progressAlertId)
            << (first ? "" : "the confirmation is not asked again");
        first = false;
    }
}

TEST_P (PresetTransferEndToEnd, onlyTheDumpAndAcknowledgementOfTheAwaitedSlotMoveTheOperationOn)
{
    connect();
    memory->stopAnsweringTransfersAfter (0);
    const auto a = patch (0, 3);
    run (PresetTransfer::replace, 0, { a }, { entry ({}, 0, 11) });
    settle (50);
    synth->clearReceived();

    // Another slot's dump, a short one, and an FX dump (which carries the slot first) are no
    // answer to the request of patch 0-3.
    synth->send (memory->dump (0, 0, 4).getFirst());
    synth->send ({ 0xf0, 0x00, 0x21, 0x07, model(), 0x02, 0x00, 0xf7 });
    if (hasFx())
        synth->send (memory->dump (2, 0, 0).getFirst());
    settle (120);
    EXPECT_TRUE (transferTraffic().isEmpty());

    synth->send (memory->dump (0, 0, 3).getFirst());
    ASSERT_TRUE (waitFor ([&] { return transferTraffic().size() == 2; }));
    EXPECT_EQ (transferTraffic(), juce::StringArray ({ "0801000B", "020003" }));

    // The data went out, but the instrument did not acknowledge it (this one stays silent).
    EXPECT_EQ (memory->writes(), juce::StringArray ({ "0 0 11 P0-3" }));
    for (auto wrongAck : { std::initializer_list<int>{ 0x08, 0x02, 0x00, 0x12 }, { 0x08, 0x02, 0x01, 0x0b }, { 0x13, 0x02, 0x00, 0x0b }, { 0x08, 0x02, 0x00 } })
        synth->send (SimulatedInstrument::makerSysEx (model(), wrongAck));
    settle (150);
    EXPECT_TRUE (transfer().isRunning()) << "an acknowledgement of another slot or kind, or a short one, is not ours";

    synth->send (SimulatedInstrument::makerSysEx (model(), { 0x08, 0x02, 0x00, 0x0b }));
    ASSERT_TRUE (waitUntilFinished (1000));
    EXPECT_EQ (alertText(), "All operations complete!");
}

TEST_P (PresetTransferEndToEnd, aSilentInstrumentPartWayLeavesEveryUnwrittenPresetInARecoveryFile)
{
    connect();
    const auto a = patch (0, 1), b = patch (1, 2);
    const auto dumpB = bytesOf (memory->dump (0, 1, 2));
    const auto dataA = memory->data (0, 0, 1);

    // The first write (A into B's slot) is acknowledged; then the instrument falls silent.
    memory->stopAnsweringTransfersAfter (1);
    run (PresetTransfer::swap, 0, { a }, { b });
    ASSERT_TRUE (waitFor ([&] { return memory->writes().size() == 2; }));
    const auto startedWaiting = juce::Time::getMillisecondCounter();
    ASSERT_TRUE (waitUntilFinished (4000));
    EXPECT_GE (juce::Time::getMillisecondCounter() - startedWaiting, 1800u) << "the watchdog waits 2000 ms";
    EXPECT_EQ (memory->data (0, 1, 2), dataA);

    const auto file = PresetTransfer::recoveryFolder().getChildFile ("102-" + b.name + ".syx");
    ASSERT_TRUE (file.existsAsFile()) << alertText();
    juce::MemoryBlock saved;
    ASSERT_TRUE (file.loadFileAsData (saved));
    EXPECT_EQ (saved, dumpB) << "the preset that was on its way back, byte for byte";
    EXPECT_TRUE (PresetTransfer::recoveryFolder().getParentDirectory().isDirectory());

    const auto text = alertText();
    EXPECT_TRUE (text.startsWith ("Operation timed out")) << text;
    EXPECT_TRUE (text.contains ("Patch 001")) << text;
    EXPECT_TRUE (text.contains (file.getFullPathName())) << text;
    EXPECT_FALSE (text.contains ("Patch 102")) << "the slot that was written is not named";
    EXPECT_TRUE (tab->isEnabled());
    EXPECT_FALSE (object()->transferInProgress);

    // A late acknowledgement after the failure changes nothing and nothing more is written.
    synth->clearReceived();
    synth->send (SimulatedInstrument::makerSysEx (model(), { 0x08, 0x02, 0x00, 0x01 }));
    settle (300);
    EXPECT_TRUE (transferTraffic().isEmpty()) << transferTraffic().joinIntoString (" ");
}

TEST_P (PresetTransferEndToEnd, aFailureWhileFetchingSavesWhatWasFetchedAndWritesNothing)
{
    connect();
    const auto a = patch (0, 5), b = patch (0, 6);
    const auto dumpA = bytesOf (memory->dump (0, 0, 5));

    // A's dump arrives, B's (the swap partner) never does.
    memory->stopAnsweringTransfersAfter (0);
    run (PresetTransfer::swap, 0, { a }, { b });
    synth->send (memory->dump (0, 0, 5).getFirst());
    ASSERT_TRUE (waitFor ([&] { return transferTraffic().contains ("170006"); })) << transferTraffic().joinIntoString (" ");
    ASSERT_TRUE (waitUntilFinished (4000));

    EXPECT_TRUE (memory->writes().isEmpty());
    juce::MemoryBlock saved;
    ASSERT_TRUE (PresetTransfer::recoveryFolder().getChildFile ("005-" + a.name + ".syx").loadFileAsData (saved));
    EXPECT_EQ (saved, dumpA);
    EXPECT_TRUE (alertText().contains ("Patch 006")) << alertText();
    for (const auto& line : transferTraffic())
        EXPECT_FALSE (line.startsWith ("08") || line.startsWith ("02")) << line;
}

TEST_P (PresetTransferEndToEnd, addressesTheInstrumentHasNoSlotForAreRefusedBeforeAnythingIsSent)
{
    connect();
    const auto good = patch (0, 1);
    struct Case
    {
        const char* what;
        int kind;
        juce::Array<PresetSlot> from, to;
    };
    const Case cases[] = {
        { "slot 200", 0, { good }, { entry ("x", 0, 200) } },
        { "bank 9", 0, { entry ("x", 9, 1) }, { good } },
        { "a bank the model lacks", 0, { good }, { entry ("x", patchBanks(), 1) } },
        { "an unreported slot", 0, { PresetSlot{} }, { good } },
        { "lists of two sizes", 0, { good, good }, { good } },
        { "nothing", 0, {}, {} },
        { "a sequence in bank 1", 1, { entry ("x", 1, 1) }, { entry ("x", 0, 2) } },
        { "kind 3", 3, { good }, { good } },
    };
    for (const auto& c : cases)
        EXPECT_FALSE (transfer().begin (PresetTransfer::replace, c.kind, c.from, c.to)) << c.what;
    EXPECT_EQ (transfer().begin (PresetTransfer::replace, PresetKind::fxPreset, { entry ("x", 0, 1) }, { entry ("y", 0, 2) }),
               hasFx())
        << "FX presets only where the model has them";
    settle (50);
    if (! hasFx())
    {
        EXPECT_TRUE (transferTraffic().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P (TwinTabs, PresetTransferEndToEnd, ::testing::ValuesIn (twinModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
