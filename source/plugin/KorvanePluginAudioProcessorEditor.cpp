#include "KorvanePluginAudioProcessorEditor.h"
#include "core/ModelTable.h"
#include "WexenAboutSection.h"
#include "WexenButtonBar.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <juce_audio_utils/juce_audio_utils.h>

#include <cmath>
#include <cstdio>

namespace
{
constexpr auto noneItemText = "<<None>>";
constexpr auto notConnectedText = " (NOT CONNECTED)";
constexpr auto versionText = "1.8.5";

const juce::Colour captionOutline{ 0xFF505050 };
const juce::Colour controlGrey{ 0xFF373737 };
const juce::Colour controlDark{ 0xFF1A1A1A };

/** Integer nearest to x, ties to the even one. */
int nearest (double x)
{
    return (int) std::nearbyint (x);
}

void writeLine (const juce::String& line)
{
    std::fprintf (stderr, "%s\n", line.toRawUTF8());
    std::fflush (stderr);
}

void setUpCaption (juce::Label& caption, const juce::String& text)
{
    caption.setText (text, juce::dontSendNotification);
    caption.setJustificationType (juce::Justification::centred);
    caption.setColour (juce::Label::outlineColourId, captionOutline);
}
} // namespace

//==============================================================================
KorvanePluginAudioProcessorEditor::KorvanePluginAudioProcessorEditor (KorvanePluginAudioProcessor& p)
    : juce::AudioProcessorEditor (p),
      audioProcessor (p)
{
    auto& globalStyle = WexenAppLayoutHelper::getInstance()->globalLookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel (&globalStyle);
    setLookAndFeel (&globalStyle);
    globalStyle.setUsingNativeAlertWindows (true);

    setUpCaption (delayCaption, "HOST MIDI DELAY");
    addAndMakeVisible (delayCaption);

    delaySlider = std::make_unique<juce::Slider> (juce::Slider::LinearBar, juce::Slider::TextBoxLeft);
    delaySlider->textFromValueFunction = [] (double value) { return delayText (value); };
    delaySlider->setRange (0.0, 500.0, 1.0);
    delaySlider->updateText();
    delaySlider->setAlwaysOnTop (true);
    delaySlider->addListener (this);
    addAndMakeVisible (*delaySlider);

    selectDeviceLabel = std::make_unique<juce::Label> ("selectDeviceLabel", "PLEASE SELECT A KORVANE DEVICE...");
    selectDeviceLabel->setFont (juce::Font (15.0f));
    selectDeviceLabel->setJustificationType (juce::Justification::centred);
    selectDeviceLabel->setColour (juce::Label::textColourId, juce::Colours::white);
    addAndMakeVisible (*selectDeviceLabel);

    logoImage = WexenAboutSection::loadLogo();

    websiteButton = std::make_unique<juce::TextButton> ("I WANT ONE...");
    addAndMakeVisible (*websiteButton);
    websiteButton->addListener (this);

    menuButton = std::make_unique<juce::ImageButton> ("WexenImageButton");
    // The logo is drawn as a silhouette that lights up under the mouse.
    menuButton->setImages (false, true, true, logoImage, 1.0f, juce::Colour (0xFF808080), logoImage, 1.0f,
                           juce::Colours::white, logoImage, 1.0f, juce::Colour (0xFFB0B0B0));
    addAndMakeVisible (*menuButton);
    menuButton->addListener (this);

    addAndMakeVisible (buttonBarViewport);
    buttonBar = std::make_unique<WexenButtonBar> (audioProcessor, *this);
    addAndMakeVisible (*buttonBar);
    buttonBar->setAlwaysOnTop (true);
    buttonBarViewport.setViewedComponent (buttonBar.get(), false);
    buttonBarViewport.setScrollBarsShown (false, false, true, true);
    buttonBarViewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::all);
    buttonBarViewport.setAlwaysOnTop (true);

    aboutSection = std::make_unique<WexenAboutSection> (*this, versionText);
    addChildComponent (*aboutSection);
    menuButton->setAlwaysOnTop (true);

    setName ("MainContentComponent");
    addMouseListener (this, true);

    addAndMakeVisible (deviceSelector);
    deviceSelector.onChange = [this] { portChosen(); };
    deviceSelector.setAlwaysOnTop (true);
    deviceSelector.setColour (juce::ComboBox::backgroundColourId, controlGrey);
    // The selector lists the ports as they are now, and follows them while the window is open.
    audioProcessor.startPortScan();
    audioProcessor.portsChanged = true;

    setUpCaption (deviceCaption, "DEVICE");
    deviceCaption.setAlwaysOnTop (true);
    addAndMakeVisible (deviceCaption);

    transportSyncButton.setButtonText ("TRANSP.");
    transportSyncButton.setClickingTogglesState (true);
    transportSyncButton.setColour (juce::TextButton::buttonOnColourId, controlGrey);
    transportSyncButton.setAlwaysOnTop (true);
    transportSyncButton.addListener (this);
    addAndMakeVisible (transportSyncButton);
    audioProcessor.transportSyncChanged = true;

    clockSyncButton.setButtonText ("CLOCK");
    clockSyncButton.setClickingTogglesState (true);
    clockSyncButton.setColour (juce::TextButton::buttonOnColourId, controlDark);
    clockSyncButton.setColour (juce::TextButton::buttonColourId, controlGrey);
    clockSyncButton.setAlwaysOnTop (true);
    clockSyncButton.addListener (this);
    addAndMakeVisible (clockSyncButton);
    audioProcessor.clockSyncChanged = true;

    setUpCaption (syncCaption, "SYNC TO HOST");
    addAndMakeVisible (syncCaption);

    for (auto* text : { "NOTES", "PATCH CCs", "PERF CCs", "PROGRAM", "AFTT", "PITCHB" })
    {
        auto* toggle = filterButtons.add (new juce::TextButton (text));
        toggle->setClickingTogglesState (true);
        toggle->setColour (juce::TextButton::buttonOnColourId, controlGrey);
        toggle->setAlwaysOnTop (true);
        toggle->addListener (this);
        addAndMakeVisible (toggle);
    }

    setUpCaption (filterCaption, "HOST MIDI FILTERS");
    addAndMakeVisible (filterCaption);
    audioProcessor.hostFiltersChanged = true;
    audioProcessor.hostDelayChanged = true;

    // A saved size goes through the same limits as a drag of the corner, so a state from
    // another screen or a damaged one can never open an unusable window.
    setResizable (true, true);
    if (auto* limits = getConstrainer())
    {
        limits->setFixedAspectRatio (1.4);
        limits->setSizeLimits (800, 450, 2560, 1440);
    }
    {
        juce::Rectangle<int> wanted (0, 0, juce::jmax (1, audioProcessor.editorSizeX), juce::jmax (1, audioProcessor.editorSizeY));
        setSize (800, 571);
        if (auto* limits = getConstrainer())
            limits->checkBounds (wanted, getLocalBounds(), { 0, 0, 100000, 100000 }, false, false, true, true);
        setSize (wanted.getWidth(), wanted.getHeight());
    }
    resized();

    startTimer (100);
    audioProcessor.devicesChanged = true;
    audioProcessor.tempoChanged = true;
    timerCallback();

    ++audioProcessor.openEditorCount;
    audioProcessor.listener = this;
    LibraryAlerts::addListener (this);
}

