/*
 * Draws a round badge with four lamps that show the low four bits of an int. The setter stores the
 * mask and asks for a repaint, and paint() reads it back. The mouse shape is an ellipse filling
 * the bounds, rebuilt on each resize.
 */
#include "ui/widgets/WexenPresetLeds.h"

namespace
{
const juce::Colour badgeColour (0xFF04283D), lightColour (0xFFFFFFFF), rimColour (0xFF005586);

void fillAndStrokeCircle (juce::Graphics& g, juce::Point<float> centre, float diameter)
{
    const auto circle = juce::Rectangle<float> (diameter, diameter).withCentre (centre);
    g.setColour (badgeColour);
    g.fillEllipse (circle);
    g.setColour (lightColour);
    g.drawEllipse (circle, 1.5f);
}
} // namespace

void WexenPresetLeds::setLedMask (int mask)
{
    ledMask = mask;
    repaint();
}

bool WexenPresetLeds::hitTest (int x, int y)
{
    return hitPath.contains ((float) x, (float) y);
}

void WexenPresetLeds::resized()
{
    hitPath.clear();
    hitPath.addEllipse (getLocalBounds().toFloat());
}

void WexenPresetLeds::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    const float cx = 0.5f * w;
    // The 2-pixel rim straddles this ellipse's edge, so the inset keeps it inside the bounds; jmax
    // stops a tiny component from giving a negative size.
    const auto disc = juce::Rectangle<float> (2.0f, 2.0f, juce::jmax (w - 4.0f, 0.0f), juce::jmax (h - 4.0f, 0.0f));

    g.setColour (badgeColour);
    g.fillEllipse (disc);
    fillAndStrokeCircle (g, { cx, 0.5f * h }, 0.5f * h);

    // Top, right, bottom, left: the order of the mask's bits.
    const juce::Point<float> leds[] = { { cx, 0.25f * h }, { cx + 0.25f * h, 0.5f * h }, { cx, 0.75f * h }, { cx - 0.25f * h, 0.5f * h } };
    static_assert (std::size (leds) == 4);

    for (const auto& centre : leds)
        fillAndStrokeCircle (g, centre, 0.22f * h);

    g.setColour (lightColour);
    for (int bit = 0; bit < 4; ++bit)
    {
        // Bit n belongs to leds[n]: a mask of 5 (binary 0101) fills the top and bottom lamps and
        // leaves the right and left as outlines.
        const auto led = juce::Rectangle<float> (0.15f * h, 0.15f * h).withCentre (leds[bit]);
        if ((ledMask >> bit) & 1)
            g.fillEllipse (led);
        else
            g.drawEllipse (led, 1.5f);
    }

    g.setColour (rimColour);
    g.drawEllipse (disc, 2.0f);
}
