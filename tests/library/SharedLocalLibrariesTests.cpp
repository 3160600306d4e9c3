/*
 * Checks that plug-in instances running side by side work on one set of local libraries and that
 * this set outlasts the last of them. A table describes four libraries by how to store an entry,
 * list the names, reach the document and listen for changes, and most tests run its rows through
 * one or two processors. Results are compared in memory, in the files on disk and in the captured
 * log, which shows whether files were read. Loading, change messages and notices all depend on the
 * message loop, so the places where a test pumps it, or does not, are part of what is tested.
 */
#include "library/LibraryTestSupport.h"
#include "plugin/KorvanePluginAudioProcessor.h"
#include "library/LocalLibraries.h"
#include "support/sim/VirtualMidiPortService.h"

using namespace korvane::test;

namespace
{
/** One library as a tab uses it: store a named entry in bank 0, list bank 0's names. */
struct Library
{
    const char* what;
    const char* fileName;
    // Checks its own success inside, under the trace line of the calling test. It returns nothing,
    // which the fatal assertion in the rhythm row requires.
    std::function<void (WexenManager&, int entry, const juce::String& name)> store;
    // Takes a bare root element, so the same reader lists the document in memory and one parsed
    // from disk.
    std::function<juce::StringArray (const juce::XmlElement& root)> namesOf;
    std::function<const juce::XmlElement&(WexenManager&)> document;
    // The manager itself sends the change messages, so a listener is added to it directly.
    std::function<juce::ChangeBroadcaster&(WexenManager&)> broadcaster;
};

// The entry number counts from 0 within bank 0, and the same number indexes the list of names, so
// entry 3 is read back as names[3].
const Library libraries[] = {
    { "Wexen Synth patches", "localSynthPatches.xml",
      [] (WexenManager& m, int e, const juce::String& name) { EXPECT_TRUE (m.localPatchManager()->setPatch (0, e, { 1, 2, 3 }, name)); },
      [] (const juce::XmlElement& root) { return LocalPatchManager::getPatchNames (&root, 0); },
      [] (WexenManager& m) -> const juce::XmlElement& { return *m.localPatchManager()->patchDoc; },
      [] (WexenManager& m) -> juce::ChangeBroadcaster& { return *m.localPatchManager(); } },
    { "Wexen Rhythm patterns", "localRhythmPatterns.xml",
      [] (WexenManager& m, int e, const juce::String& name) {
          // The rhythm librarian replaces the pattern element itself, then saves.
          auto& manager = *m.localRhythmFileManager();
          // Finds the pattern by position but replaces it by tag, so this relies on child 2 of the
          // bank being the one tagged pattern_2. The copy keeps everything except the name.
          auto pattern = std::make_unique<juce::XmlElement> (*manager.patternDoc->getChildElement (0)->getChildElement (e));
          pattern->setAttribute ("name", name);
          ASSERT_TRUE (library::replaceEntry (*manager.patternDoc->getChildElement (0), "pattern_" + juce::String (e), std::move (pattern)));
          EXPECT_TRUE (manager.savePatterns());
      },
      [] (const juce::XmlElement& root) { return LocalRhythmFileManager::getPatternNames (&root, 0); },
      [] (WexenManager& m) -> const juce::XmlElement& { return *m.localRhythmFileManager()->patternDoc; },
      [] (WexenManager& m) -> juce::ChangeBroadcaster& { return *m.localRhythmFileManager(); } },
    { "Trumil patches", "localTrumilPatches.xml",
      [] (WexenManager& m, int e, const juce::String& name) { EXPECT_TRUE (m.localTrumilFileManager()->setPatch (0, e, m.localTrumilFileManager()->initPatchData, name)); },
      [] (const juce::XmlElement& root) { return LocalTrumilFileManager::getPatchNames (root, 0); },
      [] (WexenManager& m) -> const juce::XmlElement& { return *m.localTrumilFileManager()->patchDoc; },
      [] (WexenManager& m) -> juce::ChangeBroadcaster& { return *m.localTrumilFileManager(); } },
    { "WS2 patches", "localWexenSynth2Patches.xml",
      [] (WexenManager& m, int e, const juce::String& name) { EXPECT_TRUE (m.localWexenSynth2FileManager()->setPatch (0, e, m.localWexenSynth2FileManager()->initPatchData, name)); },
      [] (const juce::XmlElement& root) { return LocalWexenSynth2FileManager::getPatchNames (root, 0); },
      [] (WexenManager& m) -> const juce::XmlElement& { return *m.localWexenSynth2FileManager()->patchDoc; },
      [] (WexenManager& m) -> juce::ChangeBroadcaster& { return *m.localWexenSynth2FileManager(); } },
};

class SharedLocalLibrariesTest : public TempHomeTest
{
protected:
    // Belongs to the fixture, so it outlives the processors, which are locals of the tests and are
    // built on it.
    VirtualMidiPortService ports;

