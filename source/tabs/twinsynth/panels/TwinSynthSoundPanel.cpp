/*
 * Gives sound panels a common base: a passive title label, a one-pixel outline whose colour
 * follows the style, and helpers that read the layout service behind the tab link. The constructor
 * only prepares the title; a derived panel places it and then picks the compact or the wide
 * styling.
 */
#include "TwinSynthSoundPanel.h"
#include "ui/shell/ControlName.h"
#include "ui/sequencer/LayoutGrid.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"

using WexenColourIds::family;

TwinSynthSoundPanel::TwinSynthSoundPanel (DeviceTabLink& tabLink, int index, TwinSynth::PanelStyle panelStyle,
                                          const juce::String& title, juce::Justification titleJustification)
    : link (tabLink),
      style (panelStyle)
{
    juce::ignoreUnused (index);
    ControlName::give (titleLabel, "Title");
    titleLabel.setText (title, juce::dontSendNotification);
    titleLabel.setFont (juce::Font (8.0f));
    titleLabel.setJustificationType (titleJustification);
    titleLabel.setEditable (false, false, false);
    titleLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    titleLabel.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    // Clicks on the title fall through to the panel beneath it.
    titleLabel.setInterceptsMouseClicks (false, false);
}

void TwinSynthSoundPanel::paint (juce::Graphics& g)
{
    g.fillAll (findColour (family (0x10)));
    g.setColour (findColour (family (style == TwinSynth::PanelStyle::zarnel ? 0x19 : 0x09)));
    g.drawRect (getLocalBounds().toFloat(), 1.0f);
}

bool TwinSynthSoundPanel::compact() const
{
    return link.getLayoutService().compactLayout;
}

int TwinSynthSoundPanel::titleBorder() const
{
    // A section spacing of 1.5 gives a border of 12 pixels.
    return juce::roundToInt (8.0f * link.getLayoutService().sectionSpacing);
}

void TwinSynthSoundPanel::styleCompactTitle (bool borderAllSides)
{
    const int b = titleBorder();
    titleLabel.setColour (juce::Label::outlineColourId, findColour (family (0x09)));
    titleLabel.setBorderSize (borderAllSides ? juce::BorderSize<int> (b) : juce::BorderSize<int> (0, b, 0, b));
    // Reads the label's present height, so the title needs its bounds before this runs. A height
    // of 40 gives a font height of 10, and the lower limit keeps a label of height 0 from asking
    // for a font of size 0.
    titleLabel.setFont (juce::Font (juce::jlimit (0.1f, 10000.0f, 0.25f * (float) titleLabel.getHeight())));
}

void TwinSynthSoundPanel::styleWideTitleFont()
{
    titleLabel.setFont (link.getLayoutService().sharedFont);
}

void TwinSynthSoundPanel::layOutWithoutGaps (LayoutGrid& grid)
{
    grid.grid.columnGap = juce::Grid::Px (0);
    grid.grid.rowGap = juce::Grid::Px (0);
    grid.grid.performLayout (getLocalBounds());
}
