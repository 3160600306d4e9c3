#pragma once

#include "tabs/wexenrhythm/common/WexenRhythmPageLink.h"
#include "WexenRhythmPresetListSection.h"
#include "WexenRhythmPresetTransfers.h"
#include "tabs/firstgen/FirstGenLibrarian.h"
#include "ui/shell/UiSection.h"
#include "ui/widgets/WexenBoxSlider.h"
#include "ui/widgets/WexenTouchPad.h"

#include <juce_gui_basics/juce_gui_basics.h>

class LocalRhythmFileManager;

/** What tells the pattern librarian from the kit librarian: one row each, filled by field name. */
struct RhythmLibrarianKind
{
    int presetType;
    int slotsPerBank;
    const char* userTitle;
    const char* deviceTitle;
    /** COMPARE, INIT and the compare copy after a save. */
    bool compares;
    int storeCommand;
    int nameCommand;
    int nameListCommand;
    /** "Pattern" or "Kit", as the diagnostics and the user's messages name an entry. */
    const char* entryWord;
    FirstGenLibrarian::Kind core;
};

/** The drum machine's pattern librarian (preset type 0) and kit librarian (1): one bank of the
    local rhythm library in the user list, the instrument's patterns or kits in the instrument
    list, and the commands that move them (INIT, RELOAD, COMPARE, save/move with its target,
    the bank send and receive, bank paging and renaming, the TEST pad).

    The command buttons' dispatch, save/move mode, its target, the bank transfers, the
    instrument's name list and what its names mean, and the watchdogs are the first-generation
    librarians' shared core (FirstGenLibrarian); this page is its drum-machine kind, two rows of
    RhythmLibrarianKind on one class, and its lists the shared name list. How the controls are
    built and placed is WexenRhythmPresetLayout; what moves to and from the instrument, and what
    a transfer puts back, is WexenRhythmPresetTransfers. Every request the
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
                                 private FirstGenLibrarian::Hooks
{
public:
    static constexpr int numBanks = 8, nameLength = 16, previewNote = 36;
    static constexpr juce::uint32 normalColour = 0xff1a1a1a, markColour = 0xff000000, armedColour = 0xfff47b20,
                                  frameColour = 0xff404040;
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

    //==============================================================================
    WexenRhythmPageLink& tab;
    const RhythmLibrarianKind& kind;
    const int presetType;
    const int slotsPerBank;

    juce::Label userTitleLabel, deviceTitleLabel, bankNameLabel, presetNameLabel;
    juce::TextButton nextBankButton{ "+" }, previousBankButton{ "-" }, initButton{ "INIT" }, reloadButton{ "RELOAD" },
        compareButton{ "COMPARE" }, saveMoveButton{ "SAVE/MOVE" }, saveButton{ "SAVE" }, exitButton{ "EXIT" },
        bankToDeviceButton{ "BANK>>" }, bankFromDeviceButton{ "<<BANK" }, renameButton{ "RENAME" },
        userListButton{ "USER LIST" }, deviceListButton{ "WEXEN LIST" };
    WexenTouchPad testPad;
    WexenBoxSlider bankSlider;
    std::unique_ptr<WexenRhythmPresetListSection> userList, deviceList;
    juce::Viewport userListViewport, deviceListViewport;

    int currentBank = 0;
    int selectedBank = -1;
    int selectedSlot = 0;
    juce::String selectedName;
    bool localSelected = false;
    int previewVoice = 0;

    /** The command dispatch, save mode (saveMoveMode), its target, the bank send (bankSendArmed,
        bankSendCounter) and receive (bankReceiveArmed), the instrument's name list
        (namesRequested, namesLoaded, awaitingEcho) and the watchdogs. */
    FirstGenLibrarian core;

    bool isSaveMode() const noexcept { return core.isInSaveMoveMode(); }
    bool isBankToDeviceMode() const noexcept { return core.isBankSendArmed(); }
    bool isBankFromDeviceMode() const noexcept { return core.isBankReceiveArmed(); }

private:
    friend class WexenRhythmPresetLayout;
    friend class WexenRhythmPresetTransfers;

    void sendBankSlot (int slot) override { transfers.sendBankSlot (slot); }
    void bankSendFinished() override { transfers.bankSendFinished(); }
    void requestTimedOut (FirstGenLibrarian::Request request) override { transfers.timedOut (request); }
    bool isBankReceiveRunning() const override { return transfers.isBankReceiveRunning(); }
    void bankReceiveFinished() override { transfers.bankReceiveFinished(); }
    FirstGenNameList& userNames() override { return *userList; }
    FirstGenNameList& instrumentNames() override { return *deviceList; }
    void sendNameRequest() override;
    int storeEchoSlot (int replySlot) const override { return replySlot; }
    void showReportedEntry (int slot, const juce::String& name) override;
    int bankShown() const override { return currentBank; }
    void showSteppedBank (int bank) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    LocalRhythmFileManager* library() const;
    juce::XmlElement* document() const;
    bool saveDocument() const;
    juce::StringArray localNames (int bank) const;
    juce::String localBankName (int bank) const;
    void failed (const juce::String& message);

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
    void leaveSaveMode();
    void exitSaveMove() override;
    void armBankSend() override { transfers.armBankSend(); }
    void armBankReceive() override { transfers.armBankReceive(); }
    void switchCompareOff();
    juce::String entryText (int bank, int slot) const;

    static void setVisibleAll (std::initializer_list<juce::Component*> components, bool visible);
    bool compactLayout() const { return tab.isCompactLayout(); }

    /** The local entries moved to the instrument, the bank transfers and what they put back. */
    WexenRhythmPresetTransfers transfers{ *this };
    /** The pattern pad sent a Start that its release is to stop. */
    bool padStarted = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmPresetSection)
};
