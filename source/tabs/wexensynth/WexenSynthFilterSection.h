#pragma once

#include "WexenSynthPageLink.h"
#include "tabs/frame/ControlBinding.h"
#include "tabs/frame/TabPanel.h"
#include "ui/widgets/WexenBoxSlider.h"
#include "ui/widgets/WexenFilterGraph.h"

#include <memory>

/** The filter page of the Wexen Synth tab: cutoff, resonance and morph in value boxes, and the
    response graph over them, which is also an editor. The page's binding sends every edit under
    the page's sender id: a box's, and each value a drag in the graph changes (shown on the boxes
    silently); the wheel moves the morph box, which then sends as any box does. The boxes are
    named by their binding's nodes ("Cutoff", "Resonance", "Morph"), the graph "GRAPH" and the
    title "TITLE". */
class WexenSynthFilterSection : public TabPanel
{
public:
    WexenSynthFilterSection (WexenSynthPageLink& tab, int deviceIndex);
    ~WexenSynthFilterSection() override;

    static constexpr int senderId = WexenSynthSender::filter;
    static constexpr int morphController = 33, cutoffController = 34, resonanceController = 35;

    void paint (juce::Graphics&) override;
    void resized() override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** The tab binds another device: the index the page keeps for it. */
    void setDeviceIndex (int index) noexcept { deviceIndex = index; }

private:
    WexenSynthPageLink& tab;
    int deviceIndex;

    juce::Label titleLabel;
    std::unique_ptr<WexenBoxSlider> cutoffSlider, resonanceSlider, morphSlider;
    std::unique_ptr<WexenFilterGraph> filterGraph;

    /** The three boxes and the graph's edits, both ways, under the page's sender id. */
    ControlBinding binding;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynthFilterSection)
};
