#pragma once

#include "tabs/frame/PresetDumpRequest.h"
#include "TwinSynthFirmwareReport.h"
#include "TwinSynthFrameLayout.h"
#include "TwinSynthHeader.h"
#include "TwinSynthRouter.h"
#include "tabs/frame/TabFrame.h"
#include "ui/sequencer/SequencerInterface.h"
#include "ui/widgets/WexenImageTextButton.h"

class KorvanePluginAudioProcessorEditor;
class WexenAppLayoutHelper;

/** The device tab of the Zarnel8, Ostral8 and Ostral5: the tab frame (TabFrame) configured by
    its model, a small container of collaborators with jobs of their own.

    The frame owns the model's panels and pages (built from the model's panel table) and the
    masks; the tab adds the header strip (TwinSynthHeader), the twenty-entry page menu of the
    compact layout with its close button, and the masks that round the panels' corners; it lays
    them out in the wide or the compact layout that the layout service asks for, publishing its
    measures there before any child lays itself out; it shows the page that the page buttons or
    the menu choose.

    Everything the tab, its header and its panels send goes through the tab link (the one send
    path). Every message for the tab arrives on the message thread through the tab base's inbox
    and goes to the router (TwinSynthRouter), which hands it on by the model's tables; the
    firmware report goes to TwinSynthFirmwareReport. Each collaborator is handed what it reaches:
    the link, the panels by slot (PanelLookup), the header strip, the sequencer queue. */
class TwinSynthTab : public TabFrame,
                     public TwinSynth::PanelLookup,
                     public juce::Button::Listener,
                     public SequencerInterface::SequencerListener
{
    // Declared first: the model configures every member below, and the panels outlive the
    // header, the menu and the masks that lie over them.
    const TwinSynth::TabModel& model;
    WexenAppLayoutHelper& layoutService;

    /** The paced queue of the sequencer page's messages; its input listener is the page. It
        outlives the panels, the page among them. */
    SequencerInterface sequencerInterface;

    /** The compact layout's page (0 to 19) and whether the menu shows instead. */
    int currentPage = 0;
    bool pageMenuShown = true;
    /** The LFO clock-sync flags, on the models that keep them in a controller. */
    juce::uint32 clockSyncBits = 0;

    TwinSynthHeader header;
    TwinSynthFirmwareReport firmwareReport;

    PresetDumpRequest presetDumpRequest;
    juce::StringArray pageMenuNames;
    juce::Array<juce::Image> pageMenuIcons;
    juce::OwnedArray<WexenImageTextButton> pageMenuButtons;
    std::unique_ptr<WexenImageTextButton> closePageButton;

public:
    /** Built by the editor for an open port wrapper of the model, reached through the link (its
        device index too; tests give a recording link without an instrument, or none). */
    TwinSynthTab (KorvanePluginAudioProcessorEditor& editor, std::unique_ptr<DeviceTabLink> link,
                  const TwinSynth::TabModel& model);
    ~TwinSynthTab() override;

    //==============================================================================
    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void visibilityChanged() override;

    void buttonClicked (juce::Button*) override;

    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    /** The firmware report: the update prompt, the settings page and the panels' gates. */
    void showFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                              bool updateAvailable) override;
    void storeControllerValue (const juce::MidiMessage& message) override;

    //==============================================================================
    /** The tab's one send path: the link writes the message to the instrument on its channel and
        keeps the host parameters in step. The sender code names the caller; nothing is mirrored
        to sibling panels. */
    void sendMidiMessage (int senderCode, const juce::MidiMessage& message);
    /** A 12-byte NRPN buffer (Control Changes 99, 98, 6, 38) through the send path as one unit. */
    void sendNrpnMessages (const juce::uint8* nrpn12, int senderCode);
    /** The sequencer's paced messages, through the send path with sender code 0. */
    void sendMessage (const juce::MidiMessage& message) override;

    /** Asks the instrument for the names of a preset bank (kind 0 patches of `bank`, 1
        sequences, 2 FX presets), watched for 2000 ms; see PresetDumpRequest. */
    void requestPresetDump (int kind, int bank);

    //==============================================================================
    /** The wide layout's page button i (0 to 5): the page area shows that page. */
    void showWidePage (int index);
    /** The compact menu entry i (0 to 19): the page covers the menu. */
    void showCompactPage (int index);
    /** The close-page button: back to the menu. */
    void showPageMenu();

    const TwinSynth::TabModel& getModel() const noexcept { return model; }
    /** The panel of a slot; null for a slot the model has no panel in. */
    TwinSynthPanel* getPanel (TwinSynth::PanelSlot slot) const noexcept override;
    /** The components of a part of the layouts (two where a label lies over its control). */
    juce::Array<juce::Component*> getComponents (TwinSynth::Part part, int index = 0) const;
    /** The layout last applied. */
    const TwinSynth::FrameLayout& getLastLayout() const noexcept { return lastLayout; }

    //==============================================================================
    /** The compact layout's page (0 to 19) and whether the menu shows instead. */
    int getCurrentPage() const noexcept { return currentPage; }
    bool isPageMenuShown() const noexcept { return pageMenuShown; }
    /** The texts and icons of the compact menu's twenty entries. */
    const juce::StringArray& getPageMenuNames() const noexcept { return pageMenuNames; }
    const juce::Array<juce::Image>& getPageMenuIcons() const noexcept { return pageMenuIcons; }
    /** The LFO clock-sync flags, on the models that keep them in a controller. */
    juce::uint32 getClockSyncBits() const noexcept { return clockSyncBits; }

    // The collaborators, as the editor's tests drive them.
    TwinSynthHeader& getHeader() noexcept { return header; }
    TwinSynthFirmwareReport& getFirmwareReport() noexcept { return firmwareReport; }
    PresetDumpRequest& getPresetDumpRequest() noexcept { return presetDumpRequest; }
    SequencerInterface& getSequencerInterface() noexcept { return sequencerInterface; }

private:
    void buildPanels();
    void setSlotsVisible (juce::uint32 slots, bool visible);
    void applyView (int slot, int view);
    void applyLayout (const TwinSynth::FrameLayout& layout);
    void resizedCompact();
    void resizedWide();

    TwinSynthRouter router;
    TwinSynth::FrameLayout lastLayout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinSynthTab)
};
