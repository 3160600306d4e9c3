// Export and import of .syx files on the preset pages of the real Zarnel8, Ostral8 and Ostral5
// tabs, against simulated instruments that hold each slot's data, with real files in a temporary
// folder and file choosers that answer as the platform's do, later on the message thread.

#include "PresetTransferTestSupport.h"
#include "support/ScriptedPresetFileDialogs.h"
#include "tabs/frame/PresetFiles.h"

namespace korvane::test
{
namespace
{
// Runs preset exports and imports through a page's transfer object, then compares the files on
// disk, the data the simulated instrument holds, the traffic it received and the alert the page
// shows. Each test starts with connectWithDialogs(), which installs the scripted chooser and
// creates the export folder. Where a chooser is expected to answer, that answer is queued before
// the operation begins. An export asks for confirmation first and opens its chooser after it,
// while an import opens its chooser first. The helpers then step the asynchronous transfer along
// by waiting on its state, and an alert still showing has to be closed before the next operation.
class PresetFileTransferEndToEnd : public PresetTransferFixture
{
protected:
    // Needed before any other helper, since dialogs is null and folder is unset until it has run.
    // A failing ASSERT here leaves only this helper, not the test that called it.
    void connectWithDialogs()
    {
        connect();
        auto scripted = std::make_unique<ScriptedPresetFileDialogs>();
        // The raw pointer is taken before the move because ownership passes to the transfer on the
        // next line. The fixture must not delete it or use it after the transfer has dropped it.
        dialogs = scripted.get();
        transfer().setFileDialogs (std::move (scripted));
        folder = home.home().getChildFile ("Exported Presets");
        ASSERT_TRUE (folder.createDirectory().wasOk());
    }

    // Takes the name from the instrument's memory at the moment of the call, so exportFile() on
    // the result gives the right path only while that slot keeps its name.
    PresetSlot preset (int kind, int bank, int slot) { return entry (memory->name (kind, bank, slot), bank, slot); }

    // Gives -1 while the transfer has made no alert, so a wait on an id can start before the first
    // alert exists.
    int alertId() { return transfer().lastAlert() != nullptr ? transfer().lastAlert()->getAlertId() : -1; }

    /** Answers the confirmation that is showing with its button (1 "Yes to all", 2 "Yes", 3 "No"). */
    void answerConfirmation (int button)
    {
        // Both conditions are needed: the id says which alert the transfer made last, the page
        // says whether an alert is showing at all.
        ASSERT_TRUE (waitFor ([&] { return page->getShownBusyAlert() != nullptr && alertId() == PresetTransfer::confirmAlertId; }))
            << "no confirmation";
        // Buttons are counted from 1 by the callers and from 0 by the alert, so 3 ("No") becomes
        // index 2. triggerClick() only posts the click, and the settle after it gives the message
        // loop time to deliver it.
        transfer().lastAlert()->getButton (button - 1)->triggerClick();
        settle (5);
    }

    bool waitUntilDone (int timeoutMs = 8000)
    {
        // Becomes true when the operation ends in any way, including failure, refusal and
        // cancelling. Callers have to look at the alert text to learn the outcome.
        return waitFor ([&] { return ! transfer().isPending(); }, timeoutMs);
    }

    /** Presses the button of the alert the page shows, if any, so the next operation may start. */
    void closeShownAlert()
    {
        // With no alert showing, this passes straight through and the wait below succeeds at once.
        // That makes it usable after operations whose alert may already have closed by itself.
        if (auto* alert = page->getShownBusyAlert())
            alert->getButton (0)->triggerClick();
        ASSERT_TRUE (waitFor ([&] { return page->getShownBusyAlert() == nullptr; }));
    }

    /** Exports the presets into the folder, answering the confirmation with "Yes" (2) or "Yes
        to all" (1). */
    void exportPresets (int kind, const juce::Array<PresetSlot>& presets, int answer = 2)
    {
        // Queued first because the chooser opens as soon as the confirmation is answered, which
        // happens inside this method.
        dialogs->answer ({ folder });
        ASSERT_TRUE (transfer().beginExport (kind, presets));
        // Once "Yes to all" has been given, no confirmation appears any more, and waiting for one
        // would fail the test.
        if (! transfer().isYesToAll())
            answerConfirmation (answer);
        ASSERT_TRUE (waitUntilDone()) << alertText();
    }

