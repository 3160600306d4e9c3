/*
 * Drives LocalPatchManager against the library file in a temporary home. Most tests first put the
 * file into some state, then construct a manager, whose constructor loads, checks and, if need be,
 * rebuilds the library. They then compare the document in memory, the file on disk and the backups
 * beside it. A repair also sets errorFlag and starts a timer for a delayed notice, so tests about
 * that notice pump messages, while the other repair tests stop the timer themselves.
 */
#include <juce_gui_basics/juce_gui_basics.h>

#include "library/LibraryTestSupport.h"
#include "library/LibraryTables.h"
#include "library/LocalPatchManager.h"

#include <cstring>

using namespace korvane::test;

namespace
{
class LocalPatchManagerTest : public TempHomeTest
{
protected:
    juce::File file() const { return getAppSupportFile ("localSynthPatches.xml"); }

    // The smallest shape the check accepts: 32 named banks of 16 named patches. The patches carry
    // no controller values, which the check does not demand. The damage cases each start from a
    // new copy and break one thing in it.
    static std::unique_ptr<juce::XmlElement> validLibrary()
    {
        auto root = std::make_unique<juce::XmlElement> ("localPatches");
        for (int b = 0; b < 32; ++b)
            addBank (*root, b, "patch", 16);
        return root;
    }

    // Expects the repair's result: default bank names and nothing but EMPTY patches. A failed
    // ASSERT here ends only this helper, and the calling test goes on.
    static void expectRebuilt (const juce::XmlElement& doc)
    {
        ASSERT_EQ (doc.getNumChildElements(), 32);
        for (int b = 0; b < 32; ++b)
        {
            EXPECT_EQ (LocalPatchManager::getBankName (&doc, b), "BANK " + juce::String (b));
            // Counted on the element itself, because getPatchNames returns 16 names whatever the
            // bank holds.
            EXPECT_EQ (doc.getChildElement (b)->getNumChildElements(), 16);
            for (auto& name : LocalPatchManager::getPatchNames (&doc, b))
                EXPECT_EQ (name, "EMPTY");
        }
    }
};

// A missing attribute reads as 0, so this cannot tell an absent controller from one stored as 0.
// Where that matters, the tests use hasAttribute or count attributes.
int ccOf (const juce::XmlElement& patch, int cc) { return patch.getIntAttribute ("cc:" + juce::String (cc)); }
} // namespace

