#pragma once

#include "ui/tkx/OstralWaveformSlider.h"

/** The wave control of the Ostral5 oscillator and LFO panels: the Ostral wave control under the
    names its panels use. With showWaveNames, a press shows the wave's name in place of the
    caption until the release. */
class Ostral5WaveformSlider : public OstralWaveformSlider
{
public:
    /** The panels pass their preview's wave number; kept in waveIndex. */
    explicit Ostral5WaveformSlider (int waveIndex);

    /** 1 once the value has changed since the last enter, exit, press or release. */
    double& changedState = activeState;
    /** The owner's wave number; the slider never reads it. */
    int& waveIndex = variant;
    /** The picture takes about (rowCount - 1) / rowCount of the height. */
    double& rowCount = splitFactor;
    /** The labels above the picture instead of under it. */
    bool& labelOnTop = textAbove;
    /** The value text is the LFO wave's name; in the wide layout the labels move to the side. */
    bool& showWaveNames = sideCaption;

private:
    bool pressShowsValue() const override { return showWaveNames; }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ostral5WaveformSlider)
};
