#include "library/LibraryTestSupport.h"
#include "library/LibraryAlerts.h"
#include "library/LocalLibraries.h"
#include "library/LocalPatchManager.h"
#include "library/LocalRhythmFileManager.h"
#include "library/SharedLocalLibraries.h"
#include "support/SpawnedProcess.h"

#include <algorithm>
#include <csignal>
#include <filesystem>

using namespace korvane::test;

namespace
{
/** Records what the libraries would show the user, for the length of one test. */
struct RecordingAlerts : LibraryAlerts::Listener
{
    RecordingAlerts() { LibraryAlerts::addListener (this); }
    ~RecordingAlerts() override { LibraryAlerts::removeListener (this); }

    void showLibraryAlert (const juce::String& title, const juce::String& message) override { shown.add (title + "|" + message); }

    juce::StringArray shown;
};

/** One save of a library file, as the librarians call it. */
struct Save
{
    const char* fileName;
    const char* libraryName;
    std::function<bool (LocalLibraries&)> save;
    std::function<const juce::XmlElement&(LocalLibraries&)> document;
};

const Save saves[] = {
    { "localSynthPatches.xml", "Wexen Synth patch", [] (LocalLibraries& l) { return l.localPatchManager->savePatches(); }, [] (LocalLibraries& l) -> const juce::XmlElement& { return *l.localPatchManager->patchDoc; } },
    { "localRhythmPatterns.xml", "Wexen Rhythm pattern", [] (LocalLibraries& l) { return l.localRhythmFileManager->savePatterns(); }, [] (LocalLibraries& l) -> const juce::XmlElement& { return *l.localRhythmFileManager->patternDoc; } },
    { "localRhythmKits.xml", "Wexen Rhythm kit", [] (LocalLibraries& l) { return l.localRhythmFileManager->saveKits(); }, [] (LocalLibraries& l) -> const juce::XmlElement& { return *l.localRhythmFileManager->kitDoc; } },
    { "localTrumilPatches.xml", "Trumil patch", [] (LocalLibraries& l) { return l.localTrumilFileManager->savePatches(); }, [] (LocalLibraries& l) -> const juce::XmlElement& { return *l.localTrumilFileManager->patchDoc; } },
    { "localTrumilSequences.xml", "Trumil sequence", [] (LocalLibraries& l) { return l.localTrumilFileManager->saveSequences(); }, [] (LocalLibraries& l) -> const juce::XmlElement& { return *l.localTrumilFileManager->sequenceDoc; } },
    { "localWexenSynth2Patches.xml", "WS2 patch", [] (LocalLibraries& l) { return l.localWexenSynth2FileManager->savePatches(); }, [] (LocalLibraries& l) -> const juce::XmlElement& { return *l.localWexenSynth2FileManager->patchDoc; } },
};

juce::Array<juce::File> conflictCopiesOf (const juce::File& f)
{
    return f.getParentDirectory().findChildFiles (juce::File::findFiles, false, f.getFileNameWithoutExtension() + ".conflict-*");
}

/** The file as another program would leave it after renaming one entry: same size, one letter
    changed, so only the modification time tells it apart. */
juce::MemoryBlock otherProgramsVersion (const juce::File& f)
{
    auto bytes = bytesOf (f);
    auto* data = static_cast<char*> (bytes.getData());
    const auto text = bytes.toString();
    const auto at = text.indexOf ("name=\"") + 6;
    data[at] = data[at] == 'Q' ? 'R' : 'Q';
    return bytes;
}

class LibraryConflictTest : public TempHomeTest
{
protected:
    RecordingAlerts alerts;
};

/** Saves the WS2 library while another process holds the folder's lock and stores its own
    version just before it lets go. Were the save not to wait, it would write first and the other
    process's store would replace it; waiting, it finds their version and keeps it aside. */
void saveWhileAnotherProcessStoresItsVersion (LocalWexenSynth2FileManager& ws2, const juce::File& scratch,
                                              const RecordingAlerts& alerts)
{
    const auto file = getAppSupportFile ("localWexenSynth2Patches.xml");
    auto theirs = parseFile (file);
    ASSERT_NE (theirs, nullptr);
    theirs->getChildElement (0)->setAttribute ("name", "Their bank");
    const auto theirFile = scratch.getChildFile ("theirs.xml");
    writeXml (*theirs, theirFile);

    ws2.patchDoc->getChildElement (0)->setAttribute ("name", "Our bank");

    LockHolder other (file.getParentDirectory(), 300, theirFile, file);
    ASSERT_TRUE (other.waitUntilLocked());
    EXPECT_TRUE (ws2.savePatches());
    EXPECT_TRUE (other.finishedCleanly());

    EXPECT_TRUE (savedDocumentIs (file, *ws2.patchDoc));
    const auto copies = conflictCopiesOf (file);
    ASSERT_EQ (copies.size(), 1);
    EXPECT_EQ (bytesOf (copies[0]), bytesOf (theirFile));
    EXPECT_EQ (alerts.shown.size(), 1);
}

/** Another process that starts a library once per round, as a plug-in instance in a process of
    its own does (korvane_lock_holder --load): it waits for "go-<round>" in `goFolder`. */
class LoadingProcess
{
public:
    LoadingProcess (const char* library, const juce::File& goFolder, int rounds, int staggerUs)
    {
        child.start (juce::StringArray{ KORVANE_LOCK_HOLDER, "--load", library, goFolder.getFullPathName(), juce::String (rounds), juce::String (staggerUs) },
                     SpawnedProcess::StandardError::merged);
    }

