/*
 * Rebuilds a pulse outline from the slider's value at each paint, and listens to itself so that a
 * value change asks for that paint.
 */
#include "ui/widgets/WexenPWSlider.h"

WexenPWSlider::WexenPWSlider()
{
    setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    // A drag of 50 pixels covers the whole range.
    setMouseDragSensitivity (50);
    addListener (this);
}

WexenPWSlider::~WexenPWSlider()
{
    removeListener (this);
}

void WexenPWSlider::setPulseColour (juce::Colour colour)
{
    pulseColour = colour;
    repaint();
}

void WexenPWSlider::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    // At 77 this is 0 and both edges coincide; at 127 it is 0.15, half the symbol's width of 0.3
    // h.
    const auto k = (float) ((getValue() - 77.0) * 0.15 / 50.0);

    const float left = 0.5f * w - 0.15f * h, right = 0.5f * w + 0.15f * h;
    const float top = 0.37f * h, bottom = 0.63f * h;
    const float fall = left + k * h;

    // The path outlives the paint, so without this old pulses would pile up.
    pulsePath.clear();
    pulsePath.startNewSubPath (left, bottom);
    pulsePath.lineTo (left, top);
    pulsePath.lineTo (fall, top);
    pulsePath.lineTo (fall, bottom);
    pulsePath.lineTo (right, bottom);

    g.setColour (pulseColour);
    g.strokePath (pulsePath, juce::PathStrokeType (2.7f, juce::PathStrokeType::beveled, juce::PathStrokeType::rounded));
}
