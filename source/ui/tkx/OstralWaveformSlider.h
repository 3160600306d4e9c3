#pragma once

#include "ui/tkx/WaveformPreviewSlider.h"

/** The wave control of the Ostral8 oscillator and LFO panels: the curve in the Ostral colours and,
    with waveNames, the LFO wave's name as its value text ("Sine" ... "S&H Slew"); without it the
    value as a number 0..255. The slider never shows the value text itself. */
class OstralWaveformSlider : public WaveformPreviewSlider
{
public:
    /** The panels pass 0 or 1; kept in variant. */
    explicit OstralWaveformSlider (int variant);

    /** parameterIndex 0 sets the slider and the preview's parameter 0 (the requested value,
        truncated); any other index only the preview's parameter 1. Then updateLabel. */
    void setValue (double value, juce::NotificationType notification, int parameterIndex);

    /** Rewrites the value text from the slider's value; owners call it after changing the
        preview's parameter 1 themselves. */
    void updateLabel() { updateValueText(); }

    /** The LFO wave whose band holds the value (below 18 "Sine", ..., from 108 "S&H Slew").
        With unsignedBands a negative value falls in the last band, else in the first. */
    static juce::String waveName (int value, bool unsignedBands);

    /** Selects the wave names, and moves the caption to the side in the wide layout. */
    void setWaveNames (bool on) noexcept { setSideCaption (on); }
    bool hasWaveNames() const noexcept { return hasSideCaption(); }

protected:
    OstralWaveformSlider (int variant, bool unsignedBands);

    juce::String valueText() const override;
    bool pressShowsValue() const override { return false; }
    bool releaseHidesValue() const override { return hasWaveNames(); }

private:
    const bool unsignedBands;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OstralWaveformSlider)
};
