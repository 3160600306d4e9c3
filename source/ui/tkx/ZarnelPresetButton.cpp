#include "ZarnelPresetButton.h"

#include "ControlLook.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/WexenAppLayoutHelper.h"

namespace
{
juce::String zeroPadded (int number, int digits) { return juce::String (number).paddedLeft ('0', digits); }

juce::String instrumentName (const juce::String& typed)
{
    juce::String kept;
    for (auto character : typed)
        if (character >= 1 && character <= 127)
            kept += character;

    return kept.substring (0, ZarnelPresetButton::maxNameLength);
}
} // namespace

ZarnelPresetButton::ZarnelPresetButton (int slotIndex, const juce::String& name)
    : juce::Button ("ZarnelPresetButton"),
      index (slotIndex),
      presetName (name),
      layoutHelper (WexenAppLayoutHelper::getInstance())
{
    ControlName::give (numberLabel, "Number");
    ControlName::give (nameLabel, "Name");
    tkx::addButtonLabel (*this, numberLabel, juce::String (index), juce::Justification::centred);
    tkx::addButtonLabel (*this, nameLabel, presetName, juce::Justification::centredLeft);
    nameLabel.addListener (this);
}

ZarnelPresetButton::~ZarnelPresetButton() { nameLabel.removeListener (this); }

void ZarnelPresetButton::showPresetName (const juce::String& name)
{
    presetName = name;
    nameLabel.setText (presetName, juce::dontSendNotification);
}

void ZarnelPresetButton::setPresetNumber (int number)
{
    numberLabel.setText (zeroPadded (number, 3), juce::dontSendNotification);
}

void ZarnelPresetButton::labelTextChanged (juce::Label* label)
{
    if (label != &nameLabel)
        return;

    presetName = instrumentName (nameLabel.getText());
    nameLabel.setText (presetName, juce::dontSendNotification);

    if (labelListener != nullptr)
    {
        juce::Label report;
        report.setText (zeroPadded (index, 2) + presetName, juce::dontSendNotification);
        labelListener->labelTextChanged (&report);
    }

    if (onRename != nullptr)
        onRename (index, presetName);
}

void ZarnelPresetButton::resized()
{
    const int w = getWidth(), h = getHeight();
    const int numberWidth = juce::roundToInt ((float) w * 0.25f);

    numberLabel.setBounds (0, 0, numberWidth, h);
    nameLabel.setBounds (numberWidth, 0, juce::jmax (w - numberWidth, 0), h);

    const juce::Font font ((float) fontHeight);
    numberLabel.setFont (font);
    nameLabel.setFont (font);

    const int side = juce::roundToInt (8.0f * layoutHelper->sectionSpacing);
    nameLabel.setBorderSize (juce::BorderSize<int> (0, side, 0, side));
}

void ZarnelPresetButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const bool swapped = loadedHighlight != down;
    numberLabel.setColour (juce::Label::textColourId, tkx::colourOf (*this, swapped ? 0x21070028 : 0x21070026));
    nameLabel.setColour (juce::Label::textColourId, tkx::colourOf (*this, swapped ? 0x21070029 : 0x21070027));

    // Normal, hovered, pressed; the toggled set follows the plain one and the loaded-preset set
    // follows both.
    const int state = down && ! dropTargetMarked ? 2 : highlighted ? 1
                                                                   : 0;
    const int backgroundId = (getToggleState() ? 0x2107002D : 0x2107002A) + state + (loadedHighlight ? 6 : 0);

    const int w = getWidth(), h = getHeight();
    const juce::Rectangle<int> area (1, 1, juce::jmax (w - 2, 0), juce::jmax (h, 2) - 2);

    g.setColour (tkx::colourOf (*this, backgroundId));
    g.fillRect (area);

    if (! dropTargetAllowed || dropTargetMarked)
    {
        g.setColour (juce::Colour (dropTargetAllowed ? markedOverlayArgb : refusedOverlayArgb));
        g.fillRect (area);
    }

    g.setColour (tkx::colourOf (*this, 0x21070009));
    g.drawLine (1.0f, (float) (h - 1), (float) (w - 1), (float) (h - 1), 2.0f);
    const float separator = (float) (w / 4);
    g.drawLine (separator, 1.0f, separator, (float) (h - 1), 2.0f);
}
