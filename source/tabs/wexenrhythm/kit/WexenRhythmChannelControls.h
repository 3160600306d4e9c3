#pragma once

#include "ui/widgets/WexenAHDEnvelopeGraph.h"
#include "ui/widgets/WexenBoxSlider.h"
#include "ui/widgets/WexenFilterGraph.h"
#include "ui/widgets/WexenXYPad.h"

#include <array>
#include <memory>

class WexenRhythmChannelSection;

/** The controls of one drum voice's sound panel and where each layout puts them. The panel
    builds them, binds them to the instrument and shows one page or all of them; these rectangles
    are the only thing it leaves to this. Message thread only. */
struct WexenRhythmChannelControls
{
    /** The panel's background and the fill of its graphs, bars and value labels. */
    static constexpr juce::uint32 black = 0xFF000000, areaGrey = 0xFF1A1A1A;

    std::unique_ptr<juce::Label> sampleLabel;
    std::unique_ptr<juce::TextButton> triggerButton;
    juce::OwnedArray<juce::TextButton> sampleButtons, sampleBankButtons, pageButtons;
    std::unique_ptr<juce::Label> shiftLabel;
    std::unique_ptr<juce::TextButton> offModeButton, speedModeButton, stretchModeButton, shiftModeButton;
    std::unique_ptr<juce::TextButton> minusTwoButton, minusOneButton, zeroButton, plusOneButton, plusTwoButton;
    juce::OwnedArray<juce::Label> valueLabels;
    std::unique_ptr<juce::Slider> tuneBar, pitchDepthBar;
    std::unique_ptr<WexenBoxSlider> tuneSlider, pitchDepthSlider, pitchAttackSlider, pitchHoldSlider, pitchDecaySlider;
    std::unique_ptr<juce::Label> filterLabel;
    std::unique_ptr<WexenBoxSlider> cutoffSlider, resoSlider;
    std::unique_ptr<juce::Label> mixerLabel;
    std::unique_ptr<WexenBoxSlider> levelSlider, panSlider;
    std::unique_ptr<juce::Label> fegLabel;
    std::unique_ptr<juce::Slider> fegDepthBar;
    std::unique_ptr<WexenBoxSlider> fegDepthSlider, fegAttackSlider, fegHoldSlider, fegDecaySlider;
    std::unique_ptr<juce::Label> aegLabel;
    std::unique_ptr<WexenBoxSlider> aegAttackSlider, aegHoldSlider, aegDecaySlider;
    std::unique_ptr<WexenAHDEnvelopeGraph> pitchEnvelopeGraph;
    std::unique_ptr<WexenFilterGraph> filterGraph;
    std::unique_ptr<WexenXYPad> mixerPad;
    std::unique_ptr<WexenAHDEnvelopeGraph> fegGraph, aegGraph;
    std::unique_ptr<juce::Label> pitchOverlay;

    /** Every control, added to the panel in this order (the pitch overlay last, over the pitch
        controls); the panel listens to each, and takes the filter graph's edits. */
    void build (WexenRhythmChannelSection& panel);

    std::array<juce::TextButton*, 4> modeButtons() const;
    std::array<juce::TextButton*, 5> quickButtons() const;

    /** Every page at once, in a grid of 8 columns and 58 rows. */
    void layOutWide (juce::Rectangle<int> bounds);
    /** One page at a time under the page buttons: the pages overlap, the panel shows one. */
    void layOutCompact (juce::Rectangle<int> bounds);

private:
    /** Every control but the boxes and bars by its caption or role (ControlName): "TRIGGER",
        "SAMPLE 3", "BANK 2", "SPEED", "+1", "PITCH OVERLAY". */
    void giveNames();
    void placeGraph (juce::Component& graph, juce::Rectangle<int> cell, bool sides = true);
};
