/*
 * Paints a box whose value is shown as a name from a list, and fits that name into the knob's
 * ring. Layout and painting derive the ring from the same knobBoxOf, so a change of its
 * proportions reaches both. Value-only mode passes an empty knob to the text fitting and skips the
 * knob when painting.
 */
#include "ui/widgets/TrumilTextSlider.h"

#include "ui/tkx/ControlLook.h"
#include "ui/widgets/TrumilKnobFace.h"
#include "ui/widgets/WidgetDrawing.h"

using namespace korvane::widgets;

namespace
{
juce::Rectangle<int> knobBoxOf (const juce::Component& slider)
{
    const int w = slider.getWidth(), h = slider.getHeight();
    return trumilKnobBox (w, h, juce::roundToInt (0.13f * (float) w), juce::roundToInt (0.3f * (float) h));
}
} // namespace

TrumilTextSlider::TrumilTextSlider() : TrumilTextSlider (Style{ 0.25, false, true, true }) {}

TrumilTextSlider::TrumilTextSlider (const Style& style) : TextListSlider (style) {}

void TrumilTextSlider::setValueAndText (double value, juce::NotificationType notification)
{
    setValueShowingName (value, notification);
}

tkx::StateColourIds TrumilTextSlider::stateColours() const
{
    // Hover counts only while the slider is enabled.
    return tkx::stateColourIds (isEnabled() && hoverState == 1.0, activeState == 1.0);
}

juce::Colour TrumilTextSlider::paintFillAndLabels (juce::Graphics& g)
{
    const auto ids = stateColours();
    const auto text = useCustomTextColour ? customTextColour : tkx::colourOf (*this, ids.text);

    g.setColour (tkx::colourOf (*this, ids.fill));
    // The fill stops one pixel short of each edge, where the frame painted afterwards covers the
    // border.
    g.fillRect (1, 1, getWidth() - 2, getHeight() - 2);

    valueLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    valueLabel.setColour (juce::Label::textColourId, text);
    nameLabel.setColour (juce::Label::textColourId, tkx::colourOf (*this, controlLabelTextColourId));
    // The text colour is handed back so that a derived slider can draw with it; paint here needs
    // only the side effects.
    return text;
}

void TrumilTextSlider::paint (juce::Graphics& g)
{
    paintFillAndLabels (g);

    if (! valueOnly)
        paintTrumilKnob (g, *this, trumilKnobIn (knobBoxOf (*this)), tkx::knobArcStart (*this), isEnabled(), tkx::colourOf);

    paintTrumilFrame (g, getWidth(), getHeight(), valueOnly, tkx::colourOf (*this, 0x21070009));
}

void TrumilTextSlider::resized()
{
    TextListSlider::resized();
    // The base layout has to come first, because the fitting starts from the label's current font
    // and bounds.
    keepTextInsideKnob (valueLabel, valueOnly ? TrumilKnob{} : trumilKnobIn (knobBoxOf (*this)));
}

void TrumilTextSlider::layOutWithName (int w, int h)
{
    nameLabel.setFont (plainFont (h * 0.15));
    // The value name sits inside the ring.
    valueLabel.setBounds (knobBoxOf (*this));
    // At a height of 100 the caption spans 7 to 27, just above the knob box's top at 30.
    nameLabel.setBounds (juce::roundToInt (0.05f * (float) w), juce::roundToInt (0.07f * (float) h),
                         juce::roundToInt (0.9f * (float) w), juce::roundToInt (0.2f * (float) h));
}
