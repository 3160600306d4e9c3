#pragma once

#include "WexenSynthEnvelopeSection.h"
#include "WexenSynthFilterSection.h"
#include "WexenSynthFxSection.h"
#include "WexenSynthKeybSection.h"
#include "WexenSynthLayout.h"
#include "WexenSynthLfoSection.h"
#include "WexenSynthLiveSection.h"
#include "WexenSynthOscSection.h"
#include "WexenSynthPageLink.h"
#include "WexenSynthPresetSection.h"
#include "WexenSynthSettingsSection.h"
#include "tabs/frame/TabFrame.h"
#include "ui/widgets/WexenBoxSlider.h"
#include "ui/widgets/WexenImageButton.h"

#include <array>
#include <memory>
#include <tuple>

class KorvanePluginAudioProcessorEditor;
class WexenSynthRecord;

/** The class of the page in each of the tab's slots, in slot order (WexenSynthPageSlot). */
using WexenSynthPages = std::tuple<WexenSynthOscSection, WexenSynthLfoSection, WexenSynthFilterSection, WexenSynthKeybSection,
                                   WexenSynthFegSection, WexenSynthAegSection, WexenSynthFxSection, WexenSynthPresetSection,
                                   WexenSynthLiveSection, WexenSynthSettingsSection>;
static_assert (std::tuple_size_v<WexenSynthPages> == numWexenSynthPageSlots);

template <WexenSynthPageSlot slot>
using WexenSynthPageIn = std::tuple_element_t<(size_t) slot, WexenSynthPages>;

/** The device tab of the first-generation Wexen Synth, an instrument driven by plain Control
    Changes: its sound pages, the settings page, the librarian and the live page, the volume, and
    the page selector of the compact layout.

    The tab is its pages' link (WexenSynthPageLink): everything a page sends goes through
    sendMidiMessage, which writes it to the instrument through the tab link (the processor keeps a
    host parameter in step; model 100 has none), stores a patch controller in the instrument's
    record once, and mirrors it at once: when the controller's entry lacks the sender, the pages
    of the entry get it (the octave and the sync switches whatever the sender, so the sender gets
    them back too); the keyboard page gets the notes others play, and the live page everything
    but its own. Nothing a page sends comes back through the tab's inbox, which carries only what
    the instrument sends: that reaches the pages through handleIncomingMidiMessage by the
    controller-to-page table, without anything being sent back (but the volume answer). The
    volume controls, notes and the settings page's messages go to the instrument directly.

    SysEx from the instrument is checked before a byte of it is read. Message thread only.

    The pages sit in the frame's slots, one per WexenSynthPageSlot, built from the page table in
    its order: the keyboard page first (the others lie over it), the sound pages, then the
    settings page (hidden), the librarian and the live page (hidden); the librarian and the live
    page then lie above the tab's own controls, the settings page under the setup button. They go
    from the last slot to the first, the live page before the librarian.

    What the librarian and the live page are given:
    - Construction: the librarian from (page link, device index), then the live page from (page
      link, librarian, device index). The pages reach everything else through the page link: the
      instrument's record and channel, the local patch library, the direct writes, the user's
      alerts, showAsIncoming, leaveLivePage and the layout service.
    - Handed to the librarian: every SysEx from the instrument, before anything of it is read
      here (patch and name replies are its own to check); the controllers whose pages include
      WexenSynthSender::librarian (the octave, 40); every controller from 88 up (the settings
      page gets those too). Each as a 3-byte message.
    - Handed to the live page, once each: every controller (7 and 87 too) after the pages, every
      SysEx but the handshake, pitch bend, and everything any other page sends through
      sendMidiMessage; what it sends itself (WexenSynthSender::live) it is not handed back.
      Notes from the instrument go to the keyboard page only.
    - Sending: sendMidiMessage with the page's own sender id (librarian 0x080, live 0x100): the
      record, the host and the sibling pages follow as for any page. A whole patch is the 32
      controllers of libraryTables::synthPatchControllers, each through sendMidiMessage; the init
      patch is libraryTables::synthInitPatchValues (the tab keeps no copy).
    - The record: the tab writes every patch controller into its edit values, or into the loaded
      values while compareActive is set; the librarian owns compareActive, dumpActive, the
      loaded values (set them when a local patch is loaded) and the local-only state (localOnly
      and localPatch), which a librarian built later shows again.
    - Showing: the librarian lies over the whole inner area in front of the sound pages (the
      compact "PRESET" button shows it alone); the live page takes the pages' place on "LIVE"
      and leaves with leaveLivePage(), which also gives the desktop its orientations back. The
      live page's own envelope pages set WexenSynthEnvelopeSection::embeddedInLivePage.
    - setDevice rewrites the deviceIndex of both.

    The tab's own controls are named (ControlName): "LIVE", "SETUP", "VOLUME" and "VOLUME BAR",
    the page buttons by their texts, the captions "PHONES", "LIVE CAPTION" and "SETUP CAPTION". */
