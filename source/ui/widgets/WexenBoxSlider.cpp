/*
 * Supplies the caption layout and the frame for a ValueBox, as fractions of the box size.
 */
#include "ui/widgets/WexenBoxSlider.h"

#include "ui/tkx/ControlLook.h"
#include "ui/widgets/WidgetDrawing.h"

WexenBoxSlider::WexenBoxSlider() : ValueBox ({ 0.4, true, false, false }) {}

void WexenBoxSlider::layOutWithCaption (int w, int h)
{
    using korvane::widgets::roundedArea;

    nameLabel->setFont (korvane::widgets::plainFont (h * 0.12));
    // The label and the editor share one rectangle, so typed digits appear where the value stands;
    // at height 50 it starts at y 20 and is 25 high.
    const auto value = roundedArea (w * 0.1, h * 0.4, w * 0.8, h * 0.5);
    valueLabel->setBounds (value);
    valueEditor->setBounds (value);
    nameLabel->setBounds (roundedArea (w * 0.05, h * 0.1, w * 0.9, h * 0.2));
}

void WexenBoxSlider::paintFace (juce::Graphics& g, juce::Colour textColour)
{
    nameLabel->setColour (juce::Label::textColourId, textColour);
    g.setColour (tkx::lookAndFeelColour (*this, 0x21070009));
    g.drawRect (0, 0, getWidth(), getHeight(), 1);
}
