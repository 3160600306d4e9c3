#pragma once

#include "ui/widgets/WaveformPictureSlider.h"

/** The waveform slider of the WS2 oscillator page (see WaveformPictureSlider), one per oscillator:
    nine banks of 128 pictures, "ws2_WF" followed by the bank (waveSet + 1), the wave (value + 1)
    and "_png", stretched to the knob's square. The page sets the wave set (0 to 8) from its bank
    selector and repaints; a set outside the nine banks shows no picture, since its name would
    run into another bank's. */
class WexenSynth2WaveformSlider : public WaveformPictureSlider
{
public:
    explicit WexenSynth2WaveformSlider (int waveSet);

    static constexpr int numBanks = 9;

    /** Sets the value with the given notification and shows its name (the value rounded). */
    void setValueAndText (double value, juce::NotificationType notification);

    /** The bank's pictures first, then the other banks': the page switches banks with a patch. */
    juce::StringArray picturesToPrepare() const override;

    /** The resource name of a bank's (0 to 8) wave (0 to 127); empty outside them. */
    static juce::String pictureNameOf (int bank, int wave);

protected:
    juce::String pictureName (int value) const override;
    juce::RectanglePlacement picturePlacement() const override { return juce::RectanglePlacement::stretchToFit; }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynth2WaveformSlider)
};
