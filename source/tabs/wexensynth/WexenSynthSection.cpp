#include "WexenSynthSection.h"
#include "WexenSynthPage.h"
#include "WexenSynthRouting.h"
#include "core/SysExHeader.h"
#include "core/devices/WexenSynthRecord.h"
#include "library/LocalLibraries.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/FamilyStyles.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/EmbeddedResources.h"

using namespace WexenSynthPage;
using L = WexenSynthLayout::Element;
using Slot = WexenSynthPageSlot;

static_assert ((int) L::osc == (int) Slot::osc && (int) L::keyboard == (int) Slot::keyboard && (int) L::fx == (int) Slot::fx
                   && (int) L::librarian == (int) Slot::librarian && (int) L::live == (int) Slot::live
                   && (int) L::settings == (int) Slot::settings && (int) L::phonesLabel == numWexenSynthPageSlots,
               "the layout names the pages by their slots");

namespace
{
constexpr int handshakeCommand = 0x01;
constexpr int firstUnmaskedController = WexenSynthRouting::numMaskedControllers;
constexpr int firstLibrarianController = 88;
constexpr int octaveController = 40;

/** The SysEx's bytes without its closing F7: byte n is readable exactly when n is below this. */
int readableBytes (const juce::MidiMessage& message) noexcept
{
    const int size = message.getRawDataSize();
    return size > 0 && message.getRawData()[size - 1] == 0xf7 ? size - 1 : size;
}

bool isNote (const juce::MidiMessage& message) noexcept
{
    return message.getRawDataSize() >= 3 && (message.getRawData()[0] & 0xe0) == 0x80;
}

constexpr int volumeStart = 56;
constexpr int imageButtonColourId = 0x21070001, imageButtonFrameColourId = 0x21070002;
constexpr const char* pageButtonTexts[] = { "OSC", "LFO", "FILTER", "KEYB", "FEG", "AEG", "FX", "PRESET" };
constexpr int pageButtonGroup = 2;

void styleFrameLabel (juce::Label& label, const char* text)
{
    styleLabel (label, text);
    label.setInterceptsMouseClicks (false, false);
}

std::unique_ptr<WexenImageButton> makeImageButton (juce::Component& tab, juce::Button::Listener& listener,
                                                   const juce::Image& image)
{
    auto button = std::make_unique<WexenImageButton> (image);
    tab.addAndMakeVisible (*button);
    button->addListener (&listener);
    button->setColour (imageButtonColourId, juce::Colour (titleColour));
    button->setColour (imageButtonFrameColourId, juce::Colour (pageColour));
    return button;
}

/** What the pages are built from: the tab, their link. */
struct PageContext
{
    WexenSynthSection& tab;
};

using PageRow = TabFrame::PageRow<Slot, PageContext>;

/** The page of a slot, built from (page link, device index). */
template <Slot slot>
std::unique_ptr<TabPanel> makePage (const PageContext& c)
{
    return std::make_unique<WexenSynthPageIn<slot>> (c.tab, c.tab.getDeviceIndex());
}

/** The pages in the order they are built and added, each above the ones before it (the tab
    then lifts the librarian and the live page above its own controls). */
constexpr std::array<PageRow, numWexenSynthPageSlots> pageTable{ {
    { .slot = Slot::keyboard, .make = &makePage<Slot::keyboard> },
    { .slot = Slot::osc, .make = &makePage<Slot::osc> },
    { .slot = Slot::lfo, .make = &makePage<Slot::lfo> },
    { .slot = Slot::filter, .make = &makePage<Slot::filter> },
    { .slot = Slot::feg, .make = &makePage<Slot::feg> },
    { .slot = Slot::aeg, .make = &makePage<Slot::aeg> },
    { .slot = Slot::fx, .make = &makePage<Slot::fx> },
    { .slot = Slot::settings,
      .make = [] (const PageContext& c) -> std::unique_ptr<TabPanel> {
          return std::make_unique<WexenSynthSettingsSection> (c.tab, *c.tab.getLink(), c.tab.getDeviceIndex());
      },
      .shownAtStart = false },
    { .slot = Slot::librarian, .make = &makePage<Slot::librarian> },
    { .slot = Slot::live,
      .make = [] (const PageContext& c) -> std::unique_ptr<TabPanel> {
          return std::make_unique<WexenSynthLiveSection> (c.tab, c.tab.page<Slot::librarian>(), c.tab.getDeviceIndex());
      },
      .shownAtStart = false },
} };

constexpr bool holdsEverySlotOnce (const std::array<PageRow, numWexenSynthPageSlots>& rows)
{
    for (int slot = 0; slot < numWexenSynthPageSlots; ++slot)
    {
        int rowsOfSlot = 0;
        for (const auto& row : rows)
            rowsOfSlot += (int) row.slot == slot ? 1 : 0;
        if (rowsOfSlot != 1)
            return false;
    }
    return true;
}
static_assert (holdsEverySlotOnce (pageTable));
} // namespace

