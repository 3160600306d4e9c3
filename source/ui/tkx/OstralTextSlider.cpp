/*
 * Binds the list slider to its tree node and resets it through setToZero.
 */
#include "OstralTextSlider.h"

OstralTextSlider::OstralTextSlider (juce::ValueTree tree, const juce::StringArray& propertyPath)
    : ValueNameSlider<TKX_Slider> (tree, propertyPath, nullptr)
{
}

void OstralTextSlider::resetValue (juce::NotificationType notification) { setToZero (notification); }
