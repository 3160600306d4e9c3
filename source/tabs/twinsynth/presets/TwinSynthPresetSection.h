#pragma once

#include "TwinSynthPresetModels.h"
#include "PresetTransfer.h"
#include "tabs/twinsynth/panels/TwinSynthPanel.h"
#include "TwinSynthPresetListSection.h"
#include "ui/shell/MenuLauncher.h"
#include "ui/tkx/ZarnelButton.h"

#include <memory>

class DeviceTabLink;
class TwinSynthPresetDrag;
class TwinSynthDevice;

/** The preset manager page of a twin-synthesizer tab: the kind buttons ("Patch", "Seq" and, where
    the model has them, "FX"), the patch bank buttons, the "Replace" and "Swap" toggles and the slot
    grid in its viewport. It shows one record at a time, asks the instrument for the names of a
    bank the first time the bank is shown (one request at a time, watched for 2000 ms), renames
    slots and hands name reports to the grid.

    It is the mouse listener of its slot and bank buttons: a popup-menu click opens the drop-down
    menu ("Export", "Import" and, on a selected slot, "Rename"), and the selected slots of the
    shown bank are dragged onto a slot or a bank button, where the drop becomes a Replace or a Swap
    of the transfer engine. */
class TwinSynthPresetSection : public TwinSynthPanel,
                               public PresetTransferPage,
                               public juce::DragAndDropContainer,
                               private juce::MultiTimer,
                               private juce::Button::Listener,
                               public juce::Label::Listener
{
public:
    TwinSynthPresetSection (DeviceTabLink& link, int deviceIndex, const PresetPageModel& model);
    ~TwinSynthPresetSection() override;

    //==============================================================================
    void selectCurrentBank() override;
    void setPresetName (int kind, const juce::String& name, int bank, int slot) override;
    void markFxPresetLoaded() override;
    void markFxPresetDropped() override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    WexenAlertWindowComponent* getShownBusyAlert() override { return transfer->shownAlert(); }

    /** The names request of one bank: 8 bytes, F0 00 21 07 model cmd arg F7 (cmd 07 with the bank,
        at most 4, for patches, 12 00 for sequences, 14 00 for FX presets). Raises the device
        object's pending flag and starts the watchdog; without a device object nothing happens. */
    void requestPresetDump (int kind, int bank);
    /** The grid filed the name of this slot of this record while a request was pending: restarts
        the watchdog, or ends the request at the requested record's last slot. */
    void nameListProgress (const PresetBank& record, int slot);

    void labelTextChanged (juce::Label* label) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    //==============================================================================
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void dragOperationStarted (const juce::DragAndDropTarget::SourceDetails&) override;
    /** Escape ends a drag while the button is still held: the release then drops nothing. */
    void dragOperationEnded (const juce::DragAndDropTarget::SourceDetails&) override;

    /** The items of the drop-down menu: 1 "Export", 2 "Import" and, unless it is a bank's menu
        (source 1), 3 "Rename". */
    static juce::PopupMenu buildDropDownMenu (int source);
    /** Shows the menu for the selection (source 0) or for a bank (source 1) next to the component
        that was clicked; its answer goes to menuItemChosen. */
    void displayDropDownMenu (const juce::MouseEvent& event, int source, int bank);
    /** The answer of the drop-down menu (0: dismissed). */
    void menuItemChosen (int result);
    /** Replaces what opens the drop-down menu. */
    void setMenuLauncher (std::unique_ptr<MenuLauncher> launcher) { menuLauncher = std::move (launcher); }
    /** The presets the last menu acts on: the 100 slots of its bank's record, or the selection in
        the order it was made. */
    juce::Array<PresetSlot> menuEntries() const;

    /** Shows an error over the list for 2000 ms. */
    void showStatus (const juce::String& text);

    //==============================================================================
    DeviceTabLink& getLink() const noexcept override { return link; }
    TwinSynthDevice* deviceObject() const;
    const PresetPageModel& getModel() const noexcept { return model; }
    int getNumPatchBanks() const noexcept override { return numPatchBanks; }

    // What the transfer uses of the page.
    int getSenderCode() const override { return senderCode; }
    bool hasFxPresets() const override { return model.hasFxPresets; }
    juce::Component& getComponent() override { return *this; }
    void presetWritten (int kind, const juce::String& name, int bank, int slot) override { setPresetName (kind, name, bank, slot); }
    void setTabEnabled (bool enabled) override;

    /** The kind (0 patches, 1 sequences, 2 FX presets) and bank of the record shown, and the
        patch bank the page returns to. */
    int getShownKind() const noexcept { return shownKind; }
    int getShownBank() const noexcept { return shownBank; }
    int getLastPatchBank() const noexcept { return lastPatchBank; }
    /** A drop swaps the presets (else it replaces the targets). */
    bool isSwapping() const noexcept { return swapButton.getToggleState(); }

    TwinSynthPresetListSection& getList() noexcept { return *listPane; }
    /** Replace and Swap between slots of the instrument, export and import. */
    PresetTransfer& getTransfer() noexcept { return *transfer; }

    static constexpr int senderCode = 0x100;
    /** How long the page waits for the next name of a requested bank. */
    static constexpr int nameWatchdogMs = 2000;
    /** How long a names request waits for one that is still pending. */
    static constexpr int deferredRequestMs = 400;
    /** A press must move further than this, to the nearest pixel, to start a drag. */
    static constexpr int dragThreshold = 10;
    static constexpr int autoScrollMs = 33, statusMs = 2000;

    /** Whether a drag of the selection runs, and the bank button it hovered last. */
    bool isDragging() const noexcept;
    int getHoveredBank() const noexcept;
    /** What the last menu was opened on (0 the selection, 1 a bank) and the bank. */
    int getMenuSource() const noexcept { return menuSource; }
    int getMenuBank() const noexcept { return menuBank; }

private:
    friend class TwinSynthPresetDrag;

    int shownKind = 0;
    juce::uint8 shownBank = 0, lastPatchBank = 0;

    ZarnelButton patchKindButton{ "Patch" }, sequenceKindButton{ "Seq" }, fxKindButton{ "FX" };
    juce::OwnedArray<ZarnelButton> bankButtons;
    ZarnelButton sequenceBankButton{ "Seq Bank" }, fxBankButton{ "FX Bank" };
    ZarnelButton replaceButton{ "Replace" }, swapButton{ "Swap" };
    std::unique_ptr<TwinSynthPresetListSection> listPane;
    juce::Viewport listViewport;
    juce::Label statusLabel{ "PRESET ERROR", "PRESET ERROR" };
    std::unique_ptr<PresetTransfer> transfer;

    /** The menu: what it was opened on (0 the selection, 1 a bank), the bank, and the slot button
        that was clicked, disabled until the next mouse-up. */
    int menuSource = 0, menuBank = 0;
    bool menuFromSelection = false;
    juce::Component::SafePointer<ZarnelPresetButton> menuButton;

    enum TimerId
    {
        nameWatchdogTimer = 4,
        statusTimer = 8,
        deferredRequestTimer = 10
    };

    void buttonClicked (juce::Button* button) override;
    void timerCallback (int timerId) override;
    void showRecord (int kind, int bank);
    void showKind (int kind);
    ZarnelButton& kindButton (int kind);
    struct WideMeasures;
    WideMeasures measureWide() const;

    ZarnelButton* bankButtonOf (juce::Component* component) const;
    void setBankHighlights (bool on);

    DeviceTabLink& link;
    const PresetPageModel& model;
    const int numPatchBanks;
    int retryKind = 0, retryBank = 0;
    /** The record the pending names request asked for. */
    int requestedKind = -1, requestedBank = -1;
    std::unique_ptr<MenuLauncher> menuLauncher = std::make_unique<MenuLauncher>();
    std::unique_ptr<TwinSynthPresetDrag> drag;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinSynthPresetSection)
};

/** The pages of the three tabs: one implementation, each bound to its model's data. */
using ZarnelPresetSection = TwinSynthPanelOf<TwinSynthPresetSection, TwinSynthPresetModels::zarnel8>;
using OstralPresetSection = TwinSynthPanelOf<TwinSynthPresetSection, TwinSynthPresetModels::ostral8>;
using Ostral5PresetSection = TwinSynthPanelOf<TwinSynthPresetSection, TwinSynthPresetModels::ostral5>;
