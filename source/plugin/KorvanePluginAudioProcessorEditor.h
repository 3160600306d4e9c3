#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "KorvanePluginAudioProcessor.h"
#include "library/LibraryAlerts.h"
#include "ui/shell/WexenAlertWindowComponent.h"
#include "EditorDeviceTabs.h"
#include "EditorGlobalControls.h"
#include "EditorTabLink.h"
#include "WexenAboutSection.h"
#include "WexenButtonBar.h"
#include "ui/shell/DeviceUiTab.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

struct EditorLayout;

/** The plug-in window: the header with the menu button and the global controls (device
    selector, host sync, host-MIDI filters and delay), the device tabs behind it, the about
    panel, the device button bar and the alert on screen. Where they go comes from EditorLayout;
    the tabs are kept by EditorDeviceTabs and the header's controls by EditorGlobalControls.

    The editor keeps no settings of its own: every control writes straight into the processor,
    and the 100 ms timer copies the processor's values back whenever the processor raises the
    matching flag, and rebuilds the tabs when the devices changed. Everything here runs on the
    message thread. */
class KorvanePluginAudioProcessorEditor : public juce::AudioProcessorEditor,
                                          public juce::Button::Listener,
                                          public juce::Timer,
                                          public WexenAlertWindowComponent::Listener,
                                          public KorvanePluginAudioProcessor::Listener,
                                          public LibraryAlerts::Listener,
                                          public WexenButtonBar::Window,
                                          public WexenAboutSection::Window,
                                          public DeviceTabWindow
{
public:
    explicit KorvanePluginAudioProcessorEditor (KorvanePluginAudioProcessor&);
    ~KorvanePluginAudioProcessorEditor() override;

    //==============================================================================
    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    void buttonClicked (juce::Button*) override;
    void timerCallback() override;
    void showErrorAlert (const juce::String& message) override;
    void showDeviceConnectionError() override;
    void showLibraryAlert (const juce::String& title, const juce::String& message) override;
    void wexenAlertWindowCallback (int, int) override {}

    /** Shows an alert over the whole window, replacing (without a callback) the one shown before.
        The editor keeps owning the window; the pointer is valid until the next showAlert. */
    WexenAlertWindowComponent* showAlert (WexenAlertWindowComponent::Listener* listener, int alertId,
                                          const juce::String& title, const juce::String& message,
                                          const juce::String& button1, const juce::String& button2,
                                          const juce::String& button3, bool notDismissable, bool largeLogo,
                                          bool showLoadingBar, juce::LookAndFeel* lookAndFeel) override;

    /** The alert shown last, whether it is still up or was answered; null before the first. */
    WexenAlertWindowComponent* getAlertWindow() const noexcept { return alertWindow.get(); }

    /** Takes the alert off the window without an answer and gives the controls their place on top
        back. */
    void dismissAlert();

    /** Takes the always-on-top state from the global controls while an overlay (an alert or the
        about panel) is up, and gives it back when it closes. */
    void setOverlayActive (bool active) override;

    /** Shows the tab of the device at this index and hides every other; used by the button bar. */
    void showDeviceTab (int deviceIndex) override { tabs.show (deviceIndex); }

    /** The button bar changed its buttons: the window gives it room or takes it back. */
    void deviceButtonsChanged() override { resized(); }

    /** The device tabs, one per identified instrument. */
    const EditorDeviceTabs& getDeviceTabs() const noexcept { return tabs; }

    /** Takes a tab built elsewhere as the window keeps its own (see EditorDeviceTabs::adopt). */
    DeviceUiTab* adoptDeviceTab (std::unique_ptr<DeviceUiTab> tab) { return tabs.adopt (std::move (tab)); }

    /** Sends the model's command-6 message to the device at this index (nothing for a model
        that has none). */
    void sendCommandSix (int deviceIndex, int modelCode);

    /** The REFRESH action: note-offs, then the selected port is closed and opened again. */
    void refreshDevice();

    /** The MIDI PANIC action: a note-off for every note, on its channel, to every identified
        instrument that is open. */
    void sendAllNotesOff();

    /** Re-binds the existing tabs to the device list after it changed under them. */
    void updateUiDeviceIndices() { tabs.updateUiDeviceIndices(); }
    void rebindDeviceTabs() override;

    //==============================================================================
    /** The command-6 message of a model; none for a model that has none. */
    static std::optional<juce::MidiMessage> commandSixMessage (int modelCode);

    /** The maker's web-site address that the website button opens. */
    static juce::URL getWebsiteUrl();

    /** Replaces how the website button opens an address, so that a test never starts a browser. */
    void setBrowserLauncher (std::function<bool (const juce::URL&)> launcher) { launchBrowser = std::move (launcher); }

    /** The menu item ids. */
    enum MenuItem
    {
        aboutItem = 1,
        refreshItem = 7,
        panicItem = 8,
        bluetoothItem = 9
    };

    /** Builds the menu as the logo shows it. */
    static juce::PopupMenu buildMenu();

    /** The menu's completion callback. */
    static void menuItemChosen (int result, KorvanePluginAudioProcessorEditor* editor);

private:
    // Tests find the window's children by the names the constructor gives them (ControlName):
    // "Select device", "Menu", "Website", "Device buttons" (the bar) in "Device bar" (its
    // viewport), "About", and the global controls' own.
    KorvanePluginAudioProcessor& audioProcessor;
    std::unique_ptr<juce::Label> selectDeviceLabel;
    std::unique_ptr<juce::ImageButton> menuButton;
    std::unique_ptr<WexenButtonBar> buttonBar;
    EditorDeviceTabs tabs;
    std::unique_ptr<WexenAboutSection> aboutSection;
    std::unique_ptr<WexenAlertWindowComponent> alertWindow;
    std::unique_ptr<juce::TextButton> websiteButton;
    juce::Viewport buttonBarViewport;
    juce::Image logoImage;
    EditorGlobalControls controls;
    std::function<bool (const juce::URL&)> launchBrowser = [] (const juce::URL& url) { return url.launchInDefaultBrowser(); };

    void layoutControls (const EditorLayout& layout);
    /** Decodes the logo and gives it to the menu button, the first time only. */
    void showLogo();
    bool isCompact() const;
    /** Posts to the tab of the first open device, when there is one. */
    void postToFirstDeviceTab (const juce::MidiMessage& message, int numBytes);

    JUCE_DECLARE_WEAK_REFERENCEABLE (KorvanePluginAudioProcessorEditor)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KorvanePluginAudioProcessorEditor)
};