TEST_F (LocalPatchManagerTest, aFreshHomeGetsTheFactoryBanksFilledUpWithInitBanks)
{
    // Not even the folder exists yet, so the manager has to create that as well as the file.
    ASSERT_FALSE (file().getParentDirectory().exists());
    LocalPatchManager manager;
    ASSERT_TRUE (file().existsAsFile());
    EXPECT_FALSE (manager.errorFlag);

    const auto disk = parseFile (file());
    ASSERT_NE (disk, nullptr);
    EXPECT_TRUE (disk->isEquivalentTo (manager.patchDoc.get(), false));
    ASSERT_EQ (disk->getNumChildElements(), 32);

    EXPECT_EQ (LocalPatchManager::getBankName (disk.get(), 0), "Factory");
    EXPECT_EQ (LocalPatchManager::getBankName (disk.get(), 1), "RU");
    EXPECT_EQ (LocalPatchManager::getBankName (disk.get(), 2), "Wexeny");
    EXPECT_EQ (LocalPatchManager::getBankName (disk.get(), 3), "BANK 3");
    EXPECT_EQ (LocalPatchManager::getBankName (disk.get(), 31), "BANK 31");
    EXPECT_EQ (LocalPatchManager::getPatchName (disk.get(), 0, 0), "Space Mission");
    EXPECT_EQ (LocalPatchManager::getPatchName (disk.get(), 1, 15), "Life Cycles");
    // One more than the usual 16: the extra factory patch stays in the file at index 16, although
    // getPatchNames lists only the first 16.
    EXPECT_EQ (disk->getChildElement (2)->getNumChildElements(), 17);
    EXPECT_EQ (disk->getChildElement (2)->getChildElement (16)->getStringAttribute ("name"), "Corporation");

    // Factory patches carry 31 controllers (none for CC 86); the telling row is exact.
    const auto* spaceMission = disk->getChildElement (0)->getChildElement (0);
    // The name plus 31 controllers.
    EXPECT_EQ (spaceMission->getNumAttributes(), 32);
    EXPECT_FALSE (spaceMission->hasAttribute ("cc:86"));
    const int expected[][2] = { { 16, 66 }, { 30, 34 }, { 20, 127 }, { 19, 73 }, { 31, 74 }, { 14, 113 }, { 22, 15 }, { 40, 66 }, { 5, 24 }, { 42, 0 } };
    for (auto& [cc, value] : expected)
        EXPECT_EQ (ccOf (*spaceMission, cc), value) << "cc " << cc;

    // Placeholder patches carry all 32 controllers with the INIT values, in table order.
    const auto* init = disk->getChildElement (31)->getChildElement (15);
    EXPECT_EQ (init->getStringAttribute ("name"), "INIT");
    ASSERT_EQ (init->getNumAttributes(), 33);
    for (int row = 0; row < 32; ++row)
    {
        // Attribute 0 is the name, so table row 0 is found at attribute 1 and row 31 at attribute
        // 32.
        EXPECT_EQ (init->getAttributeName (row + 1), "cc:" + juce::String (libraryTables::synthPatchControllers[row]));
        EXPECT_EQ (init->getAttributeValue (row + 1).getIntValue(), libraryTables::synthInitPatchValues[row]);
    }

    // Every factory value is a controller value.
    for (auto* bank : disk->getChildIterator())
        for (auto* patch : bank->getChildIterator())
            for (int a = 1; a < patch->getNumAttributes(); ++a)
                EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (patch->getAttributeValue (a).getIntValue(), 127));
}

TEST_F (LocalPatchManagerTest, theCreatedFilePassesItsCheckAndIsLeftByteForByteAlone)
{
    {
        LocalPatchManager first;
    }
    const auto created = bytesOf (file());
    const auto text = created.toString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<localPatches>\r\n"));
    // With every CR LF pair taken out, a line feed that is left over would be a bare one, so this
    // rules out mixed line endings.
    EXPECT_FALSE (text.replace ("\r\n", "").containsChar ('\n'));

    StderrCapture log;
    LocalPatchManager second;
    EXPECT_FALSE (second.errorFlag);
    EXPECT_TRUE (log.lines().contains ("XML contents good."));
    // Passing the check must not cause a save: the file is not even rewritten with equal contents.
    EXPECT_EQ (bytesOf (file()), created);
    EXPECT_TRUE (backupsOf (file()).isEmpty());
}