    /** What the instrument sends for a slot, as its export file holds it: a sequence's
        messages carry 02 in position 6 on their way back. */
    juce::MemoryBlock fileBytes (int kind, int bank, int slot)
    {
        juce::MemoryBlock block;
        for (const auto& m : memory->dump (kind, bank, slot))
        {
            // Works on a copy of the message, so changing the byte below leaves the dump itself
            // alone. The index counts from 0 and includes the leading status byte, which makes it
            // the seventh byte of the message.
            juce::MemoryBlock part (m.getRawData(), (size_t) m.getRawDataSize());
            if (kind == PresetKind::sequence)
                part[6] = 0x02;
            block.append (part.getData(), part.getSize());
        }
        return block;
    }

    // Bank and slot form one three-digit number, so slot 5 of bank 1 gives "105-" and slot 7 of
    // bank 0 gives "007-". The path is right only for names that can stand in a file name
    // unchanged.
    juce::File exportFile (const PresetSlot& p) const { return folder.getChildFile (PresetFiles::numberText (p) + "-" + p.name + ".syx"); }

    static juce::MemoryBlock contentsOf (const juce::File& file)
    {
        juce::MemoryBlock block;
        // The result is not checked: a file that cannot be found leaves the block empty, which
        // then shows up as a mismatch against the expected bytes.
        file.loadFileAsData (block);
        return block;
    }

    juce::Array<int> kinds() const
    {
        // Patches and sequences are tested on every model, effect presets only where hasFx() says
        // the model has them.
        juce::Array<int> list{ PresetKind::patch, PresetKind::sequence };
        if (hasFx())
            list.add (PresetKind::fxPreset);
        return list;
    }

    // Not owned: it points into the object handed to the transfer in connectWithDialogs().
    ScriptedPresetFileDialogs* dialogs = nullptr;
    juce::File folder;
};
} // namespace

TEST_P (PresetFileTransferEndToEnd, aBankExportedIntoAFolderComesBackByteForByteWhenImportedIntoAnotherBank)
{
    connectWithDialogs();
    juce::Array<PresetSlot> bank1, bank2;
    for (int i = 0; i < 100; ++i)
    {
        bank1.add (preset (0, 1, i));
        // The targets carry a placeholder name, so the names checked at the end can only have come
        // from the imported files.
        bank2.add (entry ("Blank", 2, i));
    }

    // The steps of exportPresets() are written out here so that the confirmation's wording can be
    // checked before it is answered. Bank 1 with slots 0 to 99 reads as 100 to 199.
    dialogs->answer ({ folder });
    ASSERT_TRUE (transfer().beginExport (PresetKind::patch, bank1));
    ASSERT_TRUE (waitFor ([&] { return alertId() == PresetTransfer::confirmAlertId; }));
    EXPECT_EQ (alertText(), "Are you sure you want to export patches 100 to 199?");
    answerConfirmation (2);
    ASSERT_TRUE (waitUntilDone (15000)) << alertText();
    ASSERT_EQ (dialogs->opened().size(), 1u);
    EXPECT_EQ (dialogs->opened()[0].title, "Export Preset");
    EXPECT_EQ (dialogs->opened()[0].parent, page);
    EXPECT_EQ (alertText(), "All operations complete!");
    EXPECT_EQ (transfer().getLastFolder(), folder);

    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 100);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ (contentsOf (exportFile (bank1[i])), fileBytes (0, 1, i)) << exportFile (bank1[i]).getFullPathName();
    for (const auto& line : transferTraffic())
        EXPECT_FALSE (line.startsWith ("08") || line.startsWith ("02")) << "an export writes nothing to the instrument";
    EXPECT_TRUE (memory->writes().isEmpty());
    ASSERT_TRUE (waitFor ([&] { return page->getShownBusyAlert() == nullptr; })) << "a patch export closes its alert";

    // The folder goes back into bank 2, chosen as a whole from the bank.
    dialogs->answer ({ folder });
    // The last argument says whether a folder may be chosen, and the chooser request shows it as
    // foldersAllowed. This is the second chooser of the test, hence index 1 below.
    ASSERT_TRUE (transfer().beginImport (PresetKind::patch, bank2, true));
    answerConfirmation (2);
    EXPECT_EQ (dialogs->opened()[1].title, "Import Presets");
    EXPECT_TRUE (dialogs->opened()[1].foldersAllowed);
    EXPECT_EQ (dialogs->opened()[1].startFolder, folder) << "the chooser opens where the export went";
    ASSERT_TRUE (waitUntilDone (20000)) << alertText();
    EXPECT_EQ (alertText(), "All operations complete!");

