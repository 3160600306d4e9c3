#pragma once

#include "ValueKnob.h"

/** The knob of the Ostral filter panels: a ValueKnob bound to a node of the panel's parameter
    tree, so the value it is turned to is written into the tree and a value written into the
    tree by anyone else (the instrument, another control, a preset) turns it. Its enabled state
    follows the node's version. */
class OstralRotarySlider : public ValueKnob<TKX_Slider>
{
public:
    OstralRotarySlider (juce::ValueTree tree, const juce::StringArray& path);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OstralRotarySlider)
};
