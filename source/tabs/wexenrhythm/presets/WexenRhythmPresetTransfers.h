#pragma once

#include "tabs/firstgen/FirstGenLibrarian.h"

#include <juce_audio_basics/juce_audio_basics.h>

class WexenRhythmPresetSection;

/** What the librarian page moves to and from the instrument: a local entry sent to the
    instrument and shown on the pages, its store request, the bank send and receive with what they
    show while armed and running, and the selection brought back after a transfer.

    The page keeps the selection and the lists; this keeps what a running transfer must put back
    when the instrument does not answer (the names a bank send or a store overwrote). It reaches
    the page's controls as its friend. Message thread only. */
class WexenRhythmPresetTransfers
{
public:
    explicit WexenRhythmPresetTransfers (WexenRhythmPresetSection& page);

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

    WexenRhythmPresetSection& page;
    /** The instrument list's names a bank send overwrote, until it ends. */
    juce::StringArray savedDeviceNames;
    /** The instrument list's name for the slot a store request renamed, put back when the store
        is not acknowledged. */
    int pendingStoreSlot = -1;
    juce::String pendingStoreOldName;
    /** The slot a running bank send sent last. */
    int bankTransferSlot = 0;
};