KorvanePluginAudioProcessorEditor::~KorvanePluginAudioProcessorEditor()
{
    LibraryAlerts::removeListener (this);
    stopTimer();
    --audioProcessor.openEditorCount;
    if (audioProcessor.listener == this)
        audioProcessor.listener = nullptr;

    removeMouseListener (this);
    buttonBarViewport.setViewedComponent (nullptr, false);
    alertWindow.reset();
    deleteTabs();
    setLookAndFeel (nullptr);
}

//==============================================================================
bool KorvanePluginAudioProcessorEditor::isCompact() const
{
    return WexenAppLayoutHelper::getInstance()->compactLayout;
}

KorvanePluginAudioProcessorEditor::Layout KorvanePluginAudioProcessorEditor::computeLayout (int width, int height,
                                                                                            bool compact, int barButtons)
{
    const bool portrait = width < height;
    const float rows = compact ? (portrait ? 28.0f : 16.0f) : (portrait ? 44.0f : 33.0f);
    const float columns = compact ? (portrait ? 8.0f : 14.0f) : (portrait ? 8.0f : 11.0f);
    const float headerRows = compact ? 2.0f : 4.0f;

    Layout l;
    const int W = width, H = height;
    l.margin = compact ? 0 : (int) ((double) H * 0.02);
    const int m = l.margin;
    const int iw = juce::jmax (W - 2 * m, 0);
    const int ih = juce::jmax (H - 2 * m, 0);

    l.rowHeight = (float) H / rows;
    l.headerBottom = nearest (l.rowHeight * headerRows);
    const int hb = l.headerBottom;
    const int headerTop = juce::jmin (hb, m);
    const int headerHeight = juce::jmax (hb - m, 0);
    l.header = { 0, 0, W, hb };

    const float colW = (float) iw / columns;
    l.menuButton = { m, headerTop, nearest (colW), headerHeight };

    l.selectDeviceLabel = { 0, nearest (H * 0.55), W, nearest (H * 0.2) };
    l.promptFontHeight = juce::jlimit (0.1f, 10000.0f, l.rowHeight * 0.5f);

    const int bw = nearest (2.0 * W / columns);
    const int bh = nearest (2.0 * l.rowHeight);
    l.websiteButton = { m + iw - bw, m + ih - bh, bw, bh };

    // The device buttons sit in the bottom-left corner, opposite the website button, one
    // website-button width each.
    l.buttonBar = { m, m + ih - bh, barButtons > 0 ? juce::jmin (bw * barButtons, iw / 2) : 0, bh };

    // The controls run from the menu button to the right margin, in every orientation.
    l.controlArea = { m + nearest (colW), headerTop, juce::jmax (iw - nearest (colW), 0), headerHeight };

    juce::Grid grid;
    using Track = juce::Grid::TrackInfo;
    for (int r = 0; r < 2; ++r)
        grid.templateRows.add (Track (juce::Grid::Fr (2)));
    for (int c = 0; c < 12; ++c)
        grid.templateColumns.add (Track (juce::Grid::Fr (2)));
    grid.columnGap = juce::Grid::Px (1.5f);
    grid.rowGap = juce::Grid::Px (1.5f);
    grid.justifyItems = juce::Grid::JustifyItems::stretch;
    grid.alignItems = juce::Grid::AlignItems::stretch;
    grid.justifyContent = juce::Grid::JustifyContent::stretch;
    grid.alignContent = juce::Grid::AlignContent::stretch;

    auto place = [&grid] (int row, int column, int columnSpan) {
        juce::GridItem item;
        item.row = { row + 1, juce::GridItem::Span (1) };
        item.column = { column + 1, juce::GridItem::Span (columnSpan) };
        grid.items.add (item);
    };

    place (0, 0, 2); // DEVICE
    place (1, 0, 2); // selector
    place (0, 2, 2); // SYNC TO HOST
    place (1, 2, 1); // CLOCK
    place (1, 3, 1); // TRANSP.
    place (0, 4, 6); // HOST MIDI FILTERS
    for (int k = 0; k < 6; ++k)
        place (1, 4 + k, 1);
    place (0, 10, 2); // HOST MIDI DELAY
    place (1, 10, 2); // delay slider

    grid.performLayout (l.controlArea);

    auto cell = [&grid] (int index) { return grid.items.getReference (index).currentBounds.getSmallestIntegerContainer(); };
    l.deviceCaption = cell (0);
    l.deviceSelector = cell (1);
    l.syncCaption = cell (2);
    l.clockSyncButton = cell (3);
    l.transportSyncButton = cell (4);
    l.filterCaption = cell (5);
    for (int k = 0; k < 6; ++k)
        l.filterButtons[(size_t) k] = cell (6 + k);
    l.delayCaption = cell (12);
    l.delaySlider = cell (13);

    l.captionFontHeight = juce::jlimit (0.1f, 10000.0f, (float) l.deviceCaption.getHeight() * 0.4f);
    return l;
}