WexenSynthSection::WexenSynthSection (KorvanePluginAudioProcessorEditor& owner, std::unique_ptr<DeviceTabLink> tabLink)
    : TabFrame (owner, std::move (tabLink), DeviceModel::wexenSynth, numWexenSynthPageSlots),
      lookAndFeel (FamilyStyles::makeOwnLookAndFeel (DeviceModel::wexenSynth))
{
    setName ("WexenSynthSection");
    // Before any child exists, so that every page and control draws in the tab's style.
    setLookAndFeel (lookAndFeel.get());

    buildPages (pageTable, PageContext{ *this }, [] (Slot) { return juce::String(); });

    volumeBar.setSliderStyle (juce::Slider::LinearBar);
    volumeBar.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    volumeBar.setRange (0.0, 127.0, 1.0);
    volumeBar.addListener (this);
    volumeBar.setValue (volumeStart, juce::dontSendNotification);
    addAndMakeVisible (volumeBar);

    for (auto [label, text] : { std::pair<juce::Label*, const char*>{ &phonesLabel, "PHONES" }, { &liveLabel, "LIVE" }, { &setupLabel, "SETUP" } })
    {
        addAndMakeVisible (*label);
        styleFrameLabel (*label, text);
    }

    liveImage = embeddedImage ("liveIcon_png");
    setupImage = embeddedImage ("setupIcon_png");
    setupUpdateImage = embeddedImage ("setupUpdateIcon_png");

    volumeBox.setCaption ("VOLUME");
    volumeBox.setRange (0.0, 127.0, 1.0);
    volumeBox.addListener (this);
    volumeBox.setValueAndText (volumeStart, juce::dontSendNotification);
    addAndMakeVisible (volumeBox);

    liveButton = makeImageButton (*this, *this, liveImage);
    setupButton = makeImageButton (*this, *this, setupImage);
    setupButton->setClickingTogglesState (true);

    for (size_t i = 0; i < pageButtons.size(); ++i)
    {
        pageButtons[i] = std::make_unique<juce::TextButton> (pageButtonTexts[i]);
        addAndMakeVisible (*pageButtons[i]);
        pageButtons[i]->setClickingTogglesState (true);
        pageButtons[i]->setRadioGroupId (pageButtonGroup);
        pageButtons[i]->addListener (this);
    }
    pageButtons[oscPage]->setToggleState (true, juce::dontSendNotification);
    for (auto& button : pageButtons)
        button->setVisible (false);

    ControlName::give (phonesLabel, "PHONES");
    ControlName::give (liveLabel, "LIVE CAPTION");
    ControlName::give (setupLabel, "SETUP CAPTION");
    ControlName::give (*liveButton, "LIVE");
    ControlName::give (*setupButton, "SETUP");
    ControlName::give (volumeBox, "VOLUME");
    ControlName::give (volumeBar, "VOLUME BAR");
    for (auto& button : pageButtons)
        ControlName::give (*button, button->getButtonText());

    // The settings page shows under the setup button; the librarian lies over the whole inner
    // area, the tab's own controls included, and the live page over that.
    page<Slot::settings>().toBehind (setupButton.get());
    page<Slot::librarian>().toFront (false);
    page<Slot::live>().toFront (false);
}

WexenSynthSection::~WexenSynthSection()
{
    // A page that sends while it goes must not reach a record through a half-destroyed tab.
    stopStoringSends();
    // Nothing may refer to the tab's own style once it goes.
    setLookAndFeel (nullptr);
    // The pages reach the tab as their link: they go before its own parts.
    deletePages();
}

