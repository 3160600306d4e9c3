/*
 * Maps two slider values to a handle in a rectangle, and pointer positions back to slider values.
 * A press or drag sets the sliders, whose change callback rebuilds the paths and repaints, so the
 * picture follows the sliders and not the pointer. Hit testing, both mappings and painting share
 * graphArea, which resized() sets.
 */
#include "ui/widgets/WexenXYPad.h"

namespace graph = korvane::widgets::graph;

WexenXYPad::WexenXYPad() : WexenGraphColours (static_cast<juce::Component&> (*this)) {}

WexenXYPad::~WexenXYPad() = default;

void WexenXYPad::setXSlider (juce::Slider* slider)
{
    xSlider.attach (slider);
    updateFromSliders();
    repaint();
}

void WexenXYPad::setYSlider (juce::Slider* slider)
{
    ySlider.attach (slider);
    updateFromSliders();
    repaint();
}

juce::Point<float> WexenXYPad::handlePosition() const
{
    const double x = xSlider != nullptr ? xSlider->getValue() : 0.0;
    const double y = ySlider != nullptr ? ySlider->getValue() : 0.0;
    // The ranges are fixed here, while setSlidersFrom works in proportions, so the handle meets
    // the pointer only if the sliders run from -63 to 63 and from 0 to 127. An x of 0 gives 63 /
    // 126 = 0.5, the middle; y is flipped because pixels count downwards, so 127 lands on the top
    // edge.
    return { graphArea.getX() + graphArea.getWidth() * (float) ((x + 63.0) / 126.0),
             graphArea.getY() + graphArea.getHeight() * (float) (1.0 - y / 127.0) };
}

void WexenXYPad::updateFromSliders()
{
    if (xSlider == nullptr || ySlider == nullptr)
        return;

    // Adding to a path keeps what it already holds, so without this each move would leave the old
    // cross and rings behind.
    for (auto* path : { &crosshairPath, &levelPath, &ringPath, &innerRingPath, &dotPath })
        path->clear();

    const float ax = graphArea.getX(), ay = graphArea.getY(), aw = graphArea.getWidth(), ah = graphArea.getHeight();
    const auto handle = handlePosition();

    crosshairPath.startNewSubPath (ax, handle.y);
    crosshairPath.lineTo (ax + aw, handle.y);
    crosshairPath.startNewSubPath (handle.x, ay);
    crosshairPath.lineTo (handle.x, ay + ah);

    // From the handle's height down to the bottom of the area, like a level meter.
    levelPath.addRectangle (ax, handle.y, aw, juce::jmax (0.0f, ay + ah - handle.y));

    const auto square = [handle] (float size) { return juce::Rectangle<float> (size, size).withCentre (handle); };
    ringPath.addEllipse (square (32.0f));
    innerRingPath.addEllipse (square (14.0f));
    dotPath.addEllipse (square (8.0f));
}

void WexenXYPad::sliderValueChanged (juce::Slider*)
{
    updateFromSliders();
    repaint();
}

void WexenXYPad::resized()
{
    // The paths are in pixels of this area, so it must be renewed before they are rebuilt.
    graphArea = graph::areaOf (getWidth(), getHeight(), true);
    updateFromSliders();
    repaint();
}

bool WexenXYPad::hitTest (int x, int y) { return graphArea.contains ((float) x, (float) y); }

void WexenXYPad::setSlidersFrom (juce::Point<int> position)
{
    // Both sizes are divisors below, so an empty area has to be turned away first.
    const double aw = graphArea.getWidth(), ah = graphArea.getHeight();
    if (aw <= 0.0 || ah <= 0.0)
        return;

    // Beyond an edge the slider stops at its range end.
    xSlider.setProportion ((position.x - graphArea.getX()) / aw);
    // Flipped as in handlePosition: a pointer a quarter of the way down gives 0.75.
    ySlider.setProportion (1.0 - (position.y - graphArea.getY()) / ah);
}

void WexenXYPad::mouseMove (const juce::MouseEvent& e)
{
    if (! isEnabled())
        return;

    const auto handle = handlePosition();
    const bool hovered = graph::isNear (e.getPosition(), handle);

    // Repaints only when the pointer enters or leaves the handle's surroundings, not on every
    // move.
    if (hovered != handleHovered)
    {
        handleHovered = hovered;
        repaint();
    }
}

void WexenXYPad::mouseEnter (const juce::MouseEvent&) { repaint(); }

void WexenXYPad::mouseExit (const juce::MouseEvent&)
{
    handleHovered = false;
    repaint();
}

void WexenXYPad::mouseDown (const juce::MouseEvent& e)
{
    if (! isEnabled())
        return;

    // The handle jumps to the pointer, so it counts as hovered even if the press landed far from
    // it.
    mouseIsDown = handleHovered = true;
    setSlidersFrom (e.getPosition());
    repaint();
}

void WexenXYPad::mouseDrag (const juce::MouseEvent& e)
{
    // A press refused while the pad was disabled leaves mouseIsDown false, so its drag does
    // nothing even if the pad is enabled midway.
    if (! isEnabled() || ! mouseIsDown)
        return;

    setSlidersFrom (e.getPosition());
    repaint();
}

void WexenXYPad::mouseUp (const juce::MouseEvent&)
{
    // The ring goes with the next repaint.
    mouseIsDown = handleHovered = false;
}

void WexenXYPad::paint (juce::Graphics& g)
{
    if (graphArea.isEmpty())
        return;

    graph::paintArea (g, graphArea, *this);
    const float middleX = graphArea.getCentreX();
    g.drawLine (middleX, graphArea.getY(), middleX, graphArea.getBottom(), 1.0f);

    g.setColour (getLineColour());
    g.strokePath (crosshairPath, graph::outlineStroke());

    if (handleHovered)
    {
        g.setColour (graph::highlightColour (*this, mouseIsDown));
        g.fillPath (ringPath);
        g.setColour (getLineColour());
        g.strokePath (innerRingPath, graph::thinStroke());
    }

    // The level goes over the cross-hair and ring, and the dot comes last so that nothing covers
    // it.
    g.setColour (getFillColour());
    g.fillPath (levelPath);
    g.setColour (getLineColour());
    g.fillPath (dotPath);
}
