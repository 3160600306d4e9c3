#pragma once

#include "WexenSynthPageLink.h"
#include "tabs/frame/ControlBinding.h"
#include "tabs/frame/TabPanel.h"
#include "ui/widgets/WexenBoxSlider.h"
#include "ui/widgets/WexenCircleImageButton.h"
#include "ui/widgets/WexenDetuneSlider.h"
#include "ui/widgets/WexenPWSlider.h"

#include <array>
#include <memory>

/** The oscillator page of the Wexen Synth tab: the waves of both oscillators (oscillator 1's pulse
    with its width), mix, FM, the detune of oscillator 2 (a noise filter while it plays noise: one
    controller, two views) and the fine tuning.

    The pulse-width slider lies over the pulse button: it takes the mouse only while the pulse is
    selected, so the first click on the pulse selects it and later drags set its width. Both are
    oscillator 1's wave controller, whose values above 63 are pulses of width 204 minus the
    value.

    The boxes are named by their binding's nodes ("MIX", "FM", "DETUNE", "FINE"; the noise filter
    box "NOISE FILTER"), the wave buttons "OSC-1 SINE", "OSC-1 TRIANGLE", "OSC-1 SAW", "OSC-1 PULSE"
    and "OSC-2 SINE" to "OSC-2 NOISE", the width "PULSE WIDTH", the labels "TITLE", "OSC-1 WAVE"
    and "OSC-2 WAVE". */
class WexenSynthOscSection : public TabPanel,
                             public juce::Slider::Listener,
                             public juce::Button::Listener
{
public:
    WexenSynthOscSection (WexenSynthPageLink& tab, int deviceIndex);
    ~WexenSynthOscSection() override;

    static constexpr int senderId = WexenSynthSender::osc;
    static constexpr int wave1Controller = 16, wave2Controller = 17, mixController = 18, fmController = 19,
                         detuneController = 30, fineController = 31;

    void paint (juce::Graphics&) override;
    void resized() override;
    /** The pulse width: oscillator 1's wave. */
    void sliderValueChanged (juce::Slider*) override;
    /** The wave buttons: their oscillator's wave. */
    void buttonClicked (juce::Button*) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** The tab binds another device: the index the page keeps for it. */
    void setDeviceIndex (int index) noexcept { deviceIndex = index; }

    /** Fine tuning -50 to 50 as its controller value, and back. Both ways round to the nearest,
        so a value comes back from the instrument's echo as it was sent (a truncating scale
        would read every positive setting back one lower). */
    static int fineToController (int fine) noexcept;
    static int controllerToFine (int value) noexcept;
    /** The pulse width 77 to 127 as oscillator 1's wave value; the same rule maps back. */
    static int pulseWidthToController (int width) noexcept;

private:
    int deviceIndex;

    juce::Label titleLabel, osc1Label, osc2Label;
    juce::Image sineImage, triangleImage, sawImage, squareImage, noiseImage;
    /** Sine, triangle, sawtooth, pulse. */
    std::array<std::unique_ptr<WexenCircleImageButton>, 4> osc1Buttons;
    std::unique_ptr<WexenPWSlider> pulseWidthSlider;
    /** Sine, triangle, sawtooth, square, noise. */
    std::array<std::unique_ptr<WexenCircleImageButton>, 5> osc2Buttons;
    std::unique_ptr<WexenBoxSlider> mixSlider, fmSlider, noiseFilterSlider;
    std::unique_ptr<WexenDetuneSlider> detuneSlider;
    std::unique_ptr<WexenBoxSlider> fineSlider;

    /** The pulse-width slider takes the mouse exactly while the pulse is selected. */
    void updatePulseWidthState();
    /** The noise filter box replaces the detune slider exactly while oscillator 2 plays noise. */
    void updateNoiseFilterVisibility();
    void bindControls();
    void nameControls();
    int waveValueOf (juce::Button* button) const;

    /** The waves, mix, FM, detune and fine tuning, both ways, under the page's sender id. */
    ControlBinding binding;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynthOscSection)
};
