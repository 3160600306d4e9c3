/*
 * Draws an attack, hold and decay envelope and lets the mouse edit it, with the attached sliders
 * holding its values. computeNodes() turns their proportions into x positions, from which the
 * path, the handles and the drag arithmetic are worked out. mouseMove() records in five flags what
 * lies under the pointer, and mouseDrag() moves what those flags name. The path is kept between
 * paints, so a change of slider, value or size goes through updatePath() first.
 */
#include "ui/widgets/WexenAHDEnvelopeGraph.h"

#include <cmath>

namespace graph = korvane::widgets::graph;

WexenAHDEnvelopeGraph::WexenAHDEnvelopeGraph() : WexenGraphColours (static_cast<juce::Component&> (*this)) {}

WexenAHDEnvelopeGraph::~WexenAHDEnvelopeGraph() = default;

void WexenAHDEnvelopeGraph::attach (AttachedSlider<juce::Slider>& role, juce::Slider* slider)
{
    role.attach (slider);
    updatePath();
    repaint();
}

void WexenAHDEnvelopeGraph::setAttackSlider (juce::Slider* slider) { attach (attackSlider, slider); }
void WexenAHDEnvelopeGraph::setHoldSlider (juce::Slider* slider) { attach (holdSlider, slider); }
void WexenAHDEnvelopeGraph::setDecaySlider (juce::Slider* slider) { attach (decaySlider, slider); }

// Each x is counted from the one before it, and a full proportion spans one segment, the width
// times segmentShare. With the area starting at 10, a segment of 100 and proportions 0.5, 0.2 and
// 1.0, the nodes lie at 60, 80 and 180.
WexenAHDEnvelopeGraph::Nodes WexenAHDEnvelopeGraph::computeNodes() const
{
    const float ax = graphArea.getX(), w = graphArea.getWidth();

    // A missing slider leaves the coordinate it defines at 0, and the next one counts from there.
    Nodes n{ 0.0f, 0.0f, 0.0f };
    if (attackSlider != nullptr)
        n.attackX = ax + w * (float) attackSlider.proportion() * segmentShare;
    if (holdSlider != nullptr)
        n.holdX = n.attackX + w * (float) holdSlider.proportion() * segmentShare;
    if (decaySlider != nullptr)
        n.decayX = n.holdX + w * (float) decaySlider.proportion() * segmentShare;
    return n;
}

float WexenAHDEnvelopeGraph::decayEndX() const { return computeNodes().decayX; }

void WexenAHDEnvelopeGraph::setDecayEndX (double x)
{
    const double q = graphArea.getWidth() * segmentShare;
    if (decaySlider == nullptr || q <= 0.0)
        return;

    // The inverse of the decay step in computeNodes(): with the hold ending at 80 and a segment of
    // 100, an x of 130 asks for 0.5.
    decaySlider.setProportion ((x - computeNodes().holdX) / q);
}

void WexenAHDEnvelopeGraph::updatePath()
{
    // Without all three sliders the path stays as it was, although paint() still draws the nodes.
    if (attackSlider == nullptr || holdSlider == nullptr || decaySlider == nullptr)
        return;

    const auto n = computeNodes();
    const float ay = graphArea.getY(), bottom = graphArea.getBottom();

    envelopePath.clear();
    envelopePath.startNewSubPath (graphArea.getX(), bottom);
    envelopePath.lineTo (n.attackX, ay);
    envelopePath.lineTo (n.holdX, ay);
    // The decay leaves the top edge steeply and flattens onto the bottom edge.
    envelopePath.quadraticTo (0.5f * (n.holdX + n.decayX), bottom, n.decayX, bottom);
}

void WexenAHDEnvelopeGraph::sliderValueChanged (juce::Slider*)
{
    updatePath();
    repaint();
}

void WexenAHDEnvelopeGraph::resized()
{
    graphArea = graph::areaOf (getWidth(), getHeight(), true);
    hitArea.clear();
    hitArea.addRectangle (graphArea);
    updatePath();
}

bool WexenAHDEnvelopeGraph::hitTest (int x, int y) { return hitArea.contains ((float) x, (float) y); }

bool WexenAHDEnvelopeGraph::anyHandleHovered() const noexcept
{
    return attackTimeHovered || holdTimeHovered || decayTimeHovered || attackNodeHovered || holdNodeHovered;
}

void WexenAHDEnvelopeGraph::mouseMove (const juce::MouseEvent& e)
{
    if (! isEnabled())
        return;

    const auto n = computeNodes();
    const auto mx = (float) e.getPosition().x, my = (float) e.getPosition().y;
    const float dA = std::abs (mx - n.attackX), dH = std::abs (mx - n.holdX), dD = std::abs (mx - n.decayX);
    constexpr float T = graph::grabDistance;

    // At most one of these three is set. The comparisons are strict, so where two lines coincide
    // the later one wins: with a hold of 0 the attack and hold distances are equal and the attack
    // is passed over.
    const bool attackTime = dA < dH && dA < T;
    const bool holdTime = ! attackTime && dH < dD && dH < T;
    const bool decayTime = ! attackTime && ! holdTime && dD < T;
    // Measured one way only, so a point above the top edge still grabs the node.
    const bool nearTop = my - graphArea.getY() < T;
    // The node tests ignore which line is nearest, so near the top a node and its line are set
    // together, and both nodes can be when they lie close.
    const bool attackNode = n.attackX - T < mx && mx < n.attackX + T && nearTop;
    const bool holdNode = n.holdX - T < mx && mx < n.holdX + T && nearTop;

    if (attackTime != attackTimeHovered || holdTime != holdTimeHovered || decayTime != decayTimeHovered
        || attackNode != attackNodeHovered || holdNode != holdNodeHovered)
    {
        attackTimeHovered = attackTime;
        holdTimeHovered = holdTime;
        decayTimeHovered = decayTime;
        attackNodeHovered = attackNode;
        holdNodeHovered = holdNode;
        repaint();
    }
}

