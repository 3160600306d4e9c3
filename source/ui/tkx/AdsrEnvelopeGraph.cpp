/*
 * Turns four slider positions into an envelope outline, and mouse drags back into slider
 * positions. Outline, hover test and drag all take their coordinates from computeNodes, so they
 * agree on where the handles are. mouseMove records the hovered handles, mouseDown arms the drag,
 * and mouseDrag acts on the flags left by the last move, since JUCE sends drags instead of moves
 * while a button is held. Slider changes return through sliderValueChanged, which rebuilds the
 * outline. The drawing area is set in resized; until then it is empty and the handles collapse
 * onto the origin.
 */
#include "ui/tkx/AdsrEnvelopeGraph.h"

namespace
{
// Attack and decay together reach at most the middle, so the plateau, ending at three quarters,
// never gets shorter than a quarter of the width.
constexpr float segmentShare = 0.25f;
} // namespace

AdsrEnvelopeGraph::AdsrEnvelopeGraph (Geometry g) : geometry (g) {}

AdsrEnvelopeGraph::~AdsrEnvelopeGraph() = default;

void AdsrEnvelopeGraph::attach (AttachedSlider<juce::Slider>& role, juce::Slider* slider)
{
    role.attach (slider);
    // Adding a listener triggers no callback, so the outline is rebuilt here to show the new
    // slider's position at once.
    updateEnvelope();
    repaint();
}

void AdsrEnvelopeGraph::setAttackSlider (juce::Slider* slider) { attach (attackSlider, slider); }
void AdsrEnvelopeGraph::setDecaySlider (juce::Slider* slider) { attach (decaySlider, slider); }
void AdsrEnvelopeGraph::setSustainSlider (juce::Slider* slider) { attach (sustainSlider, slider); }
void AdsrEnvelopeGraph::setReleaseSlider (juce::Slider* slider) { attach (releaseSlider, slider); }

void AdsrEnvelopeGraph::setInverted (bool shouldBeInverted)
{
    inverted = shouldBeInverted;
    updateEnvelope();
    repaint();
}

void AdsrEnvelopeGraph::setReleaseToBottom (bool shouldEndAtBottom)
{
    releaseToBottom = shouldEndAtBottom;
    updateEnvelope();
    repaint();
}

AdsrEnvelopeGraph::Nodes AdsrEnvelopeGraph::computeNodes() const
{
    const float ax = graphArea.getX(), ay = graphArea.getY();
    const float w = graphArea.getWidth(), h = graphArea.getHeight();

    // With the area starting at x 10 and 200 wide, attack 0.5, decay 1 and release 0.2 give
    // attackX 35, decayX 85, sustainEndX 160 and releaseX 170. The decay is measured from the
    // attack's end, so moving the attack shifts the decay node too.
    Nodes n;
    n.attackX = ax + w * (float) attackSlider.proportion() * segmentShare;
    n.decayX = n.attackX + w * (float) decaySlider.proportion() * segmentShare;
    n.sustainEndX = ax + w - w * segmentShare;
    n.releaseX = n.sustainEndX + w * (float) releaseSlider.proportion() * segmentShare;

    // Without a slider the plateau lies on the top edge in both orientations; the formula below
    // would put it at the bottom when not inverted.
    if (sustainSlider == nullptr)
        n.sustainY = ay;
    else
    {
        const auto level = (float) sustainSlider.proportion();
        // y grows downwards: at level 0.25 and height 100 the plateau is 25 below the top when
        // inverted, 75 otherwise.
        n.sustainY = ay + h * (inverted ? level : 1.0f - level);
    }

    n.peakY = inverted ? ay + h : ay;
    n.startY = inverted ? ay : ay + h;
    n.releaseEndY = (inverted && ! releaseToBottom) ? ay : ay + h;
    return n;
}

void AdsrEnvelopeGraph::updateEnvelope()
{
    const auto n = computeNodes();

    envelopePath.clear();
    envelopePath.startNewSubPath (graphArea.getX(), n.startY);
    envelopePath.lineTo (n.attackX, n.peakY);
    // The control point sits halfway along at the sustain height, so the curve falls steeply first
    // and joins the plateau without a kink. The release below is shaped the same way.
    envelopePath.quadraticTo (0.5f * (n.attackX + n.decayX), n.sustainY, n.decayX, n.sustainY);
    envelopePath.lineTo (n.sustainEndX, n.sustainY);
    envelopePath.quadraticTo (0.5f * (n.sustainEndX + n.releaseX), n.releaseEndY, n.releaseX, n.releaseEndY);
}

void AdsrEnvelopeGraph::sliderValueChanged (juce::Slider*)
{
    updateEnvelope();
    repaint();
}

void AdsrEnvelopeGraph::resized()
{
    const float m = geometry.margin;
    // The limit at 0 matters for tiny bounds: width 10 with margin 8 would otherwise give -6.
    graphArea = juce::Rectangle<float> (m, m, juce::jmax (0.0f, (float) getWidth() - 2.0f * m),
                                        juce::jmax (0.0f, (float) getHeight() - 2.0f * m));
    hitArea.clear();
    hitArea.addRectangle (geometry.marginTakesMouse ? getLocalBounds().toFloat() : graphArea);
    updateEnvelope();
}

bool AdsrEnvelopeGraph::hitTest (int x, int y)
{
    return hitArea.contains ((float) x, (float) y);
}

bool AdsrEnvelopeGraph::anyHandleHovered() const noexcept
{
    return attackTimeHovered || decayTimeHovered || attackNodeHovered || sustainLevelHovered || sustainEndHovered
        || decayNodeHovered || releaseTimeHovered;
}

