/*
 * Builds and lays out the plug-in window and carries user actions and device news between it and
 * the processor. The constructor creates the children, restores the saved size, runs the timer
 * callback once and only then attaches to the processor. After that the timer takes pending flags
 * and events and hands tempo and transport to the first device's tab, while clicks and menu
 * choices go out through the processor. A resize computes one EditorLayout, shares its header and
 * footer heights through WexenAppLayoutHelper and places the children from it. Alerts share a
 * single slot, and the header controls are lowered while an alert or the about panel covers them.
 */
#include "KorvanePluginAudioProcessorEditor.h"
#include "EditorLayout.h"
#include "core/ModelTable.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <juce_audio_utils/juce_audio_utils.h>

#include <cmath>
#include <cstdio>

namespace
{
constexpr auto versionText = "1.8.5";

const juce::Colour captionOutline{ 0xFF505050 };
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
} // namespace

//==============================================================================
KorvanePluginAudioProcessorEditor::KorvanePluginAudioProcessorEditor (KorvanePluginAudioProcessor& p)
    : juce::AudioProcessorEditor (p),
      audioProcessor (p),
      buttonBar (std::make_unique<WexenButtonBar> (p, *this)),
      tabs (p, *this, *buttonBar),
      controls (p, *this)
{
    // This look and feel belongs to the shared helper, not to the window, so the destructor only
    // drops the pointer to it.
    auto& globalStyle = WexenAppLayoutHelper::getInstance()->globalLookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel (&globalStyle);
    setLookAndFeel (&globalStyle);
    globalStyle.setUsingNativeAlertWindows (true);

    selectDeviceLabel = std::make_unique<juce::Label> ("selectDeviceLabel", "PLEASE SELECT A KORVANE DEVICE...");
    selectDeviceLabel->setFont (juce::Font (15.0f));
    selectDeviceLabel->setJustificationType (juce::Justification::centred);
    selectDeviceLabel->setColour (juce::Label::textColourId, juce::Colours::white);
    addAndMakeVisible (*selectDeviceLabel);
    ControlName::give (*selectDeviceLabel, "Select device");

    websiteButton = std::make_unique<juce::TextButton> ("I WANT ONE...");
    addAndMakeVisible (*websiteButton);
    websiteButton->addListener (this);
    ControlName::give (*websiteButton, "Website");

    // Its pictures come with the window's first paint (showLogo).
    menuButton = std::make_unique<juce::ImageButton> ("WexenImageButton");
    addAndMakeVisible (*menuButton);
    menuButton->addListener (this);
    ControlName::give (*menuButton, "Menu");

    addAndMakeVisible (buttonBarViewport);
    addAndMakeVisible (*buttonBar);
    buttonBar->setAlwaysOnTop (true);
    // The viewport becomes the bar's parent in place of the window. The false keeps ownership with
    // the unique_ptr, so the viewport does not delete the bar.
    buttonBarViewport.setViewedComponent (buttonBar.get(), false);
    // Neither scroll bar is drawn, but both directions may still scroll, which the drag mode on
    // the next line relies on.
    buttonBarViewport.setScrollBarsShown (false, false, true, true);
    buttonBarViewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::all);
    buttonBarViewport.setAlwaysOnTop (true);
    ControlName::give (*buttonBar, "Device buttons");
    ControlName::give (buttonBarViewport, "Device bar");

    aboutSection = std::make_unique<WexenAboutSection> (*this, versionText, audioProcessor.wrapperType);
    // Added without being made visible; the ABOUT menu item shows it.
    addChildComponent (*aboutSection);
    ControlName::give (*aboutSection, "About");
    menuButton->setAlwaysOnTop (true);

    setName ("MainContentComponent");
    // The true extends listening to nested children, which is how a press on the device caption
    // reaches mouseDown.
    addMouseListener (this, true);

    // A saved size goes through the same limits as a drag of the corner, so a state from
    // another screen or a damaged one can never open an unusable window.
    setResizable (true, true);
    if (auto* limits = getConstrainer())
    {
        // The ratio and the limits work together: the smallest width of 800 gives a height of 571,
        // already above the 450 minimum, and the largest height of 1440 gives a width of 2016,
        // below the 2560 maximum.
        limits->setFixedAspectRatio (1.4);
        limits->setSizeLimits (800, 450, 2560, 1440);
    }
    {
        // Read before the first setSize, because resized writes the current size back to the
        // processor and would replace the saved one with 800 by 571. A saved zero or negative side
        // is raised to 1.
        juce::Rectangle<int> wanted (0, 0, juce::jmax (1, audioProcessor.getEditorWidth()), juce::jmax (1, audioProcessor.getEditorHeight()));
        setSize (800, 571);
        // The flags mark the bottom and right edges as the moving ones, as in a drag of the lower
        // right corner. The huge area keeps screen bounds out of the calculation.
        if (auto* limits = getConstrainer())
            limits->checkBounds (wanted, getLocalBounds(), { 0, 0, 100000, 100000 }, false, false, true, true);
        setSize (wanted.getWidth(), wanted.getHeight());
    }
    // setSize calls resized only when the size really changes, so the layout is run here in any
    // case.
    resized();

    startTimer (100);
    // Both flags are raised by hand so that the direct timerCallback below builds the tabs, and
    // passes on the tempo, for a device that was opened before this window existed.
    audioProcessor.signalChange (KorvanePluginAudioProcessor::Change::devices);
    audioProcessor.signalChange (KorvanePluginAudioProcessor::Change::tempo);
    timerCallback();

    // Attached last, so that calls from the processor and the library meet a window whose children
    // all exist.
    audioProcessor.attachEditor (*this);
    LibraryAlerts::addListener (this);
}

