#pragma once

#include "tabs/frame/RequestWatchdog.h"
#include "TrumilFamilyHeader.h"
#include "TrumilFamilyLayout.h"
#include "TrumilFamilyPage.h"
#include "TrumilFamilyPageLink.h"
#include "tabs/frame/TabFrame.h"
#include "ui/shell/WexenAlertWindowComponent.h"

class KorvanePluginAudioProcessorEditor;
class TrumilFamilyDevice;
class WexenAppLayoutHelper;
struct TrumilState;
struct WexenSynth2State;

/** The device tab of the Trumil and the WS2: one tab configured by its model (TrumilFamily::
    TabModel) and its page table.

    On the frame (TabFrame), which holds the thirteen pages in their slots and the ten masks that
    round the groups' corners, it owns the header controls and the nine page buttons of the
    compact layout; it switches between the editor, live, librarian and settings views by
    showing and hiding them, and lays them out in the normal or a compact layout, publishing its
    measures in the layout service before any child lays itself out.

    Every message of the instrument arrives through the tab base's inbox on the message thread and
    is dispatched by the model's tables: a Control Change to the header or, by its routing mask,
    to the pages (the live page first); a SysEx by its command, always ending with the librarian.
    Nothing is read outside a message's own bytes, and nothing is sent back while a message is
    dispatched. Every page sends through the tab's one send path (TrumilFamilyPageLink), which the
    header uses too; the header's selections and saves are written to the instrument directly. */
class TrumilFamilyTab : public TabFrame,
                        public juce::Slider::Listener,
                        public juce::Button::Listener,
                        public juce::Label::Listener,
                        public WexenAlertWindowComponent::Listener,
                        public TrumilFamilyPageLink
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

    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void labelTextChanged (juce::Label*) override;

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
    void sendNrpn (int parameterMsb, int parameterLsb, int value, int senderCode) override;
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
    /** The watchdogs of the two halves' name requests. */
    RequestWatchdog& getNameRequest (bool sequences) noexcept { return sequences ? sequenceNames : patchNames; }

    //==============================================================================
    bool librarianShown = false;
    bool sequenceMode = false;
    bool saveMode = false;
    /** The save target: a patch (or sequence) number of the current half. */
    int saveSlot = 0;
    /** The name a save writes. */
    juce::String editedName;
    bool patchNamesRequested = false;
    bool sequenceNamesRequested = false;

    TrumilFamilyHeader header;
    juce::OwnedArray<juce::TextButton> pageButtons;
    /** For each controller number, the pages that show it (the model's routing). */
    std::array<juce::uint32, 128> controllerPageMasks{};
    std::unique_ptr<juce::Drawable> logoDrawable;

private:
    void addChildren();
    void deliver (TrumilFamily::PageSlot slot, const juce::MidiMessage& message, int numBytes);

    // Incoming
    void handleController (const juce::MidiMessage& message);
    void applyHeaderController (TrumilFamily::HeaderController control, int value);
    void handleSysEx (const juce::MidiMessage& message, int numBytes);
    void showReportedName (bool sequence, const juce::MidiMessage& message);
    void applyScaleList (const juce::MidiMessage& message);

    // Header
    void modulationView (bool assign, bool mute);
    void switchHalf (bool sequences);
    void requestNamesOnce (bool sequences);
    void nameButton (bool sequences);
    void step (int direction);
    void stepInstrument (int direction);
    void moveSaveSlot (int direction);
    void enterSaveMode();
    void commitSave();
    void exitSaveMode();
    void openLive (juce::Button& clicked, bool sequencer);
    void openSettings();
    void sendToggle (int controller, bool on);
    void showUpdateAlert (const juce::String& latestVersion);
    void setClockSync (TrumilFamily::PageSlot slot, bool on);
    void setDelaySync (bool on);
    void allowOrientations (int orientations);

    // Layout
    void applyVisibility (TrumilFamily::LayoutKind kind);
    void applyLayout (const TrumilFamily::TabLayout& layout);
    bool isShown (TrumilFamily::PageSlot slot) const;
    bool settingsShown() const;

    // The instrument
    TrumilFamilyDevice* deviceObject() const;
    WexenSynth2State* deviceState() const;
    TrumilState* trumilState() const;
    bool deviceLive() const;
    int deviceChannel() const;
    /** A header selection or save: written to the instrument as it is, nothing else. */
    void writeToDevice (const juce::MidiMessage& message);

    const TrumilFamily::NumberHalf& currentHalf() const noexcept;
    int currentNumber (bool sequences) const;
    juce::Label& nameLabel (bool sequences) noexcept;
    juce::Label& numberLabel (bool sequences) noexcept;

    template <typename Hook>
    Hook* hook (TrumilFamily::PageSlot slot) const
    {
        return dynamic_cast<Hook*> (getPage (slot));
    }

    RequestWatchdog patchNames, sequenceNames;
    TrumilFamily::TabLayout lastLayout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilFamilyTab)
};