void KorvanePluginAudioProcessorEditor::resized()
{
    auto* layoutService = WexenAppLayoutHelper::getInstance();
    layoutService->editorArea = getLocalBounds();

    const auto layout = computeLayout (getWidth(), getHeight(), isCompact(), buttonBar != nullptr ? buttonBar->getNumButtons() : 0);
    layoutService->headerHeight = layout.headerBottom;
    // The tabs keep clear of the device buttons, with a gap that the grid layouts' rounding of
    // their last row cannot close.
    layoutService->footerHeight = layout.buttonBar.isEmpty() ? 0 : juce::jmax (getHeight() - layout.buttonBar.getY() + 2, 0);
    layoutControls (layout);

    audioProcessor.editorSizeX = getWidth();
    audioProcessor.editorSizeY = getHeight();
}

void KorvanePluginAudioProcessorEditor::layoutControls (const Layout& l)
{
    if (menuButton != nullptr)
        menuButton->setBounds (l.menuButton);

    if (selectDeviceLabel != nullptr)
    {
        selectDeviceLabel->setBounds (l.selectDeviceLabel);
        selectDeviceLabel->setFont (juce::Font (l.promptFontHeight));
    }

    if (websiteButton != nullptr)
        websiteButton->setBounds (l.websiteButton);

    buttonBarViewport.setBounds (l.buttonBar);
    if (buttonBar != nullptr)
        buttonBar->setBounds (0, 0, l.buttonBar.getWidth(), l.buttonBar.getHeight());

    if (aboutSection != nullptr)
        aboutSection->setBounds (getLocalBounds());
    if (alertWindow != nullptr)
        alertWindow->setBounds (getLocalBounds());
    for (auto* tab : tabs)
    {
        if (tab->content != nullptr)
        {
            tab->content->setBounds (getLocalBounds());
            tab->content->resized();
        }
    }

    deviceCaption.setBounds (l.deviceCaption);
    deviceSelector.setBounds (l.deviceSelector);
    syncCaption.setBounds (l.syncCaption);
    clockSyncButton.setBounds (l.clockSyncButton);
    transportSyncButton.setBounds (l.transportSyncButton);
    filterCaption.setBounds (l.filterCaption);
    for (int k = 0; k < filterButtons.size(); ++k)
        filterButtons[k]->setBounds (l.filterButtons[(size_t) k]);
    delayCaption.setBounds (l.delayCaption);
    if (delaySlider != nullptr)
        delaySlider->setBounds (l.delaySlider);

    const juce::Font captionFont (l.captionFontHeight);
    for (auto* caption : { &deviceCaption, &syncCaption, &filterCaption, &delayCaption })
        caption->setFont (captionFont);
}

void KorvanePluginAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (controlDark);
    g.setColour (captionOutline);

    const auto l = computeLayout (getWidth(), getHeight(), isCompact(), 0);
    g.drawRect (0, 0, getWidth(), l.headerBottom, 1);
    g.drawRect (0, 0, getWidth(), getHeight(), 1);

    if (audioProcessor.connectedDeviceCount == 0 && logoImage.isValid())
        g.drawImageWithin (logoImage, nearest (0.4 * getWidth()), nearest (0.4 * getHeight()),
                           nearest (0.2 * getWidth()), nearest (0.2 * getHeight()),
                           juce::RectanglePlacement::centred, true);
}

//==============================================================================
juce::uint8 KorvanePluginAudioProcessorEditor::filterMaskFromToggles (const std::array<bool, 6>& lit)
{
    int mask = 0;
    for (size_t k = 0; k < lit.size(); ++k)
        if (lit[k])
            mask |= 1 << k;
    return (juce::uint8) mask;
}

std::optional<juce::MidiMessage> KorvanePluginAudioProcessorEditor::commandSixMessage (int modelCode)
{
    const auto& info = ModelTable::get (modelCode);
    if (info.commandSixSize <= 0)
        return std::nullopt;

    juce::Array<juce::uint8> body;
    writeSysExHeader (body, modelCode);
    body.addArray (info.commandSix.data(), info.commandSixSize);
    return juce::MidiMessage::createSysExMessage (body.getRawDataPointer(), body.size());
}

