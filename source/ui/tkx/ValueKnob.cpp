/*
 * Lays out and paints a round knob with its value on the disc and a caption below. The height of
 * the disc area, from discAreaHeight, drives both resized, which places the labels and the hit
 * area, and paint, so the two must keep using the same split.
 */
#include "ValueKnob.h"

#include "ControlLook.h"

template <class SliderBase>
int ValueKnob<SliderBase>::discAreaHeight() const
{
    if (valueOnly)
        return this->getHeight();

    // With a height of 90 and a factor of 3 the disc area is 90 / 3 * 2 = 60, leaving 30 for the
    // caption.
    return juce::jmax (0, juce::roundToInt (this->getHeight() / splitFactor * (splitFactor - 1.0)));
}

template <class SliderBase>
void ValueKnob<SliderBase>::resized()
{
    const int w = this->getWidth(), h = this->getHeight();
    hitArea.clear();

    const auto font = tkx::labelFont (*this, *valueLabel);
    valueLabel->setFont (font);
    valueEditor->setFont (font);
    nameLabel->setFont (font);

    const int discHeight = discAreaHeight();
    const float radius = (float) juce::jmin (discHeight, w) / 2.0f;
    // This circle is also where a double-click opens typed entry. At 100 wide with a disc area of
    // 60 its radius is 30 around (50, 30); paint draws the disc there with radius 27, so the edge
    // is easier to hit.
    hitArea.addEllipse ((float) (w / 2) - radius, (float) (discHeight / 2) - radius, 2.0f * radius, 2.0f * radius);

    nameLabel->setVisible (! valueOnly);
    valueLabel->setBounds (0, 0, w, discHeight);
    valueEditor->setBounds (0, 0, w, discHeight);
    if (! valueOnly)
        nameLabel->setBounds (0, discHeight, w, juce::jmax (h - discHeight, 0));
}

template <class SliderBase>
void ValueKnob<SliderBase>::paint (juce::Graphics& g)
{
    const auto ids = tkx::stateColourIds (hoverState == 1.0, activeState == 1.0);
    auto fill = tkx::colourOf (*this, ids.fill);
    auto text = tkx::colourOf (*this, ids.text);

    if (valueEditor->isVisible())
    {
        fill = tkx::colourOf (*this, controlBackgroundActiveColourId);
        text = tkx::colourOf (*this, controlLabelTextColourId);
    }
    // Applied last, so the owner's colour also wins over the colour of an open entry.
    if (useCustomBackgroundColour)
        fill = customBackgroundColour;

    // JUCE paints children after their parent, so colours given to the labels here already count
    // in this picture.
    valueLabel->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    valueLabel->setColour (juce::Label::textColourId, useCustomTextColour ? customTextColour : text);
    nameLabel->setColour (juce::Label::textColourId,
                          useCustomNameColour ? customNameColour : tkx::colourOf (*this, controlLabelTextColourId));

    const int boxWidth = juce::jmax (this->getWidth() - 4, 0);
    const int boxHeight = juce::jmax (discAreaHeight() - 4, 0);
    const float radius = (float) juce::jmin (boxWidth, boxHeight) / 2.0f - 1.0f;
    const juce::Point<float> centre ((float) (2 + boxWidth / 2), (float) (2 + boxHeight / 2));

    tkx::paintKnob (g, *this, centre, radius, fill, tkx::knobArcStart (*this), this->isEnabled());
}

template <class SliderBase>
void ValueKnob<SliderBase>::setNameColour (juce::Colour colour)
{
    // Nothing clears this flag again, nor those of the other two colours, so a colour once set
    // replaces the look-and-feel's for good.
    customNameColour = colour;
    useCustomNameColour = true;
    this->repaint();
}

template <class SliderBase>
void ValueKnob<SliderBase>::setTextColour (juce::Colour colour)
{
    customTextColour = colour;
    useCustomTextColour = true;
    this->repaint();
}

template <class SliderBase>
void ValueKnob<SliderBase>::setBackgroundColour (juce::Colour colour)
{
    customBackgroundColour = colour;
    useCustomBackgroundColour = true;
    this->repaint();
}

template <class SliderBase>
void ValueKnob<SliderBase>::setValueOnly (bool shouldShowValueOnly)
{
    valueOnly = shouldShowValueOnly;
    // Called directly because JUCE calls resized by itself only when the size changes.
    resized();
}

template <class SliderBase>
void ValueKnob<SliderBase>::resetByAltClick()
{
    if constexpr (boundToTree)
        SliderBase::setValue (0.0, juce::sendNotification);
    else
        this->setValueAndText (0.0, juce::sendNotification);
}

template class ValueKnob<BoxSlider>;
template class ValueKnob<TKX_Slider>;
