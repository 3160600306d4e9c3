/*
 * Hands the tree and path to ValueKnob, with a null third argument.
 */
#include "OstralRotarySlider.h"

OstralRotarySlider::OstralRotarySlider (juce::ValueTree tree, const juce::StringArray& path)
    : ValueKnob<TKX_Slider> (tree, path, nullptr)
{
}
