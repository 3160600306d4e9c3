#pragma once

#include "library/LocalPatchManager.h"
#include "library/LocalRhythmFileManager.h"
#include "library/LocalTrumilFileManager.h"
#include "library/LocalWexenSynth2FileManager.h"

/** The four local libraries as the device manager owns them: built in the order patch, rhythm,
    Trumil, WS2 (each loads or creates its files while it is built, framed in the log by its
    banner) and destroyed in the reverse order. Build it on the message thread. */
struct LocalLibraries
{
    LocalLibraries();
    ~LocalLibraries();

    // Declaration order is construction order; members are destroyed in reverse.
    std::unique_ptr<LocalPatchManager> localPatchManager;
    std::unique_ptr<LocalRhythmFileManager> localRhythmFileManager;
    std::unique_ptr<LocalTrumilFileManager> localTrumilFileManager;
    std::unique_ptr<LocalWexenSynth2FileManager> localWexenSynth2FileManager;

    JUCE_DECLARE_NON_COPYABLE (LocalLibraries)
};
