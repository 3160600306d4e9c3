#include "ui/widgets/WexenSynth2WaveformSlider.h"

WexenSynth2WaveformSlider::WexenSynth2WaveformSlider (int set) : WaveformPictureSlider (set) {}

void WexenSynth2WaveformSlider::setValueAndText (double value, juce::NotificationType notification)
{
    setValueShowingName (value, notification);
}

juce::String WexenSynth2WaveformSlider::pictureName (int value) const
{
    // Bank and wave are written with no separator: bank 10 wave 1 would read as bank 1 wave 11.
    if (! juce::isPositiveAndBelow (waveSet, numBanks) || ! juce::isPositiveAndBelow (value, 128))
        return {};

    return "ws2_WF" + juce::String (waveSet + 1) + juce::String (value + 1) + "_png";
}
