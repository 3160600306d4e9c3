#pragma once

#include "ui/widgets/WaveformPictureSlider.h"

/** The waveform slider of the Trumil oscillator pages (sets 0 and 1, one per oscillator) and of
    the Trumil and WS2 LFO pages (set 2): see WaveformPictureSlider. Its 128 pictures per set are
    named "wf1" (set 0), "wf2" (set 1) or "lwf" (any other set) followed by the value and "_png";
    set 2 draws a larger knob. */
class TrumilWaveformSlider : public WaveformPictureSlider
{
public:
    explicit TrumilWaveformSlider (int waveSet);

    /** Sets the value with the given notification and shows its name (the value rounded). */
    void setValueAndText (double value, juce::NotificationType notification);

protected:
    juce::String pictureName (int value) const override;
    bool largeKnob() const override { return waveSet == 2; }
    juce::RectanglePlacement picturePlacement() const override { return juce::RectanglePlacement::centred; }

private:
    /** The resource name of each whole value's picture. */
    juce::StringArray imageNames;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilWaveformSlider)
};
