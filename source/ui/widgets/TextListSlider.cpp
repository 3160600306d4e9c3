#include "ui/widgets/TextListSlider.h"

#include "ui/tkx/ControlLook.h"
#include "ui/widgets/WidgetDrawing.h"

TextListSlider::TextListSlider (const Style& style) : textHeightFactor (style.textHeightFactor),
                                                      releaseToSlider (style.releaseToSlider)
{
    truncateToEntry = style.truncateToEntry;
    altClickResets = style.altResets;
    applyValueFont();
}

void TextListSlider::setValueShowingName (double value, juce::NotificationType notification)
{
    juce::Slider::setValue (value, notification);
    showValueName();
}

void TextListSlider::applyValueFont() { valueLabel.setFont (korvane::widgets::plainFont (getHeight() * textHeightFactor)); }

void TextListSlider::setTextHeightFactor (double factor)
{
    textHeightFactor = factor;
    resized();
    repaint();
}

void TextListSlider::mouseUp (const juce::MouseEvent& e)
{
    if (releaseToSlider)
    {
        ValueNameSlider<juce::Slider>::mouseUp (e);
        return;
    }

    if (isEnabled() && activeState == 0.0 && ! pressWasReset)
        tkx::stepByHalves (*this, leftHalf, rightHalf, { (float) e.x, (float) e.y }, clickStep);

    pressWasReset = false;
    activeState = 0.0;
    repaint();
}

void TextListSlider::resized()
{
    const int w = getWidth(), h = getHeight();
    nameLabel.setVisible (! valueOnly);
    applyValueFont();

    if (valueOnly)
        valueLabel.setBounds (getLocalBounds());
    else
        layOutWithName (w, h);

    for (auto* path : { &hitArea, &leftHalf, &rightHalf })
        path->clear();
    hitArea.addRectangle (0.0f, 0.0f, (float) w, (float) h);
    leftHalf.addRectangle (0.0f, 0.0f, (float) w * 0.5f, (float) h);
    rightHalf.addRectangle ((float) w * 0.5f, 0.0f, (float) w * 0.5f, (float) h);
}