class WexenSynthSection : public TabFrame,
                          public juce::Slider::Listener,
                          public juce::Button::Listener,
                          public WexenSynthPageLink
{
public:
    /** Built by the tab factory for an identified instrument; it reaches the instrument only
        through the link (a tab built without one sends nothing). */
    WexenSynthSection (KorvanePluginAudioProcessorEditor& editor, std::unique_ptr<DeviceTabLink> link);
    ~WexenSynthSection() override;

    static constexpr int volumeController = 7;

    //==============================================================================
    void paint (juce::Graphics&) override;
    void resized() override;
    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;

    void showFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                              bool updateAvailable) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void setDevice (juce::WeakReference<MidiDevice> newDevice) override;
    void storeControllerValue (const juce::MidiMessage& message) override;

    /** The pages' one send path (see the class note). */
    void sendMidiMessage (int senderId, const juce::MidiMessage& message) override;
    WexenAppLayoutHelper& getLayoutService() const override;
    void sendDirect (const juce::MidiMessage& message) override;
    void showAsIncoming (const juce::MidiMessage& message, int numBytes) override;
    WexenSynthRecord* getWexenSynthRecord() const override;
    LocalPatchManager* getPatchLibrary() const override;
    void tellUser (const juce::String& title, const juce::String& message) override;
    bool isConnected() const override;
    int getDeviceChannel() const override;

    /** The live page is left: the editing pages come back (nothing happens while it is hidden). */
    void leaveLivePage() override;

    /** The page in a slot, as the class the page table builds there. */
    template <WexenSynthPageSlot slot>
    WexenSynthPageIn<slot>& page() const
    {
        return static_cast<WexenSynthPageIn<slot>&> (*getPage ((int) slot));
    }

    /** The arrangement last applied. */
    const WexenSynthLayout::Frame& getLastLayout() const noexcept { return lastLayout; }
    /** The component an element of the layout stands for. */
    juce::Component* getComponent (WexenSynthLayout::Element element) const;

private:
    //==============================================================================
    /** Set on the tab before any child exists, and set back before it goes. */
    std::unique_ptr<juce::LookAndFeel> lookAndFeel;

    juce::Label phonesLabel, liveLabel, setupLabel;
    juce::Image liveImage, setupImage, setupUpdateImage;
    std::unique_ptr<WexenImageButton> liveButton, setupButton;
    WexenBoxSlider volumeBox;
    juce::Slider volumeBar;
    /** "OSC", "LFO", "FILTER", "KEYB", "FEG", "AEG", "FX", "PRESET": the compact layout's pages. */
    std::array<std::unique_ptr<juce::TextButton>, 8> pageButtons;

    enum PageButton
    {
        oscPage,
        lfoPage,
        filterPage,
        keyboardPage,
        fegPage,
        aegPage,
        fxPage,
        presetPage
    };

    bool showsEditorFooter() const override;

    /** The sound pages a page button shows or hides, in page-button order; null for the keyboard,
        which is never hidden. */
    juce::Component* pageOf (int pageButton) const;
    void showOnly (juce::Component* page);
    int selectedPageButton() const;
    /** The desktop's allowed orientations: landscape only while the live page shows. */
    void applyOrientations (bool landscapeOnly) const;
    void writeVolume (int value);

    /** Hands a message to the page of a slot (a "get": with length 3). */
    void deliver (WexenSynthPageSlot slot, const juce::MidiMessage& message);
    /** Hands a controller to the pages that show it (the live page apart). */
    void deliverToPages (const juce::MidiMessage& message);
    void handleController (const juce::MidiMessage& message, int numBytes);
    void handleSysEx (const juce::MidiMessage& message, int numBytes);
    WexenSynthRecord* record() const;

    /** Gives the pages of these slots the tab's device index. */
    template <WexenSynthPageSlot... slots>
    void rewriteDeviceIndex()
    {
        (page<slots>().setDeviceIndex (deviceIndex), ...);
    }

    WexenSynthLayout::Frame lastLayout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynthSection)
};
