#pragma once

#include "tabs/wexenrhythm/animation/WexenRhythmAnimSection.h"
#include "tabs/wexenrhythm/common/WexenRhythmPageLink.h"
#include "tabs/wexenrhythm/kit/WexenRhythmParamSection.h"
#include "tabs/wexenrhythm/pattern/WexenRhythmPatternSection.h"
#include "tabs/wexenrhythm/common/WexenRhythmRoutes.h"
#include "tabs/wexenrhythm/settings/WexenRhythmSettingsSection.h"
#include "WexenRhythmTabLayout.h"
#include "tabs/frame/TabFrame.h"
#include "ui/widgets/WexenImageTextButton.h"

#include <array>
#include <functional>

class KorvanePluginAudioProcessorEditor;

/** The device tab of the Wexen Rhythm drum machine: the hub of its seven pages.

    How the pages work with it (read this before adding a page):

    - Every page is a WexenRhythmPage and holds the tab only as its WexenRhythmPageLink. It sends
      through sendMidiMessage() with its sender id (RhythmSender): the message goes to the
      instrument at once, a Control Change is stored in the instrument's RhythmState, and the
      copies that RhythmRoutes::sent() names go to the sibling pages. Nothing is sent, stored or
      copied while no instrument is connected.
    - What the instrument sends arrives in handleIncomingMidiMessage(), on the message thread: a
      Control Change (but 119) is stored first, then every message goes to the pages that
      RhythmRoutes::incoming() names. Program changes, the voice select 95 with the values 70-83
      it addresses, every voice's own values, the step edits 102-109, mute and solo 118 and the
      step report 119 reach the tab one by one in the order the instrument sent them (never
      merged in a tick), so a page may rely on seeing every step and every bar line (the report
      after a 15).
    - The state block (getRhythmState()) holds the edited pattern's steps (and COMPARE's copy),
      the kit, the animation, the current pattern and kit numbers and the sample-slot record. It
      follows every step and kit controller both ways; a page that loads whole blocks writes them
      itself.
    - sendPattern() sends 128 step flags as the instrument's 40-byte pattern message (slot 127 is
      the edited pattern, used for fills); it does not write the state block.
    - setBusy() disables the play button, the page buttons and each page's own navigation
      (setNavigationEnabled) around a sample transfer; space does nothing meanwhile.
    - Every page lays itself out on RhythmUnits (W/11 by H/66 wide, W/8 by H/28 compact) from the
      layout service's compact flag, and hides what its arrangement does not place.
    - The pages sit in the frame's slots (TabFrame), one per RhythmPage, built from the page
      table in WexenRhythmSection.cpp in the order that puts the animation page over the pattern
      page. Each row's factory builds its page, a WexenRhythmPage with the tab as its
      WexenRhythmPageLink.

    What a page finds ready for it, and where:

    - Units: RhythmUnits::forPage (RhythmUnits.h) gives a page its grid from its size and
      isCompactLayout(); edges are juce::roundToInt of the unit products, so neighbours meet.
    - Rows: DrumStepRow (DrumStepRow.h) is sixteen steps with the press, drag and hold gestures;
      a fill row derives from it and implements stepChanged() and clearEveryRow(), as
      WexenRhythmRowSection does for the pattern page.
    - Pattern message: sendPattern() here, built by RhythmMessages::pattern().
    - Sample slots: RhythmState::slotOccupied and memoryLevel are the slot record. No byte layout
      of the instrument's slot report is decoded here: the report is routed to the sample page,
      which fills the record from what it sees confirmed; until a level is known its memory
      gauge shows none.
    - The sample page (WexenRhythmFileSection) lives inside the preset manager page
      (WexenRhythmPresetPageSection), shown by its SAMPLES button over the kit librarian; it is
      built by makeSampleSlotPage() in WexenRhythmPresetPageSection.cpp and gets every SysEx the
      preset manager page gets.
    - Whole blocks: the link's showPatternSteps(), sendAnimation() and showAnimation() load a
      pattern or an animation into the instrument and the pages (WexenRhythmPageLink.cpp).
    - Busy: setBusy() as above; a page that starts a transfer calls it and ends it.
    - Ordered reports: the step edits and reports, the voice values after their select, mute and
      solo and program changes (kit reports) reach handleIncomingMidiMessage() one by one.
    - Routing: RhythmRoutes (WexenRhythmRoutes.h) is the table of which page gets what, incoming
      and sent; a new page adds no routing of its own.
    - Animation lanes: a lane target k is kit value k, whose controller is
      libraryTables::rhythmKitController (the lane's voice, k).

    Transport: the play button starts or stops the instrument on the press, the space key (the
    tab's one command) does the same, and the instrument's Start and Stop, and a page's, move the
    button. */
