// The Wexen Synth tab's construction, layout, page selection, volume and firmware report; its
// message paths are in WexenSynthSectionDispatch.cpp.

#include "WexenSynthSection.h"
#include "WexenSynthPage.h"
#include "core/SysExHeader.h"
#include "ui/shell/FamilyStyles.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/EmbeddedResources.h"

using namespace WexenSynthPage;
using L = WexenSynthLayout::Element;

namespace
{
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
} // namespace

WexenSynthSection::WexenSynthSection (KorvanePluginAudioProcessorEditor& owner, std::unique_ptr<DeviceTabLink> tabLink)
    : TabFrame (owner, std::move (tabLink), DeviceModel::wexenSynth, 0),
      lookAndFeel (FamilyStyles::makeOwnLookAndFeel (DeviceModel::wexenSynth))
{
    setName ("WexenSynthSection");
    // Before any child exists, so that every page and control draws in the tab's style.
    setLookAndFeel (lookAndFeel.get());

    auto addPage = [this] (auto& page, auto made) {
        page = std::move (made);
        addAndMakeVisible (*page);
    };
    addPage (keybSection, std::make_unique<WexenSynthKeybSection> (*this, deviceIndex));
    addPage (oscSection, std::make_unique<WexenSynthOscSection> (*this, deviceIndex));
    addPage (lfoSection, std::make_unique<WexenSynthLfoSection> (*this, deviceIndex));
    addPage (filterSection, std::make_unique<WexenSynthFilterSection> (*this, deviceIndex));
    addPage (fegSection, std::make_unique<WexenSynthFegSection> (*this, deviceIndex));
    addPage (aegSection, std::make_unique<WexenSynthAegSection> (*this, deviceIndex));
    addPage (fxSection, std::make_unique<WexenSynthFxSection> (*this, deviceIndex));
    for (UiSection* page : std::initializer_list<UiSection*>{ oscSection.get(), lfoSection.get(), filterSection.get(),
                                                              keybSection.get(), fegSection.get(), aegSection.get(),
                                                              fxSection.get() })
        sectionList.add (page);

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

    volumeBox.nameLabel->setText ("VOLUME", juce::dontSendNotification);
    volumeBox.setRange (0.0, 127.0, 1.0);
    volumeBox.addListener (this);
    volumeBox.setValueAndText (volumeStart, juce::dontSendNotification);
    addAndMakeVisible (volumeBox);

    liveButton = makeImageButton (*this, *this, liveImage);

    settingsSection = std::make_unique<WexenSynthSettingsSection> (*this, *getLink(), deviceIndex);
    addChildComponent (*settingsSection);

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

    addPage (presetSection, std::make_unique<WexenSynthPresetSection> (*this, deviceIndex));
    sectionList.add (presetSection.get());

    addPage (liveSection, std::make_unique<WexenSynthLiveSection> (*this, *presetSection, deviceIndex));
    liveSection->setVisible (false);
}

WexenSynthSection::~WexenSynthSection()
{
    // A page that sends while it goes must not reach a record through a half-destroyed tab.
    stopStoringSends();
    // Nothing may refer to the tab's own style once it goes.
    setLookAndFeel (nullptr);
}

//==============================================================================
juce::Component* WexenSynthSection::getComponent (WexenSynthLayout::Element element) const
{
    switch (element)
    {
        case L::osc: return oscSection.get();
        case L::lfo: return lfoSection.get();
        case L::filter: return filterSection.get();
        case L::keyboard: return keybSection.get();
        case L::feg: return fegSection.get();
        case L::aeg: return aegSection.get();
        case L::fx: return fxSection.get();
        case L::settings: return settingsSection.get();
        case L::live: return liveSection.get();
        case L::librarian: return presetSection.get();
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

    applyOrientations (liveSection->isVisible());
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
    for (juce::Component* c : std::initializer_list<juce::Component*>{ oscSection.get(), lfoSection.get(), filterSection.get(),
                                                                       fegSection.get(), aegSection.get(), fxSection.get(),
                                                                       presetSection.get(), &volumeBox, &liveLabel,
                                                                       &setupLabel })
        c->setVisible (! compact);

    const auto font = juce::Font (juce::jlimit (0.1f, 10000.0f, lastLayout.labelFontHeight), juce::Font::plain);
    if (compact)
    {
        phonesLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
        phonesLabel.setText ("VOLUME", juce::dontSendNotification);
        phonesLabel.setFont (font);

        const int selected = selectedPageButton();
        if (selected == filterPage && liveSection->isVisible())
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
            settingsSection->setVisible (true);
            settingsSection->toFront (false);
            setupButton->toFront (true);
        }
        else
        {
            settingsSection->setVisible (false);
            settingsSection->toBehind (presetSection.get());
            setupButton->toBehind (presetSection.get());
        }
        return;
    }

    if (button == liveButton.get())
    {
        liveSection->setVisible (true);
        liveSection->toFront (false);
        filterSection->setVisible (false);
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
    if (! liveSection->isVisible())
        return;

    liveSection->setVisible (false);
    filterSection->setVisible (true);
    liveSection->toBehind (presetSection.get());
    applyOrientations (false);
    resized();
}

void WexenSynthSection::applyOrientations (bool landscapeOnly) const
{
    const int wanted = landscapeOnly ? WexenAppLayoutHelper::landscapeOrientations : getLayoutService().orientations;
    auto& desktop = juce::Desktop::getInstance();
    if (desktop.getOrientationsEnabled() != wanted)
        desktop.setOrientationsEnabled (wanted);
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
    for (int* index : { &oscSection->deviceIndex, &lfoSection->deviceIndex, &filterSection->deviceIndex,
                        &keybSection->deviceIndex, &fegSection->deviceIndex, &aegSection->deviceIndex,
                        &fxSection->deviceIndex, &liveSection->deviceIndex, &presetSection->deviceIndex })
        *index = deviceIndex;
}

void WexenSynthSection::showFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                                             bool updateAvailable)
{
    setupButton->image = updateAvailable ? setupUpdateImage : setupImage;
    setupButton->repaint();
    settingsSection->firmwareCheck.showResult (currentVersion, latestVersion, updateAvailable);
}