    /** Reads what the process writes (its log lines too) until this line; false when it ended
        first. What it wrote since the last call is kept in `output`. */
    bool waitFor (const juce::String& line)
    {
        output.clear();
        juce::String current;
        while (child.readLine (current))
        {
            output += current + "\n";
            if (current == line)
                return true;
        }
        return false;
    }

    /** Whether it ended within 10 s with exit status 0: not by a signal, a crash or an abort. */
    bool finishedCleanly() { return child.waitForExit (10000) == 0; }

    /** Ends it by a signal, as a crash or a sanitizer's abort does. */
    void crash (int signal) { child.kill (signal); }

    juce::String output;

private:
    SpawnedProcess child;
};
} // namespace

TEST_F (LibraryConflictTest, aFileAnotherProgramChangedIsCopiedAsideByteForByteBeforeTheSave)
{
    {
        LocalLibraries createsTheFiles;
    }
    LocalLibraries libraries; // loads them, as every start but the first does

    for (const auto& s : saves)
    {
        SCOPED_TRACE (s.fileName);
        const auto file = getAppSupportFile (s.fileName);

        // Saving what this program loaded or wrote itself needs no copy.
        EXPECT_TRUE (s.save (libraries));
        EXPECT_TRUE (s.save (libraries));
        EXPECT_TRUE (conflictCopiesOf (file).isEmpty());
        EXPECT_TRUE (alerts.shown.isEmpty());

        const auto outside = otherProgramsVersion (file);
        ASSERT_TRUE (file.replaceWithData (outside.getData(), outside.getSize()));

        StderrCapture log;
        alerts.shown.clear();
        EXPECT_TRUE (s.save (libraries));

        const auto copies = conflictCopiesOf (file);
        ASSERT_EQ (copies.size(), 1);
        const auto copy = copies[0];
        const auto stamp = copy.getFileName().fromFirstOccurrenceOf (".conflict-", false, false).upToLastOccurrenceOf (".xml", false, false);
        EXPECT_TRUE (copy.getFileName().startsWith (file.getFileNameWithoutExtension() + ".conflict-") && copy.getFileExtension() == ".xml") << copy.getFileName();
        EXPECT_TRUE (stamp.length() == 15 && stamp[8] == '-' && stamp.removeCharacters ("-").containsOnly ("0123456789")) << copy.getFileName();
        EXPECT_EQ (bytesOf (copy), outside);
        EXPECT_TRUE (savedDocumentIs (file, s.document (libraries)));

        EXPECT_TRUE (log.lines().contains ("Another program changed " + LibraryFile (file).getPathText() + "; its version was kept at: " + LibraryFile (copy).getPathText()))
            << log.text();

        ASSERT_EQ (alerts.shown.size(), 1);
        EXPECT_TRUE (alerts.shown[0].startsWith ("Local Library Conflict|"));
        EXPECT_TRUE (alerts.shown[0].contains ("the " + juce::String (s.libraryName) + " library")) << alerts.shown[0];
        EXPECT_TRUE (alerts.shown[0].contains (copy.getFileName())) << alerts.shown[0];

        // What this save wrote is this program's own again.
        alerts.shown.clear();
        EXPECT_TRUE (s.save (libraries));
        EXPECT_EQ (conflictCopiesOf (file).size(), 1);
        EXPECT_TRUE (alerts.shown.isEmpty());
    }
}