    std::unique_ptr<KorvanePluginAudioProcessor> makeProcessor() { return std::make_unique<KorvanePluginAudioProcessor> (ports); }

    // Parses the file afresh at each call, so nothing held in memory can hide a missing write. An
    // unreadable file gives an empty list, and indexing that yields empty strings, which fail the
    // comparison without a crash.
    static juce::StringArray namesOnDisk (const Library& library)
    {
        const auto disk = parseFile (getAppSupportFile (library.fileName));
        return disk != nullptr ? library.namesOf (*disk) : juce::StringArray();
    }

    // Counts how many of the four managers appear in the log, from 0 to 4, and not how often. A
    // manager that logged twice still counts once, so a test for reading only once has to look at
    // the positions in the text.
    static int loadBanners (const juce::String& log)
    {
        int banners = 0;
        for (auto* name : { "[LocalPatchManager]", "[LocalRhythmFileManager]", "[LocalTrumilFileManager]", "[LocalWexenSynth2FileManager]" })
            banners += log.contains (name) ? 1 : 0;
        return banners;
    }
};

// Change messages sent close together may arrive as one, so the count says that something changed
// and not how many times.
struct CountingListener : juce::ChangeListener
{
    int changes = 0;
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++changes; }
};
} // namespace

// The second store is the telling one. If B worked on a document of its own, loaded before A
// stored, its save would write the file without A's entry.
TEST_F (SharedLocalLibrariesTest, entriesStoredThroughTwoInstancesAreBothOnDiskAndInEachInstance)
{
    auto a = makeProcessor();
    auto b = makeProcessor();

    for (const auto& library : libraries)
    {
        SCOPED_TRACE (library.what);
        library.store (*a, 1, "Stored by A");
        library.store (*b, 2, "Stored by B");

        const auto disk = namesOnDisk (library);
        EXPECT_EQ (disk[1], "Stored by A");
        EXPECT_EQ (disk[2], "Stored by B");
        for (auto* instance : { a.get(), b.get() })
        {
            const auto names = library.namesOf (library.document (*instance));
            EXPECT_EQ (names[1], "Stored by A");
            EXPECT_EQ (names[2], "Stored by B");
        }
    }
    // No file with a conflict name may appear either, so the two saves did not count as rival
    // versions of one file.
    EXPECT_TRUE (getAppSupportDirectory().findChildFiles (juce::File::findFiles, false, "*.conflict-*").isEmpty());
}

// Looks at the log twice, right after the constructor and after a short turn of the message loop.
// Nothing else uses the libraries in between, since a use would read the files early.
TEST_F (SharedLocalLibrariesTest, theFilesAreReadOnceTheHostHasItsInstance)
{
    StderrCapture log;
    auto a = makeProcessor();
    EXPECT_EQ (loadBanners (log.text()), 0) << "the host gets its instance back before any file is read";
    pumpFor (20);
    EXPECT_EQ (loadBanners (log.text()), 4) << "read on the message loop's next turn";
}

TEST_F (SharedLocalLibrariesTest, aUseBeforeTheMessageLoopsNextTurnReadsTheFilesAtOnceAndOnlyOnce)
{
    StderrCapture log;
    auto a = makeProcessor();
    // Asking for one manager is enough: the check below expects the banners of all four.
    EXPECT_NE (a->localTrumilFileManager(), nullptr);
    EXPECT_EQ (loadBanners (log.text()), 4) << "a use before that turn reads them at once";
    pumpFor (20);
    // The first and the last occurrence are the same position only if the text appears once. That
    // it appears at all is settled by the count of four above.
    EXPECT_EQ (log.text().indexOf ("[LocalPatchManager]"), log.text().lastIndexOf ("[LocalPatchManager]")) << "and only once";
}

TEST_F (SharedLocalLibrariesTest, theSecondInstanceParsesNoFileAndUsesTheFirstInstancesManagers)
{
    StderrCapture firstLog;
    auto a = makeProcessor();
    pumpFor (20);
    EXPECT_EQ (loadBanners (firstLog.text()), 4);

    // Starts after the first instance has finished loading, so whatever it catches belongs to the
    // second.
    StderrCapture secondLog;
    auto b = makeProcessor();
    pumpFor (20);
    const auto text = secondLog.text();
    EXPECT_EQ (loadBanners (text), 0);
    EXPECT_FALSE (text.contains ("Found existing"));
    EXPECT_FALSE (text.contains ("Checking"));

    // Compares the objects themselves: equal contents in two separate managers would not pass.
    EXPECT_EQ (b->localPatchManager(), a->localPatchManager());
    EXPECT_EQ (b->localRhythmFileManager(), a->localRhythmFileManager());
    EXPECT_EQ (b->localTrumilFileManager(), a->localTrumilFileManager());
    EXPECT_EQ (b->localWexenSynth2FileManager(), a->localWexenSynth2FileManager());
}

