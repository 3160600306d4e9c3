#include <gtest/gtest.h>

#include "ui/lookandfeel/LookAndFeelGallery.h"
#include "ui/tkx/ControlFixtures.h"
#include "ui/tkx/ControlGestures.h"
#include "ui/widgets/TrumilBoxSlider.h"
#include "ui/widgets/WexenFilterGraph.h"

#include <memory>

using namespace korvane::test;
using Call = RecordingFilterOwner::Call;
using Bytes = std::vector<juce::uint8>;

namespace
{
juce::Point<float> firstPoint (const juce::Path& path)
{
    juce::Path::Iterator it (path);
    it.next();
    return { it.x1, it.y1 };
}

/** The end points of the path's segments. */
std::vector<juce::Point<float>> endPoints (const juce::Path& path)
{
    std::vector<juce::Point<float>> points;
    for (juce::Path::Iterator it (path); it.next();)
    {
        if (it.elementType == juce::Path::Iterator::cubicTo)
            points.emplace_back (it.x3, it.y3);
        else if (it.elementType != juce::Path::Iterator::closePath)
            points.emplace_back (it.x1, it.y1);
    }
    return points;
}

bool hasPoint (const juce::Path& path, juce::Point<float> point)
{
    for (auto p : endPoints (path))
        if (p.getDistanceFrom (point) < 0.01f)
            return true;
    return false;
}

/** A graph of 200 x 140 of the given kind: its area is (0, 20, 200, 100), the middle at y = 70. */
struct FilterGraphRig
{
    explicit FilterGraphRig (int kind, bool withMorph = true) : graph (kind, owner)
    {
        for (auto* knob : { &cutoff, &resonance, &morph })
        {
            knob->setRange (0.0, 127.0, 1.0);
            knob->addListener (&knobReports);
        }
        graph.setCutoffSlider (&cutoff);
        graph.setResonanceSlider (&resonance);
        if (withMorph)
            graph.setMorphSlider (&morph);
        graph.setSize (200, 140);
    }

    ~FilterGraphRig()
    {
        for (auto* knob : { &cutoff, &resonance, &morph })
            knob->removeListener (&knobReports);
    }