std::optional<float> AdsrEnvelopeGraph::hoveredTimeX (const Nodes& n) const noexcept
{
    if (attackNodeHovered || attackTimeHovered)
        return n.attackX;
    if (decayTimeHovered)
        return n.decayX;
    if (releaseTimeHovered)
        return n.releaseX;
    if (sustainEndHovered)
        return n.sustainEndX;
    return std::nullopt;
}

void AdsrEnvelopeGraph::mouseMove (const juce::MouseEvent& e)
{
    if (! isEnabled())
        return;

    const auto n = computeNodes();
    const auto mx = (float) e.getPosition().x, my = (float) e.getPosition().y;
    const float dA = std::abs (mx - n.attackX), dD = std::abs (mx - n.decayX), dR = std::abs (mx - n.releaseX);
    const float T = geometry.hoverThreshold;

    // The comparison is strict, so at decay 0, where both lines coincide, the decay line wins and
    // can be pulled out again.
    const bool attackTime = dA < dD && dA < T;
    const bool decayTime = ! attackTime && dD < dR && dD < T;
    const bool releaseTime = ! decayTime && dR < T;

    bool sustainEnd = false, sustainLevel = false, decayNode = false;
    // A near release line suppresses the sustain handles. At release 0 it coincides with the
    // plateau's end, and this priority keeps it reachable.
    if (! attackTime && ! releaseTime)
    {
        const bool nearSustain = std::abs (my - n.sustainY) < T;
        sustainEnd = std::abs (mx - n.sustainEndX) < T && ! decayTime;
        sustainLevel = nearSustain && ! sustainEnd && ! decayTime;
        // This can be set together with decayTime; a drag then changes decay by x and sustain by
        // y.
        decayNode = n.decayX - T < mx && mx < n.decayX + T && nearSustain;
    }

    // Measured one way only, so a point beyond the peak edge still grabs the attack node.
    const float fromPeak = inverted ? (graphArea.getBottom() - my) : (my - graphArea.getY());
    const bool attackNode = n.attackX - T < mx && mx < n.attackX + T && fromPeak < T;

    // Moves arrive constantly, so a repaint is asked for only when a flag changes.
    if (attackTime != attackTimeHovered || decayTime != decayTimeHovered || attackNode != attackNodeHovered
        || sustainLevel != sustainLevelHovered || sustainEnd != sustainEndHovered || decayNode != decayNodeHovered
        || releaseTime != releaseTimeHovered)
    {
        attackTimeHovered = attackTime;
        decayTimeHovered = decayTime;
        attackNodeHovered = attackNode;
        sustainLevelHovered = sustainLevel;
        sustainEndHovered = sustainEnd;
        decayNodeHovered = decayNode;
        releaseTimeHovered = releaseTime;
        repaint();
    }
}

void AdsrEnvelopeGraph::mouseExit (const juce::MouseEvent&)
{
    // Done even when disabled, so a graph disabled under the mouse still drops its highlights.
    attackTimeHovered = decayTimeHovered = attackNodeHovered = sustainLevelHovered = false;
    sustainEndHovered = decayNodeHovered = releaseTimeHovered = false;
    repaint();
}

void AdsrEnvelopeGraph::mouseDown (const juce::MouseEvent&)
{
    if (! isEnabled())
        return;

    mouseIsDown = true;
    repaint();
}

void AdsrEnvelopeGraph::mouseUp (const juce::MouseEvent&)
{
    // Not tied to the enabled state, so disabling the graph during a drag cannot leave the press
    // stuck.
    mouseIsDown = false;
    repaint();
}

void AdsrEnvelopeGraph::mouseDrag (const juce::MouseEvent& e)
{
    const float q = graphArea.getWidth() * segmentShare;
    if (! isEnabled() || ! mouseIsDown || ! anyHandleHovered())
        return;

    // Taken before any slider moves: the attack-node case needs the old decayX.
    const auto n = computeNodes();
    const double ax = graphArea.getX(), ay = graphArea.getY(), h = graphArea.getHeight();
    const auto mx = (double) e.getPosition().x, my = (double) e.getPosition().y;

    // A graph with no width or height has no positions to map the mouse onto.
    if (q > 0.0f)
    {
        if (attackNodeHovered)
        {
            // Limited before both uses, or the decay would keep growing while the attack is
            // already stuck at 0. With ax 10, q 50 and decayX 60, a mouse at 45 gives decay 0.3
            // and attack 0.7, and the node stays at 60 unless the decay hits its own limit.
            const double cx = juce::jlimit (ax, ax + q, mx);
            // The decay takes up what the attack gives or takes, so the decay node stays put.
            decaySlider.setProportion ((n.decayX - cx) / q);
            attackSlider.setProportion ((cx - ax) / q);
        }

        if (attackTimeHovered && ! attackNodeHovered)
            attackSlider.setProportion ((mx - ax) / q);
        else if (decayTimeHovered && ! attackNodeHovered)
            decaySlider.setProportion ((mx - n.attackX) / q);
        else if (releaseTimeHovered)
            releaseSlider.setProportion ((mx - n.sustainEndX) / q);
    }

    // Not exclusive with the time handles above. The plateau's end has a fixed x, so dragging it
    // changes the level only.
    if ((decayNodeHovered || sustainLevelHovered || sustainEndHovered) && h > 0.0)
    {
        const double f = (my - ay) / h;
        sustainSlider.setProportion (inverted ? f : 1.0 - f);
    }

    // The sliders notify later, so rebuilding now keeps the outline under the pointer.
    updateEnvelope();
    repaint();
}
