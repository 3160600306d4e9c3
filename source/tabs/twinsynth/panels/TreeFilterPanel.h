#pragma once

#include "FilterPanelModel.h"
#include "TwinSynthPanel.h"
#include "tabs/frame/ControlBinding.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class DeviceTabLink;

/** The filter panel of the Zarnel8, Ostral8 and Ostral5: its parameters live in a "GraphTree" of
    one node per parameter, in the order the filter pictures read them (type, cutoff, resonance,
    morph, then the scaling where the model has it). The controls are bound to the nodes, the
    picture draws from them, and the panel's binding sends every change of a node as its Control
    Change (the scaling as NRPN 36/11) under sender code 8, while the instrument's Control Changes
    are written into the nodes unseen by the sending side, so they never go back.

    A firmware gate that narrows the type range leaves the node holding the instrument's type:
    the selector shows the nearest type it may, and a later gate that widens the range shows the
    instrument's type again.

    The model says who builds the widgets. The Ostral8's (the response plotter, 31 types, scaling)
    and the Ostral5's (the filter drawer, which edits cutoff and resonance by mouse; four types)
    are the kit's, bound to the tree, and built here; the Zarnel8's filter panel builds its own
    knobs and graph, binds them and hands them over (useWidgets). */
class TreeFilterPanel : public TwinSynthPanel
{
public:
    TreeFilterPanel (DeviceTabLink& link, int deviceIndex, const FilterPanelModel::Model& model);
    ~TreeFilterPanel() override;

    static constexpr int senderCode = 8;
    /** The nodes, in the order the pictures read the first four. */
    static constexpr const char* typeNode = "FilterType";
    static constexpr const char* cutoffNode = "Cutoff";
    static constexpr const char* resonanceNode = "Resonance";
    static constexpr const char* morphNode = "Morph";
    static constexpr const char* scalingNode = "FilterCutoffScaling";

    void setVersion (const juce::String& version) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void paint (juce::Graphics&) override;
    void resized() override;

protected:
    const FilterPanelModel::Model& model;
    ControlBinding binding;

    /** The widgets of the panel, by role, and how the type selector shows a type without writing
        its node (for a gate that moves the range). */
    struct Widgets
    {
        juce::Component* picture = nullptr;
        std::array<juce::Slider*, FilterPanelModel::numRoles> controls{};
        const juce::Label* morphCaption = nullptr;
        std::function<void (const juce::String& text)> setMorphCaption;
        std::function<void (int type)> showType;
    };

    /** Takes the widgets a model's own panel built and bound (from its constructor): they become
        children in the order built, the title above them. */
    void useWidgets (Widgets builtWidgets);

    /** A type, from the instrument or the user, is shown on the selector. */
    virtual void typeShown (int type) { juce::ignoreUnused (type); }

private:
    DeviceTabLink& link;
    /** The binding's parameter tree, which the kit's controls and pictures are bound to. */
    juce::ValueTree graphTree;
    juce::Label titleLabel;

    /** The knob or selector of a role (cutoff to scaling); null for the other roles and for the
        scaling of a model without one. */
    juce::Slider* control (FilterPanelModel::Role role) const noexcept { return widgets.controls[(size_t) role]; }
    juce::Component* picture() const noexcept { return widgets.picture; }
    /** The third knob's caption: "Morph", or "Drive" for a ladder type. */
    const juce::Label& morphCaption() const noexcept { return *widgets.morphCaption; }

    void buildKitWidgets();
    void typeChanged (int type);
    void setTypeRange (int numTypes);

    Widgets widgets;
    std::vector<std::unique_ptr<juce::Component>> kitWidgets;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TreeFilterPanel)
};
