#pragma once

#include "tabs/twinsynth/TwinSynthPanel.h"
#include "ui/tkx/ZarnelFilterGraph.h"
#include "ui/tkx/ZarnelRotarySlider.h"
#include "ui/tkx/ZarnelTextSlider.h"

class DeviceTabLink;

/** The Zarnel8 filter: cutoff, resonance and morph knobs, the filter type, the cutoff scaling
    (firmware 3.1 and later) and the response graph, which follows the knobs and the type and
    edits cutoff and resonance with the mouse. Every edit is one Control Change (the scaling one
    NRPN) under sender code 8; the instrument's values set the controls silently.
    The type selector remembers the type the instrument (or the user) last set, so a firmware
    report that widens the range shows it again after a narrower one held it back. */
class ZarnelFilterSection : public TwinSynthPanel,
                            private juce::Slider::Listener
{
public:
    ZarnelFilterSection (DeviceTabLink& link, int deviceIndex);
    ~ZarnelFilterSection() override;

    static constexpr int senderCode = 8;
    static constexpr int morphController = 33, cutoffController = 34, resonanceController = 35, typeController = 42;
    /** The internal number of the scaling NRPN 36/11. */
    static constexpr int scalingNumber = 197;

    void setVersion (const juce::String& version) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    DeviceTabLink& link;
    const int deviceIndex;
    ZarnelFilterGraph filterGraph;
    ZarnelRotarySlider cutoffKnob, resonanceKnob, morphKnob;
    ZarnelTextSlider typeSelector, scalingSelector;
    juce::Label titleLabel;

private:
    void sliderValueChanged (juce::Slider*) override;
    void showCurveOf (int type);
    void refreshGraphValues();
    void setTypeRange (int numTypes);

    /** The type last set by the instrument or the user, whatever the range let the selector show. */
    int wantedType = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelFilterSection)
};
