#include "WexenSynthPresetListSection.h"
#include "WexenSynthPage.h"
#include "WexenSynthPresetSection.h"

using namespace WexenSynthPage;

WexenSynthPresetListSection::WexenSynthPresetListSection (WexenSynthPresetSection& librarian) : owner (librarian)
{
    for (int i = 0; i < numSlots; ++i)
    {
        auto& number = slotNumbers[(size_t) i];
        number = std::make_unique<juce::Label> (juce::String(), juce::String (i));
        addAndMakeVisible (*number);
        number->setFont (juce::Font (15.0f));
        number->setJustificationType (juce::Justification::centred);
        number->setEditable (false);
        number->setColour (juce::Label::textColourId, juce::Colour (textColour));
        number->setColour (juce::Label::backgroundColourId, juce::Colour (titleColour));
        number->setColour (juce::Label::outlineColourId, juce::Colour (outlineColour));

        auto& button = patchButtons[(size_t) i];
        button = std::make_unique<juce::TextButton> ("USER " + juce::String (i));
        addAndMakeVisible (*button);
        button->setClickingTogglesState (true);
        button->setRadioGroupId (patchGroup);
        button->setColour (juce::TextButton::buttonColourId, juce::Colour (pageColour));
        button->addListener (this);
    }
}

WexenSynthPresetListSection::~WexenSynthPresetListSection() = default;

void WexenSynthPresetListSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::transparentBlack);
}

void WexenSynthPresetListSection::resized()
{
    const int w = getWidth(), h = getHeight();
    const int rowHeight = 2 * (h / 32);
    const int numberWidth = w >= h ? w / 8 : w / 3;
    for (int i = 0; i < numSlots; ++i)
    {
        slotNumbers[(size_t) i]->setBounds (0, i * rowHeight, numberWidth, rowHeight);
        patchButtons[(size_t) i]->setBounds (numberWidth, i * rowHeight, juce::jmax (0, w - numberWidth), rowHeight);
    }
}

void WexenSynthPresetListSection::buttonClicked (juce::Button* button)
{
    for (int i = 0; i < numSlots; ++i)
        if (button == patchButtons[(size_t) i].get())
        {
            // The radio group reports the button it turned off too; only the one now on counts.
            if (button->getToggleState())
                owner.listClicked (*this, i);
            return;
        }
}

void WexenSynthPresetListSection::setPatchName (int index, const juce::String& name)
{
    if (! juce::isPositiveAndBelow (index, numSlots))
        return;
    auto& button = *patchButtons[(size_t) index];
    if (button.getButtonText() != name)
    {
        button.setButtonText (name);
        button.repaint();
    }
    repaint();
}

void WexenSynthPresetListSection::clearSelection()
{
    for (auto& button : patchButtons)
        button->setToggleState (false, juce::dontSendNotification);
}

void WexenSynthPresetListSection::select (int index)
{
    if (juce::isPositiveAndBelow (index, numSlots))
        patchButtons[(size_t) index]->setToggleState (true, juce::dontSendNotification);
    repaint();
}

void WexenSynthPresetListSection::setMarked (int index, bool marked)
{
    if (juce::isPositiveAndBelow (index, numSlots))
        patchButtons[(size_t) index]->setColour (juce::TextButton::buttonColourId,
                                                 juce::Colour (marked ? titleColour : pageColour));
}

juce::String WexenSynthPresetListSection::getPatchName (int index) const
{
    return juce::isPositiveAndBelow (index, numSlots) ? patchButtons[(size_t) index]->getButtonText() : juce::String();
}

juce::StringArray WexenSynthPresetListSection::getPatchNames() const
{
    juce::StringArray names;
    for (auto& button : patchButtons)
        names.add (button->getButtonText());
    return names;
}
