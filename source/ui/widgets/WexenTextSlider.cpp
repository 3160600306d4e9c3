/*
 * Paints a framed box in the colours of the slider's hover and active states, with a name label
 * above a value label. Their bounds and the name's font change only with the layout, their colours
 * on each paint.
 */
#include "ui/widgets/WexenTextSlider.h"

#include "ui/tkx/ControlLook.h"
#include "ui/widgets/WidgetDrawing.h"

WexenTextSlider::WexenTextSlider() : TextListSlider ({ 0.4, true, false, false }) {}

void WexenTextSlider::setValueAndText (double value) { setValueShowingName (value, juce::dontSendNotification); }

void WexenTextSlider::paint (juce::Graphics& g)
{
    // The states show on a disabled slider too.
    const auto ids = tkx::stateColourIds (hoverState == 1.0, activeState == 1.0);
    const auto text = tkx::colourOf (*this, ids.text);

    g.setColour (tkx::colourOf (*this, ids.fill));
    // Stops one pixel short of each edge, which the frame below covers.
    g.fillRect (1, 1, getWidth() - 2, getHeight() - 2);

    valueLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    valueLabel.setColour (juce::Label::textColourId, text);
    nameLabel.setColour (juce::Label::textColourId, text);

    g.setColour (tkx::colourOf (*this, 0x21070009));
    g.drawRect (0, 0, getWidth(), getHeight(), 1);
}

void WexenTextSlider::layOutWithName (int w, int h)
{
    using korvane::widgets::roundedArea;

    // At a height of 100 the name gets a 12-pixel font between 10 and 30, and the value sits
    // between 40 and 90.
    nameLabel.setFont (korvane::widgets::plainFont (h * 0.12));
    valueLabel.setBounds (roundedArea (w * 0.1, h * 0.4, w * 0.8, h * 0.5));
    nameLabel.setBounds (roundedArea (w * 0.05, h * 0.1, w * 0.9, h * 0.2));
}
