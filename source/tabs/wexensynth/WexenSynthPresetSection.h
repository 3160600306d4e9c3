#pragma once

#include "WexenSynthPresetCommands.h"
#include "WexenSynthPresetLayout.h"
#include "WexenSynthPresetListSection.h"
#include "WexenSynthPresetTransfers.h"
#include "tabs/frame/TabPanel.h"
#include "ui/widgets/WexenBoxSlider.h"
#include "ui/widgets/WexenImageButton.h"
#include "ui/widgets/WexenPresetButton.h"
#include "ui/widgets/WexenTouchPad.h"

#include <juce_gui_basics/juce_gui_basics.h>

class WexenSynthPageLink;

/** The Wexen Synth tab's patch librarian: the loaded patch (number, name, and bank for a local
    one), the local library one bank at a time in the user list, the instrument's sixteen patch
    names in the instrument list, and the commands that move patches between them (patch and bank
    steps, octave, RELOAD, INIT, COMPARE, save/move, bank send and receive, the TEST pad).

    Folded, it is the patch display with its two step buttons and lets clicks through to the pages
    beneath; a click on the display unfolds it over the whole inner area. The page builds its
    controls, places them where WexenSynthPresetLayout puts them, folds and unfolds, and chooses
    the view of the compact layouts; what a command does, the loaded patch and the shown bank are
    its commands' (WexenSynthPresetCommands, on the first-generation librarians' shared core), and
    everything it sends goes through its transfers (WexenSynthPresetTransfers): through the tab's
    send path under WexenSynthSender::librarian, or straight to the instrument (the maker's SysEx).

    Without an instrument, a command that needs its record does nothing. Replies are read only as
    far as they reach; names from the instrument are shown whole and filtered to printable ASCII
    when they go into a store message. The local library is shared by every instance: its change
    broadcast refreshes the shown bank.

    The controls are named (ControlName) by their texts ("INIT", "RELOAD", "COMPARE", "SAVE/MOVE",
    "SAVE", "EXIT", "BANK>>", "<<BANK", "RENAME", "USER LIST", "WEXEN LIST", "TEST"), the steps
    "PATCH +", "PATCH -", "BANK +", "BANK -", "OCTAVE +", "OCTAVE -", and "PATCH DISPLAY", "PATCH
    VIEW", "PATCH NAME", "BANK", "BANK NAME", the lists "USER PATCHES" and "WEXEN PATCHES" with
    their viewports ("... VIEWPORT") and the cover over the instrument's "WEXEN PATCHES COVER",
    the titles "USER PRESETS" and "WEXEN PRESETS". Message thread only. */
class WexenSynthPresetSection : public TabPanel,
                                public juce::Button::Listener,
                                public juce::Slider::Listener,
                                public juce::Label::Listener,
                                private juce::ChangeListener,
                                private WexenSynthPresetCommands::Page
{
public:
    /** Told about every newly loaded patch (the live page's LEDs). */
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void presetSelected (int patch) = 0;
    };

    static constexpr int numBanks = 32, numSlots = 16, nameLength = WexenSynthPresetTransfers::nameLength;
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
    /** The next (1) or previous (-1) patch, as the step buttons choose it. */
    void stepPatch (int delta);
    int getLoadedPatch() const noexcept { return commands.getLoadedPatch(); }

    /** A listener is told once however often it is added. */
    void addListener (Listener* listener) { listeners.addIfNotAlreadyThere (listener); }
    void removeListener (Listener* listener) { listeners.removeFirstMatchingValue (listener); }

    /** The tab binds another device: the index the page keeps for it. */
    void setDeviceIndex (int index) noexcept { deviceIndex = index; }

    /** The loaded patch, the shown bank and the state of the commands, to read. */
    const WexenSynthPresetCommands& getCommands() const noexcept { return commands; }
    /** Expires a request's watchdog now (what 2000 ms of the instrument's silence do). */
    void expire (FirstGenLibrarian::Request request) { commands.expire (request); }
    /** Ends the late answers' time now (what 2000 ms after a time-out do). */
    void endLateReplies() noexcept { commands.endLateReplies(); }

private:
    //==============================================================================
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

    /** Not owned; told last-registered first. */
    juce::Array<Listener*> listeners;

    WexenSynthPageLink& tab;
    WexenSynthPresetTransfers transfers;

    /** The loaded patch, the shown bank and what the commands do with them (built after the
        transfers they send through, and gone before them). */
    WexenSynthPresetCommands commands;

    // WexenSynthPresetCommands::Page
    void showSaveMoveControls (bool saving) override;
    bool isCompactLayout() const override;
    void patchLoaded (int patch) override;

    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    void fold (bool unfold);
    void showView (juce::Button* view);
    void setVisibleAll (std::initializer_list<juce::Component*> components, bool visible);
    void nameControls();

    /** The layout last applied, kept for painting. */
    WexenSynthPresetLayout layout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynthPresetSection)
};
