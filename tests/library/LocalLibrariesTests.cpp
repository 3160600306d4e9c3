/*
 * Builds the complete set of local libraries in a temporary home and checks what reaches the disk
 * and the log. Constructing LocalLibraries is the only step under test: it creates missing files
 * and leaves existing ones as they are. Both tests walk the same list of file names, and both read
 * the folder after construction.
 */
#include "library/LibraryTestSupport.h"
#include "library/LocalLibraries.h"

using namespace korvane::test;

namespace
{
const char* const libraryFiles[] = { "localSynthPatches.xml", "localRhythmPatterns.xml", "localRhythmKits.xml", "localRhythmFills.xml",
                                     "localTrumilPatches.xml", "localTrumilSequences.xml", "localWexenSynth2Patches.xml" };

class LocalLibrariesTest : public TempHomeTest
{};
} // namespace

TEST_F (LocalLibrariesTest, aFreshHomeGetsAllSevenLibrariesInsideFramedLogSections)
{
    ASSERT_FALSE (getAppSupportDirectory().exists());
    StderrCapture log;
    {
        LocalLibraries libraries;
        for (auto* name : libraryFiles)
            EXPECT_TRUE (getAppSupportFile (name).existsAsFile()) << name;
    }

    const auto text = log.text();
    const juce::String rule ("------------------------------");
    const auto patch = text.indexOf ("\n" + rule + "\n[LocalPatchManager]\n\n");
    const auto rhythm = text.indexOf (rule + "\n\n" + rule + "\n[LocalRhythmFileManager]\n\n");
    const auto trumil = text.indexOf (rule + "\n\n\n" + rule + "\n[LocalTrumilFileManager]\n\n");
    const auto ws2 = text.indexOf (rule + "\n\n\n" + rule + "\n[LocalWexenSynth2FileManager]\n\n");
    // The log opens with the patch section, at index 0. A section that is missing gives -1, so the
    // chain of comparisons below proves that each one is present as well as in order.
    EXPECT_EQ (patch, 0);
    EXPECT_GT (rhythm, patch);
    EXPECT_GT (trumil, rhythm);
    EXPECT_GT (ws2, trumil);
    EXPECT_TRUE (text.endsWith (rule + "\n\n"));

    // The patch library's lines sit inside its own section.
    EXPECT_GT (text.indexOf ("No patch XML file found, creating a new one..."), patch);
    EXPECT_LT (text.indexOf ("No patch XML file found, creating a new one..."), rhythm);
    EXPECT_TRUE (text.contains ("Local patch file created at: ~/"));
}

TEST_F (LocalLibrariesTest, aDeletedLibraryIsRecreatedAndTheOthersAreLeftAlone)
{
    {
        LocalLibraries first;
    }
    juce::HashMap<juce::String, juce::MemoryBlock> before;
    for (auto* name : libraryFiles)
        before.set (name, bytesOf (getAppSupportFile (name)));

    ASSERT_TRUE (getAppSupportFile ("localRhythmKits.xml").deleteFile());
    {
        LocalLibraries second;
    }

    // The deleted library is compared too, so its recreated contents must match the first creation
    // byte for byte.
    for (auto* name : libraryFiles)
        EXPECT_EQ (bytesOf (getAppSupportFile (name)), before[name]) << name;
    EXPECT_EQ (getAppSupportDirectory().findChildFiles (juce::File::findFiles, false, "*.backup-*").size(), 0);
}
