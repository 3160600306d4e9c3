#include "ui/widgets/TrumilKnobFace.h"

#include "ui/tkx/ControlLook.h"
#include "ui/widgets/WidgetDrawing.h"

namespace korvane::widgets
{
juce::Rectangle<int> trumilKnobBox (int width, int height, int inset, int top) noexcept
{
    return { inset, top, juce::jmax (width - 2 * inset, 0), juce::jmax (inset - top + juce::jmax (height - 2 * inset, 0), 0) };
}

TrumilKnob trumilKnobIn (juce::Rectangle<int> box) noexcept
{
    const float outer = (float) juce::jmin (box.getWidth(), box.getHeight()) * 0.5f;
    if (outer <= 0.0f)
        return {};

    const float thickness = juce::jmin (outer * 0.5f, 3.0f);
    const juce::Point<float> centre ((float) (box.getX() + box.getWidth() / 2), (float) (box.getY() + box.getHeight() / 2));
    return { centre, outer - thickness * 0.5f, thickness };
}

void paintTrumilKnob (juce::Graphics& g, juce::Slider& slider, const TrumilKnob& knob, float arcStart, bool showArc,
                      juce::Colour (*colourOf) (const juce::Component&, int))
{
    if (knob.isEmpty())
        return;

    const auto c = knob.centre;
    g.setColour (colourOf (slider, juce::Slider::rotarySliderOutlineColourId));
    strokeTrumilRing (g, c.x, c.y, knob.radius + 0.5f * knob.thickness);

    const float angle = tkx::knobAngle (slider, slider.getValue());
    if (showArc)
    {
        juce::Path arc;
        arc.addCentredArc (c.x, c.y, knob.radius, knob.radius, 0.0f, juce::jmin (arcStart, angle), juce::jmax (arcStart, angle),
                           true);
        g.setColour (colourOf (slider, juce::Slider::rotarySliderFillColourId));
        g.strokePath (arc, juce::PathStrokeType (knob.thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }

    const float dot = 1.5f * knob.thickness;
    g.setColour (colourOf (slider, juce::Slider::thumbColourId));
    g.fillEllipse (juce::Rectangle<float> (dot, dot).withCentre (c.getPointOnCircumference (knob.radius, angle)));
}

void paintTrumilFrame (juce::Graphics& g, int width, int height, bool valueOnly, juce::Colour colour)
{
    g.setColour (colour);
    if (valueOnly)
    {
        g.drawLine (0.0f, 0.0f, 0.0f, (float) height, 4.0f);
        g.drawLine ((float) width, 0.0f, (float) width, (float) height, 4.0f);
    }
    else
    {
        g.drawRect (0, 0, width, height, 2);
    }
}
} // namespace korvane::widgets