KorvanePluginAudioProcessorEditor::~KorvanePluginAudioProcessorEditor()
{
    // The sources of calls into the window are cut off first, so that none arrives while its parts
    // are being taken down.
    LibraryAlerts::removeListener (this);
    stopTimer();
    audioProcessor.detachEditor (*this);

    removeMouseListener (this);
    // The viewport only refers to the bar, so it lets go of it before the members are destroyed.
    buttonBarViewport.setViewedComponent (nullptr, false);
    alertWindow.reset();
    tabs.clear();
    setLookAndFeel (nullptr);
}

//==============================================================================
bool KorvanePluginAudioProcessorEditor::isCompact() const
{
    return WexenAppLayoutHelper::getInstance()->compactLayout;
}

// Runs on a change of window size, and is also called directly when the number of device buttons
// changes, since that number decides the room for the bar.
void KorvanePluginAudioProcessorEditor::resized()
{
    auto* layoutService = WexenAppLayoutHelper::getInstance();
    layoutService->editorArea = getLocalBounds();

    // The bar's top edge yields the footer height: in a window 800 high with the bar starting at
    // 740, the footer is 800 - 740 + 2 = 62. An empty bar gives 0.
    const auto layout = EditorLayout::compute (getWidth(), getHeight(), isCompact(), buttonBar != nullptr ? buttonBar->getNumButtons() : 0);
    layoutService->headerHeight = layout.headerBottom;
    // The tabs keep clear of the device buttons, with a gap that the grid layouts' rounding of
    // their last row cannot close.
    layoutService->footerHeight = layout.buttonBar.isEmpty() ? 0 : juce::jmax (getHeight() - layout.buttonBar.getY() + 2, 0);
    // Called after the header and footer heights are stored, because it resizes the tabs, which
    // have to keep clear of both.
    layoutControls (layout);

    // The processor keeps the size, and the next window's constructor starts from it.
    audioProcessor.setEditorSize (getWidth(), getHeight());
}

