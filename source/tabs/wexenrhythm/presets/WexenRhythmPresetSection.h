#pragma once

#include "RhythmLibrarianKind.h"
#include "WexenRhythmPresetControls.h"
#include "WexenRhythmPresetTransfers.h"
#include "tabs/firstgen/FirstGenLibrarian.h"
#include "tabs/wexenrhythm/common/WexenRhythmPageLink.h"
#include "ui/shell/UiSection.h"

#include <juce_gui_basics/juce_gui_basics.h>

class LocalRhythmFileManager;

/** The drum machine's pattern librarian (preset type 0) and kit librarian (1): one bank of the
    local rhythm library in the user list, the instrument's patterns or kits in the instrument
    list, and the commands that move them (INIT, RELOAD, COMPARE, save/move with its target,
    the bank send and receive, bank paging and renaming, the TEST pad).

    The command buttons' dispatch, save/move mode, its target, the bank transfers, the
    instrument's name list and what its names mean, and the watchdogs are the first-generation
    librarians' shared core (FirstGenLibrarian); this page is its drum-machine kind, two rows of
    RhythmLibrarianKind on one class, and its lists the shared name list. How the controls are
    built, named and placed is WexenRhythmPresetControls; what moves to and from the instrument,
    and what a transfer puts back, is WexenRhythmPresetTransfers. Every request the
    instrument may leave unanswered (a name list, a bank receive, a bank-send step, a single store)
    ends after 2000 ms of silence with its flags cleared, the lists as EXIT leaves them and the
    user told; a reply restarts it, and a reply that comes after is dropped as late.

    Pattern, kit and animation messages, store requests and selections go through the tab's send
    path as the librarian (RhythmSender::librarian); name list requests and the pattern pad's
    Start and Stop through the tab's link alone. Replies are read only as far as they reach, and
    a slot past the list is dropped. A local save that cannot be made stores nothing, changes no
    list or selection and says why; names are at most 16 printable ASCII characters. The local
    library is shared by every instance: its change broadcast refreshes the shown bank. Message
    thread only. */
class WexenRhythmPresetSection : public juce::Component,
                                 public juce::Button::Listener,
                                 public juce::Slider::Listener,
                                 public juce::Label::Listener,
                                 public UiSection,
                                 private juce::ChangeListener,
                                 private FirstGenLibrarian::Hooks,
                                 private WexenRhythmPresetTransfers::Page
{
public:
    static constexpr int numBanks = 8, nameLength = 16, previewNote = 36;
    static const RhythmLibrarianKind patterns, kits;

    WexenRhythmPresetSection (WexenRhythmPageLink& tab, int presetType);
    ~WexenRhythmPresetSection() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void sliderValueChanged (juce::Slider*) override;
    void labelTextChanged (juce::Label*) override;
    void editorShown (juce::Label*, juce::TextEditor&) override;
    void buttonClicked (juce::Button*) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** Shows the current local bank and, until the instrument's names have arrived, asks for
        them (the preset manager page calls it each time it is opened). */
    void refresh();

    /** Sends local entry (bank, slot) to the instrument and shows it on the pages; false, with
        the user told, when the library has no such entry or it is damaged (nothing is sent). */
    bool sendLocalEntry (int bank, int slot) { return transfers.sendLocalEntry (bank, slot); }
    /** sendLocalEntry, then the store request under the entry's name. */
    bool storeLocalEntry (int bank, int slot) { return transfers.storeLocalEntry (bank, slot); }
    /** Brings the selection back on the instrument after a transfer. */
    void restoreSelection() { transfers.restoreSelection(); }

    /** A counted click on a row of one of the lists. */
    void listClicked (WexenRhythmPresetListSection& list, int slot);

    bool isSaveMode() const noexcept { return core.isInSaveMoveMode(); }
    bool isBankToDeviceMode() const noexcept { return core.isBankSendArmed(); }
    bool isBankFromDeviceMode() const noexcept { return core.isBankReceiveArmed(); }

    /** The command dispatch, save mode, its target, the bank send and receive, the instrument's
        name list (namesRequested, namesLoaded, awaitingEcho) and the watchdogs (read-only). */
    const FirstGenLibrarian& getCore() const noexcept { return core; }
    /** What 2000 ms of the instrument's silence do to a request that is watched (public so that
        tests need not wait for it). */
    void expireRequest (FirstGenLibrarian::Request request) { core.expire (request); }
    const RhythmLibrarianSelection& getSelection() const noexcept { return selection; }
    /** The voice the kit pad auditions next (0 to 7). */
    int getPreviewVoice() const noexcept { return previewVoice; }

private:
    void sendBankSlot (int slot) override { transfers.sendBankSlot (slot); }
    void bankSendFinished() override { transfers.bankSendFinished(); }
    void requestTimedOut (FirstGenLibrarian::Request request) override { transfers.timedOut (request); }
    bool isBankReceiveRunning() const override { return transfers.isBankReceiveRunning(); }
    void bankReceiveFinished() override { transfers.bankReceiveFinished(); }
    FirstGenNameList& userNames() override { return *controls.userList; }
    FirstGenNameList& instrumentNames() override { return *controls.deviceList; }
    void sendNameRequest() override;
    int storeEchoSlot (int replySlot) const override { return replySlot; }
    void showReportedEntry (int slot, const juce::String& name) override;
    int bankShown() const override { return selection.currentBank; }
    void showSteppedBank (int bank) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    // What the transfers ask of the page.
    juce::XmlElement* document() const override;
    void failed (const juce::String& message) override;
    void moveToBank (int bank) override;
    void showLibraryBank() override { showBank (selection.currentBank); }
    void leaveSaveMode() override;

    LocalRhythmFileManager* library() const;
    bool saveDocument() const;
    juce::StringArray localNames (int bank) const;
    juce::String localBankName (int bank) const;

    void showBank (int bank);
    void fillUserList (int bank);
    void handleStoreReply (int status);
    void handleSelection (int slot, bool program);

    void compare (bool on) override;
    void init() override;
    void reload() override;
    void enterSaveMove() override;
    void save() override;
    bool storeLocally();
    void exitSaveMove() override;
    void armBankSend() override;
    void armBankReceive() override;
    void switchCompareOff();

    static void setVisibleAll (std::initializer_list<juce::Component*> components, bool visible)
    {
        WexenRhythmPresetControls::setVisibleAll (components, visible);
    }
    bool compactLayout() const { return tab.isCompactLayout(); }

    WexenRhythmPageLink& tab;
    const RhythmLibrarianKind& kind;
    const int presetType;
    const int slotsPerBank;

    WexenRhythmPresetControls controls;
    RhythmLibrarianSelection selection;
    /** The voice the kit pad auditions next. */
    int previewVoice = 0;

    /** The command dispatch, save mode (saveMoveMode), its target, the bank send (bankSendArmed,
        bankSendCounter) and receive (bankReceiveArmed), the instrument's name list
        (namesRequested, namesLoaded, awaitingEcho) and the watchdogs. */
    FirstGenLibrarian core;

    /** The local entries moved to the instrument, the bank transfers and what they put back. */
    WexenRhythmPresetTransfers transfers{ *this, tab, kind, core, controls, selection };
    /** The pattern pad sent a Start that its release is to stop. */
    bool padStarted = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmPresetSection)
};
