#include "WexenRhythmSection.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"
#include "tabs/wexenrhythm/live/WexenRhythmLiveSection.h"
#include "tabs/wexenrhythm/presets/WexenRhythmPresetPageSection.h"
#include "tabs/wexenrhythm/groove/WexenRhythmRhythmSection.h"
#include "core/SysExHeader.h"
#include "ui/shell/ControlName.h"
#include "core/devices/RhythmState.h"
#include "library/LocalLibraries.h"
#include "library/LocalRhythmFileManager.h"
#include "ui/shell/FamilyStyles.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/EmbeddedResources.h"

#include <iostream>

namespace
{
using B = RhythmTabLayout::PageButton;

constexpr int allVoicesValue = 127;
constexpr int voiceController = 95, patternSelectController = 0, stepReportController = 119;
constexpr int firstStepController = 102, lastStepController = 109, clearRowBit = 0x10;
constexpr juce::uint8 midiStart = 0xfa, midiStop = 0xfc;

bool isTransport (const juce::MidiMessage& m, juce::uint8 status)
{
    return m.getRawDataSize() >= 1 && m.getRawData()[0] == status;
}

/** What the pages of the drum-machine tab are built from: the tab, as their link. */
struct RhythmPageContext
{
    WexenRhythmSection& tab;
};

using PageRow = TabFrame::PageRow<RhythmPage, RhythmPageContext>;

/** The title a page's slot shows until the page exists. */
const char* placeholderTitle (RhythmPage page)
{
    switch (page)
    {
        case RhythmPage::presetManager: return "PRESET MANAGER";
        case RhythmPage::kit: return "KIT";
        case RhythmPage::pattern: return "PATTERN";
        case RhythmPage::animation: return "ANIM";
        case RhythmPage::live: return "LIVE";
        case RhythmPage::settings: return "SETUP";
        case RhythmPage::rhythm: return "GLOBAL";
    }
    return "";
}

/** The pages in the order they are built and added: each lies above the ones before it (the
    animation page over the pattern page). */
const std::array<PageRow, numRhythmPages> pageTable{ {
    { RhythmPage::pattern, [] (const RhythmPageContext& c) -> std::unique_ptr<TabPanel> {
         return std::make_unique<WexenRhythmPatternSection> (c.tab);
     } },
    { RhythmPage::kit, [] (const RhythmPageContext& c) -> std::unique_ptr<TabPanel> {
         return std::make_unique<WexenRhythmParamSection> (c.tab);
     },
      false },
    { RhythmPage::animation, [] (const RhythmPageContext& c) -> std::unique_ptr<TabPanel> {
         return std::make_unique<WexenRhythmAnimSection> (c.tab);
     },
      false },
    { RhythmPage::live, [] (const RhythmPageContext& c) -> std::unique_ptr<TabPanel> {
         return std::make_unique<WexenRhythmLiveSection> (c.tab);
     },
      false },
    { RhythmPage::presetManager, [] (const RhythmPageContext& c) -> std::unique_ptr<TabPanel> {
         return std::make_unique<WexenRhythmPresetPageSection> (c.tab);
     },
      false },
    { RhythmPage::rhythm, [] (const RhythmPageContext& c) -> std::unique_ptr<TabPanel> {
         return std::make_unique<WexenRhythmRhythmSection> (c.tab);
     },
      false },
    { RhythmPage::settings, [] (const RhythmPageContext& c) -> std::unique_ptr<TabPanel> {
         return std::make_unique<WexenRhythmSettingsSection> (c.tab, *c.tab.getLink());
     },
      false },
} };
} // namespace

//==============================================================================
WexenRhythmSection::WexenRhythmSection (KorvanePluginAudioProcessorEditor& owner, std::unique_ptr<DeviceTabLink> tabLink)
    : TabFrame (owner, std::move (tabLink), DeviceModel::wexenRhythm, numRhythmPages),
      lookAndFeel (FamilyStyles::makeOwnLookAndFeel (DeviceModel::wexenRhythm))
{
    setName ("WexenRhythmSection");

    // Before any child exists, so that every page and widget draws in the family's style.
    setLookAndFeel (lookAndFeel.get());

    buildPages();
    buildButtons();

    setCommandIds ({ playStopCommand });
    commandManager.registerAllCommandsForTarget (this);
    commandManager.setFirstCommandTarget (this);
    addKeyListener (commandManager.getKeyMappings());
    // A click on the tab's empty parts keeps the keyboard inside it, where space plays.
    setWantsKeyboardFocus (true);
}

WexenRhythmSection::~WexenRhythmSection()
{
    // The pages reach the tab as their link: they go before its own parts.
    stopStoringSends();
    deletePages();
    removeKeyListener (commandManager.getKeyMappings());
    commandManager.setFirstCommandTarget (nullptr);
    // No child may be left drawing with the look-and-feel that goes with the tab.
    setLookAndFeel (nullptr);
}