//==============================================================================
juce::Component* WexenSynthSection::getComponent (WexenSynthLayout::Element element) const
{
    if (element >= 0 && element < numWexenSynthPageSlots)
        return getPage ((int) element);

    switch (element)
    {
        case L::phonesLabel: return const_cast<juce::Label*> (&phonesLabel);
        case L::liveLabel: return const_cast<juce::Label*> (&liveLabel);
        case L::setupLabel: return const_cast<juce::Label*> (&setupLabel);
        case L::volumeBox: return const_cast<WexenBoxSlider*> (&volumeBox);
        case L::volumeBar: return const_cast<juce::Slider*> (&volumeBar);
        case L::liveButton: return liveButton.get();
        case L::setupButton: return setupButton.get();
        case L::numElements: break;
        default:
            if (element >= L::firstPageButton && element < L::numElements)
                return pageButtons[(size_t) (element - L::firstPageButton)].get();
            break;
    }
    return nullptr;
}

juce::Component* WexenSynthSection::pageOf (int pageButton) const
{
    constexpr L shownBy[] = { L::osc, L::lfo, L::filter, L::keyboard, L::feg, L::aeg, L::fx, L::librarian };
    return pageButton == keyboardPage ? nullptr : getComponent (shownBy[pageButton]);
}

void WexenSynthSection::showOnly (juce::Component* page)
{
    // The keyboard page is never hidden: it lies behind the others and shows where none covers it.
    for (int i = 0; i < (int) pageButtons.size(); ++i)
        if (auto* other = pageOf (i))
            other->setVisible (other == page);
}

int WexenSynthSection::selectedPageButton() const
{
    for (int i = 0; i < (int) pageButtons.size(); ++i)
        if (pageButtons[(size_t) i]->getToggleState())
            return i;
    return -1;
}

WexenAppLayoutHelper& WexenSynthSection::getLayoutService() const
{
    return getLink()->getLayoutService();
}

//==============================================================================
void WexenSynthSection::paint (juce::Graphics& g)
{
    if (! getLayoutService().compactLayout)
        return;

    const float unit = (float) getHeight() / (getWidth() < getHeight() ? 28.0f : 16.0f);
    const int top = nearest (2.0f * unit);
    const auto band = juce::Rectangle<int> (0, top, getWidth(), juce::jmax (0, getHeight() - top));
    g.setColour (juce::Colour (titleColour));
    g.fillRect (band);
    g.setColour (juce::Colour (outlineColour));
    g.drawRect (band, 1);

    // The compact tab's painting is also where the desktop's orientations catch up with the live
    // page (landscape only while it shows); the desktop writes them only when they differ.
    applyOrientations (page<Slot::live>().isVisible());
}

bool WexenSynthSection::showsEditorFooter() const
{
    // Only the compact layout paints a band, and that one reaches the bottom.
    return ! getLayoutService().compactLayout;
}

void WexenSynthSection::resized()
{
    const bool compact = getLayoutService().compactLayout;
    lastLayout = WexenSynthLayout::compute (getWidth(), getHeight(), compact, bottomReserve());

    for (int e = 0; e < L::numElements; ++e)
        if (auto* c = getComponent ((L) e))
            c->setBounds (lastLayout.bounds[(size_t) e]);

    for (auto& button : pageButtons)
        button->setVisible (compact);
    volumeBar.setVisible (compact);
    for (auto slot : { Slot::osc, Slot::lfo, Slot::filter, Slot::feg, Slot::aeg, Slot::fx, Slot::librarian })
        getPage ((int) slot)->setVisible (! compact);
    for (juce::Component* c : std::initializer_list<juce::Component*>{ &volumeBox, &liveLabel, &setupLabel })
        c->setVisible (! compact);

    const auto font = juce::Font (juce::jlimit (0.1f, 10000.0f, lastLayout.labelFontHeight), juce::Font::plain);
    if (compact)
    {
        phonesLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
        phonesLabel.setText ("VOLUME", juce::dontSendNotification);
        phonesLabel.setFont (font);

        const int selected = selectedPageButton();
        if (selected == filterPage && page<Slot::live>().isVisible())
            showOnly (nullptr);
        else if (selected >= 0)
            showOnly (pageOf (selected));
    }
    else
    {
        phonesLabel.setColour (juce::Label::backgroundColourId, juce::Colour (titleColour));
        phonesLabel.setText ("PHONES", juce::dontSendNotification);
        for (auto* label : { &phonesLabel, &liveLabel, &setupLabel })
            label->setFont (font);
    }
}

