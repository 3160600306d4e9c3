#include "ZarnelRotarySlider.h"

bool ZarnelRotarySlider::setValueAndText (double value, juce::NotificationType notification)
{
    if (value == getValue())
        return false;

    juce::Slider::setValue (value, notification);
    valueLabel->setText (valueText (getValue()), juce::dontSendNotification);
    return true;
}
