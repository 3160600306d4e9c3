#pragma once

#include "OscillatorPanelModel.h"
#include "TwinSynthPanel.h"
#include "tabs/frame/ControlBinding.h"
#include "ui/tkx/OstralWaveformSlider.h"
#include "ui/tkx/ZarnelDetuneSlider.h"
#include "ui/tkx/ZarnelLedButton.h"
#include "ui/tkx/ZarnelRotarySlider.h"
#include "ui/tkx/ZarnelTextSlider.h"

#include <memory>

class DeviceTabLink;

/** The oscillator panel of the Ostral8 and Ostral5: for each of the two oscillators a wave (40
    computed waves), two shape parameters whose captions follow the wave, a coarse and a fine tune,
    and a preview that draws the wave and is dragged to set shape A; for both a mix and a drift
    knob, and on the Ostral8 the free-run switch (firmware 2.0 and later).
    Each edit is one Control Change under sender code 1 (drift and free run an NRPN); controls
    that show one parameter move together silently, so nothing is sent twice, and the
    instrument's values set the controls without sending anything back. Every control is bound
    once, both ways, through the panel's ControlBinding. */
class TwinOscPanel : public TwinSynthPanel
{
public:
    TwinOscPanel (DeviceTabLink& link, int deviceIndex, const OscillatorPanelModel::Model& model);
    ~TwinOscPanel() override;

    static constexpr int senderCode = 1;
    static constexpr int driftNumber = 151, freeRunNumber = 195;

    void setVersion (const juce::String& version) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void handleIncomingNrpn (const juce::MidiRPNMessage& nrpn) override;
    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

    /** Gives oscillator 0 or 1's shape knobs the captions of its selected wave. */
    void updateShapeCaptions (int oscillator);
    /** Switches oscillator 0 or 1's preview to the wave. */
    void showWave (int oscillator, int wave);

    struct Oscillator
    {
        std::unique_ptr<OstralWaveformSlider> preview;
        ZarnelRotarySlider shapeA, shapeB, fine;
        ZarnelDetuneSlider tune;
        ZarnelTextSlider wave;
    };

private:
    DeviceTabLink& link;
    const OscillatorPanelModel::Model& model;
    std::array<Oscillator, 2> oscillators;
    ZarnelRotarySlider mix, drift;
    juce::Label titleLabel;
    /** Null on a model without free run. */
    std::unique_ptr<ZarnelLedButton> freeButton;

    void bindControls();
    void nodeChanged (const juce::String& node, int value);
    juce::Component* child (OscillatorPanelModel::Role role);

    ControlBinding binding;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinOscPanel)
};
