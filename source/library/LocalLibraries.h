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

    /** Whether the set is still what a fresh build would read: the application-support folder is
        the one it was built in, and every file is on disk as this process last read or wrote it. */
    bool isAsOnDisk() const;

    /** For a set that no instance uses, which may outlive the framework's message loop: stops
        each library's start-up timer and hands on any change message still pending. */
    void rest();

    /** For a set taken back into use: a library whose start-up check failed and has not yet
        said so does it a second from now, as after a build. */
    void wake();

    /** The application-support folder the set was built in. */
    const juce::File folder;

    // Declaration order is construction order; members are destroyed in reverse.
    std::unique_ptr<LocalPatchManager> localPatchManager;
    std::unique_ptr<LocalRhythmFileManager> localRhythmFileManager;
    std::unique_ptr<LocalTrumilFileManager> localTrumilFileManager;
    std::unique_ptr<LocalWexenSynth2FileManager> localWexenSynth2FileManager;

    JUCE_DECLARE_NON_COPYABLE (LocalLibraries)
};
