#pragma once

#include "ui/tkx/WaveformPreviewSlider.h"

/** The wave control of the Zarnel8 oscillator and LFO panels: the curve in the Zarnel colours, the
    caption replaced by the value number while the slider is pressed. */
class ZarnelWaveformSlider : public WaveformPreviewSlider
{
public:
    /** The panels pass 0 or 1; kept in variant. */
    explicit ZarnelWaveformSlider (int variant);

    /** The owner's setter for a value from the instrument or a preset; the preview gets the
        requested value, truncated, even where the range holds the slider back. */
    void setValue (double value, juce::NotificationType notification);

    /** Whether a press shows the value in place of the caption (at first it does). */
    void setShowValueWhilePressed (bool show) noexcept { showValueWhilePressed = show; }

private:
    bool showValueWhilePressed = true;

    juce::String valueText() const override { return juce::String (getValue()); }
    bool pressShowsValue() const override { return showValueWhilePressed; }
    bool releaseHidesValue() const override { return true; }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelWaveformSlider)
};
