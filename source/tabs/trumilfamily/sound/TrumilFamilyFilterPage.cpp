/*
 * Links three boxes, a response graph and the MIDI controllers through one binding. An incoming
 * controller or a box edit updates its node, whose callback moves the box and refreshes the curve;
 * a drag in the graph is passed to the binding as an edit of cutoff or resonance.
 */
#include "TrumilFamilyFilterPage.h"

using namespace TrumilFamily;

namespace
{
constexpr juce::uint32 frameColour = 0xff474747;
}

TrumilFamilyFilterPage::TrumilFamilyFilterPage (const PageContext& context, const FilterPageModel& pageModel)
    : TrumilFamilySynthPage (context, pageModel.senderCode),
      model (pageModel)
{
    setUpBox (cutoffSlider, "CUTOFF", 0, 127);
    setUpBox (resonanceSlider, "RESO", 0, 127);
    setUpBox (morphSlider, "MORPH", 0, 127);

    // Above the boxes: the graph's lower margin overlaps their top.
    addShown (filterGraph);
    filterGraph.setCutoffSlider (&cutoffSlider);
    filterGraph.setResonanceSlider (&resonanceSlider);
    filterGraph.setMorphSlider (&morphSlider);
    filterGraph.setAreaColour (juce::Colour (backgroundColour));
    filterGraph.setGridColour (juce::Colour (frameColour));
    filterGraph.setLineColours (juce::Colour (model.lineColour), juce::Colour (model.fillColour));
    // Computes the first curve, after the sliders and colours have been handed over.
    filterGraph.updatePath();

    addMask (mask);

    using T = ControlBinding::Target;
    binding.add ({ { "Cutoff", T::controller, Cc::cutoff }, { "Resonance", T::controller, Cc::resonance }, { "Morph", T::controller, Cc::morph } });
    if (model.cutoffAlias >= 0)
        binding.addAlias ("Cutoff", model.cutoffAlias);
    // The init-capture copies the pointer, since C++17 does not let a lambda capture a structured
    // binding directly.
    for (auto [box, node] : { std::pair{ &cutoffSlider, "Cutoff" }, { &resonanceSlider, "Resonance" }, { &morphSlider, "Morph" } })
        binding.attach (*box, node, [this, box = box] (int value) {
            // The curve is drawn again only for a value that moved its box.
            if (box->setValueAndText (value, juce::dontSendNotification))
                filterGraph.refreshFromSliders();
        });
    // The graph's edits are the boxes' own: one Control Change each, through the binding.
    filterGraph.setOnEdit ([this] (WexenFilterGraph::Value value, int newValue) {
        // Whatever is not cutoff is taken as resonance, so a further draggable value in the graph
        // would need its own case here.
        binding.edit (value == WexenFilterGraph::Value::cutoff ? "Cutoff" : "Resonance", newValue);
    });

    ControlName::give (filterGraph, "FilterGraph");
    ControlName::give (mask, "Mask");
}

void TrumilFamilyFilterPage::resized()
{
    const int w = getWidth(), h = getHeight();
    const bool compact = isCompact();
    // At a height of 240 the boxes start at 160 in the compact layout (8 units of 20) and at 120
    // in the normal one (4 units of 30).
    const float unit = (float) h / (compact ? 12.0f : 8.0f);
    const int top = nint (unit), boxTop = nint (unit * (compact ? 8.0f : 4.0f));

    // The plot spans top to boxTop; the graph's own 20-pixel margins lie around it.
    const int graphWidth = juce::jmax (0, (int) ((float) w - 2.0f * panelMargin()));
    filterGraph.setBounds ((w - graphWidth) / 2, top - 20, graphWidth, juce::jmax (boxTop - top, 0) + 40);

    // Shared borders are rounded once, so no gap appears: a width of 100 gives 33, 34 and 33.
    const int c1 = nint ((float) w / 3.0f), c2 = nint (2.0f * (float) w / 3.0f);
    const int boxHeight = juce::jmax (0, h - boxTop);
    cutoffSlider.setBounds (0, boxTop, c1, boxHeight);
    resonanceSlider.setBounds (c1, boxTop, juce::jmax (0, c2 - c1), boxHeight);
    morphSlider.setBounds (c2, boxTop, juce::jmax (0, w - c2), boxHeight);
    mask.setBounds (getLocalBounds());
}

void TrumilFamilyFilterPage::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    binding.receive (message);
}
