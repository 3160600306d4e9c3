// A save the library file refuses (another program keeps the folder locked, or the file cannot
// be replaced) leaves every library as it was before the change: the document the pages list,
// the file, what the next successful save writes and what a plug-in inserted later finds agree.

#include "library/LibraryTestSupport.h"
#include "library/LocalLibraries.h"
#include "library/SharedLocalLibraries.h"

using namespace korvane::test;

namespace
{
/** One change of one library under a name, made as its page makes it (through the manager's
    store, or on the document and then the save), and that library's plain save. */
struct Change
{
    // Goes into the test's trace line together with the refusal, so a failure names the pair it
    // came from.
    const char* what;
    const char* fileName;
    // Makes the change and tries to save it, returning false when either step fails. Under a
    // refusal that false is what the test expects.
    std::function<bool (LocalLibraries&, const juce::String& name)> make;
    // Saves the document as it stands, with no new change. Run once the refusal has ended, it
    // shows whether anything of the refused change is still waiting in memory to be written.
    std::function<bool (LocalLibraries&)> save;
    // Gives the document the manager holds at the moment of the call. The tests ask again after
    // each step rather than keep the reference, so the comparison stays right even where a manager
    // puts another document in place of the old one.
    std::function<juce::XmlElement&(LocalLibraries&)> document;
};

/** The copy of an entry that a page stores over it, under another name. */
bool renameEntry (juce::XmlElement& bank, const juce::String& tag, const juce::String& name)
{
    // A missing tag ends here with false, before anything in the bank is touched.
    auto* entry = bank.getChildByName (tag);
    if (entry == nullptr)
        return false;
    // The copy takes all attributes and children, so the replacement differs from the stored entry
    // in its name alone and the entry stays whole until it is replaced.
    auto replacement = std::make_unique<juce::XmlElement> (*entry);
    replacement->setAttribute ("name", name);
    // The bank takes over the replacement; the local pointer is empty afterwards.
    return library::replaceEntry (bank, tag, std::move (replacement));
}

// Several rows work on the same file in different ways: through the manager's own store, by
// editing an attribute in place, by swapping an element, and by adding or deleting a whole bank.
// The child indexes in the later rows count on every earlier change having been taken back.
const Change changes[] = {
    { "a Wexen Synth patch stored", "localSynthPatches.xml",
      [] (LocalLibraries& l, const juce::String& name) { return l.localPatchManager->setPatch (0, 3, { 1, 2, 3 }, name); },
      [] (LocalLibraries& l) { return l.localPatchManager->savePatches(); },
      [] (LocalLibraries& l) -> juce::XmlElement& { return *l.localPatchManager->patchDoc; } },
    { "a Wexen Synth bank renamed", "localSynthPatches.xml",
      [] (LocalLibraries& l, const juce::String& name) {
          // The name is written straight into the live document, so the manager learns of the
          // change only when the save is called, and by then the old name is gone from that
          // document.
          l.localPatchManager->patchDoc->getChildElement (2)->setAttribute ("name", name);
          return l.localPatchManager->savePatches();
      },
      [] (LocalLibraries& l) { return l.localPatchManager->savePatches(); },
      [] (LocalLibraries& l) -> juce::XmlElement& { return *l.localPatchManager->patchDoc; } },
    { "a Wexen Rhythm pattern stored", "localRhythmPatterns.xml",
      [] (LocalLibraries& l, const juce::String& name) {
          auto& m = *l.localRhythmFileManager;
          // The save runs only if the entry was replaced, so a false result from the replacement
          // is passed on without touching the file.
          return renameEntry (*m.patternDoc->getChildElement (1), "pattern_5", name) && m.savePatterns();
      },
      [] (LocalLibraries& l) { return l.localRhythmFileManager->savePatterns(); },
      [] (LocalLibraries& l) -> juce::XmlElement& { return *l.localRhythmFileManager->patternDoc; } },
    { "a Wexen Rhythm kit stored", "localRhythmKits.xml",
      [] (LocalLibraries& l, const juce::String& name) {
          auto& m = *l.localRhythmFileManager;
          return renameEntry (*m.kitDoc->getChildElement (1), "kit_5", name) && m.saveKits();
      },
      [] (LocalLibraries& l) { return l.localRhythmFileManager->saveKits(); },
      [] (LocalLibraries& l) -> juce::XmlElement& { return *l.localRhythmFileManager->kitDoc; } },
    { "a Wexen Rhythm fill edited", "localRhythmFills.xml",
      [] (LocalLibraries& l, const juce::String& name) {
          auto& m = *l.localRhythmFileManager;
          // This change stores a number, so the length of the name serves as the value: 20 for the
          // locked folder's name and 21 for the other one.
          m.fillDoc->getChildElement (0)->getChildElement (2)->setAttribute (":0", name.length());
          return m.saveFills();
      },
      [] (LocalLibraries& l) { return l.localRhythmFileManager->saveFills(); },
      [] (LocalLibraries& l) -> juce::XmlElement& { return *l.localRhythmFileManager->fillDoc; } },
    { "a Trumil patch stored", "localTrumilPatches.xml",
      [] (LocalLibraries& l, const juce::String& name) { return l.localTrumilFileManager->setPatch (1, 4, { 9, 9, 9 }, name); },
      [] (LocalLibraries& l) { return l.localTrumilFileManager->savePatches(); },
      [] (LocalLibraries& l) -> juce::XmlElement& { return *l.localTrumilFileManager->patchDoc; } },
    { "a Trumil patch renamed", "localTrumilPatches.xml",
      [] (LocalLibraries& l, const juce::String& name) {
          // Reaches the fourth patch of the first bank by position and overwrites its name in
          // place, without going through setPatch.
          l.localTrumilFileManager->patchDoc->getChildElement (0)->getChildElement (3)->setAttribute ("name", name);
          return l.localTrumilFileManager->savePatches();
      },
      [] (LocalLibraries& l) { return l.localTrumilFileManager->savePatches(); },
      [] (LocalLibraries& l) -> juce::XmlElement& { return *l.localTrumilFileManager->patchDoc; } },
    { "a Trumil sequence stored", "localTrumilSequences.xml",
      [] (LocalLibraries& l, const juce::String& name) { return l.localTrumilFileManager->setSequence (0, 6, { 1, 2 }, name); },
      [] (LocalLibraries& l) { return l.localTrumilFileManager->saveSequences(); },
      [] (LocalLibraries& l) -> juce::XmlElement& { return *l.localTrumilFileManager->sequenceDoc; } },
    { "a Trumil sequence bank added", "localTrumilSequences.xml",
      [] (LocalLibraries& l, const juce::String&) {
          auto& doc = *l.localTrumilFileManager->sequenceDoc;
          // The document takes ownership of the new element. The copy keeps the first bank's tag
          // and name, so the change shows as one more child at the end, and the name passed in has
          // no use here.
          doc.addChildElement (new juce::XmlElement (*doc.getFirstChildElement()));
          return l.localTrumilFileManager->saveSequences();
      },
      [] (LocalLibraries& l) { return l.localTrumilFileManager->saveSequences(); },
      [] (LocalLibraries& l) -> juce::XmlElement& { return *l.localTrumilFileManager->sequenceDoc; } },
    { "a WS2 patch stored", "localWexenSynth2Patches.xml",
      [] (LocalLibraries& l, const juce::String& name) { return l.localWexenSynth2FileManager->setPatch (2, 1, { 7 }, name); },
      [] (LocalLibraries& l) { return l.localWexenSynth2FileManager->savePatches(); },
      [] (LocalLibraries& l) -> juce::XmlElement& { return *l.localWexenSynth2FileManager->patchDoc; } },
    { "a WS2 bank deleted", "localWexenSynth2Patches.xml",
      [] (LocalLibraries& l, const juce::String&) {
          auto& doc = *l.localWexenSynth2FileManager->patchDoc;
          // The second argument deletes the removed bank, so getting it back needs another copy of
          // its contents; the element itself cannot be put in again.
          doc.removeChildElement (doc.getChildElement (3), true);
          return l.localWexenSynth2FileManager->savePatches();
      },
      [] (LocalLibraries& l) { return l.localWexenSynth2FileManager->savePatches(); },
      [] (LocalLibraries& l) -> juce::XmlElement& { return *l.localWexenSynth2FileManager->patchDoc; } },
};

/** What keeps a save from being written, for the length of one scope. */
struct Refusal
{
    const char* what;
    /** The name the refused change is made under. */
    const char* name;
    /** Whether the file stays on disk meanwhile, byte for byte. */
    bool fileStays;
    /** Returns what ends the refusal; null when it could not be set up. */
    std::function<std::function<void()> (const juce::File& file)> begin;
};

// Each entry starts its refusal in begin and hands back a function that ends it, so the test can
// run the change between the two without knowing what stands in the way.
const Refusal refusals[] = {
    { "another program keeps the folder locked", "REFUSED WHILE LOCKED", true, [] (const juce::File&) -> std::function<void()> {
         // The lock sits in a shared pointer because std::function needs a target that can be
         // copied. The returned function keeps it alive, and so the folder locked, until it is
         // called.
         auto locked = std::make_shared<LockedLibraryFolder>();
         if (! locked->isLocked())
             return nullptr;
         return [locked]() mutable { locked.reset(); };
     } },
    { "a folder stands where the file should be replaced", "REFUSED BY THE FOLDER", false, [] (const juce::File& file) -> std::function<void()> {
         // Creating a file inside the path also creates the path itself as a folder. As that
         // folder is not empty, a plain delete or a rename over it fails, and so does the save.
         if (! file.deleteFile() || ! file.getChildFile ("in-the-way").create().wasOk())
             return nullptr;
         // Removes the folder and what is in it, leaving nothing at the path, so the next save has
         // to make the file from scratch.
         return [file] { file.deleteRecursively(); };
     } },
};

class RefusedSaveTest : public TempHomeTest
{
};
} // namespace