    RecordingFilterOwner owner;
    TrumilBoxSlider cutoff, resonance, morph;
    SliderReports knobReports;
    WexenFilterGraph graph;
};

TEST (WexenFilterGraph, eachOwnerKindSendsItsControllersWithItsSenderCodeAndShowsThemSilently)
{
    struct Case
    {
        int kind, voice, sender;
        Bytes cutoff, resonance;
    };
    const Case cases[] = {
        { 0, 0, 4, { 0xB0, 34, 64 }, { 0xB0, 35, 127 } },
        { 1, 3, 1, { 0xB0, 47, 64 }, { 0xB0, 55, 127 } },
        { 1, 7, 1, { 0xB0, 51, 64 }, { 0xB0, 59, 127 } },
        { 2, 0, 8, { 0xB0, 34, 64 }, { 0xB0, 35, 127 } },
        { 3, 0, 8, { 0xB0, 34, 64 }, { 0xB0, 35, 127 } },
    };

    for (const auto& c : cases)
    {
        FilterGraphRig rig (c.kind);
        rig.owner.voice = c.voice;
        click (rig.graph, { 100.0f, 20.0f }); // cutoff halfway, resonance at the top
        settle();

        ASSERT_EQ (rig.owner.calls.size(), 2u) << c.kind;
        EXPECT_EQ (rig.owner.calls[0].senderOrVoice, c.sender);
        EXPECT_EQ (rig.owner.calls[0].bytes, c.cutoff) << c.kind;
        EXPECT_EQ (rig.owner.calls[1].bytes, c.resonance) << c.kind;
        EXPECT_EQ (rig.cutoff.getValue(), 64.0);
        EXPECT_EQ (rig.cutoff.valueLabel->getText(), "64");
        EXPECT_EQ (rig.resonance.getValue(), 127.0);
        EXPECT_EQ (rig.knobReports.changes, 0) << "the page does not send the edit a second time";

        click (rig.graph, { 100.0f, 20.0f });
        EXPECT_EQ (rig.owner.calls.size(), 2u) << "the same values send nothing";
    }
}

TEST (WexenFilterGraph, aLinkedVoiceSendsOneControllerAndMirrorsItToTheOtherSeven)
{
    FilterGraphRig rig (WexenFilterGraph::rhythmVoiceOwner, false);
    rig.owner.voice = 2;
    rig.owner.linked = true;
    click (rig.graph, { 100.0f, 70.0f }); // the resonance stays 0

    const auto sent = rig.owner.callsOf (Call::sent);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0].bytes, (Bytes{ 0xB0, 46, 64 }));

    // Each other voice in turn: shown on its page, then stored in the kit.
    ASSERT_EQ (rig.owner.calls.size(), 1u + 2u * 7u);
    int expectedVoice = 0;
    for (size_t i = 1; i < rig.owner.calls.size(); i += 2)
    {
        if (expectedVoice == 2)
            ++expectedVoice;
        const auto& forwarded = rig.owner.calls[i];
        const auto& stored = rig.owner.calls[i + 1];
        EXPECT_EQ (forwarded.kind, Call::forwarded);
        EXPECT_EQ (forwarded.senderOrVoice, expectedVoice);
        EXPECT_EQ (forwarded.bytes, (Bytes{ 0xB0, (juce::uint8) (44 + expectedVoice), 64 }));
        EXPECT_EQ (stored.kind, Call::stored);
        EXPECT_EQ (stored.bytes, forwarded.bytes);
        ++expectedVoice;
    }

    rig.owner.voice = 8; // no such voice: nothing goes anywhere
    rig.owner.calls.clear();
    click (rig.graph, { 10.0f, 70.0f });
    EXPECT_TRUE (rig.owner.calls.empty());
}

TEST (WexenFilterGraph, aGraphMissingAKnobOrItsAreaSendsAndDrawsNothing)
{
    RecordingFilterOwner owner;
    TrumilBoxSlider cutoff;
    cutoff.setRange (0.0, 127.0, 1.0);
    WexenFilterGraph graph (WexenFilterGraph::trumilOwner, owner);
    graph.setCutoffSlider (&cutoff);
    graph.setSize (200, 140);
    drag (graph, { 0.0f, 30.0f }, { 190.0f, 30.0f });
    graph.refreshFromSliders();
    EXPECT_TRUE (owner.calls.empty());
    EXPECT_EQ (cutoff.getValue(), 0.0);
    EXPECT_EQ (countDistinctColours (paintControl (graph)), 1);

    FilterGraphRig rig (WexenFilterGraph::trumilOwner);
    rig.graph.setSize (200, 40); // no height left between the bands
    drag (rig.graph, { 10.0f, 20.0f }, { 150.0f, 20.0f });
    EXPECT_TRUE (rig.owner.calls.empty());
    EXPECT_EQ (countDistinctColours (paintControl (rig.graph)), 1);
}

