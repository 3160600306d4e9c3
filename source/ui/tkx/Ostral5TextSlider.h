#pragma once

#include "ui/tkx/OstralTextSlider.h"

/** The Ostral5 filter panel's type selector: the bound text-list slider under the names the
    Ostral5 panels use. Owners fill valueTexts directly and repaint. */
class Ostral5TextSlider : public OstralTextSlider
{
public:
    Ostral5TextSlider (juce::ValueTree node, const juce::StringArray& names) : OstralTextSlider (node, names) {}

    /** Entry i is the text shown for value i. */
    juce::StringArray& valueTexts{ valueNames };
    /** 1 once the value has changed since the last enter, exit, press or release. */
    double& changedState{ activeState };
    /** The value area takes (rowCount - 1) / rowCount of the height, the name area the rest. */
    double& rowCount{ rowRatio };
    juce::Path& rightHalfArea{ rightHalf };
    juce::Path& leftHalfArea{ leftHalf };
    bool& showUnderline{ underlineVisible };
    float& underlineProportion{ underlineWidthFactor };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ostral5TextSlider)
};
