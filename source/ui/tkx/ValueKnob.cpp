#include "ValueKnob.h"

#include "ControlLook.h"

template <class SliderBase>
void ValueKnob<SliderBase>::buildChildren()
{
    const auto idleText = tkx::colourOf (*this, controlTextColourId);

    valueLabel = std::make_unique<juce::Label>();
    this->addAndMakeVisible (*valueLabel);
    valueLabel->setText (valueText (this->getValue()), juce::dontSendNotification);
    tkx::setUpLabel (*valueLabel, idleText, juce::Justification::centred);
    valueLabel->setEditable (true, true, true);
    valueLabel->addListener (this);

    valueEditor = std::make_unique<juce::TextEditor>();
    this->addAndMakeVisible (*valueEditor);
    valueEditor->addListener (this);
    valueEditor->setInputRestrictions (3, "1234567890.-");
    valueEditor->setVisible (false);
    const int editorColourIds[] = { juce::TextEditor::backgroundColourId, juce::TextEditor::textColourId,
                                    juce::TextEditor::highlightColourId, juce::TextEditor::highlightedTextColourId,
                                    juce::TextEditor::outlineColourId, juce::TextEditor::focusedOutlineColourId,
                                    juce::TextEditor::shadowColourId, juce::CaretComponent::caretColourId };
    for (int id : editorColourIds)
        valueEditor->setColour (id, juce::Colours::transparentBlack);
    valueEditor->setCaretVisible (false);
    valueEditor->setTabKeyUsedAsCharacter (false);
    valueEditor->setPopupMenuEnabled (false);
    valueEditor->setSelectAllWhenFocused (true);

    nameLabel = std::make_unique<juce::Label>();
    this->addAndMakeVisible (*nameLabel);
    nameLabel->setText ("CutOff", juce::dontSendNotification);
    tkx::setUpLabel (*nameLabel, idleText, juce::Justification::centred);
    nameLabel->setEditable (false, false, false);
    nameLabel->addListener (this);
}

template <class SliderBase>
ValueKnob<SliderBase>::~ValueKnob()
{
    valueEditor->removeListener (this);
    valueLabel->removeListener (this);
    nameLabel->removeListener (this);
}

template <class SliderBase>
int ValueKnob<SliderBase>::discAreaHeight() const
{
    if (valueOnly)
        return this->getHeight();

    return juce::jmax (0, juce::roundToInt (this->getHeight() / splitFactor * (splitFactor - 1.0)));
}

template <class SliderBase>
void ValueKnob<SliderBase>::sliderValueChanged (juce::Slider*)
{
    valueEditor->setVisible (false);
    activeState = 1.0;

    const double value = this->getValue();
    juce::String text = valueText (value);
    if constexpr (! boundToTree)
        if (this->textFromValueFunction != nullptr)
            text = this->textFromValueFunction (value);

    valueLabel->setText (text, juce::dontSendNotification);
    this->repaint();
}

template <class SliderBase>
void ValueKnob<SliderBase>::sliderDragStarted (juce::Slider*)
{
    valueEditor->setVisible (false);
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
    if (useCustomBackgroundColour)
        fill = customBackgroundColour;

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
double ValueKnob<SliderBase>::limitTypedNumber (double number)
{
    const double minimum = this->getMinimum(), maximum = this->getMaximum();
    const double limited = juce::jlimit (minimum, maximum, number);

    if (limited != number)
        valueLabel->setText (valueText (limited), juce::dontSendNotification);

    return limited;
}

template <class SliderBase>
void ValueKnob<SliderBase>::closeEditor()
{
    valueEditor->setVisible (false);
    valueLabel->setText (valueText (this->getValue()), juce::dontSendNotification);
    this->repaint();
}

template <class SliderBase>
void ValueKnob<SliderBase>::commitTypedText (bool limitLabel)
{
    // The focus loss that hiding the field causes arrives after the entry has ended.
    if (! valueEditor->isVisible())
        return;

    if (! this->isEnabled())
    {
        closeEditor();
        return;
    }

    valueEditor->setVisible (false);
    const auto typed = valueEditor->getText();
    valueLabel->setText (typed.isEmpty() ? valueText (this->getValue()) : typed, juce::sendNotification);

    double number = valueLabel->getText().getFloatValue();
    if (limitLabel)
        number = limitTypedNumber (number);

    SliderBase::setValue (number, juce::sendNotification);
    this->repaint();
}

template <class SliderBase>
void ValueKnob<SliderBase>::textEditorTextChanged (juce::TextEditor&)
{
    valueLabel->setText (valueEditor->getText(), juce::dontSendNotification);
    limitTypedNumber (valueLabel->getText().getFloatValue());
    valueEditor->setText (valueLabel->getText(), false);
    this->repaint();
}

template <class SliderBase>
void ValueKnob<SliderBase>::textEditorReturnKeyPressed (juce::TextEditor&)
{
    commitTypedText (true);
}

template <class SliderBase>
void ValueKnob<SliderBase>::textEditorFocusLost (juce::TextEditor&)
{
    commitTypedText (false);
}

template <class SliderBase>
void ValueKnob<SliderBase>::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    closeEditor();
}

template <class SliderBase>
void ValueKnob<SliderBase>::labelTextChanged (juce::Label* label)
{
    // Only a committed entry changes the value label with a notification; a caption change is
    // no entry.
    if (label != valueLabel.get() || ! this->isEnabled())
        return;

    SliderBase::setValue (limitTypedNumber (valueLabel->getText().getFloatValue()), juce::sendNotification);
    this->repaint();
}

template <class SliderBase>
void ValueKnob<SliderBase>::resetByAltClick()
{
    if constexpr (boundToTree)
        SliderBase::setValue (0.0, juce::sendNotification);
    else
        this->setValueAndText (0.0, juce::sendNotification);
}

template <class SliderBase>
void ValueKnob<SliderBase>::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (! this->isEnabled() || ! hitArea.contains ((float) e.x, (float) e.y))
        return;

    valueEditor->setVisible (true);
    valueEditor->setText (valueLabel->getText(), true);
    valueEditor->grabKeyboardFocus();
    this->repaint();
}

template <class SliderBase>
void ValueKnob<SliderBase>::enablementChanged()
{
    SliderBase::enablementChanged();

    if (! this->isEnabled() && valueEditor->isVisible())
        closeEditor();
}

template class ValueKnob<BoxSlider>;
template class ValueKnob<TKX_Slider>;