    ASSERT_EQ (memory->writes().size(), 100);
    for (int i = 0; i < 100; ++i)
    {
        ASSERT_EQ (memory->data (0, 2, i), memory->data (0, 1, i)) << i;
        ASSERT_EQ (memory->name (0, 2, i), memory->name (0, 1, i)) << i;
        EXPECT_EQ (record (0, 2)->slots[(size_t) i].name, memory->name (0, 1, i));
    }
    EXPECT_TRUE (tab->isEnabled());
    EXPECT_FALSE (object()->transferInProgress);
}

TEST_P (PresetFileTransferEndToEnd, everyKindTravelsThroughItsFilesIntoTheSelectedSlotsInPresetOrder)
{
    connectWithDialogs();
    for (int kind : kinds())
    {
        SCOPED_TRACE (kind);
        // Patches are moved from bank 1 to bank 0, the other kinds within bank 0. The sources are
        // slots 4 and 9 and the targets 20 and 30, so no import overwrites a source.
        const int bank = kind == PresetKind::patch ? 1 : 0;
        const auto a = preset (kind, bank, 4), b = preset (kind, bank, 9);
        exportPresets (kind, { a, b });
        ASSERT_EQ (alertText(), "All operations complete!");
        ASSERT_EQ (contentsOf (exportFile (a)), fileBytes (kind, bank, 4));
        ASSERT_EQ (contentsOf (exportFile (b)), fileBytes (kind, bank, 9));
        closeShownAlert();

        // Files chosen one by one keep their order; the targets go lowest first.
        const auto dataA = memory->data (kind, bank, 4), dataB = memory->data (kind, bank, 9);
        dialogs->answer ({ exportFile (a), exportFile (b) });
        // Slot 30 is passed before slot 20 on purpose. If the given order were kept, the first
        // file would land in 30 and the checks below would fail.
        ASSERT_TRUE (transfer().beginImport (kind, { entry ({}, 0, 30), entry ({}, 0, 20) }, false));
        answerConfirmation (2);
        EXPECT_FALSE (dialogs->opened().back().foldersAllowed);
        ASSERT_TRUE (waitUntilDone (8000)) << alertText();
        EXPECT_EQ (alertText(), "All operations complete!");
        EXPECT_EQ (memory->data (kind, 0, 20), dataA);
        EXPECT_EQ (memory->data (kind, 0, 30), dataB);
        EXPECT_EQ (memory->name (kind, 0, 20), a.name);
        EXPECT_EQ (memory->name (kind, 0, 30), b.name);
        closeShownAlert();
    }
}

