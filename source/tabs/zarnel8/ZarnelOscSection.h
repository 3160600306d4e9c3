#pragma once

#include "tabs/frame/ControlBinding.h"
#include "tabs/twinsynth/panels/SoundPanelSupport.h"
#include "tabs/twinsynth/panels/TwinSynthPanel.h"
#include "ui/tkx/ZarnelDetuneSlider.h"
#include "ui/tkx/ZarnelLedButton.h"
#include "ui/tkx/ZarnelRotarySlider.h"
#include "ui/tkx/ZarnelTextSlider.h"
#include "ui/tkx/ZarnelWaveformSlider.h"

class DeviceTabLink;

/** The Zarnel8 oscillators: for each of the two a wave bank, a wave modifier, a shape (its
    preview draws the bank's wave table at the shape's position, reshaped by the modifier, and
    is dragged to set the shape), a coarse and a fine tune; for both the mix, the modulation mode
    and amount, the spread, the "%" switch of oscillator 2's tune mode (semitones or ratios) and
    free run.
    The second bank holds the first bank's waves and four more, which travel as 123 to 126. On
    firmware below 2.6 the first bank has 24 waves, so the four extra waves follow at 24 to 27;
    that legacy state stays once it has been seen. Each edit is one Control Change under sender
    code 1 (tune mode and free run NRPNs 36/8 and 36/9); the instrument's values set the controls
    without sending anything back.

    Its waves are its own, but the rows it shares with the Ostral panels (the bank and shape
    numbers, the coarse and fine tune, the mix and the free run) are theirs, with their rules;
    every control is bound both ways through the panel's ControlBinding. */
class ZarnelOscSection : public TwinSynthPanel
{
public:
    ZarnelOscSection (DeviceTabLink& link, int deviceIndex);
    ~ZarnelOscSection() override;

    static constexpr int senderCode = 1;
    static constexpr int tuneModeNumber = 194, freeRunNumber = 195;
    static constexpr int firstExtraWaveValue = 123;

    void setVersion (const juce::String& version) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** The value the second bank's selector sends for a wave, and the wave of a received value
        (-1 for a value that names no wave). */
    int bank2ToController (int wave) const noexcept;
    int bank2FromController (int value) const noexcept;

    enum Role
    {
        title,
        bank1,
        bank2,
        preview1,
        preview2,
        wavMod1,
        wavMod2,
        tune1,
        fine1,
        tune2,
        fine2,
        mix,
        modMode,
        modAmount,
        spread,
        percent,
        freeRun,
        numRoles
    };

    struct Oscillator
    {
        explicit Oscillator (int index) : preview (index) {}
        ZarnelWaveformSlider preview;
        ZarnelTextSlider bank, wavMod;
        ZarnelDetuneSlider tune;
        ZarnelRotarySlider fine;
    };

    /** Set by firmware below 2.6: the first bank counts 24 waves instead of 36. */
    bool hasLegacyWaveBank() const noexcept { return legacyWaveBank; }
    /** The second bank's four waves past the first bank's. */
    const juce::StringArray& getExtraWaveNames() const noexcept { return extraWaveNames; }

private:
    DeviceTabLink& link;
    Oscillator osc1{ 0 }, osc2{ 1 };
    ZarnelRotarySlider mixKnob, modAmountKnob, spreadKnob;
    ZarnelTextSlider modModeSelector;
    ZarnelLedButton percentButton{ "%" }, freeButton{ "Free" };
    juce::Label titleLabel;

    bool legacyWaveBank = false;
    const juce::StringArray extraWaveNames{ "PWM", "Clocked Noise", "Sine Noise", "Square Noise" };

    void bindControls();
    void showPreview (Oscillator& osc);
    int firstBankSize() const noexcept { return legacyWaveBank ? 24 : 36; }
    juce::Component* child (Role role);
    Oscillator& oscillator (int index) { return index == 0 ? osc1 : osc2; }

    ControlBinding binding;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelOscSection)
};