// Listens through A and stores through B, so the message can arrive only if both reach the same
// broadcaster.
TEST_F (SharedLocalLibrariesTest, aChangeThroughOneInstanceReachesTheListenersOfAnother)
{
    auto a = makeProcessor();
    auto b = makeProcessor();

    for (const auto& library : libraries)
    {
        SCOPED_TRACE (library.what);
        CountingListener view;
        library.broadcaster (*a).addChangeListener (&view);
        library.store (*b, 3, "Seen by A");
        // Change messages are delivered by the message loop, so the test keeps it turning until
        // the callback comes, for at most 2000 ms.
        EXPECT_TRUE (pumpUntil ([&] { return view.changes > 0; }, 2000));
        EXPECT_EQ (library.namesOf (library.document (*a))[3], "Seen by A");
        // The listener lives only for this round and must be taken off before it goes, or the
        // manager would keep a pointer to a dead object.
        library.broadcaster (*a).removeChangeListener (&view);
    }
}

// Goes through three stages: A leaves while B runs, B leaves as the last, and then the files are
// edited. Entries 4, 5 and 6 each belong to one stage, so a missing name tells which stage lost
// it.
TEST_F (SharedLocalLibrariesTest, whatInstancesStoredIsOnDiskWhenTheLastGoesAndAFileChangedMeanwhileIsReadAgainByTheNext)
{
    auto a = makeProcessor();
    auto b = makeProcessor();
    for (const auto& library : libraries)
        library.store (*a, 4, "Before A left");

    // Only A goes; B still holds the libraries, so they stay in use and the next stores go through
    // the same managers.
    a.reset();
    for (const auto& library : libraries)
    {
        SCOPED_TRACE (library.what);
        library.store (*b, 5, "After A left");
        const auto disk = namesOnDisk (library);
        EXPECT_EQ (disk[4], "Before A left");
        EXPECT_EQ (disk[5], "After A left");
    }

    // The last instance goes before the files are edited, so no save of a running instance can
    // write over the edit.
    b.reset();

    // Changed on disk while no instance runs: the next instance must read the file again.
    for (const auto& library : libraries)
    {
        const auto file = getAppSupportFile (library.fileName);
        auto root = parseFile (file);
        ASSERT_NE (root, nullptr);
        // Changes entry 6 of the first bank in what was read from disk, so the names stored before
        // stay in the file and must come back with it.
        root->getChildElement (0)->getChildElement (6)->setAttribute ("name", "Edited on disk");
        writeXml (*root, file);
    }

    StderrCapture log;
    auto c = makeProcessor();
    pumpFor (20);
    EXPECT_EQ (loadBanners (log.text()), 4);
    EXPECT_TRUE (log.lines().contains ("XML contents good."));
    for (const auto& library : libraries)
    {
        SCOPED_TRACE (library.what);
        // Entries 4 and 5 come from the stores made earlier and 6 from the edit; all three
        // together show that the whole file was taken in.
        const auto names = library.namesOf (library.document (*c));
        EXPECT_EQ (names[4], "Before A left");
        EXPECT_EQ (names[5], "After A left");
        EXPECT_EQ (names[6], "Edited on disk");
    }
}

TEST_F (SharedLocalLibrariesTest, aPluginRemovedAndInsertedAgainReadsNoFileAndFindsTheLibrariesAsItLeftThem)
{
    {
        auto a = makeProcessor();
        for (const auto& library : libraries)
            library.store (*a, 7, "Left by A");
    }

    // Starts once the first instance is gone, so the log holds only what the second one causes.
    StderrCapture log;
    auto b = makeProcessor();
    for (const auto& library : libraries)
    {
        SCOPED_TRACE (library.what);
        // Uses the libraries without pumping first. Had they been dropped with the first instance,
        // this call would have to read the files and the log would show it.
        EXPECT_EQ (library.namesOf (library.document (*b))[7], "Left by A");
    }
    const auto text = log.text();
    EXPECT_EQ (loadBanners (text), 0);
    EXPECT_FALSE (text.contains ("Found existing"));
    EXPECT_FALSE (text.contains ("Checking"));
}