TEST_P (PresetFileTransferEndToEnd, aHostileFileAmongTheChosenOnesSendsNothingAndIsNamed)
{
    connectWithDialogs();
    const auto good = preset (0, 0, 1);
    exportPresets (PresetKind::patch, { good, preset (0, 0, 2) });
    closeShownAlert();
    const auto second = exportFile (preset (0, 0, 2));

    struct Case
    {
        const char* what;
        std::function<void (juce::MemoryBlock&)> spoil;
        juce::String error;
    };
    // SysEx data bytes must stay at or below 7F, so the first case breaks the format without
    // changing the length, and the second breaks only the length. An empty error means that just
    // the file's name at the start of the alert is checked.
    const Case cases[] = {
        { "a byte above 7F inside", [] (juce::MemoryBlock& b) { b[40] = (char) 0x85; }, "' is a malformed SysEx." },
        { "cut short", [] (juce::MemoryBlock& b) { b.setSize (b.getSize() - 1); }, "' has an incorrect file size." },
        { "another model's", [] (juce::MemoryBlock& b) { b[4] = 0x64; }, "" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Read afresh from the good file in each round, so one case's damage does not carry over
        // into the next.
        auto bytes = contentsOf (exportFile (good));
        c.spoil (bytes);
        const auto hostile = folder.getChildFile ("Spoilt.syx");
        ASSERT_TRUE (hostile.replaceWithData (bytes.getData(), bytes.getSize()));

        synth->clearReceived();
        // The spoilt file sits between two good ones. If files were checked only as their turn
        // came, the first would already have been written when the second was refused.
        dialogs->answer ({ exportFile (good), hostile, second });
        ASSERT_TRUE (transfer().beginImport (PresetKind::patch, { entry ({}, 2, 0), entry ({}, 2, 1), entry ({}, 2, 2) }, false));
        answerConfirmation (2);
        ASSERT_TRUE (waitUntilDone()) << alertText();

        EXPECT_TRUE (alertText().startsWith ("'Spoilt.syx'")) << alertText();
        if (c.error.isNotEmpty())
        {
            EXPECT_TRUE (alertText().endsWith (c.error)) << alertText();
        }
        // A confirmed operation sends CC127=3 when it starts and CC127=4 when it ends, even if no
        // preset moves in between. The pair alone therefore means the operation ran and
        // transferred nothing.
        EXPECT_EQ (transferTraffic(), juce::StringArray ({ "CC127=3", "CC127=4" })) << "nothing of any file is sent";
        EXPECT_TRUE (memory->writes().isEmpty());
        EXPECT_TRUE (tab->isEnabled());
        closeShownAlert();
    }
}

TEST_P (PresetFileTransferEndToEnd, anInstrumentFallingSilentDuringAnImportEndsItAsFailed)
{
    connectWithDialogs();
    const auto a = preset (0, 0, 1), b = preset (0, 0, 2);
    exportPresets (PresetKind::patch, { a, b });
    closeShownAlert();

    // Set only after the export, which needs the instrument's answers itself. One answer is left
    // for the import, so the first preset arrives and the second runs into the timeout.
    memory->stopAnsweringTransfersAfter (1);
    dialogs->answer ({ exportFile (a), exportFile (b) });
    ASSERT_TRUE (transfer().beginImport (PresetKind::patch, { entry ({}, 2, 0), entry ({}, 2, 1) }, false));
    answerConfirmation (2);
    ASSERT_TRUE (waitUntilDone (4000)) << alertText();

    EXPECT_EQ (alertText(), "Operation timed out");
    ASSERT_NE (page->getShownBusyAlert(), nullptr);
    EXPECT_EQ (page->getShownBusyAlert()->getButton (0)->getButtonText(), "Done");
    EXPECT_EQ (memory->data (0, 2, 0), memory->data (0, 0, 1));
    EXPECT_FALSE (PresetTransfer::recoveryFolder().exists()) << "an import's presets are still in their files";
    EXPECT_TRUE (tab->isEnabled());
    EXPECT_FALSE (object()->transferInProgress);
}

TEST_P (PresetFileTransferEndToEnd, anExportIntoAFolderRemovedMidWayFailsNamingTheFileItCouldNotWrite)
{
    connectWithDialogs();
    // The instrument answers nothing by itself, so the test sends each dump by hand and decides
    // exactly when the folder disappears between two of them.
    memory->stopAnsweringTransfersAfter (0);
    const auto a = preset (0, 0, 1), b = preset (0, 0, 2), c = preset (0, 0, 3);
    dialogs->answer ({ folder });
    ASSERT_TRUE (transfer().beginExport (PresetKind::patch, { a, b, c }));
    answerConfirmation (2);
    ASSERT_TRUE (waitFor ([&] { return transfer().isRunning(); }));

    synth->send (memory->dump (0, 0, 1).getFirst());
    // The first file must be on disk before the folder goes, otherwise the failure could fall on
    // preset a instead of b.
    ASSERT_TRUE (waitFor ([&] { return exportFile (a).existsAsFile(); }));
    ASSERT_TRUE (folder.deleteRecursively());
    // Drops the traffic up to this point, so the check below sees only what follows the failed
    // write: the closing CC127=4 and no request for preset c.
    synth->clearReceived();
    synth->send (memory->dump (0, 0, 2).getFirst());
    ASSERT_TRUE (waitUntilDone (1000)) << "the failure ends the export at once, not by the watchdog";

    EXPECT_TRUE (alertText().startsWith ("'" + exportFile (b).getFileName() + "'")) << alertText();
    EXPECT_FALSE (alertText().contains ("complete")) << alertText();
    EXPECT_FALSE (folder.exists()) << "a removed folder is not made again";
    EXPECT_EQ (transferTraffic(), juce::StringArray ({ "CC127=4" })) << "nothing more is fetched";
    ASSERT_NE (page->getShownBusyAlert(), nullptr) << "a failed export waits for \"Done\"";
    EXPECT_EQ (page->getShownBusyAlert()->getButton (0)->getButtonText(), "Done");
}

TEST_P (PresetFileTransferEndToEnd, aNameThatCannotBeAFileNameIsWrittenInsideTheFolderAndBringsTheNotice)
{
    connectWithDialogs();
    const auto notice = "Export complete - Preset names changed:\nThe following characters are not supported by your OS:\n"
        + PresetFiles::unsupportedFileNameCharacters();

    // A patch export closes its alert by itself; a sequence export waits for "Done", or after
    // "Yes to all" closes its alert 500 ms later: the notice follows in each case.
    for (int run = 0; run < 3; ++run)
    {
        SCOPED_TRACE (run);
        // Run 0 is a patch, run 1 a sequence answered with "Yes", run 2 a sequence answered with
        // "Yes to all". That answer stays in force for later operations, so its run has to come
        // last.
        const int kind = run == 0 ? PresetKind::patch : PresetKind::sequence;
        // Emptied for each run, because the count of one file below must not include an earlier
        // run's export.
        folder.deleteRecursively();
        folder.createDirectory();
        // Used unchanged as a path, this name would climb out of the folder and into subfolders.
        // Only the name is made up: the data still comes from slot 7.
        exportPresets (kind, { entry ("../A/B", 0, 7) }, run == 2 ? 1 : 2);
        if (kind == PresetKind::sequence)
        {
            EXPECT_EQ (alertText(), "All operations complete!");
            EXPECT_NE (alertId(), PresetTransfer::namesNoticeAlertId) << "the notice waits for the alert to close";
            if (! transfer().isYesToAll())
                transfer().lastAlert()->getButton (0)->triggerClick();
        }
        ASSERT_TRUE (waitFor ([&] { return alertId() == PresetTransfer::namesNoticeAlertId; })) << alertText();
        EXPECT_EQ (alertText(), notice);
        EXPECT_NE (page->getShownBusyAlert(), nullptr);
        // Longer than the 500 ms after which an alert closes by itself, so a notice that wrongly
        // did so would be gone by now.
        settle (600);
        EXPECT_NE (page->getShownBusyAlert(), nullptr) << "the notice waits for \"Ok\"";

        // Searches subfolders and counts directories too, so a folder created from the slashes in
        // the name would be noticed.
        const auto files = folder.findChildFiles (juce::File::findFilesAndDirectories, true);
        ASSERT_EQ (files.size(), 1) << "one file, directly inside the folder";
        EXPECT_EQ (files[0].getParentDirectory(), folder);
        EXPECT_TRUE (files[0].getFileName().startsWith ("007-"));
        EXPECT_EQ (contentsOf (files[0]), fileBytes (kind, 0, 7));
        closeShownAlert();
    }
}

TEST_P (PresetFileTransferEndToEnd, noOrACancelledChooserEndsTheOperationWithNothingDone)
{
    connectWithDialogs();
    const auto a = preset (0, 0, 1);
    const juce::Array<PresetSlot> target{ entry ({}, 1, 5) };
    struct Case
    {
        const char* what;
        std::function<void()> start;
        juce::StringArray traffic;
    };
    // The cases run in this order and share the folder. Traffic is expected only where the
    // confirmation was answered with "Yes": an import's chooser comes before its confirmation, so
    // cancelling it sends nothing, while an export's chooser comes after.
    const Case cases[] = {
        { "No to a Replace",
          [&] {
              ASSERT_TRUE (transfer().begin (PresetTransfer::replace, 0, { a }, target));
              EXPECT_EQ (alertText(), "Are you sure you want to replace patch 105?");
              answerConfirmation (3);
          },
          {} },
        { "No to an export",
          [&] {
              ASSERT_TRUE (transfer().beginExport (0, { a }));
              answerConfirmation (3);
          },
          {} },
        { "an export chooser cancelled",
          [&] {
              dialogs->cancel();
              ASSERT_TRUE (transfer().beginExport (0, { a }));
              answerConfirmation (2);
          },
          { "CC127=3", "CC127=4" } },
        { "a file chosen as export folder",
          [&] {
              const auto file = folder.getChildFile ("not a folder.syx");
              file.replaceWithText ("x");
              dialogs->answer ({ file });
              ASSERT_TRUE (transfer().beginExport (0, { a }));
              answerConfirmation (2);
          },
          { "CC127=3", "CC127=4" } },
        { "an import chooser cancelled",
          [&] {
              dialogs->cancel();
              ASSERT_TRUE (transfer().beginImport (0, target, true));
              ASSERT_TRUE (waitUntilDone());
              EXPECT_EQ (page->getShownBusyAlert(), nullptr) << "no prompt";
          },
          {} },
        { "an empty folder chosen for import",
          [&] {
              dialogs->answer ({ folder.getChildFile ("empty") });
              folder.getChildFile ("empty").createDirectory();
              ASSERT_TRUE (transfer().beginImport (0, target, true));
              ASSERT_TRUE (waitUntilDone());
              EXPECT_EQ (page->getShownBusyAlert(), nullptr) << "no prompt";
          },
          {} },
        { "No to an import",
          [&] {
              // Uses the file that the "a file chosen as export folder" case left behind, so that
              // case must run earlier. Its content is no preset, yet the confirmation still
              // appears and is declined.
              dialogs->answer ({ folder.getChildFile ("not a folder.syx") });
              ASSERT_TRUE (transfer().beginImport (0, target, false));
              answerConfirmation (3);
          },
          {} },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        synth->clearReceived();
        const auto openedBefore = dialogs->opened().size();
        c.start();
        ASSERT_TRUE (waitUntilDone());
        // The checks that follow are mostly about things that must not happen, so late messages
        // and alerts get time to turn up first.
        settle (50);
        EXPECT_EQ (transferTraffic(), c.traffic) << transferTraffic().joinIntoString (" ");
        EXPECT_TRUE (tab->isEnabled());
        EXPECT_EQ (page->getShownBusyAlert(), nullptr);
        EXPECT_FALSE (object()->transferInProgress);
        // Matches the three declined cases by their description, so rewording one of those texts
        // changes what is checked. The import is allowed one chooser because it opens before the
        // question.
        if (juce::String (c.what).startsWith ("No to a"))
        {
            EXPECT_EQ (dialogs->opened().size(), openedBefore + (juce::String (c.what).contains ("import") ? 1 : 0))
                << "\"No\" opens no chooser";
        }
    }
    EXPECT_TRUE (memory->writes().isEmpty());
    EXPECT_FALSE (folder.getChildFile ("105-" + a.name + ".syx").exists());
}

TEST_P (PresetFileTransferEndToEnd, afterYesToAllAnExportAndAnImportGoStraightFromTheirChooser)
{
    connectWithDialogs();
    const auto a = preset (0, 0, 1);
    dialogs->answer ({ folder });
    ASSERT_TRUE (transfer().beginExport (PresetKind::patch, { a }));
    answerConfirmation (1);
    ASSERT_TRUE (waitUntilDone()) << alertText();
    ASSERT_TRUE (waitFor ([&] { return page->getShownBusyAlert() == nullptr; }));

    // From here on no confirmation shows: the chooser's answer starts the writing.
    dialogs->answer ({ exportFile (a) });
    ASSERT_TRUE (transfer().beginImport (PresetKind::patch, { entry ({}, 1, 1) }, false));
    // Running, or (one short write) run already.
    ASSERT_TRUE (waitFor ([&] { return transfer().isRunning() || ! transfer().isPending(); }));
    EXPECT_EQ (alertId(), PresetTransfer::progressAlertId);
    ASSERT_TRUE (waitUntilDone());
    EXPECT_EQ (alertText(), "All operations complete!");
    EXPECT_EQ (memory->data (0, 1, 1), memory->data (0, 0, 1));
    ASSERT_TRUE (waitFor ([&] { return page->getShownBusyAlert() == nullptr; }, 1500)) << "a successful alert closes by itself";

    // The first export left the same file here. Without emptying the folder, the last check would
    // pass even if the second export wrote nothing.
    folder.deleteRecursively();
    folder.createDirectory();
    dialogs->answer ({ folder });
    ASSERT_TRUE (transfer().beginExport (PresetKind::patch, { a }));
    ASSERT_TRUE (waitUntilDone());
    EXPECT_TRUE (exportFile (a).existsAsFile());
}

// Each model's name becomes part of the test name, so it must be unique in twinModels and consist
// of characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P (TwinTabs, PresetFileTransferEndToEnd, ::testing::ValuesIn (twinModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
