#pragma once

#include "TwinSynthSoundPanel.h"
#include "tabs/frame/ControlBinding.h"
#include "ui/tkx/ZarnelRotarySlider.h"
#include "ui/tkx/ZarnelTextSlider.h"
#include "ui/tkx/ZarnelToggleButton.h"

namespace TwinSynth
{
/** One model's keyboard panel. The voice mode goes out as CC 9 = trunc(mode × sendFactor + 1)
    and comes back as mode = trunc(value / receiveDivisor), limited to the last mode. */
struct KeyboardSpec
{
    juce::StringArray voiceModes;
    double sendFactor, receiveDivisor;
    /** The voice mode is a text slider captioned "Voice" (else a selector). */
    bool voiceAsTextSlider;
    /** The selector shows "Mono" before the instrument reports a mode (else nothing). */
    bool voiceShownAtStart;
    /** "Arp" is a box showing "Off" or "On" that only 127 switches on (else a button that any
        value but 0 switches on). */
    bool arpAsToggleBox;
    bool hasWidth, hasDrift, hasGlide;
    /** The firmware from which "Vintage" is shown; null: the model has no "Vintage". */
    const char* vintageFrom;
    /** The status byte of the NRPN controllers the panel sends. */
    juce::uint8 nrpnStatus;
    PanelStyle style;
};

namespace Keyboards
{
extern const KeyboardSpec zarnel, ostral, ostral5;
} // namespace Keyboards
} // namespace TwinSynth

/** The voice and keyboard settings of the three synth tabs: the voice mode, "Arp", and the knobs
    the model has of "Width", "Drift", "Glide" and "Vintage", each bound both ways through the
    panel's ControlBinding. */
class TwinSynthKeyboardPanel : public TwinSynthSoundPanel
{
public:
    static constexpr int senderCode = 0x10;
    /** The internal numbers of the NRPN parameters, as the tab hands them to the panel. */
    static constexpr int driftNumber = 151, widthNumber = 152, vintageNumber = 196;

    TwinSynthKeyboardPanel (DeviceTabLink& tabLink, int index, const TwinSynth::KeyboardSpec& spec);
    ~TwinSynthKeyboardPanel() override;

    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void setVersion (const juce::String& version) override;
    void resized() override;

    /** The voice mode shown (0 for the first), -1 for none. */
    int voiceMode() const;
    bool arpIsOn() const;

    const TwinSynth::KeyboardSpec& getSpec() const noexcept { return spec; }

private:
    const TwinSynth::KeyboardSpec& spec;
    juce::ComboBox voiceModeSelector;
    ZarnelTextSlider voiceModeSlider;
    ZarnelTextSlider widthSlider;
    ZarnelRotarySlider driftKnob, glideKnob, vintageKnob;
    juce::TextButton arpButton{ "Arp" };
    ZarnelToggleButton arpToggle{ "Arp", "Off", "On" };

    juce::Component& voiceControl();
    juce::Button& arpControl();
    void bindControls();

    ControlBinding binding;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinSynthKeyboardPanel)
};

using ZarnelKeyboardSection = TwinSynthPanelOf<TwinSynthKeyboardPanel, TwinSynth::Keyboards::zarnel>;
using OstralKeyboardSection = TwinSynthPanelOf<TwinSynthKeyboardPanel, TwinSynth::Keyboards::ostral>;
using Ostral5KeyboardSection = TwinSynthPanelOf<TwinSynthKeyboardPanel, TwinSynth::Keyboards::ostral5>;
