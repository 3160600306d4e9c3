#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "ui/tkx/PictureTestSupport.h"
#include "ui/tkx/TKX_Filter_Drawer.h"
#include "ui/tkx/TKX_Filter_Plotter.h"
#include "ui/tkx/TKX_Slider.h"
#include "ui/tkx/TKX_Value_IO.h"

namespace korvane::test
{
namespace
{
/** A filter panel's meeting point as the Ostral panels build it: the tree with its four nodes and
    their controller numbers, the bridge that turns changes into Control Changes, a bound cutoff
    knob, and both filter pictures on the same root. */
struct FilterPanel
{
    static juce::ValueTree filterTree()
    {
        juce::ValueTree tree ("Filter");
        const std::pair<const char*, int> nodes[] = { { "FilterType", 33 }, { "Cutoff", 34 }, { "Resonance", 35 }, { "Morph", 36 } };
        for (const auto& [name, cc] : nodes)
            tree.appendChild (juce::ValueTree (name, { { "MessageID", cc }, { "Value", 0 } }), nullptr);
        return tree;
    }

    FilterPanel()
    {
        bridge.setOnParameterChanged ([this] (int id, int v) { sent.emplace_back (id, v); });
        cutoffKnob.setRange (0.0, 127.0, 1.0);
        drawer.setSize (254, 100);
        plotter.setSize (256, 100);
    }

    juce::ValueTree root = filterTree();
    TKX_Value_IO bridge{ root, nullptr };
    TKX_Slider cutoffKnob{ root, { "Cutoff", "Value" }, nullptr };
    TKX_Filter_Drawer drawer{ root };
    TKX_Filter_Plotter plotter{ root };
    std::vector<std::pair<int, int>> sent;
};

TEST (FilterPictureBridge, aPressOnThePictureSendsCutoffThenResonanceAndMovesTheBoundKnob)
{
    FilterPanel panel;
    panel.drawer.mouseDown (mouseAt (panel.drawer, 127.0f, 0.0f));
    EXPECT_EQ (panel.sent, (std::vector<std::pair<int, int>>{ { 34, 63 }, { 35, 127 } }));
    EXPECT_TRUE (pumpUntil ([&] { return panel.cutoffKnob.getValue() == 63.0; }, 1000));
    pumpFor (20);
    EXPECT_EQ (panel.sent.size(), 2u); // the knob's own update is not sent again
    EXPECT_NEAR (panel.drawer.getPoints()[1]->getPointX(), 63.0f / 127.0f, 1.0e-5f); // the picture redrew itself too
}

TEST (FilterPictureBridge, aValueFromTheInstrumentMovesBothPicturesAndIsNeverSentBack)
{
    FilterPanel panel;
    const auto before = panel.plotter.getCurvePath().toString();
    panel.bridge.handleIncomingCc (juce::MidiMessage::controllerEvent (1, 34, 100));
    EXPECT_NEAR (panel.drawer.getPoints()[1]->getPointX(), 100.0f / 127.0f, 1.0e-5f);
    EXPECT_NE (panel.plotter.getCurvePath().toString(), before);
    pumpFor (20);
    EXPECT_TRUE (panel.sent.empty());

    // A type change arriving from the instrument rebuilds the stylised picture's points.
    panel.bridge.handleIncomingCc (juce::MidiMessage::controllerEvent (1, 33, 1));
    EXPECT_EQ (panel.drawer.getPoints().size(), 5);
    EXPECT_TRUE (panel.sent.empty());
}
} // namespace
} // namespace korvane::test
