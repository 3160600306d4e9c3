#pragma once

#include "LibrarianFileAction.h"
#include "LibrarianLayout.h"
#include "LibrarianLocalBankList.h"
#include "LibrarianMenus.h"
#include "LibrarianPlaces.h"
#include "LibrarianTransferQueue.h"
#include "TransferJob.h"
#include "tabs/trumilfamily/common/TrumilFamilyPage.h"
#include "ui/shell/WexenAlertWindowComponent.h"
#include "ui/widgets/DragDropPresetButton.h"
#include "ui/widgets/TrumilRoundRectangleMask.h"
#include "ui/widgets/TrumilTextSlider.h"

#include <functional>
#include <memory>

template <typename Model>
class LibrarianFileActionsOf;

/** The librarian page of the Trumil and the WS2: the instrument's banks, a toolbox that lives
    only in the page and the banks of the local library, side by side, in a patch and (Trumil) a
    sequence half. One implementation configured by a LibrarianModel row; TrumilPresetSection
    and WexenSynth2PresetSection are the two thin classes over it.

    Every slot and bank button carries a name of its place, kind and number ("TRUMIL PATCH 4",
    "TOOLBOX SEQ 3", "LOCAL PATCH BANK 2"): a drag carries its button's name, and drops, menus
    and renames are read from those names. The page starts every drag itself, from the long
    drags its buttons hand over, and refuses a drop of one kind of item onto another before
    anything is queued. Moves become jobs of the page's transfer queue (`transfers`, a
    LibrarianTransferQueue that owns them and runs one at a time); the drop grammar, the
    confirmations, renames, alert answers and command buttons are the page's LibrarianCommandsOf.

    What the patch files build on: the menus' four file items reach onFileAction (place, content
    type, bank, slot); queueTransfer appends a job (a .syx source carries its data and name, a .syx
    target is written by transfers.writeFile) and starts the queue when idle;
    transfers.onJobFinished reports each job's end (an empty text when done, else the failure shown to the user).

    A click on an instrument slot selects it there (Program Change, or CC 0 for a Trumil
    sequence); a click on a local slot auditions it: the item is written to the location the
    instrument plays now and its values are handed to the tab's dispatch, never to the instrument.

    The page reaches its library through the tab's context, never the processor, and follows
    the library's change broadcasts (every plug-in instance shares its documents): the local
    names, bank lists, selectors and their limits are brought back into line after each change,
    and nothing is read past the banks and entries the library holds. Message thread only. */
template <typename Model>
class LibrarianCommandsOf;
template <typename Model>
class LibrarianSelectionOf;

