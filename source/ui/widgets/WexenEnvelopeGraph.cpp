/*
 * Paints the envelope that AdsrEnvelopeGraph computes and edits, using the handle positions for
 * the current values. The layers run from the background and guides through the filled curve and
 * its outline to the hover marks and node circles, so later ones cover earlier ones.
 */
#include "ui/widgets/WexenEnvelopeGraph.h"

namespace graph = korvane::widgets::graph;

WexenEnvelopeGraph::WexenEnvelopeGraph()
    : AdsrEnvelopeGraph ({ graph::margin, false, graph::grabDistance }),
      WexenGraphColours (static_cast<juce::Component&> (*this))
{
}

void WexenEnvelopeGraph::paint (juce::Graphics& g)
{
    if (graphArea.isEmpty())
        return;

    const auto n = computeNodes();
    const float ax = graphArea.getX(), ay = graphArea.getY(), w = graphArea.getWidth(), h = graphArea.getHeight();

    graph::paintArea (g, graphArea, *this);
    for (float x : { n.sustainEndX, n.attackX, n.decayX, n.releaseX })
        g.drawVerticalLine (juce::roundToInt (x), ay, ay + h);
    g.drawHorizontalLine (juce::roundToInt (n.sustainY), ax, ax + w);

    // Closing works on a copy, so the outline stroked below stays open and gets no line along its
    // base.
    juce::Path fill (envelopePath);
    // The extra corner at the bottom left makes the closing edge run up the left side.
    if (releaseToBottom)
        fill.lineTo (ax, ay + h);
    fill.closeSubPath();
    g.setColour (getFillColour());
    g.fillPath (fill);

    g.setColour (getLineColour());
    g.strokePath (envelopePath, graph::outlineStroke());

    const auto hoveredX = hoveredTimeX (n);
    const bool levelHovered = sustainLevelHovered || decayNodeHovered;
    if (hoveredX)
        g.fillRect (*hoveredX - 0.5f, ay, 1.0f, h);
    if (levelHovered)
        g.fillRect (ax, n.sustainY - 0.5f, w, 1.0f);

    // A hovered node gets a circle instead of the bands, and the decay node wins over the attack
    // node.
    if (decayNodeHovered)
        graph::paintHandleHighlight (g, { n.decayX, n.sustainY }, *this, mouseIsDown);
    else if (attackNodeHovered)
        graph::paintHandleHighlight (g, { n.attackX, n.peakY }, *this, mouseIsDown);
    else
    {
        g.setColour (graph::highlightColour (*this, mouseIsDown));
        // The band reaches 8 pixels to each side: a handle at x 100 is marked from 92 to 108.
        if (hoveredX)
            g.fillRect (*hoveredX - 8.0f, ay, 16.0f, h);
        if (sustainLevelHovered)
            g.fillRect (ax, n.sustainY - 8.0f, w, 16.0f);
    }

    g.setColour (getLineColour());
    const juce::Point<float> nodes[] = { juce::Point<float> (n.attackX, n.peakY), { n.releaseX, n.releaseEndY }, { n.decayX, n.sustainY }, { n.sustainEndX, n.sustainY } };
    for (auto node : nodes)
        graph::fillCircle (g, node, 8.0f);
}
