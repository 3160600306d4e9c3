#pragma once

#include "ValueNameSlider.h"

/** The text-list slider bound to a node of a parameter tree (see ValueNameSlider): the Ostral
    filter type. Its value is the tree's; resetValue is the only setter. */
class OstralTextSlider : public ValueNameSlider<TKX_Slider>
{
public:
    OstralTextSlider (juce::ValueTree tree, const juce::StringArray& propertyPath);

    /** Sets 0 (limited by the range) with the given notification and shows its entry; owners call
        it once the list is filled, with juce::dontSendNotification. */
    void resetValue (juce::NotificationType notification);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OstralTextSlider)
};