void WexenRhythmSection::buildPages()
{
    TabFrame::buildPages (pageTable, RhythmPageContext{ *this }, placeholderTitle);
    patternPage = dynamic_cast<WexenRhythmPatternSection*> (getPage (RhythmPage::pattern));
    settingsPage = dynamic_cast<WexenRhythmSettingsSection*> (getPage (RhythmPage::settings));
    kitPage = dynamic_cast<WexenRhythmParamSection*> (getPage (RhythmPage::kit));
    animPage = dynamic_cast<WexenRhythmAnimSection*> (getPage (RhythmPage::animation));
    jassert (patternPage != nullptr && settingsPage != nullptr && kitPage != nullptr && animPage != nullptr);
}

void WexenRhythmSection::buildButtons()
{
    playImage = embeddedImage ("playIcon_png");
    stopImage = embeddedImage ("stopIcon_png");
    setupUpdateImage = embeddedImage ("setupUpdateIcon_png");

    clockLabel.setText ("CLOCK", juce::dontSendNotification);
    clockLabel.setFont (juce::Font (8.0f, juce::Font::plain));
    clockLabel.setJustificationType (juce::Justification::centred);
    clockLabel.setEditable (false);
    addAndMakeVisible (clockLabel);
    ControlName::give (clockLabel, "CLOCK");

    playButton = std::make_unique<WexenImageTextButton> ("PLAY", playImage);
    addAndMakeVisible (*playButton);
    // Playback changes on the press, which the tab takes itself.
    playButton->addMouseListener (this, true);
    playButton->setClickingTogglesState (false);
    playButton->setImageInset (5.0f);
    ControlName::give (*playButton, "PLAY");

    for (const auto& row : RhythmTabLayout::pageButtons)
    {
        const auto i = (size_t) row.button;
        pageImages[i] = embeddedImage (row.icon);
        auto& button = pageButtons[i];
        button = std::make_unique<WexenImageTextButton> (row.text, pageImages[i]);
        addAndMakeVisible (*button);
        button->setClickingTogglesState (true);
        if (row.button == B::pattern)
            button->setToggleState (true, juce::dontSendNotification);
        button->setRadioGroupId (1);
        button->addListener (this);
        button->setImageInset (row.imageInset);
    }
}

WexenRhythmPage* WexenRhythmSection::ownPage (RhythmPage page) const noexcept
{
    return dynamic_cast<WexenRhythmPage*> (getPage (page));
}

//==============================================================================
bool WexenRhythmSection::hasInstrument() const
{
    return getLink()->isConnected();
}

RhythmState* WexenRhythmSection::getRhythmState() const
{
    return getLink()->getRhythmState();
}

void WexenRhythmSection::setDeviceChannel (int channel)
{
    getLink()->setDeviceChannel (channel);
}

LocalRhythmFileManager* WexenRhythmSection::getRhythmLibrary() const
{
    auto* libraries = getLink()->getLibraries();
    return libraries != nullptr ? libraries->localRhythmFileManager.get() : nullptr;
}

MidiDevice* WexenRhythmSection::getMidiDevice() const
{
    return getLink()->getMidiDevice();
}

WexenAlertWindowComponent* WexenRhythmSection::showAlert (WexenAlertWindowComponent::Listener* listener, int alertId,
                                                          const juce::String& title, const juce::String& message,
                                                          const juce::String& button1, const juce::String& button2,
                                                          const juce::String& button3, bool notDismissable)
{
    return getLink()->showAlert (listener, alertId, title, message, button1, button2, button3, notDismissable, false,
                                 false, nullptr);
}

bool WexenRhythmSection::isCompactLayout() const
{
    return getLink()->getLayoutService().compactLayout;
}

//==============================================================================
void WexenRhythmSection::deliver (const RhythmRoutes::Deliveries& deliveries, const juce::MidiMessage& message, int givenLength)
{
    for (const auto& d : deliveries)
    {
        auto* page = getPage (d.page);
        const int length = d.length != 0 ? d.length : givenLength;
        if (onPageDelivery)
            onPageDelivery (d.page, message, length);
        if (page != nullptr)
            page->handleIncomingMidiMessage (message, length);
    }
}

void WexenRhythmSection::updateVoiceSelection (int value)
{
    if (value == allVoicesValue)
        allVoices = true;
    else if (juce::isPositiveAndBelow (value, RhythmState::numVoices))
    {
        allVoices = false;
        selectedVoice = (juce::uint8) value;
    }
}

void WexenRhythmSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    if (message.isController())
    {
        if (message.getControllerNumber() != stepReportController)
            storeControllerValue (message);
        deliver (RhythmRoutes::incoming (message), message, numBytes);
        if (message.getControllerNumber() == voiceController)
            updateVoiceSelection (message.getControllerValue());
        return;
    }

    // The play button follows the instrument's transport before any page hears of it.
    if (isTransport (message, midiStart) || isTransport (message, midiStop))
        showPlayState (isTransport (message, midiStart));
    storeKitNumber (message);

    deliver (RhythmRoutes::incoming (message), message, numBytes);
}

void WexenRhythmSection::sendMidiMessage (int senderId, const juce::MidiMessage& message)
{
    if (! hasInstrument())
        return;

    // The drum machine has no host parameter: the page's edit goes to the instrument only, and
    // the tab stores it itself below.
    getLink()->writeDirect (message);

    if (message.isController())
    {
        storeControllerValue (message);
        if (message.getControllerNumber() == voiceController)
            updateVoiceSelection (message.getControllerValue());
    }
    storeKitNumber (message);

    deliver (RhythmRoutes::sent (senderId, message), message, message.getRawDataSize());

    // A page's Start or Stop moves the play button too, unless it shows that state already.
    const bool start = isTransport (message, midiStart);
    if ((start || isTransport (message, midiStop)) && playButton->getToggleState() != start)
    {
        showPlayState (start);
        if (isCompactLayout())
            playButton->setCaption ({});
    }
}

void WexenRhythmSection::showAsIncoming (const juce::MidiMessage& message, int numBytes)
{
    handleIncomingMidiMessage (message, numBytes);
}

void WexenRhythmSection::showOnPage (RhythmPage page, const juce::MidiMessage& message, int numBytes)
{
    RhythmRoutes::Deliveries one;
    one.items[0] = { page, (juce::uint8) juce::jlimit (0, 255, numBytes) };
    one.count = 1;
    deliver (one, message, numBytes);
}

void WexenRhythmSection::sendDirect (const juce::MidiMessage& message)
{
    if (hasInstrument())
        getLink()->send (RhythmSender::librarian, message);
}

void WexenRhythmSection::tellUser (const juce::String& title, const juce::String& message)
{
    std::cerr << "[WexenRhythmSection] " << title << ": " << message << std::endl;
    lastAlert = getLink()->showAlert (nullptr, 0, title, message, "OK", {}, {}, false, false, false, nullptr);
}

void WexenRhythmSection::storeControllerValue (const juce::MidiMessage& message)
{
    auto* state = getRhythmState();
    if (! message.isController() || state == nullptr || ! hasInstrument())
        return;

    const int controller = message.getControllerNumber();
    const int value = message.getControllerValue();

    if (controller >= firstStepController && controller <= lastStepController)
    {
        // Bit 4 clears the whole row: read as a step it would light step (value & 15) instead.
        const int row = controller - firstStepController;
        if ((value & clearRowBit) != 0)
            for (int step = 0; step < RhythmState::numSteps; ++step)
                state->setStep (row, step, false);
        else
            state->setStep (row, value & 0x0f, (value & 0x40) != 0);
        return;
    }

    if (controller == voiceController)
    {
        state->selectedVoice = (juce::uint8) value;
        return;
    }

    if (controller == patternSelectController)
    {
        // COMPARE and RELOAD address the instrument's current pattern by it.
        if (juce::isPositiveAndBelow (value, 16))
            state->patternNumber = (juce::uint8) value;
        return;
    }

    const int parameter = RhythmState::kitValueIndexOf (controller);
    if (parameter < 0)
        return;

    if (allVoices)
    {
        for (int voice = 0; voice < RhythmState::numVoices; ++voice)
            state->setKitValue (voice, parameter, (juce::uint8) value);
        return;
    }

    const int ownVoice = RhythmState::voiceOf (controller);
    state->setKitValue (ownVoice >= 0 ? ownVoice : selectedVoice, parameter, (juce::uint8) value);
}

void WexenRhythmSection::storeKitNumber (const juce::MidiMessage& message)
{
    // RELOAD addresses the instrument's current kit by it.
    auto* state = getRhythmState();
    if (state != nullptr && message.isProgramChange() && juce::isPositiveAndBelow (message.getProgramChangeNumber(), 8))
        state->kitNumber = (juce::uint8) message.getProgramChangeNumber();
}

void WexenRhythmSection::sendPattern (int slot, const juce::uint8* steps)
{
    sendMidiMessage (RhythmSender::pattern, RhythmMessages::pattern (slot, steps));
}

//==============================================================================
void WexenRhythmSection::showPlayState (bool playing)
{
    playButton->setToggleState (playing, juce::dontSendNotification);
    if (! isCompactLayout())
        playButton->setCaption (playing ? "STOP" : "PLAY");
    playButton->setImage (playing ? stopImage : playImage);
    playButton->repaint();
}

