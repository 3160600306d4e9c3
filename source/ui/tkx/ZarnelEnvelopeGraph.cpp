#include "ui/tkx/ZarnelEnvelopeGraph.h"

#include "ui/shell/lookandfeel/FamilyPalettes.h"

namespace
{
constexpr float segmentShare = 0.25f;
constexpr float hoverThreshold = 10.0f;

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

ZarnelEnvelopeGraph::ZarnelEnvelopeGraph() = default;

ZarnelEnvelopeGraph::~ZarnelEnvelopeGraph() = default;

void ZarnelEnvelopeGraph::attach (AttachedSlider<juce::Slider>& role, juce::Slider* slider)
{
    role.attach (slider);
    updateEnvelope();
    repaint();
}

void ZarnelEnvelopeGraph::setAttackSlider (juce::Slider* slider) { attach (attackSlider, slider); }
void ZarnelEnvelopeGraph::setDecaySlider (juce::Slider* slider) { attach (decaySlider, slider); }
void ZarnelEnvelopeGraph::setSustainSlider (juce::Slider* slider) { attach (sustainSlider, slider); }
void ZarnelEnvelopeGraph::setReleaseSlider (juce::Slider* slider) { attach (releaseSlider, slider); }

void ZarnelEnvelopeGraph::setInverted (bool shouldBeInverted)
{
    inverted = shouldBeInverted;
    updateEnvelope();
    repaint();
}

void ZarnelEnvelopeGraph::setReleaseToBottom (bool shouldEndAtBottom)
{
    releaseToBottom = shouldEndAtBottom;
    updateEnvelope();
    repaint();
}

ZarnelEnvelopeGraph::Nodes ZarnelEnvelopeGraph::computeNodes() const
{
    const float ax = graphArea.getX(), ay = graphArea.getY();
    const float w = graphArea.getWidth(), h = graphArea.getHeight();

    Nodes n;
    n.attackX = ax + w * (float) attackSlider.proportion() * segmentShare;
    n.decayX = n.attackX + w * (float) decaySlider.proportion() * segmentShare;
    n.sustainEndX = ax + w - w * segmentShare;
    n.releaseX = n.sustainEndX + w * (float) releaseSlider.proportion() * segmentShare;

    if (sustainSlider == nullptr)
        n.sustainY = ay;
    else
    {
        const auto level = (float) sustainSlider.proportion();
        n.sustainY = ay + h * (inverted ? level : 1.0f - level);
    }

    n.peakY = inverted ? ay + h : ay;
    n.startY = inverted ? ay : ay + h;
    n.releaseEndY = (inverted && ! releaseToBottom) ? ay : ay + h;
    return n;
}

void ZarnelEnvelopeGraph::updateEnvelope()
{
    const auto n = computeNodes();

    envelopePath.clear();
    envelopePath.startNewSubPath (graphArea.getX(), n.startY);
    envelopePath.lineTo (n.attackX, n.peakY);
    envelopePath.quadraticTo (0.5f * (n.attackX + n.decayX), n.sustainY, n.decayX, n.sustainY);
    envelopePath.lineTo (n.sustainEndX, n.sustainY);
    envelopePath.quadraticTo (0.5f * (n.sustainEndX + n.releaseX), n.releaseEndY, n.releaseX, n.releaseEndY);
}

void ZarnelEnvelopeGraph::sliderValueChanged (juce::Slider*)
{
    updateEnvelope();
    repaint();
}

void ZarnelEnvelopeGraph::resized()
{
    hitArea.clear();
    hitArea.addRectangle (getLocalBounds().toFloat());
    graphArea = juce::Rectangle<float> (2.0f, 2.0f, juce::jmax (0.0f, (float) getWidth() - 4.0f),
                                        juce::jmax (0.0f, (float) getHeight() - 4.0f));
    updateEnvelope();
}

bool ZarnelEnvelopeGraph::hitTest (int x, int y)
{
    return hitArea.contains ((float) x, (float) y);
}

bool ZarnelEnvelopeGraph::anyHandleHovered() const noexcept
{
    return attackTimeHovered || decayTimeHovered || attackNodeHovered || sustainLevelHovered || sustainEndHovered
        || decayNodeHovered || releaseTimeHovered;
}

void ZarnelEnvelopeGraph::mouseMove (const juce::MouseEvent& e)
{
    if (! isEnabled())
        return;

    const auto n = computeNodes();
    const auto mx = (float) e.getPosition().x, my = (float) e.getPosition().y;
    const float dA = std::abs (mx - n.attackX), dD = std::abs (mx - n.decayX), dR = std::abs (mx - n.releaseX);
    const float T = hoverThreshold;

    const bool attackTime = dA < dD && dA < T;
    const bool decayTime = ! attackTime && dD < dR && dD < T;
    const bool releaseTime = ! decayTime && dR < T;

    bool sustainEnd = false, sustainLevel = false, decayNode = false;
    if (! attackTime && ! releaseTime)
    {
        const bool nearSustain = std::abs (my - n.sustainY) < T;
        sustainEnd = std::abs (mx - n.sustainEndX) < T && ! decayTime;
        sustainLevel = nearSustain && ! sustainEnd && ! decayTime;
        decayNode = n.decayX - T < mx && mx < n.decayX + T && nearSustain;
    }

    // Measured one way only, so a point beyond the peak edge still grabs the attack node.
    const float fromPeak = inverted ? (graphArea.getBottom() - my) : (my - graphArea.getY());
    const bool attackNode = n.attackX - T < mx && mx < n.attackX + T && fromPeak < T;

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

void ZarnelEnvelopeGraph::mouseExit (const juce::MouseEvent&)
{
    attackTimeHovered = decayTimeHovered = attackNodeHovered = sustainLevelHovered = false;
    sustainEndHovered = decayNodeHovered = releaseTimeHovered = false;
    repaint();
}

void ZarnelEnvelopeGraph::mouseDown (const juce::MouseEvent&)
{
    if (! isEnabled())
        return;

    mouseIsDown = true;
    repaint();
}

void ZarnelEnvelopeGraph::mouseUp (const juce::MouseEvent&)
{
    mouseIsDown = false;
    repaint();
}

void ZarnelEnvelopeGraph::mouseDrag (const juce::MouseEvent& e)
{
    const float q = graphArea.getWidth() * segmentShare;
    if (! isEnabled() || ! mouseIsDown || ! anyHandleHovered())
        return;

    const auto n = computeNodes();
    const double ax = graphArea.getX(), ay = graphArea.getY(), h = graphArea.getHeight();
    const auto mx = (double) e.getPosition().x, my = (double) e.getPosition().y;

    // A graph with no width or height has no positions to map the mouse onto.
    if (q > 0.0f)
    {
        if (attackNodeHovered)
        {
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

    if ((decayNodeHovered || sustainLevelHovered || sustainEndHovered) && h > 0.0)
    {
        const double f = (my - ay) / h;
        sustainSlider.setProportion (inverted ? f : 1.0 - f);
    }

    updateEnvelope();
    repaint();
}

void ZarnelEnvelopeGraph::paint (juce::Graphics& g)
{
    auto& lf = getLookAndFeel();
    const auto background = lf.findColour (WexenColourIds::family (0x10));
    const auto bars = lf.findColour (WexenColourIds::family (0x09));
    const auto outline = lf.findColour (WexenColourIds::family (0x13));

    g.fillAll (background);

    const auto n = computeNodes();
    const float ax = graphArea.getX(), ay = graphArea.getY(), w = graphArea.getWidth(), h = graphArea.getHeight();
    g.setColour (mouseIsDown ? bars : bars.withAlpha ((juce::uint8) 0x80));

    const bool verticalBar = attackNodeHovered || attackTimeHovered || decayTimeHovered || releaseTimeHovered
        || sustainEndHovered;
    if (verticalBar)
    {
        float x = n.sustainEndX;
        if (attackNodeHovered || attackTimeHovered)
            x = n.attackX;
        else if (decayTimeHovered)
            x = n.decayX;
        else if (releaseTimeHovered)
            x = n.releaseX;
        g.fillRect (x - 1.0f, ay, 2.0f, h);
    }

    if (sustainLevelHovered || decayNodeHovered)
        g.fillRect (ax, n.sustainY - 1.0f, w, 2.0f);

    g.setColour (outline);
    g.strokePath (envelopePath, outlineStroke());

    if (decayNodeHovered)
        fillCircle (g, n.decayX, n.sustainY, 4.0f);
    else if (attackNodeHovered)
        fillCircle (g, n.attackX, n.peakY, 4.0f);

    fillCircle (g, n.attackX, n.peakY, 2.0f);
    fillCircle (g, n.releaseX, n.releaseEndY, 2.0f);
    fillCircle (g, n.decayX, n.sustainY, 2.0f);
    fillCircle (g, n.sustainEndX, n.sustainY, 2.0f);
}
