#pragma once

#include "LibrarianPlaces.h"
#include "LibrarianTransferQueue.h"
#include "LibrarianView.h"
#include "ui/widgets/TrumilRoundRectangleMask.h"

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
    anything is queued. Moves become jobs of the page's transfer queue (a LibrarianTransferQueue
    that owns them and runs one at a time); the drop grammar, the confirmations, renames, alert
    answers and command buttons are the page's LibrarianCommandsOf. Each collaborator is handed
    the page's LibrarianViewOf, and none of them the page.

    What the patch files build on: the menus' four file items reach the file actions (place,
    content type, bank, slot); queueTransfer appends a job (a .syx source carries its data and
    name, a .syx target is written by the queue's writeFile) and starts the queue when idle; the
    queue's onJobFinished reports each job's end (an empty text when done, else the failure shown
    to the user).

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
                        public juce::Timer,
                        private LibrarianViewOf<Model>
{
public:
    using Kind = LibrarianKindOf<Model>;
    using Bank = typename Kind::Bank;
    using Slot = typename Kind::Slot;
    using BankList = typename Kind::BankList;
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
    bool handleItemDropped (const juce::String& sourceDescription, const juce::String& targetDescription) override;

    /** Appends a job to the queue and starts it when nothing else runs. */
    void queueTransfer (std::unique_ptr<TransferJob> job) override { transfers.add (std::move (job)); }

    /** A click on a slot or bank button (what buttonClicked does for one). */
    void deviceSlotClicked (int kind, int slot);
    void localSlotClicked (int kind, int slot);
    void deviceBankClicked (int kind, int bank);
    void localBankClicked (int kind, int bank);

    //==============================================================================
    // Menus (the page's LibrarianMenusOf). A chosen item goes to the file actions with the place,
    // content type, bank and slot of the button whose menu it was.
    /** Replaces the platform's menus (tests). */
    void setMenuLauncher (std::unique_ptr<MenuLauncher> launcher);
    /** The answer of the last menu opened (0: dismissed). */
    void menuItemChosen (int result);
    /** The button whose menu opened last. */
    const typename LibrarianMenusOf<Model>::LastMenu& lastMenu() const noexcept override;
    static constexpr int exportSlotItem = LibrarianMenusOf<Model>::exportSlotItem,
                         importSlotItem = LibrarianMenusOf<Model>::importSlotItem,
                         exportBankItem = LibrarianMenusOf<Model>::exportBankItem,
                         importBankItem = LibrarianMenusOf<Model>::importBankItem;
    /** The four file items of the menus. */
    LibrarianFileActionsOf<Model>& getFileActions() noexcept { return *fileActions; }

    //==============================================================================
    const TrumilFamily::LibrarianModel& getLibrarianModel() const noexcept override { return librarianModel; }
    /** The controls and what the page knows of a kind of item (0 patches, 1 sequences). */
    const Kind& getKind (int index) const noexcept { return kinds[index]; }
    /** The jobs waiting to run, head first (the queue owns them). */
    LibrarianTransferQueue& getTransfers() noexcept override { return transfers; }
    const juce::OwnedArray<TrumilRoundRectangleMask>& getMasks() const noexcept { return masks; }
    /** Toolbox slots marked while a CLEAR SLOTS selection is open. */
    int markedSlotCount() const noexcept;
    /** Compact layout: the local side is shown instead of the instrument's. */
    bool showsLocalSide() const noexcept { return localView; }

    /** The kind of item shown (0 patches, 1 sequences). */
    int shownKind() const noexcept { return sequenceMode ? 1 : 0; }
    /** The layout last applied. */
    const TrumilFamily::LibrarianLayout& getLastLayout() const noexcept { return lastLayout; }
    /** The kind of item (0, 1) a button name or description stands for; -1 for none. */
    int kindOf (const juce::String& name) const override;
    void showSlotNumbers (int kind) override;
    /** The device object while the tab is connected (null otherwise). */
    TrumilFamilyDevice* deviceObject() const override;

private:
    // The collaborators' view of the page.
    const TrumilFamily::PageContext& getContext() const noexcept override { return context; }
    juce::Component& getComponent() noexcept override { return *this; }
    WexenAlertWindowComponent::Listener& alertListener() noexcept override { return *this; }
    Kind& kind (int index) noexcept override { return kinds[index]; }
    LibrarianPlacesOf<Model>& getPlaces() noexcept override { return places; }
    void showPlayingName (int kind, const juce::String& name) override;
    void retryAuditionSoon() override;
    void fileActionChosen (LibrarianFileAction action, TransferPlace place, int contentType, int bank, int slot) override;

    void buildKind (int kind);
    void buildActions (int kind);
    bool isActionControl (const juce::Component* c) const;
    void setKindVisible (int kind, bool deviceSide, bool localSide, bool actionsShown);

    const TrumilFamily::LibrarianModel& librarianModel;
    const TrumilFamily::PageContext context;
    Kind kinds[2];
    /** "TRUMIL" or "SYNTH", and "LOCAL": the compact layout's two sides. */
    juce::TextButton deviceViewButton, localViewButton;
    juce::OwnedArray<TrumilRoundRectangleMask> masks;
    std::unique_ptr<juce::Drawable> logo;

    bool sequenceMode = false;
    bool localView = false;

    /** The toolbox, the local library and the instrument's names, as the queue reads and writes
        them (before the queue, which is handed them). */
    LibrarianPlacesOf<Model> places;
    LibrarianTransferQueue transfers;
    /** The commands, drops, renames and alert answers. */
    std::unique_ptr<LibrarianCommandsOf<Model>> commands;
    /** The clicks on instrument and local slots and banks, and the instrument's names. */
    std::unique_ptr<LibrarianSelectionOf<Model>> selection;
    /** The slot and bank menus. */
    std::unique_ptr<LibrarianMenusOf<Model>> menus;
    std::unique_ptr<LibrarianFileActionsOf<Model>> fileActions;

    TrumilFamily::LibrarianLayout lastLayout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibrarianPageOf)
};

extern template class LibrarianPageOf<librarian::TrumilModel>;
extern template class LibrarianPageOf<librarian::Ws2Model>;
