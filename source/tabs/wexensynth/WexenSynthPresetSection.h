#pragma once

#include "WexenSynthPresetListSection.h"
#include "tabs/firstgen/FirstGenLibrarian.h"
#include "tabs/frame/TabPanel.h"
#include "ui/widgets/WexenBoxSlider.h"
#include "ui/widgets/WexenImageButton.h"
#include "ui/widgets/WexenPresetButton.h"
#include "ui/widgets/WexenTouchPad.h"

#include <juce_gui_basics/juce_gui_basics.h>

class WexenSynthPageLink;
class WexenSynthRecord;
class LocalPatchManager;

/** The Wexen Synth tab's patch librarian: the loaded patch (number, name, and bank for a local
    one), the local library one bank at a time in the user list, the instrument's sixteen patch
    names in the instrument list, and the commands that move patches between them (patch and bank
    steps, octave, RELOAD, INIT, COMPARE, save/move, bank send and receive, the TEST pad).

    Folded, it is the patch display with its two step buttons and lets clicks through to the pages
    beneath; a click on the display unfolds it over the whole inner area. The command buttons'
    dispatch, save/move mode, the bank transfers, the instrument's name list and what its names
    mean, the watchdogs and the name rule are the first-generation librarians' shared core
    (FirstGenLibrarian); this page is its Wexen Synth kind, and its lists the shared name list.

    Everything sent goes through the tab's send path under WexenSynthSender::librarian (patch
    controllers, program changes, notes, the octave) or straight to the instrument (the maker's
    SysEx). Without an instrument, a command that needs its record does nothing. Replies are read
    only as far as they reach; names from the instrument are shown whole and filtered to printable
    ASCII when they go into a store message. The local library is shared by every instance: its
    change broadcast refreshes the shown bank. Message thread only. */
class WexenSynthPresetSection : public TabPanel,
                                public juce::Button::Listener,
                                public juce::Slider::Listener,
                                public juce::Label::Listener,
                                private juce::ChangeListener,
                                private FirstGenLibrarian::Hooks
{
public:
    /** Told about every newly loaded patch (the live page's LEDs). */
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void presetSelected (int patch) = 0;
    };

    static constexpr int numBanks = 32, numSlots = 16, nameLength = 16;
    static constexpr int storeCommand = 0x08, nameReplyCommand = 0x03, noticeCommand = 0x01;
    static const FirstGenLibrarian::Kind kind;

    WexenSynthPresetSection (WexenSynthPageLink& tab, int deviceIndex);
    ~WexenSynthPresetSection() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void sliderValueChanged (juce::Slider*) override;
    void labelTextChanged (juce::Label*) override;
    void editorShown (juce::Label*, juce::TextEditor&) override;
    void buttonClicked (juce::Button*) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** Sends the 32 values of a local patch through the tab's send path and makes them the
        record's loaded values. */
    void sendLocalPatch (int bank, int patch);
    /** Selects the loaded patch on the instrument again after a bank transfer. */
    void recallLoadedPatch();
    /** A click on slot `slot` of one of the lists (the list's buttonClicked). */
    void listClicked (WexenSynthPresetListSection& list, int slot);

    //==============================================================================
    WexenSynthPageLink& tab;
    int deviceIndex;

    juce::Label userTitleLabel, instrumentTitleLabel, bankNameLabel, patchNameLabel;
    juce::TextButton patchUpButton{ "+" }, patchDownButton{ "-" }, bankUpButton{ "+" }, bankDownButton{ "-" };
    juce::TextButton initButton{ "INIT" }, reloadButton{ "RELOAD" }, compareButton{ "COMPARE" },
        saveMoveButton{ "SAVE/MOVE" }, saveButton{ "SAVE" }, exitButton{ "EXIT" }, bankSendButton{ "BANK>>" },
        bankReceiveButton{ "<<BANK" }, renameButton{ "RENAME" };
    juce::TextButton userListButton{ "USER LIST" }, instrumentListButton{ "WEXEN LIST" };
    juce::Image patchViewImage;
    std::unique_ptr<WexenImageButton> patchViewButton;
    WexenTouchPad testPad, octaveDownPad, octaveUpPad;
    WexenPresetButton patchDisplay;
    WexenBoxSlider bankBox;
    std::unique_ptr<WexenSynthPresetListSection> userList, instrumentList;
    juce::Viewport userListViewport, instrumentListViewport;
    juce::Label instrumentListCover;

    bool localOnlyMode = false;
    juce::String bankName{ "Factory" };
    int shownBank = 0;
    int loadedBank = -1;
    int loadedPatch = 0;
    /** Not owned; told last-registered first. */
    juce::Array<Listener*> listeners;
    juce::String loadedPatchName;
    bool loadedFromUserList = false;
    juce::StringArray savedInstrumentNames;
    int octaveValue = 0;
    const int testNote = 48;

    /** The command dispatch, save/move mode, the bank transfers, the instrument's name list
        (namesRequested, namesLoaded, awaitingEcho) and the watchdogs. */
    FirstGenLibrarian core{ kind, *this };

private:
    // The librarian's hooks into the shared core.
    void sendBankSlot (int slot) override;
    void bankSendFinished() override;
    void requestTimedOut (FirstGenLibrarian::Request request) override;
    bool isBankReceiveRunning() const override;
    void bankReceiveFinished() override;
    FirstGenNameList& userNames() override { return *userList; }
    FirstGenNameList& instrumentNames() override { return *instrumentList; }
    void sendNameRequest() override;
    /** A single store's echo names the slot just stored, the loaded patch. */
    int storeEchoSlot (int) const override { return loadedPatch; }
    void showReportedEntry (int slot, const juce::String& name) override;
    int bankShown() const override { return shownBank; }
    void showSteppedBank (int bank) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    WexenSynthRecord* record() const;
    LocalPatchManager* library() const;
    bool compareOn() const;

    void send (const juce::MidiMessage& message);
    void sendDirect (const juce::MidiMessage& message);
    void sendFollowUp (int command, int argument);
    void sendStore (int slot, const juce::String& name);
    void tellListeners();
    void failed (const juce::String& message);

    void showBank (int bank);
    void fillUserList();
    void handleLocalOnly (int value);
    /** Shows the record's local patch as the loaded one, sending nothing. */
    void showLocalPatch (const WexenSynthRecord& r);
    /** Locks or frees the instrument's side of the page for local-only mode. */
    void lockInstrumentSide();

    void stepPatch (int delta);
    void reload() override;
    void init() override;
    void compare (bool on) override;
    void enterSaveMove() override;
    void leaveSaveMove();
    void save() override;
    void exitSaveMove() override;
    void armBankSend() override;
    void armBankReceive() override;
    void fold (bool unfold);
    void showView (juce::Button* view);
    void setVisibleAll (std::initializer_list<juce::Component*> components, bool visible);

    bool compactLayout() const;
    void layOutWide (bool portrait);
    void layOutCompact (bool portrait);

    /** The layout's units, kept for painting. */
    float unitU = 0.0f, unitV = 0.0f;
    juce::Rectangle<int> middleColumn, padArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynthPresetSection)
};
