#include "ui/tkx/ZarnelJoystickGraph.h"

#include "ui/shell/lookandfeel/FamilyPalettes.h"

namespace
{
const juce::PathStrokeType& lineStroke()
{
    static const juce::PathStrokeType stroke (1.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
    return stroke;
}

float axisFraction (const juce::Slider& slider)
{
    return (float) ((slider.getValue() + 127.0) / 254.0);
}

} // namespace

ZarnelJoystickGraph::ZarnelJoystickGraph() = default;

ZarnelJoystickGraph::~ZarnelJoystickGraph() = default;

void ZarnelJoystickGraph::attach (AttachedSlider<juce::Slider>& axis, juce::Slider* slider)
{
    axis.attach (slider);
    updatePath();
    repaint();
}

void ZarnelJoystickGraph::setXSlider (juce::Slider* slider) { attach (xSlider, slider); }
void ZarnelJoystickGraph::setYSlider (juce::Slider* slider) { attach (ySlider, slider); }

juce::Point<float> ZarnelJoystickGraph::handlePosition() const
{
    const float x = xSlider != nullptr ? axisFraction (*xSlider) : 0.5f;
    const float y = ySlider != nullptr ? axisFraction (*ySlider) : 0.5f;
    return { graphArea.getX() + graphArea.getWidth() * x, graphArea.getY() + graphArea.getHeight() * (1.0f - y) };
}

void ZarnelJoystickGraph::updatePath()
{
    if (xSlider == nullptr || ySlider == nullptr)
        return;

    const auto handle = handlePosition();
    const float ax = graphArea.getX(), ay = graphArea.getY();
    const auto centre = graphArea.getCentre();

    crosshairPath.clear();
    crosshairPath.startNewSubPath (ax, handle.y);
    crosshairPath.lineTo (graphArea.getRight(), handle.y);
    crosshairPath.startNewSubPath (handle.x, ay);
    crosshairPath.lineTo (handle.x, graphArea.getBottom());

    armsPath.clear();
    armsPath.startNewSubPath (centre.x, handle.y);
    armsPath.lineTo (handle);
    armsPath.startNewSubPath (handle.x, centre.y);
    armsPath.lineTo (handle);

    handlePath.clear();
    handlePath.addEllipse (handle.x - 2.0f, handle.y - 2.0f, 4.0f, 4.0f);
}

void ZarnelJoystickGraph::setFromMouse (juce::Point<int> position)
{
    const double ax = graphArea.getX(), ay = graphArea.getY();
    const double aw = graphArea.getWidth(), ah = graphArea.getHeight();

    // An area of no size has no positions to map the mouse onto.
    if (xSlider != nullptr && aw > 0.0)
        xSlider.setProportion ((position.x - ax) / aw);
    if (ySlider != nullptr && ah > 0.0)
        ySlider.setProportion (1.0 - (position.y - ay) / ah);
}

void ZarnelJoystickGraph::sliderValueChanged (juce::Slider*)
{
    updatePath();
    repaint();
}

void ZarnelJoystickGraph::resized()
{
    graphArea = juce::Rectangle<float> (2.0f, 2.0f, juce::jmax (0.0f, (float) getWidth() - 4.0f),
                                        juce::jmax (0.0f, (float) getHeight() - 4.0f));
    updatePath();
}

bool ZarnelJoystickGraph::hitTest (int x, int y)
{
    return graphArea.contains ((float) x, (float) y);
}

void ZarnelJoystickGraph::mouseDown (const juce::MouseEvent& e)
{
    if (! isEnabled())
        return;

    mouseIsDown = true;
    setFromMouse (e.getPosition());
    repaint();
}

void ZarnelJoystickGraph::mouseDrag (const juce::MouseEvent& e)
{
    if (! isEnabled() || ! mouseIsDown)
        return;

    setFromMouse (e.getPosition());
    repaint();
}

void ZarnelJoystickGraph::mouseUp (const juce::MouseEvent&)
{
    const bool wasDown = mouseIsDown;
    mouseIsDown = false;

    if (! wasDown || latched || xSlider == nullptr || ySlider == nullptr)
        return;

    xSlider->setValue (0.0, juce::sendNotificationAsync);
    ySlider->setValue (0.0, juce::sendNotificationAsync);
    updatePath();
    repaint();
}

void ZarnelJoystickGraph::paint (juce::Graphics& g)
{
    auto& lf = getLookAndFeel();
    const auto area = lf.findColour (WexenColourIds::family (0x10));
    const auto lines = lf.findColour (WexenColourIds::family (0x09));
    const auto handle = lf.findColour (WexenColourIds::family (0x13));

    g.setColour (area);
    g.fillRect (graphArea);

    const auto centre = graphArea.getCentre();
    g.setColour (lines);
    g.drawLine (graphArea.getX(), centre.y, graphArea.getRight(), centre.y, 2.0f);
    g.drawLine (centre.x, graphArea.getY(), centre.x, graphArea.getBottom(), 2.0f);

    g.setColour (mouseIsDown ? lines : lines.withAlpha ((juce::uint8) 0x80));
    g.strokePath (crosshairPath, lineStroke());

    g.setColour (handle);
    g.strokePath (armsPath, lineStroke());
    g.fillPath (handlePath);
}
