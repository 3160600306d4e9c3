/*
 * Draws a filter curve from the attached cutoff, resonance and optional morph knobs, and turns
 * mouse positions back into knob values. The curve uses stored copies of cutoff and resonance,
 * kept up to date by knob notifications, refreshFromSliders and mouse edits, whereas the morph
 * value is read from its knob at each rebuild. updatePath has to follow a change of value, knob or
 * size, because paint only draws the paths built there. It does not repaint, so a value change
 * needs a repaint call as well.
 */
#include "ui/widgets/WexenFilterGraph.h"

#include "ui/tkx/FilterGraphEditing.h"

namespace graph = korvane::widgets::graph;

namespace
{
// Keeps the peak inside the graph area even if a knob's range goes beyond 0 to 127.
int limitToMidiRange (int value) { return juce::jlimit (0, 127, value); }
} // namespace

WexenFilterGraph::WexenFilterGraph() : WexenGraphColours (static_cast<juce::Component&> (*this)) {}

WexenFilterGraph::~WexenFilterGraph() = default;

void WexenFilterGraph::attach (AttachedSlider<BoxSlider>& role, BoxSlider* slider)
{
    role.attach (slider);
    // With the cutoff or resonance knob still absent this returns at once, so the knobs can be
    // attached in any order.
    updatePath();
}

void WexenFilterGraph::setCutoffSlider (BoxSlider* slider) { attach (cutoffSlider, slider); }
void WexenFilterGraph::setResonanceSlider (BoxSlider* slider) { attach (resonanceSlider, slider); }
void WexenFilterGraph::setMorphSlider (BoxSlider* slider) { attach (morphSlider, slider); }

juce::Point<float> WexenFilterGraph::peakOf (int cutoffValue, int resonanceValue) const noexcept
{
    // In an area at the origin, 254 wide and 100 high, cutoff 64 gives x 128. Resonance 0 puts the
    // peak at y 50, the middle, and 127 at y 0, the top.
    const float ax = graphArea.getX(), ay = graphArea.getY(), aw = graphArea.getWidth(), ah = graphArea.getHeight();
    return { ax + aw * (float) limitToMidiRange (cutoffValue) / 127.0f,
             ay + ah * (0.5f - 0.5f * (float) limitToMidiRange (resonanceValue) / 127.0f) };
}

void WexenFilterGraph::updatePath()
{
    if (! hasBothKnobs())
        return;

    for (auto* path : { &responsePath, &fillPath, &guidePath, &handlePath })
        path->clear();

    const float W = (float) getWidth(), midY = (float) getHeight() * 0.5f;
    const float ax = graphArea.getX(), ay = graphArea.getY(), aw = graphArea.getWidth(), ah = graphArea.getHeight();
    const float bottom = ay + ah;
    const auto peak = peakOf (cutoff, resonance);
    const float cx = peak.x, py = peak.y;
    // Half the width of the peak, from 16 pixels at resonance 0 down to 1 at 127, so a higher peak
    // is also a sharper one.
    const float hw = 16.0f - 15.0f * (float) limitToMidiRange (resonance) / 127.0f;

    // Low-pass without a morph knob; with one, its value moves the shape through band-pass (63)
    // to high-pass.
    const int m = morphSlider != nullptr ? (int) morphSlider->getValue() : -1;
    // s is the distance from the peak to the foot of a slope, and b is the height of the flat
    // band. These starting values serve a missing morph knob (-1) and equal what morph 0 gives.
    float s = 60.0f, b = ay + ah * 0.5f;
    if (m >= 0 && m < 63)
    {
        // At morph 21, s is 70 and the flat band lies two thirds of the way down the area; towards
        // 62 both approach the band-pass values.
        s = 60.0f + 30.0f * (float) m / 63.0f;
        b = ay + ah * (0.5f + 0.5f * (float) m / 63.0f);
    }
    else if (m == 63)
    {
        s = 90.0f;
        b = bottom;
    }
    else if (m > 63)
    {
        // Counting from 64 makes 64 continue from 63 without a jump (s 90, band at the bottom),
        // and 127 ends at s 60 with the band in the middle, the mirror of morph 0.
        s = 90.0f - 30.0f * (float) (m - 64) / 63.0f;
        b = ay + ah * (1.0f - 0.5f * (float) (m - 64) / 63.0f);
    }
    // d is a quarter of the way from s to hw, and k lies three quarters of the way from the middle
    // to b. Curve pieces therefore meet on the straight line between their neighbouring control
    // points, which keeps the joint free of a kink. s is at least 60 and hw at most 16, so d stays
    // positive.
    const float d = (s - hw) / 4.0f;
    const float k = midY + 0.75f * (b - midY);

    auto& p = responsePath;
    if (m < 63)
    {
        p.startNewSubPath (cx + s, bottom);
        p.cubicTo (cx + hw, midY, cx + hw, py, cx, py);
        p.cubicTo (cx - hw, py, cx - hw, midY, cx - s + d, k);
        p.cubicTo (cx - s, b, cx - s - d, b, 0.0f, b);
        // Copied before the extra corner is added, so the fill closes along the bottom while the
        // stroked curve stays open.
        fillPath = p;
        fillPath.lineTo (ax, bottom);
    }
    else if (m == 63)
    {
        p.startNewSubPath (W, bottom);
        p.cubicTo (cx + s + d, bottom, cx + s, bottom, cx + s - d, k);
        p.cubicTo (cx + hw, midY, cx + hw, py, cx, py);
        p.cubicTo (cx - hw, py, cx - hw, midY, cx - s + d, k);
        p.cubicTo (cx - s, bottom, cx - s - d, bottom, 0.0f, bottom);
        // Both ends already lie on the bottom, so closing the fill needs no extra corner.
        fillPath = p;
    }
    else
    {
        p.startNewSubPath (cx - s, bottom);
        p.cubicTo (cx - hw, midY, cx - hw, py, cx, py);
        p.cubicTo (cx + hw, py, cx + hw, midY, cx + s - d, k);
        p.cubicTo (cx + s, b, cx + s + d, b, aw, b);
        fillPath = p;
        fillPath.lineTo (aw, bottom);
    }
    fillPath.closeSubPath();

    // Three guides: across at the peak's height, across at the flat band's height, and down
    // through the cutoff.
    guidePath.startNewSubPath (ax, py);
    guidePath.lineTo (ax + aw, py);
    guidePath.startNewSubPath (ax, b);
    guidePath.lineTo (ax + aw, b);
    guidePath.startNewSubPath (cx, ay);
    guidePath.lineTo (cx, bottom);

    handlePath.addEllipse (cx - 16.0f, py - 16.0f, 32.0f, 32.0f);
}

