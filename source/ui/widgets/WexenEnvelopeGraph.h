#pragma once

#include "ui/tkx/AdsrEnvelopeGraph.h"
#include "ui/widgets/WexenGraphStyle.h"

/** The attack-decay-sustain-release display and editor of the Wexen Synth, Trumil and WS2 tabs:
    the kit's envelope graph (handle positions, hover and drag rules, see AdsrEnvelopeGraph) with
    a 20-pixel margin that neither draws nor takes the mouse, a 16-pixel grab distance, and the
    Wexen look: its own four colours, a guide grid, a filled envelope, large highlight circles.
    A graph with no area draws nothing and takes no edit. */
class WexenEnvelopeGraph : public AdsrEnvelopeGraph, public WexenGraphColours
{
public:
    WexenEnvelopeGraph();

    /** Rebuilds the outline from the sliders; callers repaint after it. */
    void updatePath() { updateEnvelope(); }

    void paint (juce::Graphics&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenEnvelopeGraph)
};
