/*
 * Maps each value from 0 to 127 to a picture name built once at construction: value 5 of set 1
 * gives "wf25_png".
 */
#include "ui/widgets/TrumilWaveformSlider.h"

TrumilWaveformSlider::TrumilWaveformSlider (int set) : WaveformPictureSlider (set)
{
    const char* prefix = set == 0 ? "wf1" : (set == 1 ? "wf2" : "lwf");
    for (int i = 0; i < 128; ++i)
        imageNames.add (prefix + juce::String (i) + "_png");
}

void TrumilWaveformSlider::setValueAndText (double value, juce::NotificationType notification)
{
    setValueShowingName (value, notification);
}

juce::String TrumilWaveformSlider::pictureName (int value) const
{
    // Values outside the list get an empty name.
    return juce::isPositiveAndBelow (value, imageNames.size()) ? imageNames[value] : juce::String();
}
