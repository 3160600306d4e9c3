/*
 * Stores the value before showing its name, as the name follows the stored value.
 */
#include "ZarnelTextSlider.h"

void ZarnelTextSlider::setValue (double value, juce::NotificationType notification)
{
    juce::Slider::setValue (value, notification);
    showValueName();
}
