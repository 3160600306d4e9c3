#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

template <typename Model>
class LibrarianViewOf;

/** What a click on one of the librarian page's instrument or local buttons does, and what the
    instrument's name reports fill in while no transfer runs.

    A bank button shows its bank: an instrument bank whose names are not known yet is asked for
    them once, and every name report is kept for its bank (shown when it is the bank shown), the
    last of a bank ending its request. An instrument slot selects its item there (Program Change,
    or Control Change 0 for a Trumil sequence). A local slot auditions its item: it is written to
    the location the instrument plays now (a sequence once the running upload has finished) and
    its values are handed to the tab's dispatch as if the instrument had reported them, so that
    nothing of them reaches the instrument. Message thread only. */
template <typename Model>
class LibrarianSelectionOf
{
public:
    explicit LibrarianSelectionOf (LibrarianViewOf<Model>& view);

    void deviceBankClicked (int kind, int bank);
    void localBankClicked (int kind, int bank);
    void deviceSlotClicked (int kind, int slot);
    void localSlotClicked (int kind, int slot);
    /** The sequence audition waiting for the running upload, if any, goes now or waits again. */
    void auditionSequence();
    /** A name report of the instrument for a kind, while no transfer runs. */
    void takeReportedName (int kind, const juce::MidiMessage& message);
    /** The header's name label of a kind shows the item the instrument now plays: an
        auditioned or a renamed one. */
    void showPlayingName (int kind, const juce::String& name);

    /** While true, the controllers the page hands the tab are its own audition, not the
        instrument's. */
    bool isFeedingTab() const noexcept { return feedingTab; }

private:
    void showDeviceNames (int kind);

    LibrarianViewOf<Model>& view;
    bool feedingTab = false;
    /** The local sequence waiting for the running upload to finish, and its name. */
    juce::Array<juce::uint8> pendingAudition;
    juce::String pendingAuditionName;
};
