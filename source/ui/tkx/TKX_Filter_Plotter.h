#pragma once

#include "ui/tkx/TKX_Filter_Drawer_Base.h"

/** The computed filter picture: the magnitude response of the instrument's filter for the tree's
    type, cutoff, resonance and morph, in decibels over a logarithmic frequency axis (0 dB on the
    centre line, +-50 dB at the edges). A type outside 0..30 draws no curve. */
class TKX_Filter_Plotter : public TKX_Filter_Drawer_Base
{
public:
    explicit TKX_Filter_Plotter (juce::ValueTree& tree);

    void updatePath() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TKX_Filter_Plotter)
};