TEST_F (LocalPatchManagerTest, aDamagedFileIsKeptAsABackupAndRebuilt)
{
    struct Case
    {
        const char* what;
        // A function, so that each case builds its own document only when its turn comes.
        std::function<juce::String()> contents;
        /** Bytes written as they stand instead of the contents, for a file that is no UTF-8. */
        const char* rawBytes = nullptr;
    };
    // Too many banks count as damage just as too few do, while for patches only a shortage is
    // tried here: the factory library itself has a bank of 17.
    const Case cases[] = {
        { "31 banks", [] { auto r = validLibrary(); r->removeChildElement (r->getChildElement (31), true); return r->toString(); } },
        { "33 banks", [] { auto r = validLibrary(); addBank (*r, 32, "patch", 16); return r->toString(); } },
        { "a bank without a name", [] { auto r = validLibrary(); r->getChildElement (7)->removeAttribute ("name"); return r->toString(); } },
        { "a bank of 15 patches", [] { auto r = validLibrary(); auto* b = r->getChildElement (9); b->removeChildElement (b->getChildElement (15), true); return r->toString(); } },
        { "a patch without a name", [] { auto r = validLibrary(); r->getChildElement (4)->getChildElement (3)->removeAttribute ("name"); return r->toString(); } },
        { "text that is not XML", [] { return juce::String ("<localPatches><bank_0 name=\"x\">"); } },
        { "an empty file", [] { return juce::String(); } },
        // Saved by hand in Latin-1 and cut off after its "ü", which reads as the start of a
        // six-byte sequence that would run past the end of the text.
        { "Latin-1 text", [] { return juce::String(); }, "<localPatches><bank_0 name=\"M\xfc" },
        // Text after a processing instruction inside an element, which the parser would read
        // from the instruction's "<" again and again.
        { "an instruction inside a bank", [] { return juce::String ("<localPatches><bank_0 name=\"x\"><?pi?>text</bank_0></localPatches>"); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Clears the previous case's backup along with its file. Otherwise the count of exactly
        // one backup below would fail from the second case on.
        file().getParentDirectory().deleteRecursively();
        file().getParentDirectory().createDirectory();
        if (c.rawBytes != nullptr)
            ASSERT_TRUE (file().replaceWithData (c.rawBytes, std::strlen (c.rawBytes)));
        else
            ASSERT_TRUE (file().replaceWithText (c.contents()));
        // Read back from disk rather than taken from the case, so that text and raw bytes are
        // compared with the backup in the same way.
        const auto original = bytesOf (file());

        StderrCapture log;
        LocalPatchManager manager;
        EXPECT_TRUE (manager.errorFlag);
        EXPECT_TRUE (log.lines().contains ("XML CONTENTS ERROR: rebuilding file..."));
        expectRebuilt (*manager.patchDoc);

        const auto backups = backupsOf (file());
        ASSERT_EQ (backups.size(), 1);
        EXPECT_EQ (bytesOf (backups[0]), original);

        const auto disk = parseFile (file());
        ASSERT_NE (disk, nullptr);
        expectRebuilt (*disk);
        // Notices are not recorded in this test, so the pending one is cancelled before anything
        // can pump messages and show it.
        manager.stopTimer();
    }
}

TEST_F (LocalPatchManagerTest, aDamagedFileThatCouldNotBeBackedUpIsNeverOverwrittenWithoutABackup)
{
    // 31 banks of the user's own patches: damaged, and larger than the limit below, which the
    // rebuilt library of EMPTY patches is not.
    auto root = validLibrary();
    root->removeChildElement (root->getChildElement (31), true);
    for (int b = 0; b < 31; ++b)
        for (int p = 0; p < 16; ++p)
        {
            auto* patch = root->getChildElement (b)->getChildElement (p);
            patch->setAttribute ("name", "Sound " + juce::String (b) + "." + juce::String (p));
            // Fills in every controller to make the file large, and the modulo keeps the values
            // within 0 to 127. Bank 20, patch 2, row 3 gives 320 + 2 + 3 = 325, stored as 69.
            for (int row = 0; row < libraryTables::numSynthPatchValues; ++row)
                patch->setAttribute ("cc:" + juce::String (libraryTables::synthPatchControllers[row]), (b * 16 + p + row) % 128);
        }
    const auto text = root->toString();
    // 65536 bytes, chosen to lie between two sizes. The user's file is more than twice as large,
    // so copying it to a backup fails. The rebuilt library is less than half as large, so writing
    // it would succeed. An untouched file therefore shows that the manager held back, not that the
    // limit stopped its write.
    constexpr rlim_t limit = 64 * 1024;

    struct Case
    {
        const char* what;
        juce::String contents;
        bool parses;
    };
    // A file that does not parse is stood in for by an empty library, which the repair rebuilds.
    const Case cases[] = { { "a file that fails its check", text, true },
                           { "a file that does not parse", text.dropLastCharacters (text.length() / 3), false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        file().getParentDirectory().deleteRecursively();
        file().getParentDirectory().createDirectory();
        ASSERT_TRUE (file().replaceWithText (c.contents));
        const auto original = bytesOf (file());
        ASSERT_GT (original.getSize(), 2 * limit);

        // Nothing inside the limited scopes reports, so that no test output meets the limit.
        std::unique_ptr<LocalPatchManager> manager;
        // Starts as true, the wrong answer, and is only checked once the limit has been lifted.
        bool refusedSaveWritten = true;
        {
            StderrCapture log;
            {
                // The limit applies to the whole process, so it gets a scope of its own that ends
                // before the log is examined. The manager is declared outside and outlives it.
                FileSizeLimit noBackup (limit);
                ASSERT_TRUE (noBackup.isActive());
                manager = std::make_unique<LocalPatchManager>();
            }
            ASSERT_TRUE (log.text().contains ("Could not keep a backup of")) << log.text();
            // The two must differ: the message about a null document appears exactly when the file
            // does not parse. A file that parses but fails its check must not log it.
            EXPECT_NE (log.text().contains ("ERROR: XML from localPatchFile was null: "), c.parses);
        }
        EXPECT_TRUE (manager->errorFlag);
        // The library in memory is repaired and usable even though the file on disk still holds
        // the user's damaged data.
        expectRebuilt (*manager->patchDoc);
        // Confirms the lower half of the size argument: under 32768 bytes, the rebuilt document
        // would have fitted within the limit.
        ASSERT_LT (manager->patchDoc->toString().getNumBytesAsUTF8(), limit / 2);
        EXPECT_TRUE (backupsOf (file()).isEmpty());
        EXPECT_TRUE (bytesOf (file()) == original);

        // While the backup still cannot be made, a save is refused and the library stays as rebuilt.
        {
            StderrCapture log;
            manager->patchDoc->getChildElement (2)->setAttribute ("name", "RENAMED");
            // Declared after the capture, so it is destroyed first and the limit is gone before
            // the capture ends.
            FileSizeLimit noBackup (limit);
            ASSERT_TRUE (noBackup.isActive());
            refusedSaveWritten = manager->savePatches();
        }
        EXPECT_FALSE (refusedSaveWritten);
        EXPECT_TRUE (bytesOf (file()) == original) << "the user's patches were overwritten without a backup";
        EXPECT_TRUE (backupsOf (file()).isEmpty());
        // Bank 2 must be called "BANK 2" again: a refused save also undoes the unsaved change in
        // memory. That is why the rename is repeated before the next attempt.
        expectRebuilt (*manager->patchDoc);

        // Once it can, the first save keeps the user's file before it writes over it.
        manager->patchDoc->getChildElement (2)->setAttribute ("name", "RENAMED");
        EXPECT_TRUE (manager->savePatches()) << "the save is refused for good";
        const auto backups = backupsOf (file());
        ASSERT_EQ (backups.size(), 1) << "the user's patches were overwritten without a backup";
        // The backup must hold the user's bytes from before the repair, although two attempts to
        // keep them have failed since then.
        EXPECT_TRUE (bytesOf (backups[0]) == original);
        const auto disk = parseFile (file());
        ASSERT_NE (disk, nullptr);
        EXPECT_EQ (LocalPatchManager::getBankName (disk.get(), 2), "RENAMED");
        manager->stopTimer();
    }
}

TEST_F (LocalPatchManagerTest, theRepairNoticeAppearsOnceAboutASecondAfterStartUp)
{
    RecordedNotices notices;

    // A root without banks is well-formed XML but fails the check, which is the quickest way to
    // trigger a repair.
    writeXml (juce::XmlElement ("localPatches"), file());
    // Taken before the constructor starts the timer, so the measured time cannot come out shorter
    // than the timer's actual wait.
    const auto start = juce::Time::getMillisecondCounter();
    LocalPatchManager manager;
    // The constructor only schedules the notice. Nothing is shown before messages are pumped.
    EXPECT_TRUE (notices.titles().isEmpty());

    EXPECT_TRUE (pumpUntil (RecordedNotices::any, 4000));
    EXPECT_GE (juce::Time::getMillisecondCounter() - start, 900u);
    // The notice also ends the error state: by now the flag is cleared and the timer stopped.
    EXPECT_FALSE (manager.errorFlag);
    EXPECT_FALSE (manager.isTimerRunning());
    // Longer than the notice's one-second delay, so a timer that kept repeating would add a second
    // entry.
    pumpFor (1300);

    ASSERT_EQ (notices.titles().size(), 1);
    EXPECT_EQ (notices.titles()[0] + "|" + notices.messages()[0], "Local Patch File Error|An error was encountered in the local patch data - Your local patch file has been reinitialised\n"
                                                                  "Please contact support if this message reoccurs.");
}

// A timer that falls due while the message thread is busy cuts the first period of one started
// then short (see BusyMessageThread); the notice still waits its whole second.
TEST_F (LocalPatchManagerTest, theRepairNoticeKeepsItsSecondWhenTheTimerThreadWasAlreadyWaiting)
{
    RecordedNotices notices;

    BusyMessageThread busy;
    // Has to come shortly before the manager is built. With about 250 ms of waiting already behind
    // the timer thread, a plain one-second timer started now could fire after some 750 ms, which
    // the check for 1000 ms below would catch.
    busy.hold();
    writeXml (juce::XmlElement ("localPatches"), file());
    const auto start = juce::Time::getMillisecondCounter();
    LocalPatchManager manager;
    ASSERT_TRUE (manager.isTimerRunning());

    EXPECT_TRUE (pumpUntil (RecordedNotices::any, 4000));
    EXPECT_GE (juce::Time::getMillisecondCounter() - start, 1000u);
    pumpFor (200);
    // Compares the whole list, so a repeated notice fails just as a wrong title does.
    EXPECT_EQ (notices.titles(), juce::StringArray ("Local Patch File Error")) << "once";
}

TEST_F (LocalPatchManagerTest, aHealthyLibraryShowsNoNotice)
{
    {
        LocalPatchManager first;
    }
    RecordedNotices notices;
    LocalPatchManager manager;
    // A library that passes its check does not start the timer at all. The pumping below then
    // covers the full second in which a notice would have appeared.
    EXPECT_FALSE (manager.isTimerRunning());
    pumpFor (1200);
    EXPECT_EQ (notices.titles().size(), 0);
}

TEST_F (LocalPatchManagerTest, aUserNamingABankOrPatchErrorKeepsTheLibrary)
{
    // The word "error" is an ordinary name here. If the check took it for the sign of a missing
    // name, a user's choice of name would cost them the whole library.
    auto root = validLibrary();
    root->getChildElement (3)->setAttribute ("name", "error");
    root->getChildElement (5)->getChildElement (2)->setAttribute ("name", "error");
    writeXml (*root, file());
    const auto original = bytesOf (file());

    LocalPatchManager manager;
    EXPECT_FALSE (manager.errorFlag);
    EXPECT_EQ (LocalPatchManager::getBankName (manager.patchDoc.get(), 3), "error");
    EXPECT_EQ (LocalPatchManager::getPatchName (manager.patchDoc.get(), 5, 2), "error");
    EXPECT_EQ (bytesOf (file()), original);
}

TEST_F (LocalPatchManagerTest, setPatchReplacesOnePatchInPlaceAndSaves)
{
    LocalPatchManager manager;
    juce::Array<juce::uint16> values;
    for (int i = 0; i < 10; ++i)
        values.add ((juce::uint16) (100 + i));

    // Bank 4, patch 5, with only the first 10 of 32 values given.
    EXPECT_TRUE (manager.setPatch (4, 5, values, "My Sound"));

    const auto disk = parseFile (file());
    ASSERT_NE (disk, nullptr);
    const auto* bank = disk->getChildElement (4);
    EXPECT_EQ (bank->getNumChildElements(), 16);
    // The neighbours keep their tags and positions, so the new element went into the old one's
    // place and was not appended at the end of the bank.
    EXPECT_EQ (bank->getChildElement (4)->getTagName(), "patch_4");
    EXPECT_EQ (bank->getChildElement (6)->getTagName(), "patch_6");
    const auto* stored = bank->getChildElement (5);
    EXPECT_EQ (stored->getTagName(), "patch_5");
    EXPECT_EQ (stored->getStringAttribute ("name"), "My Sound");
    // Values follow the controller table's order: row 3 reads 103 and row 9 reads 109. From row 10
    // on nothing was given, and the result must read as 0 rather than keep the replaced patch's
    // INIT values.
    for (int row = 0; row < 32; ++row)
        EXPECT_EQ (ccOf (*stored, libraryTables::synthPatchControllers[row]), row < 10 ? 100 + row : 0) << "row " << row;
}

TEST_F (LocalPatchManagerTest, setPatchOnAnEntryThatDoesNotExistChangesNothingAndSaysSo)
{
    LocalPatchManager manager;
    const auto before = bytesOf (file());
    const juce::Array<juce::uint16> values{ 1, 2, 3 };

    StderrCapture log;
    // Covers a bank just past the end, a negative bank, and a patch missing from a bank that
    // exists. Each must return false without saving.
    EXPECT_FALSE (manager.setPatch (32, 0, values, "x"));
    EXPECT_FALSE (manager.setPatch (-1, 0, values, "x"));
    EXPECT_FALSE (manager.setPatch (0, 40, values, "x"));
    const auto lines = log.lines();
    // Entries are looked up by a tag built from the position, so the log names the tag that was
    // not found.
    EXPECT_TRUE (lines.contains ("No Element found with tag: bank_32"));
    EXPECT_TRUE (lines.contains ("No Element found with tag: patch_40"));
    EXPECT_FALSE (lines.contains ("Patches successfully saved to disk"));
    EXPECT_EQ (bytesOf (file()), before);
}

TEST_F (LocalPatchManagerTest, gettersAnswerNameErrorForPositionsThatDoNotExist)
{
    LocalPatchManager manager;
    const auto* doc = manager.patchDoc.get();
    // Valid banks run from 0 to 31, so these are the nearest positions outside at either end. A
    // null document gets the same answer as a bad position.
    EXPECT_EQ (LocalPatchManager::getBankName (doc, 32), "NAME ERROR");
    EXPECT_EQ (LocalPatchManager::getBankName (doc, -1), "NAME ERROR");
    EXPECT_EQ (LocalPatchManager::getPatchName (doc, 0, 16), "NAME ERROR");
    EXPECT_EQ (LocalPatchManager::getPatchName (nullptr, 0, 0), "NAME ERROR");

    // Bank 2 holds 17 patches; the list always has 16.
    const auto names = LocalPatchManager::getPatchNames (doc, 2);
    EXPECT_EQ (names.size(), 16);
    // The last name listed is that of index 15. The bank's 17th patch, "Corporation", is left out.
    EXPECT_EQ (names[15], "Wah Wa Wa");
    // A bank that does not exist still gives 16 entries, so callers can rely on the length of the
    // list.
    EXPECT_EQ (LocalPatchManager::getPatchNames (doc, 40), juce::StringArray ({ "NAME ERROR", "NAME ERROR", "NAME ERROR", "NAME ERROR", "NAME ERROR", "NAME ERROR", "NAME ERROR", "NAME ERROR", "NAME ERROR", "NAME ERROR", "NAME ERROR", "NAME ERROR", "NAME ERROR", "NAME ERROR", "NAME ERROR", "NAME ERROR" }));
}

TEST_F (LocalPatchManagerTest, aFailedSaveIsReportedAndPutsTheLibraryBackAsLastStored)
{
    LocalPatchManager manager;
    const auto stored = LocalPatchManager::getBankName (manager.patchDoc.get(), 0);
    // A folder in the file's place cannot be replaced by the writer.
    ASSERT_TRUE (file().deleteFile());
    // Creating the child also creates its parent folder, which turns the library's own path into a
    // folder. The child keeps that folder from being empty, so it cannot simply be removed to make
    // room for the file.
    ASSERT_TRUE (file().getChildFile ("keep").create().wasOk());
    manager.patchDoc->getChildElement (0)->setAttribute ("name", "Renamed");

    StderrCapture log;
    EXPECT_FALSE (manager.savePatches());
    EXPECT_TRUE (log.lines().contains ("Saving patches to disk failed"));
    EXPECT_TRUE (file().getChildFile ("keep").existsAsFile());
    // The rename is undone in memory as well. The library file was deleted above, so the restored
    // name cannot have come from reading it again.
    EXPECT_EQ (LocalPatchManager::getBankName (manager.patchDoc.get(), 0), stored);
}
