#pragma once

#include "library/LibraryTables.h"

#include <juce_core/juce_core.h>

#include <array>

/** What the plug-in keeps of a first-generation Wexen Synth's sound: the instrument takes no
    session and has no dumps, so the 32 sound controllers it was sent or reported are all there is
    of its patch. The port wrapper of an identified Wexen Synth holds one record for its life; the
    tab writes every patch controller into it and the librarian stores and compares from it.

    The values are kept by patch index, in the order the local patch library stores a patch and
    the librarian sends one (libraryTables::synthPatchControllers). While the librarian compares, edits go to the loaded values
    and the edit values stay as they were. The record also keeps the librarian's local-only state,
    which outlives every editor window. Message thread only. */
class WexenSynthRecord
{
public:
    static constexpr int numValues = libraryTables::numSynthPatchValues;

    /** The patch index of a controller, -1 for a controller that is not part of the patch. */
    static int indexOfController (int controller) noexcept;

    /** Writes a patch controller's value (0 to 127) into the edit values, or into the loaded
        values while comparing. Returns false, and changes nothing, for a controller or value
        outside the patch. */
    bool storeControllerValue (int controller, int value) noexcept;

    /** The values the instrument is playing. */
    std::array<juce::uint16, numValues> editValues{};
    /** The patch as last loaded from the local library. */
    std::array<juce::uint16, numValues> loadedValues{};
    /** Set while the librarian compares the edit with the loaded patch. */
    bool compareActive = false;
    /** Set while the librarian takes a bank dump from the instrument. */
    bool dumpActive = false;

    /** The local patch the instrument plays in local-only mode, where it keeps no patches of
        its own: kept here, with the instrument, so that an editor opened later shows it and does
        not send another patch over it. The librarian writes it. */
    struct LocalPatch
    {
        juce::String name;
        int number = 0;
        int bank = 0;
        /** Set by the first patch controller stored: from then on a loaded or edited sound
            plays, which entering local-only mode again must not overwrite. */
        bool edited = false;
    };
    LocalPatch localPatch;
    /** The last controller 119 from the instrument switched local-only mode on. */
    bool localOnly = false;
};
