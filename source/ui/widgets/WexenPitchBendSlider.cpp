/*
 * Sets up a vertical bar whose value returns to 0 on release.
 */
#include "ui/widgets/WexenPitchBendSlider.h"

WexenPitchBendSlider::WexenPitchBendSlider()
{
    setSliderStyle (juce::Slider::LinearBarVertical);
    setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
}

void WexenPitchBendSlider::mouseUp (const juce::MouseEvent& e)
{
    // Done before the base call ends the drag; a disabled slider keeps its value.
    if (isEnabled())
        setValue (0.0, juce::sendNotificationAsync);

    juce::Slider::mouseUp (e);
}
