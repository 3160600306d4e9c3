/*
 * Replays stored fuzz inputs through the same functions the fuzz targets run, one test for each
 * target. replay() lists the files in the target's folder, loads each one and expects the run to
 * return true. Targets that work on files leave a scratch folder, which their tests delete after
 * the replay.
 */
#include "support/TestSupport.h"
#include "BrowserDirectoryTarget.h"
#include "FirstGenerationTarget.h"
#include "FuzzTargets.h"
#include "LibrarianPatchFileTarget.h"
#include "PresetImportTarget.h"
#include "RhythmStateTarget.h"
#include "SampleFileTarget.h"
#include "SequenceDumpTarget.h"

// Every input the fuzz targets ever crashed on is kept under fuzz/regressions/<target>/ and
// replayed here through the target's own run, so the fault stays fixed without clang.
namespace
{
/** The kept inputs live in the source tree, wherever the build folder is. */
juce::File regressionsFolder (const char* target)
{
    return juce::File (KORVANE_FUZZ_REGRESSIONS).getChildFile (target);
}

juce::Array<juce::File> inputsOf (const char* target)
{
    // Looks only at the folder itself, not below it. A missing folder gives an empty list, the
    // same as an empty one.
    return regressionsFolder (target).findChildFiles (juce::File::findFiles, false);
}

/** Replays every kept input of a target through the target's own run. */
template <typename Run>
void replay (const char* target, Run&& run, bool mustHaveInputs)
{
    korvane::test::StderrCapture quiet;
    const auto inputs = inputsOf (target);
    // Without this check a wrong path would pass unnoticed, since the loop would have nothing to
    // run. Targets that pass false may have no kept inputs.
    if (mustHaveInputs)
    {
        EXPECT_FALSE (inputs.isEmpty()) << target;
    }

    for (const auto& file : inputs)
    {
        juce::MemoryBlock input;
        // An empty file is a valid input and goes to the run with size 0. A file that cannot be
        // read ends this replay, but the calling test still goes on to its clean-up.
        ASSERT_TRUE (file.loadFileAsData (input) || file.getSize() == 0) << file.getFullPathName();
        // A failed input does not end the loop, so one run names each input that fails.
        EXPECT_TRUE (run (static_cast<const uint8_t*> (input.getData()), input.getSize())) << file.getFileName();
    }
}
} // namespace

TEST (FuzzRegressions, everyKeptTwinSynthInputParsesWithinBounds)
{
    replay ("TwinSynthParserFuzzer", fuzzTargets::twinSynthParser, false);
}

TEST (FuzzRegressions, everyKeptTrumilOrWs2InputParsesWithinBounds)
{
    replay ("TrumilFamilyParserFuzzer", fuzzTargets::trumilFamilyParser, false);
}

TEST (FuzzRegressions, everyKeptPackingInputRoundTrips)
{
    replay ("SevenBitPackingFuzzer", fuzzTargets::sevenBitPacking, true);
}

TEST (FuzzRegressions, everyKeptImportFileIsCheckedWholeBeforeAnythingIsSent)
{
    replay ("PresetImportFuzzer", fuzzTargets::presetImport, true);
    fuzzTargets::importFolder().deleteRecursively();
}

TEST (FuzzRegressions, everyKeptSequenceDumpParsesWithinBoundsAndShowsOnThePage)
{
    replay ("SequenceDumpFuzzer", fuzzTargets::sequenceDump, true);
}

TEST (FuzzRegressions, everyKeptFirstGenerationInputIsReadWithinItsMessagesThroughThePortWrapper)
{
    // The home and the ports are declared before the processor so that they exist when it is built
    // and outlive it.
    korvane::test::TempHome home;
    fuzzTargets::NoMidiPorts ports;
    KorvanePluginAudioProcessor processor (ports);
    // With the timer stopped, no callback can change the processor between inputs. One processor
    // serves the whole replay, so state left by one input is there for the next.
    processor.stopTimer();
    replay (
        "FirstGenerationFuzzer", [&processor] (const uint8_t* d, size_t n) { return fuzzTargets::firstGeneration (processor, d, n); },
        false);
}

TEST (FuzzRegressions, everyKeptLibraryEntryOrSlotReplyStaysInsideTheDrumMachinesStateBlock)
{
    replay ("RhythmStateFuzzer", fuzzTargets::rhythmState, true);
    fuzzTargets::rhythmLibraryFolder().deleteRecursively();
}

TEST (FuzzRegressions, everyKeptTrumilOrWs2PatchFileIsCheckedWholeBeforeAnythingIsKept)
{
    replay ("LibrarianPatchFileFuzzer", fuzzTargets::librarianPatchFile, false);
    fuzzTargets::librarianPatchFileFolder().deleteRecursively();
}

TEST (FuzzRegressions, everyKeptSampleFileIsCheckedOrRefusedBeforeAnUploadStarts)
{
    replay ("SampleFileFuzzer", fuzzTargets::sampleFile, true);
    fuzzTargets::sampleFileFolder().deleteRecursively();
}

TEST (FuzzRegressions, everyKeptBrowserDirectoryFileGivesOnlyWholeFoldersAndKeepsTheOtherOnARewrite)
{
    replay ("BrowserDirectoryFuzzer", fuzzTargets::browserDirectory, true);
    fuzzTargets::browserDirectoryFolder().deleteRecursively();
}
