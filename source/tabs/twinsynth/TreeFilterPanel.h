#pragma once

#include "FilterPanelModel.h"
#include "TwinSynthPanel.h"
#include "tabs/frame/ControlBinding.h"
#include "ui/tkx/OstralRotarySlider.h"
#include "ui/tkx/OstralTextSlider.h"
#include "ui/tkx/TKX_Filter_Drawer_Base.h"

#include <memory>

class DeviceTabLink;

/** The Ostral8 and Ostral5 filter panel: its parameters live in a "GraphTree" of one node per
    parameter, in the order the filter picture reads them (type, cutoff, resonance, morph, then the
    scaling where the model has it). The controls are bound to the nodes, the picture draws from
    them, and the panel's binding sends every change of a node as its Control Change (the scaling
    as NRPN 36/11) under sender code 8, while the instrument's Control Changes are written into
    the nodes unseen by the sending side, so they never go back.
    A firmware gate that narrows the type range leaves the node holding the instrument's type:
    the selector shows the nearest type it may, and a later gate that widens the range shows the
    instrument's type again. The model tells the Ostral8 (the response plotter, 31 types, scaling)
    from the Ostral5 (the filter drawer, which edits cutoff and resonance by mouse; four types). */
class TreeFilterPanel : public TwinSynthPanel
{
public:
    TreeFilterPanel (DeviceTabLink& link, int deviceIndex, const FilterPanelModel::Model& model);
    ~TreeFilterPanel() override;

    static constexpr int senderCode = 8;

    void setVersion (const juce::String& version) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    DeviceTabLink& link;
    const int deviceIndex;
    const FilterPanelModel::Model& model;

    ControlBinding binding;
    /** The binding's parameter tree, which the controls and the picture are bound to. */
    juce::ValueTree graphTree;
    std::unique_ptr<TKX_Filter_Drawer_Base> filterPicture;
    std::unique_ptr<OstralRotarySlider> cutoffSlider, resonanceSlider, morphSlider;
    std::unique_ptr<OstralTextSlider> filterTypeSlider;
    /** Null on a model without scaling. */
    std::unique_ptr<OstralTextSlider> cutoffScalingSlider;
    juce::Label titleLabel;

private:
    void typeChanged (int type);
    void setTypeRange (int numTypes);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TreeFilterPanel)
};
