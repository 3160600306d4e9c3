#pragma once

#include "WexenSynthPresetListSection.h"
#include "tabs/firstgen/FirstGenLibrarian.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

class WexenBoxSlider;
class WexenPresetButton;
class WexenSynthPresetTransfers;
class WexenSynthRecord;

/** What the Wexen Synth librarian does: its commands (patch and octave steps, RELOAD, INIT,
    COMPARE, save/move with SAVE, EXIT and the bank transfers, a click in a list), the loaded
    patch and the shown bank they change, local-only mode, and the shared first-generation core
    (FirstGenLibrarian) it is the Wexen Synth kind of.

    It shows what it changes on the controls it is handed (Controls), asks the page for the rest
    (Page) and sends through the librarian's transfers; the page builds, lays out and folds its
    controls and hands their clicks and the instrument's replies here. The loaded patch is the
    instrument's (loadedBank -1) or a local one; in local-only mode the instrument plays the
    record's local patch whatever it reports, and the instrument's side of the page is locked.
    Message thread only. */
class WexenSynthPresetCommands : private FirstGenLibrarian::Hooks
{
public:
    /** The controls the commands show their state on. */
    struct Controls
    {
        WexenPresetButton& patchDisplay;
        juce::Label& patchNameLabel;
        juce::Label& bankNameLabel;
        WexenBoxSlider& bankBox;
        WexenSynthPresetListSection& userList;
        WexenSynthPresetListSection& instrumentList;
        juce::Button& compareButton;
        juce::Button& saveMoveButton;
        juce::Button& bankSendButton;
        juce::Button& bankReceiveButton;
        juce::Button& userListButton;
        juce::Button& instrumentListButton;
        juce::Component& instrumentListCover;
    };

    /** What the commands ask of their page beyond the controls. */
    struct Page
    {
        virtual ~Page() = default;
        /** Shows the command buttons of save/move mode (on) or of the loaded patch (off). */
        virtual void showSaveMoveControls (bool saving) = 0;
        virtual bool isCompactLayout() const = 0;
        /** A patch was loaded: the page's listeners hear of it. */
        virtual void patchLoaded (int patch) = 0;
    };

    WexenSynthPresetCommands (const FirstGenLibrarian::Kind& kind, const Controls& controls, Page& page,
                              WexenSynthPresetTransfers& transfers);

    /** The command buttons the core tells apart (set before the first click). */
    void setCommandButtons (const FirstGenLibrarian::Controls& buttons) { core.setControls (buttons); }
    /** Runs the command of a button; false for a button that is none of the commands'. */
    bool dispatch (juce::Button* button) { return core.dispatch (button); }
    /** The user named the save/move target (printable ASCII, the kind's name length); the
        target as it now is. */
    const FirstGenLibrarian::Target& nameTarget (const juce::String& typed);
    /** Expires a request's watchdog now (what 2000 ms of silence do). */
    void expire (FirstGenLibrarian::Request request) { core.expire (request); }
    /** Ends the late answers' time now (what 2000 ms after a time-out do). */
    void endLateReplies() noexcept { core.endLateReplies(); }

    /** The command dispatch, save/move mode, the bank transfers, the instrument's name list
        (namesRequested, namesLoaded, awaitingEcho) and the watchdogs, to read. */
    const FirstGenLibrarian& getCore() const noexcept { return core; }

    bool isLocalOnly() const noexcept { return localOnlyMode; }
    const juce::String& getBankName() const noexcept { return bankName; }
    int getShownBank() const noexcept { return shownBank; }
    /** The loaded patch: the instrument's (bank -1) or a local one. */
    int getLoadedBank() const noexcept { return loadedBank; }
    int getLoadedPatch() const noexcept { return loadedPatch; }
    const juce::String& getLoadedPatchName() const noexcept { return loadedPatchName; }
    bool isLoadedFromUserList() const noexcept { return loadedFromUserList; }
    /** The octave controller's value (0 to 110 in steps of 22), as last sent or reported. */
    int getOctaveValue() const noexcept { return octaveValue; }
    /** The instrument reported the octave controller. */
    void octaveReported (int value) noexcept { octaveValue = value; }

    /** The next (1) or previous (-1) patch, round the sixteen. */
    void stepPatch (int delta);
    /** The octave one step up or down, within 0 to 110. */
    void stepOctave (bool up);
    /** A click on a slot of one of the lists. */
    void listClicked (WexenSynthPresetListSection& list, int slot);

    /** Shows a local bank (held to the library's banks) in the user list, the bank box and name,
        with the selection and markers that belong to it. */
    void showBank (int bank);
    /** The shown bank's names into the user list. */
    void fillUserList();
    /** The user renamed the shown bank: the library takes the printable name and is saved. */
    void renameShownBank (const juce::String& name);

    /** A SysEx from the instrument: the notice that its names changed, a store's acknowledgement
        or a name reply (a message too short for its command, or without the maker's header, is
        none of them); during a bank send the acknowledgement sends the next slot. */
    void handleSysEx (const juce::MidiMessage& message);

    /** Selects the loaded patch on the instrument again after a bank transfer. */
    void recallLoadedPatch();

    /** Controller 119 from the instrument: 0 enters local-only mode, any other value leaves it. */
    void handleLocalOnly (int value);
    /** An editor built while the instrument plays in local-only mode: the mode on and the
        record's local patch shown as the loaded one, the instrument's side locked, nothing sent. */
    void resumeLocalOnly (const WexenSynthRecord& record);

private:
    /** Shows the record's local patch as the loaded one, sending nothing. */
    void showLocalPatch (const WexenSynthRecord& record);
    /** Locks or frees the instrument's side of the page for local-only mode. */
    void lockInstrumentSide();

    // Transfers
    void sendBankSlot (int slot) override;
    void bankSendFinished() override;
    void requestTimedOut (FirstGenLibrarian::Request request) override;
    bool isBankReceiveRunning() const override;
    void bankReceiveFinished() override;

    // Names
    FirstGenNameList& userNames() override { return controls.userList; }
    FirstGenNameList& instrumentNames() override { return controls.instrumentList; }
    void sendNameRequest() override;
    /** A single store's echo names the slot just stored, the loaded patch. */
    int storeEchoSlot (int) const override { return loadedPatch; }
    void showReportedEntry (int slot, const juce::String& name) override;

    // Commands
    int bankShown() const override { return shownBank; }
    void showSteppedBank (int bank) override;
    void enterSaveMove() override;
    void save() override;
    void exitSaveMove() override;
    void armBankSend() override;
    void armBankReceive() override;
    void compare (bool on) override;
    void reload() override;
    void init() override;

    void leaveSaveMove();
    /** Ends a compare that a command interrupts: the button and the record's flag off. */
    void endCompare();
    void tellListeners() { page.patchLoaded (loadedPatch); }

    /** The command dispatch, save/move mode, the bank transfers, the instrument's name list
        and the watchdogs. */
    FirstGenLibrarian core;

    bool localOnlyMode = false;
    juce::String bankName{ "Factory" };
    int shownBank = 0;
    int loadedBank = -1;
    int loadedPatch = 0;
    juce::String loadedPatchName;
    bool loadedFromUserList = false;
    juce::StringArray savedInstrumentNames;
    int octaveValue = 0;

    Controls controls;
    Page& page;
    WexenSynthPresetTransfers& transfers;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynthPresetCommands)
};
