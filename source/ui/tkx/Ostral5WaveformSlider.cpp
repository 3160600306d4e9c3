/*
 * Builds the Ostral wave control with unsigned bands, so a negative value is named from the last
 * band.
 */
#include "ui/tkx/Ostral5WaveformSlider.h"

Ostral5WaveformSlider::Ostral5WaveformSlider (int waveIndexArgument) : OstralWaveformSlider (waveIndexArgument, true)
{
    valueLabel->setFont (juce::Font (juce::jlimit (0.1f, 10000.0f, (float) getHeight() * 0.25f)));
    valueLabel->setText (juce::String (getValue(), 0), juce::dontSendNotification);
}