void KorvanePluginAudioProcessorEditor::fillPortSelector (juce::ComboBox& selector, const juce::StringArray& portNames,
                                                          const juce::String& openDeviceName,
                                                          const juce::String& rememberedPortName)
{
    selector.clear (juce::dontSendNotification);
    selector.addItem (noneItemText, 1);
    for (int k = 0; k < portNames.size(); ++k)
        selector.addItem (portNames[k], k + 2);

    int selectedId = 1;
    if (openDeviceName.isNotEmpty())
    {
        const int index = portNames.indexOf (openDeviceName);
        if (index >= 0)
            selectedId = index + 2;
    }

    if (rememberedPortName.isNotEmpty())
    {
        selector.addItem (rememberedPortName + notConnectedText, portNames.size() + 2);
        selectedId = portNames.size() + 2;
    }

    selector.setSelectedId (selectedId, juce::dontSendNotification);
}

juce::String KorvanePluginAudioProcessorEditor::delayText (double milliseconds)
{
    return juce::String (milliseconds) + "ms";
}

juce::URL KorvanePluginAudioProcessorEditor::getWebsiteUrl()
{
#ifdef JucePlugin_ManufacturerWebsite
    static const juce::URL website (JucePlugin_ManufacturerWebsite);
#else
    static const juce::URL website ("https://www.korvane.example");
#endif
    return website;
}

//==============================================================================
void KorvanePluginAudioProcessorEditor::sliderValueChanged (juce::Slider* slider)
{
    audioProcessor.hostMidiDelay = (int) slider->getValue();
}

void KorvanePluginAudioProcessorEditor::buttonClicked (juce::Button* button)
{
    if (button == websiteButton.get())
    {
        if (! launchBrowser (getWebsiteUrl()))
            writeLine ("Launching default browser failed.");
    }
    else if (button == menuButton.get())
    {
        buildMenu().showMenuAsync (juce::PopupMenu::Options()
                                       .withTargetComponent (menuButton.get())
                                       .withParentComponent (this)
                                       .withStandardItemHeight (30),
                                   juce::ModalCallbackFunction::forComponent (menuItemChosen, this));
    }
    else if (button == &clockSyncButton)
    {
        const bool on = clockSyncButton.getToggleState();
        audioProcessor.syncToHostClock = on;
        if (on)
            audioProcessor.requestTempoResend();
    }
    else if (button == &transportSyncButton)
    {
        audioProcessor.syncToHostTransport = transportSyncButton.getToggleState();
    }
    else if (filterButtons.contains (static_cast<juce::TextButton*> (button)))
    {
        std::array<bool, 6> lit{};
        for (int k = 0; k < 6; ++k)
            lit[(size_t) k] = filterButtons[k]->getToggleState();
        audioProcessor.hostMidiFilters = filterMaskFromToggles (lit);
    }
}

