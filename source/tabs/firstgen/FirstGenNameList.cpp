/*
 * Builds a column of rows, each a number label and a toggle button, and passes a click that leaves
 * a button on to the derived list's rowClicked. The buttons hold the list's state: an entry's name
 * is its button's text and the selection is the toggle state, so no second copy has to be kept in
 * step. Selecting or clearing from code sends no notification and so does not come back as a
 * click.
 */
#include "FirstGenNameList.h"

FirstGenNameList::FirstGenNameList (const Style& listStyle) : style (listStyle)
{
    for (int i = 0; i < style.numRows; ++i)
    {
        auto* number = numberLabels.add (new juce::Label ({}, juce::String (style.firstNumber + i)));
        addAndMakeVisible (number);
        number->setFont (juce::Font (15.0f, juce::Font::plain));
        number->setJustificationType (juce::Justification::centred);
        number->setEditable (false, false);
        if (style.colouredNumbers)
        {
            number->setColour (juce::Label::textColourId, juce::Colour (style.numberText));
            number->setColour (juce::Label::backgroundColourId, juce::Colour (style.numberBackground));
            number->setColour (juce::Label::outlineColourId, juce::Colour (style.numberOutline));
        }

        // A placeholder counted from 0 whatever firstNumber is; it stays until setSlotName gives
        // the row its name.
        auto* button = nameButtons.add (new juce::TextButton ("USER " + juce::String (i)));
        addAndMakeVisible (button);
        button->setClickingTogglesState (true);
        // JUCE applies a radio group among the children of one parent, so two lists can share this
        // id without switching each other's rows off.
        button->setRadioGroupId (nameGroup);
        button->setColour (juce::TextButton::buttonColourId, juce::Colour (style.buttonColour));
        button->addListener (this);
    }
}

FirstGenNameList::~FirstGenNameList()
{
    // The numbers go first, then the buttons, each from the last row up.
    while (! numberLabels.isEmpty())
        numberLabels.removeLast();
    while (! nameButtons.isEmpty())
        nameButtons.removeLast();
}

void FirstGenNameList::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::transparentBlack);
}

void FirstGenNameList::resized()
{
    // With thirtySecondRows a height of 500 gives 500 / 32 = 15 and so rows of 30 pixels; dividing
    // first keeps every row the same whole height.
    const int w = getWidth(), h = getHeight();
    // A few pixels may stay free at the bottom.
    const int rowHeight = style.thirtySecondRows ? 2 * (h / 32) : h / juce::jmax (1, style.numRows);
    // The divisor counts only when the list is higher than wide, and must not be 0 then: 240 by
    // 400 with a divisor of 6 gives numbers 40 wide.
    const int numberWidth = w >= h ? w / 8 : w / style.portraitNumberDivisor;
    for (int i = 0; i < style.numRows; ++i)
    {
        numberLabels[i]->setBounds (0, i * rowHeight, numberWidth, rowHeight);
        nameButtons[i]->setBounds (numberWidth, i * rowHeight, juce::jmax (0, w - numberWidth), rowHeight);
    }
}

void FirstGenNameList::buttonClicked (juce::Button* button)
{
    const int row = nameButtons.indexOf (static_cast<juce::TextButton*> (button));
    // The radio group reports the button it turned off too: only the one now on counts.
    if (row >= 0 && button->getToggleState())
        rowClicked (row);
}

void FirstGenNameList::setSlotName (int slot, const juce::String& name)
{
    if (! juce::isPositiveAndBelow (slot, style.numRows))
        return;
    auto* button = nameButtons[slot];
    if (button->getButtonText() != name)
    {
        button->setButtonText (name);
        button->repaint();
    }
    repaint();
}

juce::String FirstGenNameList::getSlotName (int slot) const
{
    return juce::isPositiveAndBelow (slot, style.numRows) ? nameButtons[slot]->getButtonText() : juce::String();
}

juce::StringArray FirstGenNameList::getSlotNames() const
{
    juce::StringArray names;
    for (auto* button : nameButtons)
        names.add (button->getButtonText());
    return names;
}

// A click cannot turn off the row that is on in a radio group, so an empty selection has to be
// made here.
void FirstGenNameList::clearSelection()
{
    for (auto* button : nameButtons)
        button->setToggleState (false, juce::dontSendNotification);
}

void FirstGenNameList::select (int slot)
{
    // A slot out of range leaves the earlier selection standing; call clearSelection first where
    // no row should stay on.
    if (juce::isPositiveAndBelow (slot, style.numRows))
        nameButtons[slot]->setToggleState (true, juce::dontSendNotification);
    repaint();
}

void FirstGenNameList::setMarked (int slot, bool marked)
{
    if (juce::isPositiveAndBelow (slot, style.numRows))
        nameButtons[slot]->setColour (juce::TextButton::buttonColourId,
                                      juce::Colour (marked ? style.markedColour : style.buttonColour));
}
