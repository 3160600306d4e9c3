#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

class WexenSynthPageLink;
class WexenSynthRecord;
class LocalPatchManager;

/** What the Wexen Synth librarian moves to the instrument, and what it reads of it, through its
    tab (WexenSynthPageLink).

    Patches, program changes, the octave and the test note go through the tab's send path under
    WexenSynthSender::librarian, so the record, the host and the sibling pages follow; the maker's
    messages (model 100: store, name request, the follow-ups) go straight to the instrument. A
    whole patch is the 32 controllers of libraryTables::synthPatchControllers in their order.
    Without an instrument the record is null and what needs it does nothing; the library may be
    null too. It keeps no state of its own. Message thread only. */
class WexenSynthPresetTransfers
{
public:
    static constexpr int nameLength = 16;

    explicit WexenSynthPresetTransfers (WexenSynthPageLink& tab);

    /** The instrument's record and the local patch library; null without one. */
    WexenSynthRecord* record() const;
    LocalPatchManager* library() const;
    /** The instrument's record runs a compare. */
    bool compareOn() const;

    /** Sends the 32 values of a local patch (0 for what the library lacks, each held to 0..127)
        and makes them the record's loaded values. */
    void sendLocalPatch (int bank, int patch);
    /** INIT: the init patch, each controller shown on every page as if the instrument had
        reported it, then the patch change's follow-up. */
    void sendInitPatch();
    /** COMPARE on (the record's loaded values) or off (its edit values): the record's flag set,
        the 32 values shown on every page and then sent. False, and nothing done, without an
        instrument. */
    bool sendCompared (bool on);

    /** A program change (0 to 15: the instrument's patches). */
    void selectPatch (int number);
    void sendOctave (int value);
    /** The TEST pad's note on or off. */
    void playTestNote (bool on);

    /** The maker's follow-up 06 command argument. */
    void sendFollowUp (int command, int argument);
    /** The follow-up of a patch change (06 06 20). */
    void confirmPatchChange();
    /** Stores a name in the instrument's slot (08 01 slot, the name in nameLength bytes). */
    void sendStore (int slot, const juce::String& name);
    /** Asks for the instrument's sixteen names. */
    void requestNames();

    /** Tells the user in the tab's alert window. */
    void tellUser (const juce::String& message);
    /** A failure: a line on standard error and the user told. */
    void fail (const juce::String& message);

private:
    void send (const juce::MidiMessage& message);

    WexenSynthPageLink& tab;
};
