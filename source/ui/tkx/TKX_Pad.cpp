/*
 * Keeps a point as fractions of the size, so it holds its relative place when the pad is resized.
 * Press and drag share moveTo, which stores the point, reports it and then asks for a repaint.
 */
#include "TKX_Pad.h"

void TKX_Pad::mouseDown (const juce::MouseEvent& e) { moveTo (e); }

void TKX_Pad::mouseDrag (const juce::MouseEvent& e) { moveTo (e); }

void TKX_Pad::moveTo (const juce::MouseEvent& e)
{
    const int w = getWidth(), h = getHeight();

    if (! isEnabled() || w <= 0 || h <= 0)
        return;

    // A drag may leave the component, hence the limits. At (50, 25) in a 200 by 100 pad the stored
    // point is (0.25, 0.25) and the listener hears (0.25, 0.75).
    padX = (float) juce::jlimit (0, w, e.x) / (float) w;
    padY = (float) juce::jlimit (0, h, e.y) / (float) h;

    if (listener != nullptr)
        listener->padMoved (padX, 1.0f - padY);

    repaint();
}

void TKX_Pad::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();

    g.setColour (findColour (juce::Slider::trackColourId));
    g.drawRect (0, 0, w, h, lineThickness);

    const int px = (int) (padX * (float) w), py = (int) (padY * (float) h);
    const float crossThickness = (float) lineThickness * 0.75f;
    g.drawLine ((float) px, (float) h, (float) px, (float) py, crossThickness);
    g.drawLine (0.0f, (float) py, (float) px, (float) py, crossThickness);

    g.setColour (findColour (juce::Slider::rotarySliderFillColourId));
    g.fillEllipse ((float) (px - dotDiameter / 2), (float) (py - dotDiameter / 2), (float) dotDiameter,
                   (float) dotDiameter);
}