TEST_F (LibraryConflictTest, aFileReplacedWithinOneTickOfTheFileSystemsClockIsStillCopiedAside)
{
    LocalLibraries libraries;
    auto& trumil = *libraries.localTrumilFileManager;
    const auto file = getAppSupportFile ("localTrumilPatches.xml");
    ASSERT_TRUE (trumil.savePatches());

    // Another program's version of the same size, written so soon that it carries the time of
    // this program's save.
    std::error_code error;
    const std::filesystem::path path (file.getFullPathName().toStdString());
    const auto saved = std::filesystem::last_write_time (path, error);
    ASSERT_FALSE (error);
    const auto outside = otherProgramsVersion (file);
    ASSERT_TRUE (file.replaceWithData (outside.getData(), outside.getSize()));
    std::filesystem::last_write_time (path, saved, error);
    ASSERT_FALSE (error);

    EXPECT_TRUE (trumil.savePatches());
    const auto copies = conflictCopiesOf (file);
    ASSERT_EQ (copies.size(), 1);
    EXPECT_EQ (bytesOf (copies[0]), outside);
}

TEST_F (LibraryConflictTest, anotherProgramsVersionThatCannotBeCopiedWholeStaysInPlaceAndTheSaveIsRefused)
{
    LocalLibraries libraries;
    auto& trumil = *libraries.localTrumilFileManager;
    const auto file = getAppSupportFile ("localTrumilPatches.xml");

    // Another program's version, larger than the limit below, which this program's is not.
    constexpr rlim_t limit = 64 * 1024;
    auto theirs = parseFile (file);
    ASSERT_NE (theirs, nullptr);
    theirs->getChildElement (0)->setAttribute ("notes", juce::String::repeatedString ("their notes ", 16 * 1024));
    writeXml (*theirs, file);
    const auto outside = bytesOf (file);
    ASSERT_GT (outside.getSize(), 2 * limit);
    ASSERT_LT (trumil.patchDoc->toString().getNumBytesAsUTF8(), limit / 2);

    // Nothing inside the limited scope reports, so that no test output meets the limit.
    bool written = true;
    {
        StderrCapture log;
        {
            FileSizeLimit cutShort (limit);
            ASSERT_TRUE (cutShort.isActive());
            written = trumil.savePatches();
        }
        EXPECT_TRUE (log.lines().contains ("Could not keep another program's version of " + LibraryFile (file).getPathText() + ": the file is left as it is"))
            << log.text();
    }
    EXPECT_FALSE (written);
    EXPECT_TRUE (bytesOf (file) == outside) << "another program's version was replaced";
    EXPECT_TRUE (conflictCopiesOf (file).isEmpty()) << "an incomplete copy was left";
    EXPECT_TRUE (alerts.shown.isEmpty());

    // Once the copy can be made whole, the save keeps it and goes ahead.
    EXPECT_TRUE (trumil.savePatches());
    const auto copies = conflictCopiesOf (file);
    ASSERT_EQ (copies.size(), 1);
    EXPECT_TRUE (bytesOf (copies[0]) == outside);
    EXPECT_TRUE (savedDocumentIs (file, *trumil.patchDoc));
}