// Applies a computed layout without deciding any position itself. The alert is null until the
// first one is shown, so it is placed only if present.
void KorvanePluginAudioProcessorEditor::layoutControls (const EditorLayout& l)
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
    // The bar's bounds are relative to its viewport, hence the origin at 0, 0.
    if (buttonBar != nullptr)
        buttonBar->setBounds (0, 0, l.buttonBar.getWidth(), l.buttonBar.getHeight());

    // The about panel, the alert and the tabs each span the whole window; stacking order, not
    // position, decides what is seen.
    if (aboutSection != nullptr)
        aboutSection->setBounds (getLocalBounds());
    if (alertWindow != nullptr)
        alertWindow->setBounds (getLocalBounds());
    tabs.setBounds (getLocalBounds());
    controls.setBounds (l);
}

void KorvanePluginAudioProcessorEditor::showLogo()
{
    // An image that failed to load stays invalid, so the next paint tries again.
    if (logoImage.isValid())
        return;

    // The window's largest picture, decoded when the window first draws rather than when it is
    // built: a host builds the editor just to ask its size, once or twice an insert, and every
    // insert after the last instance went decodes it again. The window paints before its
    // children, so the menu button has its pictures before it first draws.
    logoImage = WexenAboutSection::loadLogo();
    // The logo is drawn as a silhouette that lights up under the mouse.
    menuButton->setImages (false, true, true, logoImage, 1.0f, juce::Colour (0xFF808080), logoImage, 1.0f,
                           juce::Colours::white, logoImage, 1.0f, juce::Colour (0xFFB0B0B0));
}

void KorvanePluginAudioProcessorEditor::paint (juce::Graphics& g)
{
    showLogo();
    g.fillAll (controlDark);
    g.setColour (captionOutline);

    // Only the header's lower edge is used here, so the button count is passed as 0.
    const auto l = EditorLayout::compute (getWidth(), getHeight(), isCompact(), 0);
    g.drawRect (0, 0, getWidth(), l.headerBottom, 1);
    g.drawRect (0, 0, getWidth(), getHeight(), 1);

    // Drawn only while no device is connected. The box starts at 0.4 and spans 0.2 of each side,
    // which centres it: a window of 1000 by 714 gives a box at 400, 286 of 200 by 143. The final
    // true fills the logo's shape with the current colour, captionOutline, instead of its own
    // colours.
    if (audioProcessor.connectedDeviceCount == 0 && logoImage.isValid())
        g.drawImageWithin (logoImage, nearest (0.4 * getWidth()), nearest (0.4 * getHeight()),
                           nearest (0.2 * getWidth()), nearest (0.2 * getHeight()),
                           juce::RectanglePlacement::centred, true);
}

//==============================================================================
std::optional<juce::MidiMessage> KorvanePluginAudioProcessorEditor::commandSixMessage (int modelCode)
{
    const auto& info = ModelTable::get (modelCode);
    // A size of zero or less marks a model without this command, and callers then send nothing.
    if (info.commandSixSize <= 0)
        return std::nullopt;

    juce::Array<juce::uint8> body;
    writeSysExHeader (body, modelCode);
    // The size limits how many of the table's bytes are taken. createSysExMessage puts 0xF0 in
    // front and 0xF7 behind, whatever the body holds.
    body.addArray (info.commandSix.data(), info.commandSixSize);
    return juce::MidiMessage::createSysExMessage (body.getRawDataPointer(), body.size());
}

juce::URL KorvanePluginAudioProcessorEditor::getWebsiteUrl()
{
#ifdef JucePlugin_ManufacturerWebsite
    // The URL object is built once, on the first call, and later calls copy it.
    static const juce::URL website (JucePlugin_ManufacturerWebsite);
#else
    static const juce::URL website ("https://www.korvane.example");
#endif
    return website;
}

//==============================================================================
void KorvanePluginAudioProcessorEditor::buttonClicked (juce::Button* button)
{
    if (button == websiteButton.get())
    {
        // The launcher can be replaced through setBrowserLauncher. A false result is only written
        // to stderr; the user sees no alert.
        if (! launchBrowser (getWebsiteUrl()))
            writeLine ("Launching default browser failed.");
    }
    else if (button == menuButton.get())
    {
        // The call returns at once and the choice arrives later in menuItemChosen. forComponent
        // watches the editor and passes null if it was deleted while the menu was open.
        buildMenu().showMenuAsync (juce::PopupMenu::Options()
                                       .withTargetComponent (menuButton.get())
                                       .withParentComponent (this)
                                       .withStandardItemHeight (30),
                                   juce::ModalCallbackFunction::forComponent (menuItemChosen, this));
    }
}