//==============================================================================
void WexenSynthSection::buttonClicked (juce::Button* button)
{
    if (button == setupButton.get())
    {
        if (setupButton->getToggleState())
        {
            page<Slot::settings>().setVisible (true);
            page<Slot::settings>().toFront (false);
            setupButton->toFront (true);
        }
        else
        {
            page<Slot::settings>().setVisible (false);
            page<Slot::settings>().toBehind (&page<Slot::librarian>());
            setupButton->toBehind (&page<Slot::librarian>());
        }
        return;
    }

    if (button == liveButton.get())
    {
        page<Slot::live>().setVisible (true);
        page<Slot::live>().toFront (false);
        page<Slot::filter>().setVisible (false);
        if (getLayoutService().compactLayout)
            applyOrientations (true);
        return;
    }

    for (int i = 0; i < (int) pageButtons.size(); ++i)
        if (button == pageButtons[(size_t) i].get())
        {
            // The radio group reports the button it turned off too; the one now on decides.
            if (button->getToggleState())
                showOnly (pageOf (i));
            return;
        }
}

void WexenSynthSection::leaveLivePage()
{
    if (! page<Slot::live>().isVisible())
        return;

    page<Slot::live>().setVisible (false);
    page<Slot::filter>().setVisible (true);
    page<Slot::live>().toBehind (&page<Slot::librarian>());
    applyOrientations (false);
    resized();
}

void WexenSynthSection::applyOrientations (bool landscapeOnly) const
{
    WexenAppLayoutHelper::allowOrientations (landscapeOnly ? WexenAppLayoutHelper::landscapeOrientations : getLayoutService().orientations);
}

//==============================================================================
void WexenSynthSection::sliderValueChanged (juce::Slider* slider)
{
    if (slider == &volumeBar)
        volumeBox.setValueAndText (volumeBar.getValue(), juce::dontSendNotification);
    else if (slider == &volumeBox)
        volumeBar.setValue (volumeBox.getValue(), juce::dontSendNotification);
    else
        return;

    writeVolume ((int) slider->getValue());
}

void WexenSynthSection::writeVolume (int value)
{
    // The volume is the tab's own: straight to the instrument, no host parameter, record or page.
    getLink()->writeDirect (juce::MidiMessage::controllerEvent (1, volumeController, juce::jlimit (0, 127, value)));
}

//==============================================================================
void WexenSynthSection::setDevice (juce::WeakReference<MidiDevice> newDevice)
{
    if (newDevice.wasObjectDeleted())
        return;

    device = newDevice;
    if (newDevice.get() == nullptr)
        return;

    // The base has taken the device's index. The settings page keeps the one it was built with.
    rewriteDeviceIndex<Slot::osc, Slot::lfo, Slot::filter, Slot::keyboard, Slot::feg, Slot::aeg, Slot::fx, Slot::live,
                       Slot::librarian>();
}

void WexenSynthSection::showFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                                             bool updateAvailable)
{
    setupButton->setImage (updateAvailable ? setupUpdateImage : setupImage);
    setupButton->repaint();
    page<Slot::settings>().showFirmwareResult (currentVersion, latestVersion, updateAvailable);
}

//==============================================================================
// Messages: what the tab does with each message of the instrument, the record of the
// instrument's sound, and the one send path of its pages.
WexenSynthRecord* WexenSynthSection::record() const
{
    return getLink()->getWexenSynthRecord();
}

void WexenSynthSection::deliver (WexenSynthPageSlot slot, const juce::MidiMessage& message)
{
    if (auto* page = getPage ((int) slot))
        page->handleIncomingMidiMessage (message, 3);
}

//==============================================================================
void WexenSynthSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    if (message.getRawDataSize() <= 0)
        return;

    if (isNote (message))
    {
        deliver (Slot::keyboard, message);
        return;
    }

    if (message.isController())
    {
        handleController (message, numBytes);
        return;
    }

    if (message.isSysEx())
    {
        handleSysEx (message, numBytes);
        return;
    }

    if (message.isPitchWheel())
        page<Slot::live>().handleIncomingMidiMessage (message, numBytes);
}

void WexenSynthSection::handleController (const juce::MidiMessage& message, int numBytes)
{
    storeControllerValue (message);

    const int controller = message.getControllerNumber(), value = message.getControllerValue();

    if (controller == volumeController)
    {
        if (value > 0)
        {
            volumeBox.setValueAndText (value, juce::dontSendNotification);
            volumeBar.setValue (value, juce::dontSendNotification);
        }
        else
        {
            // The instrument asks for the volume the tab shows.
            writeVolume ((int) volumeBox.getValue());
        }
        page<Slot::live>().handleIncomingMidiMessage (message, numBytes);
        return;
    }

    deliverToPages (message);
    page<Slot::live>().handleIncomingMidiMessage (message, numBytes);
}

