/*
 * Shared helpers for drawing and label set-up that keep no state of their own, with compile-time
 * checks on the paint state numbering that the colour tables are indexed by.
 */
#include "ui/widgets/WidgetDrawing.h"

namespace korvane::widgets
{
// A state's index is 3 when toggled on, plus 2 when down or else 1 when highlighted: on and down
// is 3 + 2 = 5, the last one.
static_assert (indexOf (paintStateOf (false, false, false)) == 0);
static_assert (indexOf (paintStateOf (false, true, true)) == indexOf (PaintState::offDown));
static_assert (indexOf (paintStateOf (true, true, false)) == indexOf (PaintState::onHighlighted));
static_assert (indexOf (paintStateOf (true, false, true)) == numPaintStates - 1);

juce::Rectangle<int> roundedArea (double x, double y, double w, double h) noexcept
{
    // Position and size are rounded separately, so the right edge may not be x + w rounded: x =
    // 0.4 and w = 0.4 give 0 and 0, though 0.8 rounds to 1.
    return { juce::roundToInt (x), juce::roundToInt (y), juce::roundToInt (w), juce::roundToInt (h) };
}

void drawImageAsMask (juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> area)
{
    if (! image.isValid() || area.getWidth() <= 0.0f || area.getHeight() <= 0.0f)
        return;

    g.drawImage (image, area, juce::RectanglePlacement::centred, true);
}

void strokeTrumilRing (juce::Graphics& g, float centreX, float centreY, float r)
{
    if (r <= 0.0f)
        return;

    const float thickness = juce::jmin (0.5f * r, 3.0f);
    // The line is centred on the ellipse, so half its thickness is taken off: r = 10 gives
    // thickness 3 and radius 8.5, with the outer edge back at 10.
    const float radius = r - 0.5f * thickness;
    g.drawEllipse (centreX - radius, centreY - radius, 2.0f * radius, 2.0f * radius, thickness);
}

void prepareChildLabel (juce::Component& parent, juce::Label& label, const juce::String& text)
{
    label.setName ({});
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    label.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (false, false, false);
    label.setInterceptsMouseClicks (false, false);
    parent.addAndMakeVisible (label);
}

juce::Font plainFont (double height)
{
    return juce::Font ((float) juce::jmax (0.1, height), juce::Font::plain);
}
} // namespace korvane::widgets
