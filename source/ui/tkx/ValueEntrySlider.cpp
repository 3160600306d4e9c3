/*
 * Turns typed text into a slider value and keeps the value label in step with it. A double-click
 * shows a transparent field over the label; an edit is copied to the label, limited, and written
 * back to the field. Return and focus loss both end in commitTypedText, Escape and disabling in
 * closeEditor, while a value change or a drag just hides the field. The field's visibility marks
 * an open entry, so these paths hide it first and the focus loss that follows finds nothing left
 * to take.
 */
#include "ValueEntrySlider.h"

#include "ControlLook.h"
#include "ui/shell/ControlName.h"

template <class SliderBase>
void ValueEntrySlider<SliderBase>::buildChildren()
{
    const auto idleText = tkx::colourOf (*this, controlTextColourId);

    valueLabel = std::make_unique<juce::Label>();
    ControlName::give (*valueLabel, "Value");
    this->addAndMakeVisible (*valueLabel);
    valueLabel->setText (valueText (this->getValue()), juce::dontSendNotification);
    tkx::setUpLabel (*valueLabel, idleText, juce::Justification::centred);
    valueLabel->setEditable (true, true, true);
    valueLabel->addListener (this);

    valueEditor = std::make_unique<juce::TextEditor>();
    ControlName::give (*valueEditor, "Entry");
    this->addAndMakeVisible (*valueEditor);
    valueEditor->addListener (this);
    valueEditor->setInputRestrictions (3, "1234567890.-");
    valueEditor->setVisible (false);
    // The label underneath draws the typed text; whatever the field painted itself would appear on
    // top of it a second time.
    const int editorColourIds[] = { juce::TextEditor::backgroundColourId, juce::TextEditor::textColourId,
                                    juce::TextEditor::highlightColourId, juce::TextEditor::highlightedTextColourId,
                                    juce::TextEditor::outlineColourId, juce::TextEditor::focusedOutlineColourId,
                                    juce::TextEditor::shadowColourId, juce::CaretComponent::caretColourId };
    for (int id : editorColourIds)
        valueEditor->setColour (id, juce::Colours::transparentBlack);
    valueEditor->setCaretVisible (false);
    valueEditor->setTabKeyUsedAsCharacter (false);
    valueEditor->setPopupMenuEnabled (rules.editorPopupMenu);
    valueEditor->setSelectAllWhenFocused (true);

    nameLabel = std::make_unique<juce::Label>();
    ControlName::give (*nameLabel, "Caption");
    this->addAndMakeVisible (*nameLabel);
    nameLabel->setText ("CutOff", juce::dontSendNotification);
    tkx::setUpLabel (*nameLabel, idleText, juce::Justification::centred);
    nameLabel->setEditable (false, false, false);
    nameLabel->addListener (this);
}

template <class SliderBase>
ValueEntrySlider<SliderBase>::~ValueEntrySlider()
{
    valueEditor->removeListener (this);
    valueLabel->removeListener (this);
    nameLabel->removeListener (this);
}

template <class SliderBase>
void ValueEntrySlider<SliderBase>::setCaption (const juce::String& text)
{
    nameLabel->setText (text, juce::dontSendNotification);
}

template <class SliderBase>
void ValueEntrySlider<SliderBase>::setValueText (const juce::String& text)
{
    // No notification: labelTextChanged would read the text as a number, and a word such as Off
    // would set 0 or the nearest range end.
    valueLabel->setText (text, juce::dontSendNotification);
}

template <class SliderBase>
void ValueEntrySlider<SliderBase>::sliderValueChanged (juce::Slider*)
{
    valueEditor->setVisible (false);
    activeState = 1.0;

    const double value = this->getValue();
    juce::String text = valueText (value);
    if constexpr (! boundToTree)
        if (rules.useTextFromValueFunction && this->textFromValueFunction != nullptr)
            text = this->textFromValueFunction (value);

    valueLabel->setText (text, juce::dontSendNotification);
    this->repaint();
}

template <class SliderBase>
void ValueEntrySlider<SliderBase>::sliderDragStarted (juce::Slider*)
{
    valueEditor->setVisible (false);
}

