#include "LocalLibraries.h"

LocalLibraries::LocalLibraries()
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

LocalLibraries::~LocalLibraries()
{
    localWexenSynth2FileManager.reset();
    localTrumilFileManager.reset();
    localRhythmFileManager.reset();
    localPatchManager.reset();
}