juce::PopupMenu KorvanePluginAudioProcessorEditor::buildMenu()
{
    juce::PopupMenu menu;
    menu.addItem (aboutItem, "ABOUT");
    menu.addItem (refreshItem, "REFRESH");
    menu.addItem (panicItem, "MIDI PANIC");
    if (juce::BluetoothMidiDevicePairingDialogue::isAvailable())
        menu.addItem (bluetoothItem, "BLUETOOTH");
    return menu;
}

void KorvanePluginAudioProcessorEditor::menuItemChosen (int result, KorvanePluginAudioProcessorEditor* editor)
{
    if (editor == nullptr)
        return;

    switch (result)
    {
        case aboutItem:
            editor->aboutSection->setVisible (true);
            editor->aboutSection->toFront (true);
            editor->setOverlayActive (true);
            break;
        case refreshItem:
            editor->refreshDevice();
            break;
        case panicItem:
            editor->sendAllNotesOff();
            break;
        case bluetoothItem:
            if (juce::BluetoothMidiDevicePairingDialogue::isAvailable())
                juce::BluetoothMidiDevicePairingDialogue::open();
            break;
        default:
            break;
    }
}

void KorvanePluginAudioProcessorEditor::setOverlayActive (bool active)
{
    juce::Array<juce::Component*> controls{ buttonBar.get(), &buttonBarViewport, menuButton.get(), &deviceSelector,
                                            &deviceCaption, &clockSyncButton, &transportSyncButton, &syncCaption };
    for (auto* toggle : filterButtons)
        controls.add (toggle);
    controls.add (&filterCaption);
    controls.add (delaySlider.get());

    for (auto* control : controls)
    {
        if (control == nullptr)
            continue;
        control->setAlwaysOnTop (! active);
        if (active)
            control->toBack();
        else
            control->toFront (false);
    }
}

void KorvanePluginAudioProcessorEditor::portChosen()
{
    audioProcessor.openDevice (deviceSelector.getText());
}

WexenAlertWindowComponent* KorvanePluginAudioProcessorEditor::showAlert (WexenAlertWindowComponent::Listener* listener, int alertId,
                                                                         const juce::String& title, const juce::String& message,
                                                                         const juce::String& button1, const juce::String& button2,
                                                                         const juce::String& button3, bool notDismissable,
                                                                         bool largeLogo, bool showLoadingBar,
                                                                         juce::LookAndFeel* alertStyle)
{
    auto window = std::make_unique<WexenAlertWindowComponent> (alertId, title, message, button1, button2, button3,
                                                               notDismissable, largeLogo, showLoadingBar);
    alertWindow = std::move (window);

    if (alertStyle != nullptr)
        alertWindow->setLookAndFeel (alertStyle);

    alertWindow->addListener (listener);

    // The window lowers the global controls while it is up and gives them back when it closes.
    juce::Component::SafePointer<KorvanePluginAudioProcessorEditor> self (this);
    alertWindow->onOverlayChange = [self] (bool active) {
        if (self != nullptr)
            self->setOverlayActive (active);
    };
    alertWindow->showOver (*this);
    return alertWindow.get();
}

void KorvanePluginAudioProcessorEditor::showErrorAlert (const juce::String& message)
{
    showAlert (this, 0, "Error", message, "OK", {}, {}, false, false, false, nullptr);
}

void KorvanePluginAudioProcessorEditor::showLibraryAlert (const juce::String& title, const juce::String& message)
{
    showAlert (this, 0, title, message, "OK", {}, {}, false, false, false, nullptr);
}

void KorvanePluginAudioProcessorEditor::showDeviceConnectionError()
{
    showAlert (this, 0, "Device Connection Error",
               "This device cannot be connected as it appears it is already connected to another MIDI application - "
               "most likely your DAW / plugin host. Please disconnect the device from the other application and try again",
               "OK", {}, {}, false, false, false, nullptr);
}
