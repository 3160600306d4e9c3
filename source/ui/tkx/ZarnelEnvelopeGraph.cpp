/*
 * Paints the envelope in layers: background, guide bars for the hovered part, the outline, then
 * the node dots on top. The nodes come fresh from computeNodes() at each paint, while the outline
 * path, the drawing area and the hover flags are state of the base class.
 */
#include "ui/tkx/ZarnelEnvelopeGraph.h"

#include "ui/shell/lookandfeel/FamilyPalettes.h"

namespace
{
const juce::PathStrokeType& outlineStroke()
{
    static const juce::PathStrokeType stroke (1.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
    return stroke;
}

void fillCircle (juce::Graphics& g, float x, float y, float diameter)
{
    g.fillEllipse (x - 0.5f * diameter, y - 0.5f * diameter, diameter, diameter);
}
} // namespace

ZarnelEnvelopeGraph::ZarnelEnvelopeGraph() : AdsrEnvelopeGraph ({ 2.0f, true, 10.0f }) {}

void ZarnelEnvelopeGraph::paint (juce::Graphics& g)
{
    auto& lf = getLookAndFeel();
    const auto background = lf.findColour (WexenColourIds::family (0x10));
    const auto bars = lf.findColour (WexenColourIds::family (0x09));
    const auto outline = lf.findColour (WexenColourIds::family (0x13));

    g.fillAll (background);

    const auto n = computeNodes();
    const float ax = graphArea.getX(), ay = graphArea.getY(), w = graphArea.getWidth(), h = graphArea.getHeight();
    // Bars are half transparent until the mouse is pressed. The cast selects the 0 to 255 overload
    // of withAlpha(), not the 0.0 to 1.0 one.
    g.setColour (mouseIsDown ? bars : bars.withAlpha ((juce::uint8) 0x80));

    if (const auto x = hoveredTimeX (n))
        g.fillRect (*x - 1.0f, ay, 2.0f, h);

    // The decay node sits at the sustain level, so hovering it lights this bar too.
    if (sustainLevelHovered || decayNodeHovered)
        g.fillRect (ax, n.sustainY - 1.0f, w, 2.0f);

    g.setColour (outline);
    g.strokePath (envelopePath, outlineStroke());

    // At most one handle is enlarged, decay before attack.
    if (decayNodeHovered)
        fillCircle (g, n.decayX, n.sustainY, 4.0f);
    else if (attackNodeHovered)
        fillCircle (g, n.attackX, n.peakY, 4.0f);

    fillCircle (g, n.attackX, n.peakY, 2.0f);
    fillCircle (g, n.releaseX, n.releaseEndY, 2.0f);
    fillCircle (g, n.decayX, n.sustainY, 2.0f);
    fillCircle (g, n.sustainEndX, n.sustainY, 2.0f);
}
