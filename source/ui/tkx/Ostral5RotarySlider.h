#pragma once

#include "ui/tkx/OstralRotarySlider.h"

/** The Ostral5 filter panel's knob, bound to the panel's filter tree: the Ostral knob under the
    names the Ostral5 panels use for its hit circle, change state and height split. */
class Ostral5RotarySlider : public OstralRotarySlider
{
public:
    Ostral5RotarySlider (juce::ValueTree tree, const juce::StringArray& names) : OstralRotarySlider (tree, names) {}

    /** The disc's circle, rebuilt on every resize. */
    const juce::Path& getKnobPath() const noexcept { return getHitArea(); }
    /** 1 after the value has changed, until the next press, release or exit. */
    double getChangeState() const noexcept { return getActiveState(); }
    /** The knob body takes (heightDivisor - 1) / heightDivisor of the height. */
    void setHeightDivisor (double divisor) noexcept { setSplitFactor (divisor); }
    double getHeightDivisor() const noexcept { return getSplitFactor(); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ostral5RotarySlider)
};