TEST_F (LibraryConflictTest, aFileAnotherProgramRemovedOrEmptiedIsWrittenWithoutACopy)
{
    LocalLibraries libraries;
    const auto patches = getAppSupportFile ("localTrumilPatches.xml");
    const auto sequences = getAppSupportFile ("localTrumilSequences.xml");

    ASSERT_TRUE (patches.deleteFile());
    ASSERT_TRUE (sequences.replaceWithText ({}));
    EXPECT_TRUE (libraries.localTrumilFileManager->savePatches());
    EXPECT_TRUE (libraries.localTrumilFileManager->saveSequences());

    EXPECT_TRUE (savedDocumentIs (patches, *libraries.localTrumilFileManager->patchDoc));
    EXPECT_TRUE (savedDocumentIs (sequences, *libraries.localTrumilFileManager->sequenceDoc));
    EXPECT_TRUE (getAppSupportDirectory().findChildFiles (juce::File::findFiles, false, "*.conflict-*").isEmpty());
    EXPECT_TRUE (alerts.shown.isEmpty());
}

TEST_F (LibraryConflictTest, aSaveWaitsForAnotherProcessHoldingTheLockAndKeepsWhatItStored)
{
    LocalLibraries libraries;
    saveWhileAnotherProcessStoresItsVersion (*libraries.localWexenSynth2FileManager, tempHome.home(), alerts);
}

TEST_F (LibraryConflictTest, aSetKeptFromAnEarlierInstanceStillWaitsForAnotherProcessAndKeepsItsVersionAside)
{
    {
        SharedLocalLibraries first;
        EXPECT_TRUE (first->localWexenSynth2FileManager->savePatches());
    }

    StderrCapture log;
    SharedLocalLibraries later;
    auto& ws2 = *later->localWexenSynth2FileManager;
    EXPECT_FALSE (log.text().contains ("[LocalWexenSynth2FileManager]")) << "the set kept, not read again";
    saveWhileAnotherProcessStoresItsVersion (ws2, tempHome.home(), alerts);
}

TEST_F (LibraryConflictTest, aLockThatIsNeverReleasedFailsTheSaveAndLeavesTheFileAlone)
{
    LocalLibraries libraries;
    auto& trumil = *libraries.localTrumilFileManager;
    const auto file = getAppSupportFile ("localTrumilPatches.xml");
    const auto before = bytesOf (file);
    const auto stored = trumil.patchDoc->getChildElement (0)->getStringAttribute ("name");
    trumil.patchDoc->getChildElement (0)->setAttribute ("name", "Unsaved");

    const auto previous = LibraryFile::lockTimeoutMs;
    LibraryFile::lockTimeoutMs = 200;
    {
        LockHolder other (file.getParentDirectory(), 5000);
        ASSERT_TRUE (other.waitUntilLocked());

        StderrCapture log;
        EXPECT_FALSE (trumil.savePatches());
        const auto lines = log.lines();
        EXPECT_TRUE (lines.contains ("Another program keeps the library folder locked: " + LibraryFile (file).getPathText() + " was not saved"));
        EXPECT_TRUE (lines.contains ("Saving patchs to file failed"));
    }
    LibraryFile::lockTimeoutMs = previous;

    EXPECT_EQ (bytesOf (file), before);
    EXPECT_EQ (trumil.patchDoc->getChildElement (0)->getStringAttribute ("name"), stored);

    // Once the other process is gone the same change saves.
    trumil.patchDoc->getChildElement (0)->setAttribute ("name", "Unsaved");
    EXPECT_TRUE (trumil.savePatches());
    EXPECT_TRUE (savedDocumentIs (file, *trumil.patchDoc));
}