void WexenSynthSection::deliverToPages (const juce::MidiMessage& message)
{
    const int controller = message.getControllerNumber();
    if (controller < firstUnmaskedController)
    {
        // In slot order: the sound pages, then the librarian.
        const auto receivers = WexenSynthRouting::pagesOf (controller);
        for (int slot = 0; slot <= (int) Slot::librarian; ++slot)
            if ((receivers & (juce::uint32) senderOf ((Slot) slot)) != 0)
                deliver ((Slot) slot, message);
    }
    else if (controller >= firstLibrarianController)
    {
        deliver (Slot::librarian, message);
        deliver (Slot::settings, message);
    }
    // 87 has no page of its own: only the live page takes it.
}

void WexenSynthSection::handleSysEx (const juce::MidiMessage& message, int numBytes)
{
    page<Slot::librarian>().handleIncomingMidiMessage (message, numBytes);

    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    const int readable = readableBytes (message);

    // Nothing past the header is read before the message is known to hold it.
    if (hasMakerHeader (data, size) && readable > 6 && data[5] == WexenSynthSettingsSection::channelCommand)
    {
        const int channel = data[6];
        if (channel >= 1 && channel <= WexenSynthSettingsSection::numChannels)
        {
            page<Slot::settings>().showChannel (channel);
            // The program sends on the channel the instrument listens on from now on.
            getLink()->setDeviceChannel (channel);
        }
    }

    // The handshake and session family is the device link's.
    if (readable > 5 && data[5] == handshakeCommand)
        return;

    page<Slot::live>().handleIncomingMidiMessage (message, numBytes);
}

//==============================================================================
void WexenSynthSection::storeControllerValue (const juce::MidiMessage& message)
{
    if (! message.isController())
        return;

    // The record marks itself edited: local-only mode entered again keeps what plays.
    if (auto* r = record())
        r->storeControllerValue (message.getControllerNumber(), message.getControllerValue());
}

void WexenSynthSection::sendMidiMessage (int senderId, const juce::MidiMessage& message)
{
    auto& tabLink = *getLink();

    if (isNote (message))
    {
        // Notes go to the instrument only: they are no host parameter's business.
        tabLink.writeDirect (message);
    }
    else
    {
        // The link hands what it sent to storeControllerValue, so the record follows.
        tabLink.send (senderId, message);
    }

    if (message.isController())
    {
        const int controller = message.getControllerNumber();
        // The pages of the controller follow at once when the sender is none of them; the octave
        // and the sync switches go back to their sender too. The record has it already.
        if ((WexenSynthRouting::pagesOf (controller) & (juce::uint32) senderId) == 0 || controller == octaveController
            || controller == syncController)
            deliverToPages (message);
    }
    else if (isNote (message) && (senderId & WexenSynthSender::keyboard) == 0)
    {
        page<Slot::keyboard>().handleIncomingMidiMessage (message, message.getRawDataSize());
    }

    if (senderId != WexenSynthSender::live)
        page<Slot::live>().handleIncomingMidiMessage (message, message.getRawDataSize());
}

void WexenSynthSection::sendDirect (const juce::MidiMessage& message)
{
    getLink()->writeDirect (message);
}

void WexenSynthSection::showAsIncoming (const juce::MidiMessage& message, int numBytes)
{
    handleIncomingMidiMessage (message, numBytes);
}

WexenSynthRecord* WexenSynthSection::getWexenSynthRecord() const
{
    return record();
}

LocalPatchManager* WexenSynthSection::getPatchLibrary() const
{
    auto* libraries = getLink()->getLibraries();
    return libraries != nullptr ? libraries->localPatchManager.get() : nullptr;
}

void WexenSynthSection::tellUser (const juce::String& title, const juce::String& message)
{
    getLink()->showAlert (nullptr, 0, title, message, "OK", {}, {}, false, false, false, nullptr);
}

bool WexenSynthSection::isConnected() const
{
    return getLink()->isConnected();
}

int WexenSynthSection::getDeviceChannel() const
{
    return getLink()->getDeviceChannel();
}
