/*
 * Lays a value text and a name over a slider whose own dial and text box stay without area. A drag
 * updates the text through valueChanged, while setValueSilently writes it directly. Colours and
 * font are read in resized, so a colour set later reaches the labels only at the next resize.
 */
#include "ParameterSlider.h"

ParameterSlider::ParameterSlider (const juce::String& name)
{
    setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    setRange (0.0, 127.0, 1.0);

    for (auto* label : { &valueLabel, &nameLabel })
    {
        label->setJustificationType (juce::Justification::centred);
        label->setInterceptsMouseClicks (false, false); // a drag anywhere edits the value
        addAndMakeVisible (label);
    }
    valueLabel.setText ("Set text from value function", juce::dontSendNotification);
    nameLabel.setText (name, juce::dontSendNotification);
}

ParameterSlider::~ParameterSlider()
{
    setLookAndFeel (nullptr);
}

void ParameterSlider::setValueSilently (double value)
{
    // Without a notification valueChanged does not run, so the text is set here. Given 130, the
    // slider holds 127 but the text is made for 130.
    setValue (value, juce::dontSendNotification);
    valueLabel.setText (getTextFromValue (value), juce::dontSendNotification);
}

void ParameterSlider::valueChanged()
{
    valueLabel.setText (getTextFromValue (getValue()), juce::dontSendNotification);
}

void ParameterSlider::resized()
{
    // The framework slider's own layout is not run: its dial and text box get no area.
    valueLabel.setColour (juce::Label::textColourId, findColour (valueTextColourId, false));
    nameLabel.setColour (juce::Label::textColourId, findColour (nameTextColourId, false));

    const juce::Font font (getLookAndFeel().getLabelFont (nameLabel).getHeight());
    valueLabel.setFont (font);
    nameLabel.setFont (font);

    const int top = juce::jmin (getHeight(), (int) (getHeight() * 0.5));
    valueLabel.setBounds (0, 0, getWidth(), top);
    nameLabel.setBounds (0, top, getWidth(), getHeight() - top);
}

void ParameterSlider::paintOverChildren (juce::Graphics& g)
{
    // At 60 by 40 the bar starts at x 10, is 40 wide and covers pixel rows 18 and 19, just above
    // the name.
    const int x = juce::roundToInt (getWidth() / 6.0);
    g.setColour (findColour (separatorColourId, false));
    g.fillRect (x, (int) (getHeight() * 0.5 - 2.0), getWidth() - 2 * x, 2);
}