TEST_F (LibraryConflictTest, twoProcessesRepairingOneDamagedFileAtOnceLeaveItsBytesInABackup)
{
    struct Case
    {
        const char* library;
        const char* fileName;
        /** The user's library, damaged so that it is rebuilt. */
        std::function<std::unique_ptr<juce::XmlElement>()> damaged;
        std::function<bool (const juce::XmlElement*)> check;
        /** How much later the second process starts each round, in steps of 0 to 15: the steps
            span about the time a repair takes. */
        int staggerUs;
    };
    const Case cases[] = {
        { "patches", "localSynthPatches.xml", [] {
             auto root = std::make_unique<juce::XmlElement> ("localPatches");
             for (int b = 0; b < 31; ++b)
                 addBank (*root, b, "patch", 16);
             return root; },
          LocalPatchManager::checkDocument, 300 },
        { "rhythm", "localRhythmKits.xml", [] {
             auto root = parseFile (getAppSupportFile ("localRhythmKits.xml"));
             auto* bank = root->getChildElement (3);
             bank->removeChildElement (bank->getChildElement (7), true);
             return root; },
          LocalRhythmFileManager::checkKits, 1000 },
    };
    constexpr int rounds = 48;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.library);
        getAppSupportDirectory().deleteRecursively();
        {
            StderrCapture quiet;
            LocalLibraries fresh;
        }
        const auto file = getAppSupportFile (c.fileName);
        const auto damaged = c.damaged();
        const auto goFolder = tempHome.home().getChildFile (juce::String ("go-") + c.library);
        ASSERT_TRUE (goFolder.createDirectory());

        LoadingProcess first (c.library, goFolder, rounds, 0), second (c.library, goFolder, rounds, c.staggerUs);
        ASSERT_TRUE (first.waitFor ("ready")) << first.output;
        ASSERT_TRUE (second.waitFor ("ready")) << second.output;

        int sameSecond = 0;
        for (int round = 1; round <= rounds; ++round)
        {
            SCOPED_TRACE ("round " + juce::String (round));
            for (auto& kept : getAppSupportDirectory().findChildFiles (juce::File::findFiles, false, "*.backup-*;*.conflict-*"))
                ASSERT_TRUE (kept.deleteFile());

            // Every other round the file does not even parse.
            damaged->getChildElement (0)->setAttribute ("name", "Round " + juce::String (round));
            auto text = damaged->toString();
            if (round % 2 == 0)
                text = text.dropLastCharacters (text.length() / 3);
            ASSERT_TRUE (file.replaceWithText (text));
            const auto original = bytesOf (file);

            ASSERT_TRUE (goFolder.getChildFile ("go-" + juce::String (round)).create().wasOk());
            ASSERT_TRUE (first.waitFor ("done")) << first.output;
            ASSERT_TRUE (second.waitFor ("done")) << second.output;

            const auto backups = backupsOf (file);
            EXPECT_TRUE (std::any_of (backups.begin(), backups.end(), [&] (const juce::File& b) { return bytesOf (b) == original; }))
                << "no backup holds the damaged file\n"
                << first.output << second.output;
            if (std::any_of (backups.begin(), backups.end(), [] (const juce::File& b) { return b.getFileName().endsWith ("-2.xml"); }))
                ++sameSecond;
            EXPECT_TRUE (c.check (parseFile (file).get())) << "the file is rebuilt";
        }
        EXPECT_TRUE (first.finishedCleanly());
        EXPECT_TRUE (second.finishedCleanly());
        // The two processes met: both kept a backup, and chose its name in the same second.
        EXPECT_GE (sameSecond, rounds / 4);
    }
}