class WexenRhythmSection : public TabFrame,
                           public juce::Slider::Listener,
                           public juce::Button::Listener,
                           public WexenRhythmPageLink
{
public:
    using PageButton = RhythmTabLayout::PageButton;

    /** Built by the editor's tab factory for an identified drum machine; it reaches the instrument
        only through its link (a silent one when given none). */
    WexenRhythmSection (KorvanePluginAudioProcessorEditor& editor, std::unique_ptr<DeviceTabLink> link);
    ~WexenRhythmSection() override;

    //==============================================================================
    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void sliderValueChanged (juce::Slider*) override {}
    void buttonClicked (juce::Button*) override;

    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void showFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                              bool updateAvailable) override;
    void storeControllerValue (const juce::MidiMessage& message) override;
    bool performCommand (const juce::ApplicationCommandTarget::InvocationInfo& info) override;
    void fillCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;

    //==============================================================================
    void sendMidiMessage (int senderId, const juce::MidiMessage& message) override;
    void sendPattern (int slot, const juce::uint8* steps) override;
    void setBusy (bool busy) override;
    RhythmState* getRhythmState() const override;
    void setDeviceChannel (int channel) override;
    LocalRhythmFileManager* getRhythmLibrary() const override;
    bool isCompactLayout() const override;
    int getSelectedVoice() const override { return selectedVoice; }
    MidiDevice* getMidiDevice() const override;
    WexenAlertWindowComponent* showAlert (WexenAlertWindowComponent::Listener* listener, int alertId,
                                          const juce::String& title, const juce::String& message,
                                          const juce::String& button1, const juce::String& button2,
                                          const juce::String& button3, bool notDismissable) override;
    bool allVoicesSelected() const override { return allVoices; }
    void showAsIncoming (const juce::MidiMessage& message, int numBytes) override;
    void showOnPage (RhythmPage page, const juce::MidiMessage& message, int numBytes) override;
    void sendDirect (const juce::MidiMessage& message) override;
    void tellUser (const juce::String& title, const juce::String& message) override;

    /** Starts (true) or stops the instrument: the play button follows, MIDI Start or Stop goes
        to the instrument, and the preset manager, animation and pattern pages get a copy. */
    void playStop (bool start);

    //==============================================================================
    static constexpr int playStopCommand = 1;

    using TabFrame::getPage;
    /** The page in a slot. */
    TabPanel* getPage (RhythmPage page) const noexcept { return TabFrame::getPage ((int) page); }
    WexenImageTextButton& getPageButton (PageButton button) const noexcept { return *pageButtons[(size_t) button]; }
    bool isBusy() const noexcept { return busy; }
    /** The tab's own commands and their key mappings (space plays or stops). */
    juce::ApplicationCommandManager& getCommandManager() noexcept { return commandManager; }

    /** Told of every hand-over to a page (the page, the message, its numBytes): what the tab
        routes can be watched whatever page class sits in a slot. An empty function stops it. */
    void watchPageDeliveries (std::function<void (RhythmPage, const juce::MidiMessage&, int)> watcher)
    {
        onPageDelivery = std::move (watcher);
    }

private:
    std::unique_ptr<juce::LookAndFeel> lookAndFeel;
    juce::ApplicationCommandManager commandManager;

    /** The voice that the controllers 70 to 83 address, and whether they address all eight. */
    juce::uint8 selectedVoice = 0;
    bool allVoices = false;
    std::function<void (RhythmPage, const juce::MidiMessage&, int)> onPageDelivery;

    /** The pages of this tab's own; the frame owns them. */
    WexenRhythmPatternSection* patternPage = nullptr;
    WexenRhythmSettingsSection* settingsPage = nullptr;
    WexenRhythmParamSection* kitPage = nullptr;
    WexenRhythmAnimSection* animPage = nullptr;

    juce::Label clockLabel;
    std::unique_ptr<WexenImageTextButton> playButton;
    juce::Image playImage, stopImage, setupUpdateImage;

    bool showsEditorFooter() const override { return true; }
    void buildPages();
    void buildButtons();
    void deliver (const RhythmRoutes::Deliveries& deliveries, const juce::MidiMessage& message, int givenLength);
    void updateVoiceSelection (int value);
    void storeKitNumber (const juce::MidiMessage& message);
    void showPlayState (bool playing);
    void showPage (PageButton button);
    bool hasInstrument() const;
    WexenRhythmPage* ownPage (RhythmPage page) const noexcept;

    std::array<std::unique_ptr<WexenImageTextButton>, RhythmTabLayout::numPageButtons> pageButtons;
    std::array<juce::Image, RhythmTabLayout::numPageButtons> pageImages;
    bool busy = false;
    /** The alert tellUser() showed last; the editor may delete it with the next one. */
    juce::Component::SafePointer<juce::Component> lastAlert;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmSection)
};
