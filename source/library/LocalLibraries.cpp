#include "LocalLibraries.h"

#include "core/AppPaths.h"

namespace
{
template <typename Function>
void forEachLibrary (const LocalLibraries& set, Function&& function)
{
    function (*set.localPatchManager);
    function (*set.localRhythmFileManager);
    function (*set.localTrumilFileManager);
    function (*set.localWexenSynth2FileManager);
}

/** Starts a library's wait before it clears its repair flag; the patch library tells the user
    then, a second after this start-up as after the one that repaired its file. */
void restartRepairWait (LocalPatchManager& library) { library.scheduleNotice(); }

template <typename Library>
void restartRepairWait (Library& library)
{
    library.startTimer (1000);
}
} // namespace

LocalLibraries::LocalLibraries() : folder (getAppSupportDirectory())
{
    library::logRaw ("\n------------------------------\n[LocalPatchManager]\n\n");
    localPatchManager = std::make_unique<LocalPatchManager>();
    library::logRaw ("------------------------------\n");

    library::logRaw ("\n------------------------------\n[LocalRhythmFileManager]\n\n");
    localRhythmFileManager = std::make_unique<LocalRhythmFileManager>();
    library::logRaw ("------------------------------\n\n");

    // These two write their own banners.
    localTrumilFileManager = std::make_unique<LocalTrumilFileManager>();
    localWexenSynth2FileManager = std::make_unique<LocalWexenSynth2FileManager>();
}

bool LocalLibraries::isAsOnDisk() const
{
    bool same = getAppSupportDirectory() == folder;
    forEachLibrary (*this, [&same] (const auto& library) { same = same && library.isAsOnDisk(); });
    return same;
}

void LocalLibraries::rest()
{
    forEachLibrary (*this, [] (auto& library) {
        library.stopTimer();
        library.dispatchPendingMessages();
    });
}

void LocalLibraries::wake()
{
    forEachLibrary (*this, [] (auto& library) {
        if (library.errorFlag && ! library.isTimerRunning())
            restartRepairWait (library);
    });
}

LocalLibraries::~LocalLibraries()
{
    localWexenSynth2FileManager.reset();
    localTrumilFileManager.reset();
    localRhythmFileManager.reset();
    localPatchManager.reset();
}