void WexenRhythmSection::playStop (bool start)
{
    showPlayState (start);

    // Straight to the instrument, not through the send path: the live page gets no copy.
    const juce::MidiMessage message (start ? midiStart : midiStop);
    getLink()->writeDirect (message);

    deliver (RhythmRoutes::playStopCopies(), message, 1);
}

void WexenRhythmSection::mouseDown (const juce::MouseEvent& e)
{
    const auto position = e.getEventRelativeTo (this).getPosition();
    auto* hit = getComponentAt (position);
    if (hit != playButton.get() || ! playButton->isEnabled())
        return;

    const bool start = ! playButton->getToggleState();
    playButton->setToggleState (start, juce::dontSendNotification);
    playStop (start);
}

void WexenRhythmSection::fillCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    if (commandID != playStopCommand)
        return;

    result.setInfo ("Play/Stop", "Starts or Stops Rhythm with spacebar", "Rhythm", 0);
    result.addDefaultKeypress (juce::KeyPress::spaceKey, juce::ModifierKeys());
    result.setActive (isEnabled());
}

bool WexenRhythmSection::performCommand (const juce::ApplicationCommandTarget::InvocationInfo& info)
{
    // A Start must not reach the instrument in the middle of a sample transfer.
    if (busy)
        return true;

    const auto mods = info.keyPress.getModifiers();
    if (info.keyPress.getKeyCode() == juce::KeyPress::spaceKey && ! mods.isShiftDown() && ! mods.isCtrlDown()
        && ! mods.isAltDown() && ! mods.isCommandDown())
        playStop (! playButton->getToggleState());
    return true;
}

void WexenRhythmSection::setBusy (bool isBusy)
{
    busy = isBusy;
    playButton->setEnabled (! isBusy);
    for (auto& button : pageButtons)
        button->setEnabled (! isBusy);
    if (auto* manager = ownPage (RhythmPage::presetManager))
        manager->setNavigationEnabled (! isBusy);
}

//==============================================================================
void WexenRhythmSection::buttonClicked (juce::Button* button)
{
    for (const auto& row : RhythmTabLayout::pageButtons)
    {
        // The radio group also notifies the button it switches off: only the one turned on counts.
        if (pageButtons[(size_t) row.button].get() == button && button->getToggleState())
            return showPage (row.button);
    }
}

void WexenRhythmSection::showPage (PageButton button)
{
    const auto shows = RhythmTabLayout::pageButtons[(size_t) button].shows;
    auto set = [shows, this] (RhythmPage page) {
        if (auto* p = getPage (page))
            p->setVisible ((shows & RhythmTabLayout::pageBit (page)) != 0);
    };

    set (RhythmPage::rhythm);
    if (button == B::manager)
        if (auto* manager = ownPage (RhythmPage::presetManager))
            manager->pageButtonClicked();
    for (auto page : { RhythmPage::presetManager, RhythmPage::pattern, RhythmPage::animation, RhythmPage::kit,
                       RhythmPage::live, RhythmPage::settings })
        set (page);
}

void WexenRhythmSection::showFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                                              bool updateAvailable)
{
    auto& setup = getPageButton (B::setup);
    const auto& updateImage = setupUpdateImage.isValid() ? setupUpdateImage : pageImages[(size_t) B::setup];
    setup.setImage (updateAvailable ? updateImage : pageImages[(size_t) B::setup]);
    setup.repaint();

    settingsPage->showFirmwareVersion (currentVersion, latestVersion, updateAvailable);
}

//==============================================================================
void WexenRhythmSection::paint (juce::Graphics&)
{
    // The tab draws nothing of its own; a repaint is where it holds a compact window to the
    // orientations the layout allows.
    auto& service = getLink()->getLayoutService();
    if (service.compactLayout)
        WexenAppLayoutHelper::allowOrientations (service.orientations);
}

void WexenRhythmSection::resized()
{
    const bool compact = isCompactLayout();
    const auto frame = RhythmTabLayout::compute (getWidth(), getHeight(), compact, bottomReserve());

    if (compact)
    {
        playButton->setCaption ({});
        for (auto& button : pageButtons)
            button->setCaption ({});
    }
    else
    {
        playButton->setCaption (playButton->getToggleState() ? "STOP" : "PLAY");
        for (const auto& row : RhythmTabLayout::pageButtons)
            pageButtons[(size_t) row.button]->setCaption (row.text);
    }
    clockLabel.setVisible (! compact);

    for (int slot = 0; slot < numRhythmPages; ++slot)
        if (auto* page = getPage ((RhythmPage) slot))
            page->setBounds (frame.pages);

    if (! compact)
    {
        clockLabel.setBounds (frame.clockLabel);
        clockLabel.setFont (juce::Font (frame.captionFontHeight, juce::Font::plain));
    }
    playButton->setBounds (frame.playButton);
    for (size_t i = 0; i < pageButtons.size(); ++i)
        pageButtons[i]->setBounds (frame.pageButtons[i]);
}
