#include "ZarnelRotarySlider.h"

bool ZarnelRotarySlider::setValueAndText (double value, juce::NotificationType notification)
{
    return setValueShowingText (value, notification);
}
