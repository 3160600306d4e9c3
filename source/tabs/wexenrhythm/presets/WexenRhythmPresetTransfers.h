#pragma once

#include "RhythmLibrarianKind.h"
#include "tabs/firstgen/FirstGenLibrarian.h"

#include <juce_audio_basics/juce_audio_basics.h>

class WexenRhythmPageLink;
struct WexenRhythmPresetControls;

/** What the librarian page moves to and from the instrument: a local entry sent to the
    instrument and shown on the pages, its store request, the bank send and receive with what they
    show while armed and running, and the selection brought back after a transfer.

    The page keeps the selection and the lists; this keeps what a running transfer must put back
    when the instrument does not answer (the names a bank send or a store overwrote). It is handed
    what it works with: the tab's link, the page's kind, the shared core, the page's controls, its
    selection (read only) and the few things only the page can do (Page). Message thread only. */
class WexenRhythmPresetTransfers
{
public:
    /** What the transfers ask of their librarian page. */
    class Page
    {
    public:
        virtual ~Page() = default;
        /** The local library's document of the page's kind; null without a library. */
        virtual juce::XmlElement* document() const = 0;
        /** Tells the user that an operation failed, and why. */
        virtual void failed (const juce::String& message) = 0;
        /** Shows a local bank as the bank box does when it is moved there. */
        virtual void moveToBank (int bank) = 0;
        /** The shown bank's names from the library again (a bank receive previewed the
            instrument's there). */
        virtual void showLibraryBank() = 0;
        /** Save mode's controls go and the commands come back. */
        virtual void leaveSaveMode() = 0;
    };

    WexenRhythmPresetTransfers (Page& page, WexenRhythmPageLink& tab, const RhythmLibrarianKind& kind, FirstGenLibrarian& core,
                                WexenRhythmPresetControls& controls, const RhythmLibrarianSelection& selection);

    bool sendLocalEntry (int bank, int slot);
    bool storeLocalEntry (int bank, int slot);
    void restoreSelection();
    void sendStoreRequest (int slot, const juce::String& name);
    /** Stores the page's selection on the instrument under its name. */
    void storeOnInstrument();
    /** An acknowledged store ends its watchdog; nothing is to be put back. */
    void storeAcknowledged() noexcept { pendingStoreSlot = -1; }

    void armBankSend();
    void armBankReceive();
    /** SAVE with a bank transfer armed: starts it; false when none is armed. */
    bool startArmedBankTransfer();
    /** EXIT with a bank transfer armed: the lists and buttons as they were before it. */
    void disarm (bool receiveWasArmed, bool sendWasArmed);

    void sendBankSlot (int slot);
    void bankSendFinished();
    bool isBankReceiveRunning() const;
    void bankReceiveFinished();
    /** What a request that timed out leaves behind is put back. */
    void timedOut (FirstGenLibrarian::Request request);

private:
    void setBankReceive (bool on);
    /** The instrument list's names from fromSlot to endSlot as they were before the bank send. */
    void putBackDeviceNames (int fromSlot, int endSlot);

    Page& page;
    WexenRhythmPageLink& tab;
    const RhythmLibrarianKind& kind;
    FirstGenLibrarian& core;
    WexenRhythmPresetControls& controls;
    const RhythmLibrarianSelection& selection;
    /** The instrument list's names a bank send overwrote, until it ends. */
    juce::StringArray savedDeviceNames;
    /** The instrument list's name for the slot a store request renamed, put back when the store
        is not acknowledged. */
    int pendingStoreSlot = -1;
    juce::String pendingStoreOldName;
    /** The slot a running bank send sent last. */
    int bankTransferSlot = 0;
};