void WexenFilterGraph::refreshFromSliders()
{
    if (! hasBothKnobs())
        return;

    cutoff = (int) cutoffSlider->getValue();
    resonance = (int) resonanceSlider->getValue();
    updatePath();
    repaint();
}

void WexenFilterGraph::setFromMouse (juce::Point<int> position)
{
    const double aw = graphArea.getWidth(), ah = graphArea.getHeight();
    // Also protects the divisions below while the graph has no area yet.
    if (! hasBothKnobs() || aw <= 0.0 || ah <= 0.0)
        return;

    const auto edit = [this] (BoxSlider& knob, int& stored, Value which, double proportion) {
        const auto handOn = [this, which] (int value) {
            if (onEdit)
                onEdit (which, value);
        };
        if (tkx::editFilterValue (knob, stored, proportion, handOn))
        {
            updatePath();
            repaint();
        }
    };

    edit (*cutoffSlider, cutoff, Value::cutoff, position.x / aw);
    // The upper half of the area spans the resonance; the lower half gives 0.
    edit (*resonanceSlider, resonance, Value::resonance, 1.0 - (position.y - graphArea.getY()) / (ah / 2.0));
}

void WexenFilterGraph::sliderValueChanged (juce::Slider* slider)
{
    if (slider == cutoffSlider.get())
        cutoff = (int) slider->getValue();
    else if (slider == resonanceSlider.get())
        resonance = (int) slider->getValue();

    // The morph knob has no stored copy, so its change needs only this rebuild, which reads the
    // knob.
    updatePath();
    repaint();
}

void WexenFilterGraph::resized()
{
    // The area must be set first, since the paths are laid out inside it.
    graphArea = graph::areaOf (getWidth(), getHeight(), false);
    updatePath();
}

bool WexenFilterGraph::hitTest (int x, int y) { return graphArea.contains ((float) x, (float) y); }

void WexenFilterGraph::mouseMove (const juce::MouseEvent& e)
{
    if (! isEnabled() || ! hasBothKnobs())
        return;

    const auto peak = peakOf ((int) cutoffSlider->getValue(), (int) resonanceSlider->getValue());
    const bool hovered = graph::isNear (e.getPosition(), peak);

    // Repaints only when the highlight changes, not on every movement of the pointer.
    if (hovered != handleHovered)
    {
        handleHovered = hovered;
        repaint();
    }
}

void WexenFilterGraph::mouseEnter (const juce::MouseEvent&) { repaint(); }

void WexenFilterGraph::mouseExit (const juce::MouseEvent&)
{
    handleHovered = false;
    repaint();
}

void WexenFilterGraph::mouseDown (const juce::MouseEvent& e)
{
    if (! isEnabled())
        return;

    // A press counts as hovering wherever it lands, since setFromMouse moves the peak towards the
    // pointer. The repaint below is needed even if no value changes, to show the highlight.
    mouseIsDown = handleHovered = true;
    setFromMouse (e.getPosition());
    updatePath();
    repaint();
}

void WexenFilterGraph::mouseDrag (const juce::MouseEvent& e)
{
    // Requires a press that was accepted, so a graph enabled in the middle of a gesture does not
    // start editing.
    if (! isEnabled() || ! mouseIsDown)
        return;

    setFromMouse (e.getPosition());
    updatePath();
}

void WexenFilterGraph::mouseUp (const juce::MouseEvent&)
{
    mouseIsDown = handleHovered = false;
    repaint();
}

void WexenFilterGraph::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (! isEnabled() || morphSlider == nullptr)
        return;

    if (tkx::stepByWheel (*morphSlider, wheel))
    {
        updatePath();
        repaint();
    }
}

void WexenFilterGraph::paint (juce::Graphics& g)
{
    if (graphArea.isEmpty() || ! hasBothKnobs())
        return;

    graph::paintArea (g, graphArea, *this);
    const float middle = (float) getHeight() * 0.5f;
    g.drawLine (graphArea.getX(), middle, graphArea.getRight(), middle, 1.0f);
    g.strokePath (guidePath, graph::thinStroke());

    // The highlight goes beneath the translucent or solid fill, and the curve's line is drawn
    // last, on top of both.
    if (handleHovered)
    {
        g.setColour (graph::highlightColour (*this, mouseIsDown));
        g.fillPath (handlePath);
    }

    g.setColour (getFillColour());
    g.fillPath (fillPath);
    g.setColour (getLineColour());
    g.strokePath (responsePath, graph::outlineStroke());
}