TEST_F (LibraryConflictTest, aChildEndedByASignalHasNotFinishedCleanly)
{
    // The repair test above reads its children's end so: a crash in one of them fails it.
    const auto goFolder = tempHome.home().getChildFile ("go");
    ASSERT_TRUE (goFolder.createDirectory());

    for (const int signal : { SIGSEGV, SIGKILL })
    {
        SCOPED_TRACE (signal);
        goFolder.getChildFile ("go-1").deleteFile();
        LoadingProcess ended ("patches", goFolder, 1, 0), finishing ("patches", goFolder, 1, 0);
        ASSERT_TRUE (ended.waitFor ("ready")) << ended.output;
        ASSERT_TRUE (finishing.waitFor ("ready")) << finishing.output;

        ended.crash (signal);
        ASSERT_TRUE (goFolder.getChildFile ("go-1").create().wasOk());
        EXPECT_TRUE (finishing.waitFor ("done")) << finishing.output;
        EXPECT_FALSE (ended.waitFor ("done"));
        EXPECT_FALSE (ended.finishedCleanly());
        EXPECT_TRUE (finishing.finishedCleanly());
    }
}

TEST_F (LibraryConflictTest, theLockIsNamedForTheFolder)
{
    const auto folder = getAppSupportDirectory();
    EXPECT_EQ (LibraryFile::lockNameFor (folder), LibraryFile::lockNameFor (juce::File (folder.getFullPathName())));
    EXPECT_NE (LibraryFile::lockNameFor (folder), LibraryFile::lockNameFor (folder.getSiblingFile ("Other")));
    EXPECT_TRUE (juce::File::createLegalFileName (LibraryFile::lockNameFor (folder)) == LibraryFile::lockNameFor (folder));
}

//==============================================================================
namespace
{
struct Recorder : LibraryAlerts::Listener
{
    void showLibraryAlert (const juce::String& title, const juce::String& message) override { shown.add (title + "|" + message); }
    juce::StringArray shown;
};
} // namespace

TEST (LibraryAlerts, anAlertWaitsForAListenerAndAlertsThatWaitedTogetherAreShownAsOne)
{
    LibraryAlerts::post ("Local Library Conflict", "first");
    LibraryAlerts::post ("Local Library Conflict", "second");
    EXPECT_EQ (LibraryAlerts::getWaitingMessages(), juce::StringArray ({ "first", "second" }));

    Recorder editor;
    LibraryAlerts::addListener (&editor);
    EXPECT_TRUE (editor.shown.isEmpty()); // not from inside the registration
    EXPECT_TRUE (pumpUntil ([&] { return ! editor.shown.isEmpty(); }, 2000));
    EXPECT_EQ (editor.shown, juce::StringArray ({ "Local Library Conflict|first\n\nsecond" }));
    EXPECT_TRUE (LibraryAlerts::getWaitingMessages().isEmpty());

    // With a listener registered an alert is shown at once, to the editor that came last.
    Recorder newer;
    LibraryAlerts::addListener (&newer);
    LibraryAlerts::post ("Local Library Conflict", "third");
    EXPECT_EQ (newer.shown, juce::StringArray ({ "Local Library Conflict|third" }));
    EXPECT_EQ (editor.shown.size(), 1);

    LibraryAlerts::removeListener (&newer);
    LibraryAlerts::post ("Local Library Conflict", "fourth");
    EXPECT_EQ (editor.shown.size(), 2);

    LibraryAlerts::removeListener (&editor);
    LibraryAlerts::post ("Local Library Conflict", "fifth");
    EXPECT_EQ (LibraryAlerts::getWaitingMessages(), juce::StringArray ({ "fifth" }));
    pumpFor (50);
    EXPECT_EQ (newer.shown.size(), 1);

    // Leave nothing waiting for later tests in this process.
    Recorder drain;
    LibraryAlerts::addListener (&drain);
    pumpUntil ([&] { return ! drain.shown.isEmpty(); }, 2000);
    LibraryAlerts::removeListener (&drain);
}
