/*
 * Runs a stepped knob whose middle position counts as zero, with one prepared text per step.
 * Values set through setValue() and notified changes are both passed to the base class, which also
 * owns the labels. resized() and paint() derive the knob's place from knobBottom(), so the
 * picture, the hit circle and the title move together.
 */
#include "ZarnelDetuneSlider.h"

#include "ControlLook.h"

ZarnelDetuneSlider::ZarnelDetuneSlider()
{
    setRange (0.0, (double) (numSteps - 1), 1.0);

    for (int step = 0; step < numSteps; ++step)
    {
        // The list index is the step itself: step 0 gives -24, 24 gives 0 and 25 gives +1.
        const int offset = step - middleStep;
        valueNames.add (offset > 0 ? "+" + juce::String (offset) : juce::String (offset));
    }
}

// Hides the non-virtual juce::Slider::setValue(), so a call through a juce::Slider reference
// bypasses this method.
void ZarnelDetuneSlider::setValue (double newValue, juce::NotificationType notification)
{
    setValueAndLayOut (newValue, notification);
}

void ZarnelDetuneSlider::sliderValueChanged (juce::Slider*) { showChangedValue(); }

int ZarnelDetuneSlider::knobBottom() const { return juce::roundToInt (getHeight() / splitFactor * (splitFactor - 1.0)); }

juce::Rectangle<int> ZarnelDetuneSlider::knobArea() const
{
    // A split factor between 0 and 1 makes bottom negative; the area then starts at bottom and has
    // no height.
    const int bottom = knobBottom();
    return { 0, juce::jmin (bottom, 0), getWidth(), juce::jmax (bottom, 0) };
}

void ZarnelDetuneSlider::resized()
{
    const int w = getWidth(), h = getHeight();
    const int bottom = knobBottom();
    const auto area = knobArea();

    const int diameter = juce::jmin (w, area.getHeight());
    const int centreX = w / 2, centreY = area.getY() + area.getHeight() / 2;
    hitArea.clear();
    hitArea.addEllipse ((float) (centreX - diameter / 2), (float) (centreY - diameter / 2), (float) diameter,
                        (float) diameter);

    const auto font = tkx::labelFont (*this, *nameLabel);
    for (auto* label : { valueLabel.get(), intervalLabel.get(), nameLabel.get() })
        label->setFont (font);

    if (hasIntervalText())
    {
        // At height 120 and split 3 the knob area ends at 80: the value label spans 0 to 62 and
        // the interval label 26 to 80, so the two overlap.
        const int valueBottom = bottom - juce::roundToInt (0.15 * h);
        const int top = juce::jmin (area.getY(), valueBottom);
        valueLabel->setBounds (0, top, w, juce::jmax (0, valueBottom - area.getY()));
    }
    else
    {
        valueLabel->setBounds (area);
    }

    const int intervalTop = bottom - juce::roundToInt (0.45 * h);
    intervalLabel->setBounds (0, intervalTop, w, juce::jmax (0, bottom - intervalTop));
    nameLabel->setBounds (0, bottom, w, juce::jmax (h - bottom, 0));
}

void ZarnelDetuneSlider::paint (juce::Graphics& g)
{
    const auto ids = tkx::stateColourIds (hoverState == 1.0, activeState == 1.0);
    const auto text = tkx::colourOf (*this, ids.text);

    valueLabel->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    valueLabel->setColour (juce::Label::textColourId, text);
    intervalLabel->setColour (juce::Label::textColourId, text);
    nameLabel->setColour (juce::Label::textColourId, tkx::colourOf (*this, controlLabelTextColourId));

    const auto area = knobArea();
    const int boxWidth = juce::jmax (getWidth() - 4, 0);
    const int boxHeight = juce::jmax (knobBottom() - 4, 0);
    // The box lies 2 pixels inside the area and the radius is 1 less again: a 60 by 60 area gives
    // a box of 56 and radius 27.
    const float radius = (float) juce::jmin (boxWidth, boxHeight) * 0.5f - 1.0f;
    const juce::Point<float> centre ((float) (2 + boxWidth / 2), (float) (area.getY() + 2 + boxHeight / 2));

    tkx::paintKnob (g, *this, centre, radius, tkx::colourOf (*this, ids.fill), tkx::knobAngle (*this, middleStep),
                    isEnabled());
}

void ZarnelDetuneSlider::resetByAltClick() { setValue (middleStep, juce::sendNotification); }
