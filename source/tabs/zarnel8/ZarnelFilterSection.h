#pragma once

#include "tabs/twinsynth/panels/TreeFilterPanel.h"
#include "ui/tkx/ZarnelFilterGraph.h"
#include "ui/tkx/ZarnelRotarySlider.h"
#include "ui/tkx/ZarnelTextSlider.h"

class DeviceTabLink;

/** The Zarnel8 filter: the shared filter panel with eight types (four before firmware 3.0), the
    scaling from firmware 3.1 as an NRPN with status B1, and the Zarnel8's own widgets: its knobs
    and selectors, bound to the panel's nodes, and the response graph, which draws one curve kind
    per type from the knobs and hands its mouse edits of cutoff and resonance back to the panel to
    send. */
class ZarnelFilterSection : public TreeFilterPanel
{
public:
    ZarnelFilterSection (DeviceTabLink& link, int deviceIndex);
    ~ZarnelFilterSection() override;

private:
    ZarnelFilterGraph filterGraph;
    ZarnelRotarySlider cutoffKnob, resonanceKnob, morphKnob;
    ZarnelTextSlider typeSelector, scalingSelector;

    void typeShown (int type) override;
    /** An instrument's value moved a knob: the graph draws from the three again. */
    void refreshGraphValues();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelFilterSection)
};
