#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class KorvanePluginAudioProcessor;
struct EditorLayout;

/** The global controls in the plug-in window's header, each under its caption: the device
    selector, the host sync toggles (clock, transport), the six host-MIDI filter toggles and the
    host-MIDI delay.

    They keep no settings of their own: what the user sets is written into the processor at once,
    and update() copies the processor's values back whenever it raised the matching flag. They are
    children of the window, above its tabs until an overlay lowers them, each named (ControlName)
    by its role: "Device" and its "Device caption", "Sync transport", "Sync clock" and their
    "Sync caption", "Filter NOTES" to "Filter PITCHB" (the toggle's text after "Filter ") and
    their "Filter caption", "Delay" and its "Delay caption". Message thread only. */
class EditorGlobalControls : private juce::Button::Listener,
                             private juce::Slider::Listener
{
public:
    /** Adds the controls to the window and asks the processor for every value once; the
        selector's port list follows the ports from now on. Both must outlive the controls. */
    EditorGlobalControls (KorvanePluginAudioProcessor& processor, juce::Component& window);
    ~EditorGlobalControls() override;

    /** Places the controls and sizes the captions' text. */
    void setBounds (const EditorLayout& layout);

    /** Shows each processor value whose flag is raised, and lowers the flag. */
    void update();

    /** Adds the controls an overlay lowers, in the order they go back and come forward again. */
    void addOverlaidControls (juce::Array<juce::Component*>& controls);

    /** Whether this is the device selector's caption, which a click asks the instrument for
        command 6. */
    bool isDeviceCaption (const juce::Component* component) const noexcept { return component == &deviceCaption; }

    /** The text of the selector's entry: a port's name, "<<None>>" or the remembered port's. */
    juce::String getChosenPortName() const { return deviceSelector.getText(); }

    /** The six filter toggles' texts, in bit order. */
    static const std::array<const char*, 6>& filterTexts();

    /** The filter mask for the six toggles, in bit order (lit = that kind of host MIDI blocked). */
    static juce::uint8 filterMaskFromToggles (const std::array<bool, 6>& lit);

    /** Fills a port selector: "<<None>>", the port names, and the remembered port marked as not
        connected; selects without notification. */
    static void fillPortSelector (juce::ComboBox& selector, const juce::StringArray& portNames,
                                  const juce::String& openDeviceName, const juce::String& rememberedPortName);

    /** The text the delay slider shows for a value. */
    static juce::String delayText (double milliseconds);

private:
    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override;

    KorvanePluginAudioProcessor& processor;
    juce::ComboBox deviceSelector;
    juce::Label deviceCaption;
    juce::TextButton transportSyncButton, clockSyncButton;
    juce::Label syncCaption;
    juce::OwnedArray<juce::TextButton> filterButtons;
    juce::Label filterCaption, delayCaption;
    std::unique_ptr<juce::Slider> delaySlider;

    JUCE_DECLARE_NON_COPYABLE (EditorGlobalControls)
};
