#include "WexenRhythmPresetListSection.h"
#include "WexenRhythmPresetSection.h"

WexenRhythmPresetListSection::WexenRhythmPresetListSection (WexenRhythmPresetSection& librarian, int presetType)
    : owner (librarian),
      rowCount (presetType != 0 ? 8 : 16)
{
    for (int i = 0; i < rowCount; ++i)
    {
        auto* number = numberLabels.add (new juce::Label ({}, juce::String (i + 1)));
        number->setFont (juce::Font (15.0f, juce::Font::plain));
        number->setJustificationType (juce::Justification::centred);
        number->setEditable (false, false);
        addAndMakeVisible (number);

        auto* button = nameButtons.add (new juce::TextButton ("USER " + juce::String (i)));
        button->setClickingTogglesState (true);
        button->setRadioGroupId (nameGroup);
        button->setColour (juce::TextButton::buttonColourId, juce::Colour (normalColour));
        button->addListener (this);
        addAndMakeVisible (button);
    }
}

WexenRhythmPresetListSection::~WexenRhythmPresetListSection()
{
    // The labels go first, then the buttons, each from the last row up.
    while (! numberLabels.isEmpty())
        numberLabels.removeLast();
    while (! nameButtons.isEmpty())
        nameButtons.removeLast();
}

void WexenRhythmPresetListSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::transparentBlack);
}

void WexenRhythmPresetListSection::resized()
{
    const int w = getWidth(), h = getHeight();
    const int numberWidth = w >= h ? w / 8 : w / 6;
    const int rowHeight = h / rowCount;
    for (int i = 0; i < rowCount; ++i)
    {
        numberLabels[i]->setBounds (0, i * rowHeight, numberWidth, rowHeight);
        nameButtons[i]->setBounds (numberWidth, i * rowHeight, w - numberWidth, rowHeight);
    }
}

void WexenRhythmPresetListSection::buttonClicked (juce::Button* button)
{
    const int row = nameButtons.indexOf (static_cast<juce::TextButton*> (button));
    // The radio group also reports the button it switched off: only the one now on counts.
    if (row >= 0 && button->getToggleState())
        owner.listClicked (*this, row);
}

void WexenRhythmPresetListSection::setSlotName (int slot, const juce::String& name)
{
    if (! juce::isPositiveAndBelow (slot, rowCount))
        return;
    auto* button = nameButtons[slot];
    if (button->getButtonText() != name)
    {
        button->setButtonText (name);
        button->repaint();
    }
    repaint();
}

juce::String WexenRhythmPresetListSection::getSlotName (int slot) const
{
    return juce::isPositiveAndBelow (slot, rowCount) ? nameButtons[slot]->getButtonText() : juce::String();
}

void WexenRhythmPresetListSection::clearSelection()
{
    for (auto* button : nameButtons)
        button->setToggleState (false, juce::dontSendNotification);
}

void WexenRhythmPresetListSection::select (int slot)
{
    if (juce::isPositiveAndBelow (slot, rowCount))
        nameButtons[slot]->setToggleState (true, juce::dontSendNotification);
    repaint();
}

void WexenRhythmPresetListSection::setMarked (int slot, bool marked)
{
    if (juce::isPositiveAndBelow (slot, rowCount))
        nameButtons[slot]->setColour (juce::TextButton::buttonColourId, juce::Colour (marked ? markedColour : normalColour));
}