template <typename Model>
class LibrarianPageOf : public TrumilFamilyPage,
                        public TrumilFamilyPage::Librarian,
                        public juce::Slider::Listener,
                        public juce::Button::Listener,
                        public juce::DragAndDropContainer,
                        public DragDropBankButtonOf<Model>::Listener,
                        public DragDropPresetButtonOf<Model>::Listener,
                        public WexenAlertWindowComponent::Listener,
                        public juce::Timer
{
public:
    friend class LibrarianCommandsOf<Model>;
    friend class LibrarianSelectionOf<Model>;
    friend class LibrarianPlacesOf<Model>;
    using Bank = DragDropBankButtonOf<Model>;
    using Slot = DragDropPresetButtonOf<Model>;
    using BankList = LocalBankListOf<Model>;
    using Action = TrumilFamily::LibrarianLayout::Action;

    LibrarianPageOf (const TrumilFamily::PageContext& context, const TrumilFamily::LibrarianModel& model);
    ~LibrarianPageOf() override;

    //==============================================================================
    // What the tab calls.
    void setSequenceMode (bool sequences) override;
    void highlightCurrent (bool sequence) override;
    void refreshLocalNames (bool sequence) override { places.refreshLocalNames (sequence); }

    /** Shows the controls of the layout kind and the half, then lays the page out again. */
    void updateViewMode();
    void highlightCurrentPatch() { highlightCurrent (false); }
    void highlightCurrentSequence() { highlightCurrent (true); }
    void refreshLocalPatchNames() { refreshLocalNames (false); }
    void refreshLocalSequenceNames() { refreshLocalNames (true); }

    //==============================================================================
    void mouseMove (const juce::MouseEvent&) override {}
    /** Starts a drag from a slot or bank button (never from the page or an action control, and
        not while the page or a parent is disabled), described by the button's name. */
    void mouseDrag (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** An audition of a sequence waiting for the running upload. */
    void timerCallback() override;
    void sliderValueChanged (juce::Slider*) override {}
    void buttonClicked (juce::Button*) override;
    void handleIncomingMidiMessage (const juce::MidiMessage&, int) override;
    /** The instrument's NRPN 33 / 127 with the value 1 ends the sequence dump a transfer waits
        for (unless the page's own audition handed it to the tab). */
    void handleIncomingNrpn (const juce::MidiRPNMessage& nrpn) override;

    void presetButtonItemDropped (Slot* button, const juce::String& sourceDescription) override;
    void presetButtonMenuRequested (typename Slot::MenuSource* button, int slotNumber, const juce::String& patchName) override;
    void presetButtonRenamed (Slot*, const juce::String&) override;
    void bankButtonItemDropped (Bank* button, const juce::String& sourceDescription) override;
    void bankButtonMenuRequested (typename Bank::MenuSource* button) override;
    void wexenAlertWindowCallback (int alertId, int result) override;

    /** A drop of the source's item onto the target: refused (false) when their kinds differ,
        either is no slot or bank of this page, or a slot meets a bank button; else one job, or a
        bank's jobs after the user's confirmation, join the queue. */
    bool handleItemDropped (const juce::String& sourceDescription, const juce::String& targetDescription);

    /** Appends a job to the queue and starts it when nothing else runs. */
    void queueTransfer (std::unique_ptr<TransferJob> job) { transfers.add (std::move (job)); }

    /** A click on a slot or bank button (what buttonClicked does for one). */
    void deviceSlotClicked (int kind, int slot);
    void localSlotClicked (int kind, int slot);
    void deviceBankClicked (int kind, int bank);
    void localBankClicked (int kind, int bank);

    //==============================================================================
    // Menus (the page's LibrarianMenusOf). A chosen item goes to onFileAction with the place,
    // content type, bank and slot of the button whose menu it was; nothing happens while it is unset.
    std::function<void (LibrarianFileAction, TransferPlace place, int contentType, int bank, int slot)> onFileAction;
    /** Replaces the platform's menus (tests). */
    void setMenuLauncher (std::unique_ptr<MenuLauncher> launcher);
    /** The answer of the last menu opened (0: dismissed). */
    void menuItemChosen (int result);
    /** The button whose menu opened last. */
    const typename LibrarianMenusOf<Model>::LastMenu& lastMenu() const noexcept;
    static constexpr int exportSlotItem = 1, importSlotItem = 2, exportBankItem = 3, importBankItem = 4;

    //==============================================================================
    /** The controls of one kind of item. */
    struct KindControls
    {
        juce::OwnedArray<Bank> deviceBankButtons;
        juce::OwnedArray<Slot> deviceSlots, toolboxSlots, localSlots;
        std::unique_ptr<BankList> localBankList;
        juce::Viewport localBankViewport;
        juce::OwnedArray<juce::Component> actions; // in LibrarianLayout::Action order
        /** The instrument's bank shown and the local bank selected. */
        int deviceBank = 0, localBank = 0;
        /** The local item last sent to the instrument by a click; -1 for none. */
        int loadedLocalBank = -1, loadedLocalSlot = -1;
        /** The names of each instrument bank's slots as last received. */
        juce::Array<juce::StringArray> deviceNames;
        juce::OwnedArray<juce::Array<juce::uint8>> toolboxData;
        juce::StringArray toolboxNames;

        juce::TextButton& button (Action a) const { return *static_cast<juce::TextButton*> (actions[(int) a]); }
        TrumilTextSlider& selector (Action a) const { return *static_cast<TrumilTextSlider*> (actions[(int) a]); }
    };

    const TrumilFamily::LibrarianModel& librarianModel;
    KindControls kinds[2];
    /** "TRUMIL" or "SYNTH", and "LOCAL": the compact layout's two sides. */
    juce::TextButton deviceViewButton, localViewButton;
    juce::OwnedArray<TrumilRoundRectangleMask> masks;
    std::unique_ptr<juce::Drawable> logo;

    bool sequenceMode = false;
    /** Compact layout: the local side is shown instead of the instrument's. */
    bool localView = false;

private:
    /** The toolbox, the local library and the instrument's names, as the queue reads and writes
        them (before the queue, which is handed them). */
    LibrarianPlacesOf<Model> places;

public:
    /** The jobs waiting to run, head first (the queue owns them). */
    LibrarianTransferQueue transfers;
    /** The commands, drops, renames and alert answers. */
    std::unique_ptr<LibrarianCommandsOf<Model>> commands;
    /** The clicks on instrument and local slots and banks, and the instrument's names. */
    std::unique_ptr<LibrarianSelectionOf<Model>> selection;
    /** Toolbox slots marked while a CLEAR SLOTS selection is open, and the kind it is open for
        (-1: none). */
    int selectedSlotCount = 0;
    int clearSlotsKind = -1;
    std::unique_ptr<juce::FileChooser> fileChooser;
    juce::String lastFolder, bankExportFolder;
    juce::File exportFile;
    /** The slot and bank menus. */
    std::unique_ptr<LibrarianMenusOf<Model>> menus;
    /** The four file items of the menus. */
    std::unique_ptr<LibrarianFileActionsOf<Model>> fileActions;

    /** The kind of item shown (0 patches, 1 sequences). */
    int shownKind() const noexcept { return sequenceMode ? 1 : 0; }
    /** The layout last applied. */
    const TrumilFamily::LibrarianLayout& getLastLayout() const noexcept { return lastLayout; }
    /** The kind of item (0, 1) a button name or description stands for; -1 for none. */
    int kindOf (const juce::String& name) const;
    void showSlotNumbers (int kind);
    /** The device object while the tab is connected (null otherwise). */
    TrumilFamilyDevice* deviceObject() const;

private:
    void buildKind (int kind);
    void buildActions (int kind);
    bool isActionControl (const juce::Component* c) const;
    void setKindVisible (int kind, bool deviceSide, bool localSide, bool actionsShown);

    const TrumilFamily::PageContext context;
    TrumilFamily::LibrarianLayout lastLayout;
    /** While set, the controllers the page hands the tab are its own audition, not the instrument's. */
    bool feedingTab = false;
    /** The local sequence waiting for the running upload to finish, and its name. */
    juce::Array<juce::uint8> pendingAudition;
    juce::String pendingAuditionName;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibrarianPageOf)
};

extern template class LibrarianPageOf<librarian::TrumilModel>;
extern template class LibrarianPageOf<librarian::Ws2Model>;
