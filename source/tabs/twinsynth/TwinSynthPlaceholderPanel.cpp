#include "TwinSynthPlaceholderPanel.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"

TwinSynthPlaceholderPanel::TwinSynthPlaceholderPanel (const juce::String& title, bool withCompanion)
{
    setName (title);
    setInterceptsMouseClicks (false, false);
    if (withCompanion)
        companion = std::make_unique<TwinSynthPlaceholderPanel> (title + " Settings", false);
}

TwinSynthPlaceholderPanel::~TwinSynthPlaceholderPanel() = default;

std::unique_ptr<TwinSynthPanel> TwinSynthPlaceholderPanel::makeWithCompanion (const TwinSynth::PanelContext&)
{
    return std::make_unique<TwinSynthPlaceholderPanel> (TwinSynth::slotTitle (TwinSynth::PanelSlot::joystick), true);
}

void TwinSynthPlaceholderPanel::paint (juce::Graphics& g)
{
    using WexenColourIds::family;
    g.fillAll (findColour (family (0x10)));
    g.setColour (findColour (family (0x09)));
    g.drawRect (getLocalBounds(), 1);

    auto font = WexenAppLayoutHelper::getInstance()->sharedFont;
    font.setHeight (juce::jlimit (8.0f, 40.0f, (float) getHeight() * 0.12f));
    g.setFont (font);
    g.setColour (findColour (juce::Label::textColourId).withMultipliedAlpha (0.6f));
    g.drawFittedText (getName().toUpperCase(), getLocalBounds().reduced (4), juce::Justification::centred, 2);
}