TEST (WexenFilterGraph, theCurvesPeakFollowsCutoffAndResonanceAndTheMorphMovesItsShape)
{
    FilterGraphRig rig (WexenFilterGraph::wexenSynth2Owner);
    auto show = [&rig] (double c, double r, double m) {
        rig.cutoff.setValueAndText (c, juce::dontSendNotification);
        rig.resonance.setValueAndText (r, juce::dontSendNotification);
        rig.morph.setValue (m, juce::dontSendNotification);
        rig.graph.refreshFromSliders();
    };

    show (63, 127, 0); // the peak at x = 99.2, at the top of the area
    const float cx = 200.0f * 63.0f / 127.0f;
    EXPECT_TRUE (hasPoint (rig.graph.responsePath, { cx, 20.0f }));
    EXPECT_LT (firstPoint (rig.graph.responsePath).getDistanceFrom ({ cx + 60.0f, 120.0f }), 0.01f) << "low-pass: falls right";

    show (63, 0, 0);
    EXPECT_TRUE (hasPoint (rig.graph.responsePath, { cx, 70.0f })) << "resonance 0 peaks in the middle";

    show (63, 0, 62);
    EXPECT_NEAR (firstPoint (rig.graph.responsePath).x, cx + 60.0f + 30.0f * 62.0f / 63.0f, 1e-3f);
    show (63, 0, 63);
    EXPECT_EQ (firstPoint (rig.graph.responsePath), juce::Point<float> (200.0f, 120.0f)) << "band-pass from the right edge";
    EXPECT_TRUE (hasPoint (rig.graph.responsePath, { 0.0f, 120.0f }));
    show (63, 0, 64);
    EXPECT_LT (firstPoint (rig.graph.responsePath).getDistanceFrom ({ cx - 90.0f, 120.0f }), 0.01f) << "high-pass: rises from the left";
    EXPECT_TRUE (hasPoint (rig.graph.responsePath, { 200.0f, 120.0f }));
    show (63, 0, 127);
    EXPECT_TRUE (hasPoint (rig.graph.responsePath, { 200.0f, 70.0f })) << "the pass band back at the middle";

    show (0, 0, 0);
    EXPECT_TRUE (hasPoint (rig.graph.responsePath, { 0.0f, 70.0f }));
    show (127, 0, 0);
    EXPECT_TRUE (hasPoint (rig.graph.responsePath, { 200.0f, 70.0f }));
}

TEST (WexenFilterGraph, theBandsPassClicksOnTheWheelStepsTheMorphAndADisabledGraphDoesNothing)
{
    FilterGraphRig rig (WexenFilterGraph::trumilOwner);
    EXPECT_FALSE (rig.graph.hitTest (100, 10));
    EXPECT_FALSE (rig.graph.hitTest (100, 125));
    EXPECT_TRUE (rig.graph.hitTest (0, 20));

    rig.morph.setValueAndText (60.0, juce::dontSendNotification);
    wheel (rig.graph, { 100.0f, 70.0f }, 1.0f);
    settle();
    EXPECT_EQ (rig.morph.getValue(), 61.0);
    EXPECT_EQ (rig.knobReports.changes, 1) << "the page sends the morph";
    EXPECT_TRUE (rig.owner.calls.empty());

    rig.graph.setEnabled (false);
    click (rig.graph, { 150.0f, 25.0f });
    wheel (rig.graph, { 100.0f, 70.0f }, 1.0f);
    settle();
    EXPECT_TRUE (rig.owner.calls.empty());
    EXPECT_EQ (rig.morph.getValue(), 61.0);
}

TEST (WexenFilterGraph, theHandleShowsUnderTheMouseNearThePeak)
{
    FilterGraphRig rig (WexenFilterGraph::wexenSynthOwner);
    rig.graph.setGridColour (juce::Colour (0xFF0000FF));
    rig.cutoff.setValueAndText (127.0, juce::dontSendNotification);
    rig.graph.refreshFromSliders(); // peak at (200, 70)

    move (rig.graph, { 190.0f, 60.0f });
    EXPECT_TRUE (rig.graph.handleHovered);
    move (rig.graph, { 180.0f, 60.0f });
    EXPECT_FALSE (rig.graph.handleHovered);
}

TEST (WexenFilterGraph, aKnobDestroyedFirstLeavesItsRoleEmpty)
{
    RecordingFilterOwner owner;
    WexenFilterGraph graph (WexenFilterGraph::trumilOwner, owner);
    auto cutoff = std::make_unique<TrumilBoxSlider>();
    TrumilBoxSlider resonance;
    graph.setCutoffSlider (cutoff.get());
    graph.setResonanceSlider (&resonance);
    graph.setSize (200, 140);
    cutoff.reset();

    EXPECT_EQ (graph.cutoffSlider.get(), nullptr);
    click (graph, { 100.0f, 30.0f });
    graph.refreshFromSliders();
    EXPECT_TRUE (owner.calls.empty());
}
} // namespace