juce::PopupMenu KorvanePluginAudioProcessorEditor::buildMenu()
{
    juce::PopupMenu menu;
    menu.addItem (aboutItem, "ABOUT");
    menu.addItem (refreshItem, "REFRESH");
    menu.addItem (panicItem, "MIDI PANIC");
    // Offered only where the platform has a pairing dialogue, so the menu's length varies and
    // choices are told apart by id, not by position.
    if (juce::BluetoothMidiDevicePairingDialogue::isAvailable())
        menu.addItem (bluetoothItem, "BLUETOOTH");
    return menu;
}

void KorvanePluginAudioProcessorEditor::menuItemChosen (int result, KorvanePluginAudioProcessorEditor* editor)
{
    if (editor == nullptr)
        return;

    // A menu closed without a choice gives 0, which no item uses, and ends in the default case.
    switch (result)
    {
        case aboutItem:
            editor->aboutSection->setVisible (true);
            editor->aboutSection->toFront (true);
            // Bringing the panel to the front is not enough, because the header controls are
            // always on top and would still cover it until they are lowered.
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

// Expects a matching false for each true; without it the buttons would stay behind the tabs.
void KorvanePluginAudioProcessorEditor::setOverlayActive (bool active)
{
    juce::Array<juce::Component*> lowered{ buttonBar.get(), &buttonBarViewport, menuButton.get() };
    controls.addOverlaidControls (lowered);

    for (auto* control : lowered)
    {
        if (control == nullptr)
            continue;
        // The flag changes before the move, because JUCE keeps always-on-top children above the
        // others: while it is set, toBack could not put the control behind the ordinary ones.
        control->setAlwaysOnTop (! active);
        if (active)
            control->toBack();
        else
            control->toFront (false);
    }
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
    // Destroys the window shown before, so a pointer from an earlier showAlert is no longer valid
    // from here on.
    alertWindow = std::move (window);

    // Without a style of its own the alert takes the look and feel of the editor it is shown over.
    if (alertStyle != nullptr)
        alertWindow->setLookAndFeel (alertStyle);

    alertWindow->addListener (listener);

    // The window lowers the global controls while it is up and gives them back when it closes.
    juce::Component::SafePointer<KorvanePluginAudioProcessorEditor> self (this);
    // Set before showOver, so the window can report its opening. The weak pointer turns a late
    // call into nothing once the editor is gone.
    alertWindow->setOverlayCallback ([self] (bool active) {
        if (self != nullptr)
            self->setOverlayActive (active);
    });
    alertWindow->showOver (*this);
    return alertWindow.get();
}

void KorvanePluginAudioProcessorEditor::dismissAlert()
{
    // An answered alert may still be held here although it is hidden, and it has already given the
    // controls back. Only one still on screen needs that done for it.
    if (alertWindow != nullptr && alertWindow->isVisible())
        setOverlayActive (false);
    alertWindow.reset();
}

void KorvanePluginAudioProcessorEditor::showErrorAlert (const juce::String& message)
{
    // The editor is its own listener, and its wexenAlertWindowCallback is empty, so OK merely
    // closes the alert. That is why the id can be 0 for these messages.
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

//==============================================================================
void KorvanePluginAudioProcessorEditor::timerCallback()
{
    auto& p = audioProcessor;

    // The tabs are rebuilt first, so a tempo or transport message in the same tick goes to a tab
    // of the current device.
    if (p.takeChange (KorvanePluginAudioProcessor::Change::devices))
        tabs.rebuild();

    controls.update();

    // Model 0 only stands in while no device is identified, so that the table lookup below has an
    // argument.
    const int firstModel = p.connectedDeviceModels.isEmpty() ? 0 : p.connectedDeviceModels.getFirst();
    const bool deviceOpen = p.midiDevices[0] != nullptr;

    // Taken on each tick, even when no tab wants it, so that an old start or stop is not delivered
    // to a device opened later.
    const int transport = p.takeTransportEvent();
    const auto& firstInfo = ModelTable::get (firstModel);
    // 0xfa is the MIDI Start message and 0xfc is Stop, each a single byte.
    if (deviceOpen && firstInfo.tabFollowsHostTransport && (transport == 1 || transport == 2))
        postToFirstDeviceTab (juce::MidiMessage (transport == 1 ? 0xfa : 0xfc), 1);

    // takeChange stands first, so the flag is taken even if one of the later conditions fails.
    if (p.takeChange (KorvanePluginAudioProcessor::Change::tempo) && deviceOpen && p.syncsToHostClock() && firstInfo.tabFollowsHostTempo)
    {
        const auto tempo = HostSync::tempoToControllers (p.getHostTempo());
        // Controllers 0x4c and 0x4d are 76 and 77, the pair processBlock sends to the instrument,
        // so the tab shows the same tempo.
        postToFirstDeviceTab (juce::MidiMessage (0xb0, 0x4c, tempo.coarse), 3);
        postToFirstDeviceTab (juce::MidiMessage (0xb0, 0x4d, tempo.fine), 3);
    }

    // exchange reads and clears the flag in one step, so one refusal gives one alert and a refusal
    // raised meanwhile is kept for the next tick.
    if (p.deviceRefused.exchange (false))
        showAlert (this, 0, "Device already connected!",
                   "This device is already connected to KORVANEapp or another instance of KORVANEplugin. To connect "
                   "here please disconnect from the other source and try again.\n\nIf this does not fix the issue you "
                   "may need to reboot your device and reconnect.",
                   "OK", {}, {}, false, false, false, nullptr);
}

void KorvanePluginAudioProcessorEditor::rebindDeviceTabs()
{
    // Later, not while a tab is still handing out the message: the rebinding reorders the
    // tabs and moves the devices' sinks.
    juce::MessageManager::callAsync ([safe = juce::Component::SafePointer<KorvanePluginAudioProcessorEditor> (this)] {
        // The window may close between posting and running, in which case the pointer is null and
        // nothing happens.
        if (safe != nullptr)
            safe->updateUiDeviceIndices();
    });
}

void KorvanePluginAudioProcessorEditor::postToFirstDeviceTab (const juce::MidiMessage& message, int numBytes)
{
    if (auto* device = audioProcessor.midiDevices[0])
        device->postToTab (message, numBytes);
}

//==============================================================================
void KorvanePluginAudioProcessorEditor::sendCommandSix (int deviceIndex, int modelCode)
{
    if (auto message = commandSixMessage (modelCode))
        audioProcessor.sendToDevice (deviceIndex, *message);
}

void KorvanePluginAudioProcessorEditor::mouseDown (const juce::MouseEvent& event)
{
    // Presses on every child arrive here through the listener set in the constructor, so those on
    // anything but the device caption are dropped.
    if (! controls.isDeviceCaption (event.eventComponent))
        return;

    // Only an instrument that has answered the handshake knows what command 6 means.
    if (audioProcessor.midiDevices[0] == nullptr || audioProcessor.connectedDeviceModels.isEmpty())
        return;

    sendCommandSix (0, audioProcessor.connectedDeviceModels.getFirst());
}

void KorvanePluginAudioProcessorEditor::sendAllNotesOff()
{
    audioProcessor.sendAllNotesOff();
}

void KorvanePluginAudioProcessorEditor::refreshDevice()
{
    // The note-offs go out while the instrument is still open; after the reopening, notes held
    // until now could not be ended by the old connection.
    sendAllNotesOff();
    buttonBar->clearButtons();
    tabs.clear();
    // Laid out again with no buttons left, which takes back the bar's room until the device is
    // identified once more.
    resized();
    audioProcessor.openDevice ({});
    audioProcessor.openDevice (controls.getChosenPortName());
}
