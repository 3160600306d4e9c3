#include "ZarnelRotaryTextSlider.h"

#include "ControlLook.h"
#include "ui/shell/ControlName.h"

ZarnelRotaryTextSlider::ZarnelRotaryTextSlider()
{
    const auto idleText = tkx::colourOf (*this, controlTextColourId);

    for (auto* label : { &nameLabel, &valueLabel })
    {
        addAndMakeVisible (*label);
        tkx::setUpLabel (*label, idleText, juce::Justification::centred);
        label->setEditable (false, false, false);
    }

    ControlName::give (nameLabel, "Caption");
    ControlName::give (valueLabel, "Value");
    valueLabel.setFont (juce::Font (0.25f * (float) getHeight()));
    nameLabel.setText ("CutOff", juce::dontSendNotification);
    valueLabel.setText (juce::String (getValue(), 0), juce::dontSendNotification);
}

void ZarnelRotaryTextSlider::setCaption (const juce::String& text) { nameLabel.setText (text, juce::dontSendNotification); }

void ZarnelRotaryTextSlider::setTextColour (juce::Colour colour)
{
    customTextColour = colour;
    useCustomTextColour = true;
    repaint();
}

int ZarnelRotaryTextSlider::knobRowHeight() const { return juce::roundToInt (getHeight() / rowRatio * (rowRatio - 1.0)); }

void ZarnelRotaryTextSlider::showValueName()
{
    valueLabel.setText (tkx::valueNameAt (valueNames, juce::roundToInt (getValue())), juce::dontSendNotification);
}

void ZarnelRotaryTextSlider::setValue (double value, juce::NotificationType notification)
{
    juce::Slider::setValue (value, notification);
    showValueName();
}

void ZarnelRotaryTextSlider::sliderValueChanged (juce::Slider*)
{
    activeState = 1.0;
    showValueName();
    repaint();
}

void ZarnelRotaryTextSlider::resetByAltClick() { setValue (0.0, juce::sendNotification); }

void ZarnelRotaryTextSlider::paint (juce::Graphics& g)
{
    const auto ids = tkx::stateColourIds (isEnabled() && hoverState == 1.0, activeState == 1.0);

    valueLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    valueLabel.setColour (juce::Label::textColourId, useCustomTextColour ? customTextColour : tkx::colourOf (*this, ids.text));
    nameLabel.setColour (juce::Label::textColourId, tkx::colourOf (*this, controlLabelTextColourId));

    const int innerWidth = juce::jmax (getWidth() - 4, 0);
    const int innerHeight = juce::jmax (knobRowHeight() - 4, 0);
    const float radius = (float) juce::jmin (innerWidth, innerHeight) * 0.5f - 1.0f;
    const juce::Point<float> centre ((float) (2 + innerWidth / 2), (float) (2 + innerHeight / 2));

    tkx::paintKnob (g, *this, centre, radius, tkx::colourOf (*this, ids.fill), tkx::knobArcStart (*this), isEnabled());
}

void ZarnelRotaryTextSlider::resized()
{
    const int w = getWidth(), h = getHeight();
    const int split = knobRowHeight();

    nameLabel.setBounds (0, split, w, juce::jmax (h - split, 0));
    valueLabel.setBounds (0, 0, w, split);

    const int diameter = juce::jmin (split, w);
    // The value is read on the disc: a long one shrinks rather than spilling over its edge.
    const int disc = juce::jmin (w - 4, split - 4) - 2;
    const int inset = juce::jmax (0, (w - juce::roundToInt ((float) disc * 0.9f)) / 2);
    valueLabel.setBorderSize ({ 0, inset, 0, inset });
    hitArea.clear();
    hitArea.addEllipse ((float) (w / 2 - diameter / 2), (float) (split / 2 - diameter / 2), (float) diameter,
                        (float) diameter);

    const auto font = tkx::labelFont (*this, nameLabel);
    nameLabel.setFont (font);
    valueLabel.setFont (font);
}
