#pragma once

#include "LibrarianLayout.h"
#include "LibrarianLocalBankList.h"
#include "TransferJob.h"
#include "TrumilFamilyPage.h"
#include "ui/shell/WexenAlertWindowComponent.h"
#include "ui/widgets/DragDropPresetButton.h"
#include "ui/widgets/TrumilRoundRectangleMask.h"
#include "ui/widgets/TrumilTextSlider.h"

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
    anything is queued. Moves become jobs of the page's transfer queue (TransferJob), which owns
    them; the queue's work, the menus and the command buttons build on the hand-overs here.

    The page reaches its library through the tab's context, never the processor, and follows
    the library's change broadcasts (every plug-in instance shares its documents): the local
    names, bank lists, selectors and their limits are brought back into line after each change,
    and nothing is read past the banks and entries the library holds. Message thread only. */
template <typename Model>
class LibrarianPageOf : public TrumilFamilyPage,
                        public TrumilFamilyPage::Librarian,
                        public juce::Slider::Listener,
                        public juce::Button::Listener,
                        public juce::DragAndDropContainer,
                        public DragDropBankButtonOf<Model>::Listener,
                        public DragDropPresetButtonOf<Model>::Listener,
                        public WexenAlertWindowComponent::Listener,
                        public juce::ChangeListener,
                        public juce::Timer
{
public:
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
    void refreshLocalNames (bool sequence) override;

    /** Shows the controls of the layout kind and the half, then lays the page out again. */
    void updateViewMode();
    void highlightCurrentPatch() { highlightCurrent (false); }
    void highlightCurrentSequence() { highlightCurrent (true); }
    void refreshLocalPatchNames() { refreshLocalNames (false); }
    void refreshLocalSequenceNames() { refreshLocalNames (true); }

    /** Resets every toolbox slot of the chosen kinds, slot 0 first. */
    void initialiseToolbox (bool patches, bool sequences);
    /** One toolbox slot back to the fresh item of each chosen kind, in the empty look. */
    void initialiseToolboxSlot (int slot, bool patch, bool sequence);

    //==============================================================================
    void mouseMove (const juce::MouseEvent&) override {}
    /** Starts a drag from a slot or bank button (never from the page or an action control, and
        not while the page or a parent is disabled), described by the button's name. */
    void mouseDrag (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** The one-shot pump: the head of the queue, if any, is prepared, and the timer stops. */
    void timerCallback() override;
    void sliderValueChanged (juce::Slider*) override {}
    void buttonClicked (juce::Button*) override;
    void handleIncomingMidiMessage (const juce::MidiMessage&, int) override {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    void presetButtonItemDropped (Slot* button, const juce::String& sourceDescription) override;
    void presetButtonMenuRequested (typename Slot::MenuSource* button, int slotNumber, const juce::String& patchName) override;
    void presetButtonRenamed (Slot*, const juce::String&) override {}
    void bankButtonItemDropped (Bank* button, const juce::String& sourceDescription) override;
    void bankButtonMenuRequested (typename Bank::MenuSource* button) override;
    void wexenAlertWindowCallback (int, int) override {}

    /** A drop of the source's item onto the target: refused (false) when their kinds differ or
        either is no slot or bank of this page. */
    bool handleItemDropped (const juce::String& sourceDescription, const juce::String& targetDescription);
    /** The job at the head of the queue starts its move (the queue's work). */
    void prepareTransferJob (TransferJob&) {}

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

    /** The jobs waiting to run, head first; the queue owns them. */
    juce::OwnedArray<TransferJob> transferQueue;
    /** The first job of a bank transfer waiting for its confirmation, inside the queue; null when none. */
    TransferJob* pendingJob = nullptr;
    /** The button whose menu opened last: its name, shown slot number (-1 for a bank), item name
        ("-" for a bank) and bank index (-1 when the bank is none of the page's). */
    juce::String menuButtonName, menuPatchName;
    int menuSlot = 0, menuBank = 0;
    /** Toolbox slots marked while a CLEAR SLOTS selection is open. */
    int selectedSlotCount = 0;
    juce::MidiRPNDetector nrpnDetector;
    std::unique_ptr<juce::FileChooser> fileChooser;
    juce::String lastFolder, bankExportFolder;
    juce::File exportFile;
    /** The four file items of the menus. */
    std::unique_ptr<LibrarianFileActionsOf<Model>> fileActions;

    /** The kind of item shown (0 patches, 1 sequences). */
    int shownKind() const noexcept { return sequenceMode ? 1 : 0; }
    /** Local banks of a kind in the library (0 without a library). */
    int localBankCount (int kind) const;
    /** The layout last applied. */
    const TrumilFamily::LibrarianLayout& getLastLayout() const noexcept { return lastLayout; }
    /** The kind of item (0, 1) a button name or description stands for; -1 for none. */
    int kindOf (const juce::String& name) const;

private:
    void buildKind (int kind);
    void buildActions (int kind);
    /** The local list, selectors and buttons brought into line with the library's banks. */
    void syncLocalBanks (int kind);
    void showSlotNumbers (int kind);
    juce::XmlElement* localDocument (int kind) const;
    bool isActionControl (const juce::Component* c) const;
    void setKindVisible (int kind, bool deviceSide, bool localSide, bool actionsShown);

    const TrumilFamily::PageContext context;
    TrumilFamily::LibrarianLayout lastLayout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibrarianPageOf)
};

extern template class LibrarianPageOf<librarian::TrumilModel>;
extern template class LibrarianPageOf<librarian::Ws2Model>;
