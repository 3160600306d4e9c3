#pragma once

#include "ui/tkx/OstralTextSlider.h"

/** The Ostral5 filter panel's type selector: the bound text-list slider under the names the
    Ostral5 panels use. */
class Ostral5TextSlider : public OstralTextSlider
{
public:
    Ostral5TextSlider (juce::ValueTree node, const juce::StringArray& names) : OstralTextSlider (node, names) {}

    /** Entry i is the text shown for value i. */
    const juce::StringArray& getValueTexts() const noexcept { return getValueNames(); }
    /** 1 once the value has changed since the last enter, exit, press or release. */
    double getChangedState() const noexcept { return getActiveState(); }
    /** The value area takes (rowCount - 1) / rowCount of the height, the name area the rest. */
    void setRowCount (double count) noexcept { setRowRatio (count); }
    double getRowCount() const noexcept { return getRowRatio(); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ostral5TextSlider)
};
