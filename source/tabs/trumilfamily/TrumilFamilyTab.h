#pragma once

#include "TrumilFamilyHeader.h"
#include "tabs/trumilfamily/common/TrumilFamilyLayout.h"
#include "tabs/trumilfamily/common/TrumilFamilyPage.h"
#include "tabs/trumilfamily/common/TrumilFamilyPageLink.h"
#include "TrumilFamilyRouter.h"
#include "tabs/frame/TabFrame.h"
#include "ui/shell/WexenAlertWindowComponent.h"

class KorvanePluginAudioProcessorEditor;
class WexenAppLayoutHelper;

/** The device tab of the Trumil and the WS2: one tab configured by its model (TrumilFamily::
    TabModel) and its page table.

    A small container of three parts. On the frame (TabFrame), which holds the thirteen pages in
    their slots and the ten masks that round the groups' corners, the tab owns
    - the header strip (TrumilFamilyHeader), which builds the header controls, sends what they
      edit and shows what the instrument reports of them,
    - the router (TrumilFamilyRouter), through which every message of the instrument (from the
      tab base's inbox, on the message thread) and every Control Change the pages send reaches
      the pages and the header that show it,
    - and the nine page buttons of the compact layout.
    The tab itself switches between the editor, live, librarian and settings views by showing and
    hiding the pages, and lays everything out in the normal or a compact layout, publishing its
    measures in the layout service before any child lays itself out. Both parts see the pages
    only by slot (TrumilFamily::PageSlots).

    Every page sends through the tab's one send path (TrumilFamilyPageLink): the link writes the
    message and keeps the host parameters in step, the tab stores it in the device object, and
    the router hands it on. Nothing is sent back while a message of the instrument is
    dispatched. */
class TrumilFamilyTab : public TabFrame,
                        public juce::Button::Listener,
                        public WexenAlertWindowComponent::Listener,
                        public TrumilFamilyPageLink,
                        private TrumilFamily::PageSlots,
                        private TrumilFamilyHeader::Views
{
    // Declared first: the model configures every member below.
    const TrumilFamily::TabModel& model;
    WexenAppLayoutHelper& layoutService;

public:
    /** Built by the editor with the link of the model's instrument (a silent link when given
        none); it reaches the instrument only through the link. */
    TrumilFamilyTab (KorvanePluginAudioProcessorEditor& editor, std::unique_ptr<DeviceTabLink> link,
                     const TrumilFamily::TabModel& model, const TrumilFamily::PageTable& pageTable);
    ~TrumilFamilyTab() override;

    //==============================================================================
    void paint (juce::Graphics&) override;
    void resized() override;

    /** The compact layout's page buttons. */
    void buttonClicked (juce::Button*) override;

    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    /** Hands the firmware state to the settings page. */
    void showFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                              bool updateAvailable) override;
    void storeControllerValue (const juce::MidiMessage& message) override;
    /** The firmware alert (id 1): either answer enables the tab again. */
    void wexenAlertWindowCallback (int alertId, int result) override;

    //==============================================================================
    // The pages' path (TrumilFamilyPageLink).
    void sendMidiMessage (int senderCode, const juce::MidiMessage& message) override;
    void requestPatchBankNames (int bank) override;
    void requestSequenceBankNames (int bank) override;
    void showPatchName (const juce::String& name) override;
    void showSequenceName (const juce::String& name) override;
    void showEditorPages() override;
    void setScaleNames (const juce::StringArray& names) override;

    //==============================================================================
    // Views.

    /** Opens (true) or closes the librarian, in the patch or (Trumil) the sequence half; the
        header shows that half. */
    void setLibrarianMode (bool shown, bool sequences);
    /** The compact layout's page group of page button i (0 to 8); any other index hides them all. */
    void showCompactPage (int index);

    //==============================================================================
    const TrumilFamily::TabModel& getModel() const noexcept { return model; }
    TabPanel* getPage (TrumilFamily::PageSlot slot) const noexcept { return TabFrame::getPage ((int) slot); }
    /** The component of an item; null for one the model does not build. */
    juce::Component* getComponent (TrumilFamily::Item item) const;
    /** The layout last applied. */
    const TrumilFamily::TabLayout& getLastLayout() const noexcept { return lastLayout; }

    bool isLibrarianShown() const noexcept { return librarianShown; }
    /** The half the header shows: the Trumil's sequences (true), or the patches. */
    bool showsSequenceHalf() const noexcept { return sequenceMode; }
    /** The header strip: its controls are the tab's children, named by their roles. */
    TrumilFamilyHeader& getHeader() noexcept { return header; }
    const TrumilFamilyHeader& getHeader() const noexcept { return header; }

private:
    bool librarianShown = false;
    bool sequenceMode = false;

    TrumilFamilyHeader header;
    TrumilFamilyRouter router;
    /** The compact layout's page buttons, named by their captions. */
    juce::OwnedArray<juce::TextButton> pageButtons;
    std::unique_ptr<juce::Drawable> logoDrawable;

    void addChildren();

    // The pages by slot, for the header and the router.
    TabPanel* pageIn (TrumilFamily::PageSlot slot) const override { return getPage (slot); }

    // What the header's view buttons switch.
    void showModulationView (bool assign, bool mute) override;
    void showHalf (bool sequences) override;
    void openLibrarian (bool sequences) override;
    void openEditor() override;
    void openLive (bool sequencer) override;
    void openSettings() override;
    bool showsSequences() const override { return sequenceMode; }

    void showUpdateAlert (const juce::String& latestVersion);

    // Layout
    void applyVisibility (TrumilFamily::LayoutKind kind);
    void applyLayout (const TrumilFamily::TabLayout& layout);
    bool isShown (TrumilFamily::PageSlot slot) const;
    bool settingsShown() const;

    TrumilFamily::TabLayout lastLayout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilFamilyTab)
};
