/*
 * Computes the small knob's geometry, fits label text into it and paints it. A control turns its
 * size into a box, the box into a knob, and passes that same knob to the text fitting at layout
 * and to the painting, so both agree on where the ring lies. A box without area gives an empty
 * knob, which the text fitting and the painting each handle before using its measures.
 */
#include "ui/widgets/TrumilKnobFace.h"

#include "ui/tkx/ControlLook.h"
#include "ui/widgets/WidgetDrawing.h"

#include <cmath>

namespace korvane::widgets
{
juce::Rectangle<int> trumilKnobBox (int width, int height, int inset, int top) noexcept
{
    // Moving the top down leaves the bottom where the inset put it: 100 by 100 with inset 13 and
    // top 30 gives a box 74 wide and 57 high, ending at 87.
    return { inset, top, juce::jmax (width - 2 * inset, 0), juce::jmax (inset - top + juce::jmax (height - 2 * inset, 0), 0) };
}

TrumilKnob trumilKnobIn (juce::Rectangle<int> box) noexcept
{
    const float outer = (float) juce::jmin (box.getWidth(), box.getHeight()) * 0.5f;
    if (outer <= 0.0f)
        return {};

    // That box has an outer radius of 28.5, so the ring is 3 thick with its middle line at 27.
    // Below an outer radius of 6 the ring gets thinner.
    const float thickness = juce::jmin (outer * 0.5f, 3.0f);
    const juce::Point<float> centre ((float) (box.getX() + box.getWidth() / 2), (float) (box.getY() + box.getHeight() / 2));
    return { centre, outer - thickness * 0.5f, thickness };
}

void keepTextInsideKnob (juce::Label& label, const TrumilKnob& knob)
{
    if (knob.isEmpty())
    {
        label.setBorderSize ({});
        return;
    }

    constexpr float reach = 0.4f; // of the font height, from the line's middle to its letters' top
    const auto bounds = label.getBounds().toFloat();
    const float inside = knob.radius - 0.5f * knob.thickness;
    // A label off the knob's centre has less room, since its letters come nearer the ring on one
    // side.
    const float offset = std::abs (bounds.getCentreY() - knob.centre.y);
    // A font up to 1.25 times the room keeps the letters' ends within its middle half: a wide
    // enough chord is left for a few digits.
    const float height = juce::jlimit (0.1f, juce::jmax (0.1f, label.getFont().getHeight()),
                                       1.25f * (inside - offset));
    label.setFont (label.getFont().withHeight (height));

    const float y = offset + reach * height;
    // Half the ring's inner width at the letters' top, by Pythagoras. With an inside radius of
    // 25.5, an offset of 0.5 and a font of 25, y is 10.5 and the half chord about 23.2. Letters
    // reaching past the ring get no width at all.
    const float halfChord = y < inside ? std::sqrt (inside * inside - y * y) : 0.0f;
    const int left = juce::jmax (0, (int) std::ceil (knob.centre.x - halfChord - bounds.getX()));
    const int right = juce::jmax (0, (int) std::ceil (bounds.getRight() - knob.centre.x - halfChord));
    // The right side gets at most what the left one leaves, so together they never exceed the
    // label's width.
    label.setBorderSize ({ 0, juce::jmin (left, label.getWidth()), 0, juce::jmin (right, juce::jmax (0, label.getWidth() - left)) });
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
        // The value may lie before the arc's start, as in a control whose arc begins mid-range, so
        // the two angles are put in order first.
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
