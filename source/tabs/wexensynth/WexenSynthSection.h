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

class KorvanePluginAudioProcessorEditor;
class WexenSynthRecord;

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

    What the librarian (presetSection) and the live page (liveSection) are given:
    - Construction: after the seven sound pages and the settings page, the librarian from (page
      link, device index), then the live page from (page link, librarian, device index), hidden.
      The members' order destroys the live page before the librarian. The pages reach everything
      else through the page link: the instrument's record and channel, the local patch library,
      the direct writes, the user's alerts, showAsIncoming, leaveLivePage and the layout
      service.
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
    - setDevice rewrites the deviceIndex of both. */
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

    /** The arrangement last applied. */
    const WexenSynthLayout::Frame& getLastLayout() const noexcept { return lastLayout; }
    /** The component an element of the layout stands for. */
    juce::Component* getComponent (WexenSynthLayout::Element element) const;

    //==============================================================================
    /** Set on the tab before any child exists, and set back before it goes. */
    std::unique_ptr<juce::LookAndFeel> lookAndFeel;

    /** osc, LFO, filter, keyboard, FEG, AEG, FX and the librarian, in the order the tab hands a
        controller to them. */
    juce::Array<UiSection*> sectionList;

    std::unique_ptr<WexenSynthOscSection> oscSection;
    std::unique_ptr<WexenSynthLfoSection> lfoSection;
    std::unique_ptr<WexenSynthFilterSection> filterSection;
    std::unique_ptr<WexenSynthKeybSection> keybSection;
    std::unique_ptr<WexenSynthFegSection> fegSection;
    std::unique_ptr<WexenSynthAegSection> aegSection;
    std::unique_ptr<WexenSynthFxSection> fxSection;
    std::unique_ptr<WexenSynthPresetSection> presetSection;
    std::unique_ptr<WexenSynthLiveSection> liveSection;
    std::unique_ptr<WexenSynthSettingsSection> settingsSection;

    juce::Label phonesLabel, liveLabel, setupLabel;
    juce::Image liveImage, setupImage, setupUpdateImage;
    std::unique_ptr<WexenImageButton> liveButton, setupButton;
    WexenBoxSlider volumeBox;
    juce::Slider volumeBar;
    /** "OSC", "LFO", "FILTER", "KEYB", "FEG", "AEG", "FX", "PRESET": the compact layout's pages. */
    std::array<std::unique_ptr<juce::TextButton>, 8> pageButtons;

private:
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

    /** Hands a message to a page of sectionList (a "get": with length 3). */
    void deliver (UiSection* page, const juce::MidiMessage& message);
    /** Hands a controller to the pages that show it (the live page apart). */
    void deliverToPages (const juce::MidiMessage& message);
    void handleController (const juce::MidiMessage& message, int numBytes);
    void handleSysEx (const juce::MidiMessage& message, int numBytes);
    WexenSynthRecord* record() const;

    WexenSynthLayout::Frame lastLayout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynthSection)
};
