#pragma once

#include "TrumilFamilySoundPageModels.h"
#include "TrumilFamilySynthPage.h"
#include "ui/widgets/TrumilBoxSlider.h"
#include "ui/widgets/TrumilRoundRectangleMask.h"
#include "ui/widgets/WexenFilterGraph.h"

/** The filter page of the Trumil and the WS2: CUTOFF (CC 34), RESO (35) and MORPH (33) as boxes
    under the response graph, which follows them and edits cutoff and resonance (WexenFilterGraph).
    A box edit and a graph edit are alike one Control Change, sent by the page's binding; a
    controller handed in moves its box without sending and redraws the curve when the value
    changed. The model's alias (the Trumil's 74) moves CUTOFF too. */
class TrumilFamilyFilterPage : public TrumilFamilySynthPage
{
public:
    TrumilFamilyFilterPage (const TrumilFamily::PageContext& context, const TrumilFamily::FilterPageModel& model);

    void resized() override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

private:
    // The controls are named by their nodes or roles (ControlName), as the tests find them.
    const TrumilFamily::FilterPageModel& model;

    TrumilBoxSlider cutoffSlider, resonanceSlider, morphSlider;
    WexenFilterGraph filterGraph;
    TrumilRoundRectangleMask mask;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilFamilyFilterPage)
};