void WexenAHDEnvelopeGraph::mouseExit (const juce::MouseEvent&)
{
    attackTimeHovered = holdTimeHovered = decayTimeHovered = attackNodeHovered = holdNodeHovered = false;
    repaint();
}

void WexenAHDEnvelopeGraph::mouseDown (const juce::MouseEvent&)
{
    if (! isEnabled())
        return;

    mouseIsDown = true;
    repaint();
}

void WexenAHDEnvelopeGraph::mouseUp (const juce::MouseEvent&)
{
    // Cleared even when disabled, so a graph disabled during a drag does not stay pressed.
    mouseIsDown = false;
    repaint();
}

void WexenAHDEnvelopeGraph::mouseDrag (const juce::MouseEvent& e)
{
    const double ax = graphArea.getX(), q = graphArea.getWidth() * segmentShare;
    // JUCE sends no mouseMove() while a button is held, so the flags keep naming the same handle
    // even when the pointer runs ahead of it.
    if (! isEnabled() || ! mouseIsDown || ! anyHandleHovered() || q <= 0.0)
        return;

    const auto mx = (double) e.getPosition().x;

    if (attackNodeHovered)
    {
        // The hold is set before the attack, as computeNodes() must still see the old attack. From
        // nodes at 60 and 80 with a segment of 100, a drag to 70 gives a hold of 0.1, which still
        // ends at 80.
        const double cx = juce::jlimit (ax, ax + q, mx);
        // The hold takes up what the attack gives or takes, so the hold's end stays put.
        if (holdSlider != nullptr)
            holdSlider.setProportion ((computeNodes().holdX - cx) / q);
        attackSlider.setProportion ((cx - ax) / q);
    }

    if (holdNodeHovered)
    {
        // Read afresh, since the attack may just have moved, and before either slider below
        // changes. With nodes at 60, 80 and 180, a drag to 100 gives a decay of 0.8 and a hold of
        // 0.4, and the decay still ends at 180.
        const auto before = computeNodes();
        const double cx = juce::jlimit ((double) before.attackX, before.attackX + q, mx);
        // The decay takes up what the hold gives or takes, so the decay's end stays put.
        if (decaySlider != nullptr)
            decaySlider.setProportion ((before.decayX - cx) / q);
        holdSlider.setProportion ((cx - before.attackX) / q);
    }

    // A line dragged away from the nodes changes its own slider alone, so the later nodes shift
    // with it: moving the attack from 60 to 70 takes the hold's end from 80 to 90.
    const auto n = computeNodes();
    if (attackTimeHovered && ! attackNodeHovered)
        attackSlider.setProportion ((mx - ax) / q);
    else if (holdTimeHovered && ! attackNodeHovered && ! holdNodeHovered)
        holdSlider.setProportion ((mx - n.attackX) / q);
    else if (decayTimeHovered && ! holdNodeHovered)
        setDecayEndX (mx);

    updatePath();
    repaint();
}

std::optional<float> WexenAHDEnvelopeGraph::hoveredX (const Nodes& n) const noexcept
{
    if (holdNodeHovered)
        return n.holdX;
    if (attackNodeHovered || attackTimeHovered)
        return n.attackX;
    if (holdTimeHovered)
        return n.holdX;
    if (decayTimeHovered)
        return n.decayX;
    return std::nullopt;
}

void WexenAHDEnvelopeGraph::paint (juce::Graphics& g)
{
    if (graphArea.isEmpty())
        return;

    const auto n = computeNodes();
    const float ay = graphArea.getY(), h = graphArea.getHeight(), bottom = graphArea.getBottom();

    graph::paintArea (g, graphArea, *this);
    for (float x : { n.attackX, n.holdX, n.decayX })
        g.drawVerticalLine (juce::roundToInt (x), ay, bottom);

    // Only the copy is closed, so the outline gets no stroke along the bottom edge.
    juce::Path fill (envelopePath);
    fill.closeSubPath();
    g.setColour (getFillColour());
    g.fillPath (fill);

    g.setColour (getLineColour());
    g.strokePath (envelopePath, graph::outlineStroke());

    const auto x = hoveredX (n);
    if (x)
        g.fillRect (*x - 0.5f, ay, 1.0f, h);

    if (attackNodeHovered)
        graph::paintHandleHighlight (g, { n.attackX, ay }, *this, mouseIsDown);
    else if (holdNodeHovered)
        graph::paintHandleHighlight (g, { n.holdX, ay }, *this, mouseIsDown);
    else if (x)
    {
        g.setColour (graph::highlightColour (*this, mouseIsDown));
        g.fillRect (*x - 8.0f, ay, 16.0f, h);
    }

    // Drawn last, so the circles stay on top of the highlight.
    g.setColour (getLineColour());
    const juce::Point<float> nodes[] = { juce::Point<float> (n.attackX, ay), { n.holdX, ay }, { n.decayX, bottom } };
    for (auto node : nodes)
        graph::fillCircle (g, node, 8.0f);
}
