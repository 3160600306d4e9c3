/*
 * Resolves colours, angles and geometry for knobs, box controls and button captions, and paints
 * their shared parts. No state is kept between calls: each result comes from the arguments and the
 * control's current colours, range and value. Knob arc, pointer dot and bipolar start point share
 * the scale of knobAngle, so they stay aligned. The painting functions only read the control,
 * while stepByHalves changes a slider and the label set-up functions change the label they are
 * given.
 */
#include "ControlLook.h"

namespace tkx
{
juce::Colour colourOf (const juce::Component& control, int colourId)
{
    // Tested first because JUCE's findColour asserts in debug builds on an identifier nobody
    // defined.
    if (control.isColourSpecified (colourId) || control.getLookAndFeel().isColourSpecified (colourId))
        return control.findColour (colourId);

    return juce::Colours::black;
}

juce::Colour lookAndFeelColour (const juce::Component& control, int colourId)
{
    auto& lookAndFeel = control.getLookAndFeel();
    return lookAndFeel.isColourSpecified (colourId) ? lookAndFeel.findColour (colourId) : juce::Colours::black;
}

StateColourIds stateColourIds (bool mouseOver, bool changed)
{
    if (! mouseOver)
        return { controlBackgroundColourId, controlTextColourId };
    if (changed)
        return { controlBackgroundActiveColourId, controlTextActiveColourId };
    return { controlBackgroundHoverColourId, controlTextHoverColourId };
}

float knobAngle (juce::Slider& slider, double value)
{
    constexpr float start = 1.2f * juce::MathConstants<float>::pi;
    constexpr float travel = 1.6f * juce::MathConstants<float>::pi;
    // Proportion 0 gives 1.2 pi (216 degrees), 0.5 gives 2 pi, straight up, and 1 gives 2.8 pi
    // (144 degrees past a full turn). The slider's skew is honoured, so the middle of a skewed
    // range need not point up.
    return start + (float) slider.valueToProportionOfLength (value) * travel;
}

float knobArcStart (juce::Slider& slider)
{
    // A range of -10 to 30 without skew puts 0 at proportion 0.25, so the arc starts at 1.6 pi.
    return slider.getMinimum() < 0.0 ? knobAngle (slider, 0.0) : 1.2f * juce::MathConstants<float>::pi;
}

void paintKnob (juce::Graphics& g, juce::Slider& slider, juce::Point<float> centre, float radius,
                juce::Colour fillColour, float arcStart, bool showArc)
{
    // A control too small for its margins may yield a negative radius; it is drawn as a point
    // instead.
    radius = juce::jmax (0.0f, radius);
    const auto disc = juce::Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (centre);

    g.setColour (fillColour);
    g.fillEllipse (disc);
    g.setColour (colourOf (slider, juce::Slider::rotarySliderOutlineColourId));
    g.drawEllipse (disc, 2.0f);

    const float angle = knobAngle (slider, slider.getValue());

    if (showArc)
    {
        juce::Path arc;
        // Below the start point the value's angle is the smaller one: -25 in a range of -50 to 50
        // runs from 1.6 pi to 2 pi.
        arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, juce::jmin (arcStart, angle),
                           juce::jmax (arcStart, angle), true);
        g.setColour (colourOf (slider, juce::Slider::rotarySliderFillColourId));
        g.strokePath (arc, juce::PathStrokeType (2.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    }

    // Drawn last so that it lies over ring and arc; getPointOnCircumference also measures
    // clockwise from twelve o'clock, so the angle needs no conversion.
    const auto dot = centre.getPointOnCircumference (radius, angle);
    g.setColour (colourOf (slider, juce::Slider::thumbColourId));
    g.fillEllipse (juce::Rectangle<float> (3.0f, 3.0f).withCentre (dot));
}

void paintUnderline (juce::Graphics& g, const juce::Component& control, int width, float widthFactor, float y)
{
    // The inset is cut to whole pixels. Width 60 with factor 0.5 gives inset 15 and a line from 17
    // to 43.
    const int inset = (int) (((float) width - widthFactor * (float) width) * 0.5f);
    const int boxWidth = juce::jmax (width - 4, 0);

    g.setColour (colourOf (control, juce::Slider::rotarySliderOutlineColourId));
    g.drawLine ((float) (2 + inset), y, (float) (2 + boxWidth - inset), y, 2.0f);
}

juce::Font labelFont (juce::Component& control, juce::Label& label)
{
    return juce::Font (control.getLookAndFeel().getLabelFont (label).getHeight());
}

void setUpLabel (juce::Label& label, juce::Colour textColour, juce::Justification justification)
{
    // Colours set on the label itself override its look-and-feel, so a later palette change does
    // not reach them.
    label.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    label.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    label.setColour (juce::Label::textColourId, textColour);
    label.setJustificationType (justification);
    label.setInterceptsMouseClicks (false, false);
}

void addButtonLabel (juce::Button& button, juce::Label& label, const juce::String& text, juce::Justification justification)
{
    // The button does not take ownership; the caller must keep the label alive.
    button.addAndMakeVisible (label);
    label.setFont (juce::Font (10.0f));
    label.setText (text, juce::dontSendNotification);
    // The colour is read once, so the button needs its look-and-feel before this call.
    setUpLabel (label, colourOf (button, 0x21070005), justification);
}

bool stepByHalves (juce::Slider& slider, const juce::Path& leftHalf, const juce::Path& rightHalf,
                   juce::Point<float> releasePoint, double step)
{
    const double value = slider.getValue();

    // The left half is tested first and wins where the paths overlap. With minimum 0, value 0.5
    // and step 1 it sets 0; at the limit the result is still true though the value stays.
    if (leftHalf.contains (releasePoint))
        slider.setValue (juce::jmax (slider.getMinimum(), value - step), juce::sendNotification);
    else if (rightHalf.contains (releasePoint))
        slider.setValue (juce::jmin (slider.getMaximum(), value + step), juce::sendNotification);
    else
        return false;

    return true;
}

juce::String valueNameAt (const juce::StringArray& names, int index)
{
    // With three names, both -1 and 3 give the empty text.
    return juce::isPositiveAndBelow (index, names.size()) ? names[index] : juce::String();
}
} // namespace tkx
