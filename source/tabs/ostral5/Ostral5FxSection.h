#pragma once

#include "Ostral5XYPad.h"
#include "tabs/frame/ControlBinding.h"
#include "tabs/twinsynth/panels/TwinSynthPanel.h"
#include "ui/tkx/ZarnelLedButton.h"
#include "ui/tkx/ZarnelRotarySlider.h"

#include <array>

class DeviceTabLink;

/** The Ostral5's effects page: a chorus and a delay with four knobs each, the delay's type and
    clock sync, and an XY pad whose axes are the two "Dry:Wet Mix" knobs. Every knob is an NRPN
    34 / effect with the knob's number as value MSB; the clock sync is CC 55. While the sync is on
    the delay's first knob reads as a clock division. Every control is bound both ways through the
    panel's ControlBinding; the pad moves the mix knobs, which send as a turn of them does. */
class Ostral5FxSection : public TwinSynthPanel,
                         public juce::ValueTree::Listener
{
public:
    Ostral5FxSection (DeviceTabLink& link, int deviceIndex);
    ~Ostral5FxSection() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void handleIncomingNrpn (const juce::MidiRPNMessage& nrpn) override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;

    /** 0 the chorus, 1 the delay; any other page shows nothing of the panel. */
    void setView (int view) override { compactPage = view; }

    /** The text of the delay's first knob: a clock division while the sync is on, else the value. */
    juce::String clockSyncText (double value) const;
    void updateClockSyncLabel();

    static constexpr int chorus = 1, delay = 2;

private:
    DeviceTabLink& link;
    int compactPage = 0;

    juce::Label chorusLabel;
    std::array<ZarnelRotarySlider, 4> chorusSliders;
    juce::Label delayLabel;
    std::array<ZarnelRotarySlider, 4> delaySliders;
    juce::ComboBox delayTypeSelector;
    ZarnelLedButton clockSyncButton{ {} };
    Ostral5XYPad xyPad;

    /** The chorus's names, then the delay's for its types 2 ("Ping-Pong") and 3 ("Stereo"). */
    std::array<juce::StringArray, 3> parameterNames;
    juce::StringArray clockDivisionNames;
    const juce::Identifier xProperty{ "X" }, yProperty{ "Y" };

    void buildParameterSliders (std::array<ZarnelRotarySlider, 4>& sliders, int group);
    void bindControls();
    void nodeChanged (const juce::String& node, bool fromInstrument);
    void attachClockSyncLabels();
    void moveXYPad (int effect);

    ControlBinding binding;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ostral5FxSection)
};