// The label is rewritten only when the limit changed the number, so a half-typed text such as 7.
// stays as it is. With a range of 20 to 100, 150 shows and returns 100; 5 becomes 20 if
// limitBelowMinimum is set and otherwise passes unchanged, which leaves room to go on and type 50.
template <class SliderBase>
double ValueEntrySlider<SliderBase>::limitTypedNumber (double number, bool limitBelowMinimum)
{
    const double minimum = this->getMinimum(), maximum = this->getMaximum();
    const double limited = limitBelowMinimum ? juce::jlimit (minimum, maximum, number) : juce::jmin (maximum, number);

    if (limited != number)
        valueLabel->setText (valueText (limited), juce::dontSendNotification);

    return limited;
}

template <class SliderBase>
void ValueEntrySlider<SliderBase>::closeEditor()
{
    valueEditor->setVisible (false);
    valueLabel->setText (valueText (this->getValue()), juce::dontSendNotification);
    this->repaint();
}

template <class SliderBase>
void ValueEntrySlider<SliderBase>::commitTypedText (bool limitLabel)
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
    // An emptied field is no number: it keeps the value rather than reading as 0.
    valueLabel->setText (typed.isEmpty() ? valueText (this->getValue()) : typed, juce::sendNotification);

    // A JUCE label reports only a text that differs from its current one, and typing has usually
    // put this text there already. The value is therefore set here too instead of relying on
    // labelTextChanged.
    double number = valueLabel->getText().getFloatValue();
    if (limitLabel)
        number = limitTypedNumber (number, true);

    SliderBase::setValue (number, juce::sendNotification);
    this->repaint();
}

template <class SliderBase>
void ValueEntrySlider<SliderBase>::textEditorTextChanged (juce::TextEditor&)
{
    valueLabel->setText (valueEditor->getText(), juce::dontSendNotification);
    limitTypedNumber (valueLabel->getText().getFloatValue(), rules.limitTypingBelowMinimum);
    // Copies the limited text back, so with a maximum of 127 a typed 200 continues as 127. Passing
    // false keeps this from being reported as another edit.
    valueEditor->setText (valueLabel->getText(), false);
    this->repaint();
}

template <class SliderBase>
void ValueEntrySlider<SliderBase>::textEditorReturnKeyPressed (juce::TextEditor&)
{
    commitTypedText (rules.limitLabelOnReturn);
}

template <class SliderBase>
void ValueEntrySlider<SliderBase>::textEditorFocusLost (juce::TextEditor&)
{
    commitTypedText (false);
}

template <class SliderBase>
void ValueEntrySlider<SliderBase>::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    closeEditor();
}

template <class SliderBase>
void ValueEntrySlider<SliderBase>::labelTextChanged (juce::Label* label)
{
    // Only a committed entry changes the value label with a notification; a caption change is
    // no entry.
    if (label != valueLabel.get() || ! this->isEnabled())
        return;

    // limitTypedNumber writes the label without a notification, so this does not call itself.
    SliderBase::setValue (limitTypedNumber (valueLabel->getText().getFloatValue(), true), juce::sendNotification);
    this->repaint();
}

template <class SliderBase>
void ValueEntrySlider<SliderBase>::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (! this->isEnabled() || ! typedEntryArea().contains ((float) e.x, (float) e.y))
        return;

    // A component can take the keyboard focus only while it is showing, so the field is made
    // visible first. Gaining focus selects the whole text, and the first key typed replaces it.
    valueEditor->setVisible (true);
    valueEditor->setText (valueLabel->getText(), true);
    valueEditor->grabKeyboardFocus();
    this->repaint();
}

template <class SliderBase>
void ValueEntrySlider<SliderBase>::enablementChanged()
{
    SliderBase::enablementChanged();

    // Tests for an open entry because closeEditor rewrites the label and would otherwise wipe out
    // a text put there by setValueText.
    if (! this->isEnabled() && valueEditor->isVisible())
        closeEditor();
}

// The member bodies are visible in this file alone, so a further slider base needs its own line
// here or its users fail to link.
template class ValueEntrySlider<BoxSlider>;
template class ValueEntrySlider<TKX_Slider>;
