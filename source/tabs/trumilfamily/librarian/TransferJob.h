#pragma once

#include <juce_core/juce_core.h>

/** Where a librarian transfer reads or writes: stored as these numbers in a TransferJob. */
enum class TransferPlace : int
{
    local = 0,
    device = 1,
    toolbox = 2,
    file = 3
};

/** One move of one patch or sequence in the Trumil or WS2 librarian: from a local bank, the
    instrument, the toolbox or a .syx file to one of these places.

    The page's transfer queue owns every job from its creation to its removal, and removing a
    job deletes it; whatever else refers to a job (the first job of a bank transfer waiting for
    its confirmation) only points into the queue. Jobs are appended at the end and run from the
    head, but a creator may start the job it has just appended, so a finished job is looked up
    by identity wherever it stands. */
struct TransferJob
{
    int sourceKind = (int) TransferPlace::local;
    int targetKind = (int) TransferPlace::local;
    /** Bank indexes from 0; the toolbox is the one bank 0. */
    int sourceBank = 0;
    int targetBank = 0;
    int sourceSlot = 0;
    int targetSlot = 0;
    /** 0 patch, 1 sequence; a job of any other kind moves nothing. */
    int contentType = 0;
    /** The content once read (a Trumil patch 81 bytes, a sequence 1806, a WS2 patch 71). */
    juce::Array<juce::uint8> data;
    juce::String name;

    static constexpr int patchContent = 0, sequenceContent = 1;

    bool movesContent() const noexcept { return contentType == patchContent || contentType == sequenceContent; }

    /** The place named by a button name or drag description ("TRUMIL PATCH 4", "LOCAL SEQ BANK 2",
        "TOOLBOX PATCH 0"): the instrument's word first, then "LOCAL", then "TOOLBOX"; -1 for none. */
    static int placeOf (const juce::String& name, const juce::String& deviceWord)
    {
        if (name.contains (deviceWord))
            return (int) TransferPlace::device;
        if (name.contains ("LOCAL"))
            return (int) TransferPlace::local;
        if (name.contains ("TOOLBOX"))
            return (int) TransferPlace::toolbox;
        return -1;
    }
};
