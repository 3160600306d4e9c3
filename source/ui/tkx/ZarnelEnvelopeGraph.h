#pragma once

#include "AdsrEnvelopeGraph.h"

/** The attack-decay-sustain-release picture of the Zarnel8, Ostral8 and Ostral5 envelope panels
    (see AdsrEnvelopeGraph): its drawing area is the bounds less 2 pixels, the whole bounds take
    the mouse, a handle is grabbed within 10 pixels, and it paints in the family's colours. */
class ZarnelEnvelopeGraph : public AdsrEnvelopeGraph
{
public:
    ZarnelEnvelopeGraph();

    void paint (juce::Graphics&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelEnvelopeGraph)
};