TEST_F (SharedLocalLibrariesTest, aFileDamagedOrRemovedWhileNoInstanceRanIsRepairedOrMadeAgainForTheNext)
{
    // Made before the first processor, so it is in place for anything the later repair has to say.
    RecordedNotices notices;

    {
        auto a = makeProcessor();
        // Brings the libraries into being, so both files exist before the test damages one and
        // removes the other.
        EXPECT_NE (a->localPatchManager(), nullptr);
    }
    const auto patches = getAppSupportFile ("localSynthPatches.xml");
    const auto sequences = getAppSupportFile ("localTrumilSequences.xml");
    // The elements are never closed, so this does not parse as XML at all, unlike a well-formed
    // file that lacks some banks.
    const juce::String damaged ("<localPatches><bank_0 name=\"half a bank\">");
    ASSERT_TRUE (patches.replaceWithText (damaged));
    ASSERT_TRUE (sequences.deleteFile());

    auto b = makeProcessor();
    // This use makes the libraries look at their files again; the checks on the backup and the
    // rebuilt file depend on it.
    const auto& synth = *b->localPatchManager();
    // The damaged file is kept aside as it was, and the library rebuilt over it; the user is told.
    const auto backups = backupsOf (patches);
    // Stops here unless there is exactly one backup, as the next line reads the first.
    ASSERT_EQ (backups.size(), 1);
    EXPECT_EQ (backups[0].loadFileAsString(), damaged);
    EXPECT_TRUE (LocalPatchManager::checkDocument (synth.patchDoc.get()));
    // Checks the file as well as the document in memory, so a repair that was never saved would
    // fail.
    EXPECT_TRUE (LocalPatchManager::checkDocument (parseFile (patches).get()));
    EXPECT_TRUE (pumpUntil (RecordedNotices::any));
    // The removed file is made again.
    EXPECT_TRUE (sequences.existsAsFile());
    // The names in memory are compared with those just read from the new file, so both come from
    // the same content whatever the default names are.
    EXPECT_EQ (LocalTrumilFileManager::getSequenceNames (*b->localTrumilFileManager()->sequenceDoc, 0),
               LocalTrumilFileManager::getSequenceNames (*parseFile (sequences), 0));
}

TEST_F (SharedLocalLibrariesTest, aRepairNoticeStillDueWhenTheLastInstanceWentIsShownByTheNext)
{
    RecordedNotices notices;

    // A root element without banks: it parses, but it is not a whole library and has to be
    // repaired on loading.
    writeXml (juce::XmlElement ("localPatches"), getAppSupportFile ("localSynthPatches.xml"));
    {
        auto a = makeProcessor();
        EXPECT_NE (a->localPatchManager(), nullptr); // repaired, the notice due a second later
    }
    // The first instance left before its second was over and nothing has pumped the loop since, so
    // no notice may have been shown yet.
    EXPECT_TRUE (notices.titles().isEmpty());

    auto b = makeProcessor();
    EXPECT_NE (b->localPatchManager(), nullptr);
    EXPECT_TRUE (pumpUntil (RecordedNotices::any));
    // Keeps the loop turning for longer than the notice's second, so a repeated notice would have
    // time to appear.
    pumpFor (1200);
    EXPECT_EQ (notices.titles(), juce::StringArray ("Local Patch File Error")) << "once";
}

// The instance that wakes the libraries gives the notice its second again, from its own start,
// however early the framework's first callback comes (see BusyMessageThread).
TEST_F (SharedLocalLibrariesTest, aRepairNoticeStillDueWaitsItsWholeSecondAgainInTheInstanceThatWakesTheLibraries)
{
    RecordedNotices notices;

    writeXml (juce::XmlElement ("localPatches"), getAppSupportFile ("localSynthPatches.xml"));
    {
        auto a = makeProcessor();
        EXPECT_NE (a->localPatchManager(), nullptr); // repaired, the notice due a second later
    }
    // Longer than the second the notice was due in, with no instance alive: the wait must not
    // simply run out while the libraries rest.
    pumpFor (1200);
    EXPECT_TRUE (notices.titles().isEmpty()) << "resting libraries tell nobody";

    // Set up before the new instance, so the message thread is already held when that instance
    // starts its wait.
    BusyMessageThread busy;
    busy.hold();
    // Taken before the processor is made, so the time measured covers the whole wait, counted from
    // the instance's start.
    const auto start = juce::Time::getMillisecondCounter();
    auto b = makeProcessor();
    EXPECT_NE (b->localPatchManager(), nullptr);
    EXPECT_TRUE (pumpUntil (RecordedNotices::any));
    // The difference of two unsigned counters stays right even if the counter wraps round to zero
    // in between.
    EXPECT_GE (juce::Time::getMillisecondCounter() - start, 1000u);
    pumpFor (200);

    EXPECT_EQ (notices.titles(), juce::StringArray ("Local Patch File Error")) << "once";
}
