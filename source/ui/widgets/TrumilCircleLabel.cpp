/*
 * Paints a filled ellipse with a grey-text label centred over it as a child. The label's font
 * follows the badge height at each resize, which replaces the constructor's size of 10.
 */
#include "ui/widgets/TrumilCircleLabel.h"

#include "ui/widgets/WidgetDrawing.h"

using namespace korvane::widgets;

TrumilCircleLabel::TrumilCircleLabel (const juce::String& text)
{
    prepareChildLabel (*this, label, text);
    label.setFont (plainFont (10.0));
    label.setColour (juce::Label::textColourId, juce::Colour (0xFF878787));
    setInterceptsMouseClicks (false, false);
}

void TrumilCircleLabel::resized()
{
    label.setBounds (getLocalBounds());
    label.setFont (plainFont (textHeightFactor * (float) getHeight()));
}

void TrumilCircleLabel::fitTextToCircle()
{
    label.setBorderSize ({});
    label.setMinimumHorizontalScale (0.6f);
}

void TrumilCircleLabel::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();

    g.setColour (findColour (WexenColourIds::family (0x10)));
    g.fillEllipse (0.0f, 0.0f, w, h);
    g.setColour (findColour (WexenColourIds::frame));
    // The 2-pixel line straddles its path, so an inset of 1 keeps it within the bounds: at width
    // 40 the path runs from 1 to 39.
    g.drawEllipse (1.0f, 1.0f, juce::jmax (w - 2.0f, 0.0f), juce::jmax (h - 2.0f, 0.0f), 2.0f);
}