// Runs every change under every refusal. A copy of the document and the bytes of the file are
// taken first, then the change is made and refused, and finally a plain save must write exactly
// the copied document.
TEST_F (RefusedSaveTest, aRefusedSaveLeavesTheLibraryAsItWasAndTheNextSaveWritesNothingOfIt)
{
    // One set of libraries serves all the rounds, so each round starts from what the save of the
    // round before left behind.
    LocalLibraries libraries;
    for (const auto& refusal : refusals)
    {
        for (const auto& c : changes)
        {
            SCOPED_TRACE (juce::String (c.what) + ", " + refusal.what);
            const auto file = getAppSupportFile (c.fileName);
            // A deep copy, taken before begin runs; a reference would change along with the
            // document and the comparison would prove nothing.
            const juce::XmlElement stored (c.document (libraries));
            const auto bytes = bytesOf (file);
            {
                auto end = refusal.begin (file);
                ASSERT_TRUE (end != nullptr);
                StderrCapture log;
                EXPECT_FALSE (c.make (libraries, refusal.name));
                // The false argument makes the order of attributes count too, so an attribute
                // taken out and put back at the end would be noticed.
                EXPECT_TRUE (c.document (libraries).isEquivalentTo (&stored, false)) << "the library is as it was before the change";
                // Ends the refusal before the save below, which has to succeed.
                end();
            }
            if (refusal.fileStays)
            {
                // Compared only where the refusal leaves the file in place; the folder refusal has
                // deleted it by now.
                EXPECT_EQ (bytesOf (file), bytes);
            }

            // Whatever is saved next, the refused change is not part of it.
            EXPECT_TRUE (c.save (libraries));
            EXPECT_TRUE (savedDocumentIs (file, stored));
        }
    }
}

