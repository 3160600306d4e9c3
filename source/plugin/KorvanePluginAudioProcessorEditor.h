#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "KorvanePluginAudioProcessor.h"
#include "library/LibraryAlerts.h"
#include "ui/shell/WexenAlertWindowComponent.h"
#include "ui/shell/DeviceUiTab.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class WexenAboutSection;
class WexenButtonBar;

/** The plug-in window: the header with the menu button and the global controls (device
    selector, host sync, host-MIDI filters and delay), the device tabs behind it, the about
    panel, the device button bar and the alert on screen.

    The editor keeps no settings of its own: every control writes straight into the processor,
    and the 100 ms timer copies the processor's values back whenever the processor raises the
    matching flag. Everything here runs on the message thread. */
class KorvanePluginAudioProcessorEditor : public juce::AudioProcessorEditor,
                                          public juce::Button::Listener,
                                          public juce::Slider::Listener,
                                          public juce::Timer,
                                          public WexenAlertWindowComponent::Listener,
                                          public KorvanePluginAudioProcessor::Listener,
                                          public LibraryAlerts::Listener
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
    void sliderValueChanged (juce::Slider*) override;

    /** Shows an alert over the whole window, replacing (without a callback) the one shown before.
        The editor keeps owning the window; the pointer is valid until the next showAlert. */
    WexenAlertWindowComponent* showAlert (WexenAlertWindowComponent::Listener* listener, int alertId,
                                          const juce::String& title, const juce::String& message,
                                          const juce::String& button1, const juce::String& button2,
                                          const juce::String& button3, bool notDismissable, bool largeLogo,
                                          bool showLoadingBar, juce::LookAndFeel* lookAndFeel);

    /** Takes the always-on-top state from the global controls while an overlay (an alert or the
        about panel) is up, and gives it back when it closes. */
    void setOverlayActive (bool active);

    /** Shows the tab of the device at this index and hides every other; used by the button bar. */
    void showDeviceTab (int deviceIndex);

    /** Sends the model's command-6 message to the device at this index (nothing for a model
        that has none). */
    void sendCommandSix (int deviceIndex, int modelCode);

    /** The REFRESH action: note-offs, then the selected port is closed and opened again. */
    void refreshDevice();

    /** The MIDI PANIC action: a note-off for every note, on its channel, to every identified
        instrument that is open. */
    void sendAllNotesOff();

    /** Re-binds the existing tabs to the device list after it changed under them. */
    void updateUiDeviceIndices();

    //==============================================================================
    /** Where everything goes at one window size: the whole layout as plain rectangles. */
    struct Layout
    {
        int margin = 0;
        float rowHeight = 0.0f;
        int headerBottom = 0;
        juce::Rectangle<int> header, menuButton, selectDeviceLabel, websiteButton, buttonBar, controlArea;
        float promptFontHeight = 0.0f;
        juce::Rectangle<int> deviceCaption, deviceSelector, syncCaption, clockSyncButton, transportSyncButton,
            filterCaption, delayCaption, delaySlider;
        std::array<juce::Rectangle<int>, 6> filterButtons;
        float captionFontHeight = 0.0f;
    };

    /** The layout of a window of this size; barButtons is the number of device buttons. */
    static Layout computeLayout (int width, int height, bool compact, int barButtons);

    /** The filter mask for the six toggles, in bit order (lit = that kind of host MIDI blocked). */
    static juce::uint8 filterMaskFromToggles (const std::array<bool, 6>& lit);

    /** The coarse and fine values of the tempo Control Changes 76 and 77 for a tempo. */

    /** The command-6 message of a model; none for a model that has none. */
    static std::optional<juce::MidiMessage> commandSixMessage (int modelCode);

    /** Fills a port selector: "<<None>>", the port names, and the remembered port marked as not
        connected; selects without notification. */
    static void fillPortSelector (juce::ComboBox& selector, const juce::StringArray& portNames,
                                  const juce::String& openDeviceName, const juce::String& rememberedPortName);

    /** The text the delay slider shows for a value. */
    static juce::String delayText (double milliseconds);

    /** The maker's web-site address that the website button opens. */
    static juce::URL getWebsiteUrl();

    /** How the website button opens an address; replaceable so a test never starts a browser. */
    std::function<bool (const juce::URL&)> launchBrowser = [] (const juce::URL& url) { return url.launchInDefaultBrowser(); };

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

    //==============================================================================
    // The children, public so the window can be driven and inspected as a user would.
    KorvanePluginAudioProcessor& audioProcessor;
    std::unique_ptr<juce::Label> selectDeviceLabel;
    juce::OwnedArray<DeviceUiTab> tabs;
    std::unique_ptr<juce::ImageButton> menuButton;
    std::unique_ptr<WexenButtonBar> buttonBar;
    std::unique_ptr<WexenAboutSection> aboutSection;
    std::unique_ptr<WexenAlertWindowComponent> alertWindow;
    std::unique_ptr<juce::TextButton> websiteButton;
    juce::Viewport buttonBarViewport;
    juce::Image logoImage;
    juce::ComboBox deviceSelector;
    juce::Label deviceCaption;
    juce::TextButton transportSyncButton, clockSyncButton;
    juce::Label syncCaption;
    juce::OwnedArray<juce::TextButton> filterButtons;
    juce::Label filterCaption, delayCaption;
    std::unique_ptr<juce::Slider> delaySlider;

private:
    void layoutControls (const Layout& layout);
    bool isCompact() const;
    void rebuildTabs();
    void deleteTabs();
    std::unique_ptr<DeviceUiTab> createTab (int modelCode, MidiDevice& device);
    /** Posts to the tab of the first open device, when there is one. */
    void postToFirstDeviceTab (const juce::MidiMessage& message, int numBytes);
    void portChosen();

    JUCE_DECLARE_WEAK_REFERENCEABLE (KorvanePluginAudioProcessorEditor)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KorvanePluginAudioProcessorEditor)
};
