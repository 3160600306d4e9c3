#pragma once

#include "ValueNameSlider.h"

/** The flat text-list slider of the Zarnel8, Ostral8 and Ostral5 panels, for every parameter
    that is a choice from a list (see ValueNameSlider). */
class ZarnelTextSlider : public ValueNameSlider<juce::Slider>
{
public:
    ZarnelTextSlider() = default;

    /** Sets the value (limited and snapped by the range) and shows its entry. Owners pass
        juce::dontSendNotification for values from the instrument or a preset. */
    void setValue (double value, juce::NotificationType notification);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelTextSlider)
};