TEST_F (RefusedSaveTest, aPluginInsertedAfterARefusedSaveTakesTheLibrariesBackAsStored)
{
    for (const auto& c : changes)
    {
        SCOPED_TRACE (c.what);
        const auto file = getAppSupportFile (c.fileName);
        std::unique_ptr<juce::XmlElement> stored;
        {
            // Locals go in reverse order, so the folder is unlocked before the first instance
            // leaves. Whatever the libraries do on that instance's way out meets a folder that can
            // be written.
            SharedLocalLibraries first;
            stored = std::make_unique<juce::XmlElement> (c.document (*first));
            LockedLibraryFolder locked;
            ASSERT_TRUE (locked.isLocked());
            EXPECT_FALSE (c.make (*first, "REFUSED"));
        }

        // Capturing starts before the later instance is made, so anything read from the files on
        // its behalf would show in this log.
        StderrCapture log;
        SharedLocalLibraries later;
        // The document is asked for before the log is examined, so a load put off until first use
        // would have left its trace by then.
        const auto& shown = c.document (*later);
        EXPECT_FALSE (log.text().contains ("Found existing")) << "the set kept, not read again";
        EXPECT_TRUE (shown.isEquivalentTo (stored.get(), false)) << "what the later instance lists is what the file holds";
        EXPECT_TRUE (savedDocumentIs (file, shown));
        EXPECT_TRUE (c.save (*later));
        EXPECT_TRUE (savedDocumentIs (file, *stored));
    }
}
