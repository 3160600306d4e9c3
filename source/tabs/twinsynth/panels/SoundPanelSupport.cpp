/*
 * Gives sound panels their common layout, title styling, painted frame and NRPN sending. No state
 * is kept here: each function works on the panel, label or link it is handed. A title is built
 * once, laid out by layOut, and then given its font by setTitleFontShare, which reads the label's
 * height and so has to run after the layout.
 */
#include "SoundPanelSupport.h"
#include "parameters/NrpnMap.h"
#include "ui/shell/ControlName.h"
#include "ui/sequencer/LayoutGrid.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"

namespace SoundPanel
{
void layOut (juce::Component& panel, Grid grid, const Placement* children, size_t numChildren)
{
    LayoutGrid layout (grid.rows, grid.columns);
    if (grid.withoutGaps)
    {
        layout.grid.columnGap = juce::Grid::Px (0);
        layout.grid.rowGap = juce::Grid::Px (0);
    }

    // A child whose cell has a negative row is passed over, so its pointer, which may be null,
    // does not reach the grid.
    for (size_t i = 0; i < numChildren; ++i)
        if (const auto& [child, cell] = children[i]; cell.isPlaced())
            layout.place (child, cell.row, cell.column, cell.columnSpan, cell.rowSpan);

    layout.grid.performLayout (panel.getLocalBounds());
}

void buildTitle (juce::Label& title, const juce::String& text)
{
    ControlName::give (title, "Title");
    title.setText (text, juce::dontSendNotification);
    title.setFont (juce::Font (8.0f));
    title.setJustificationType (juce::Justification::bottomLeft);
    title.setEditable (false, false, false);
    title.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    title.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    title.setInterceptsMouseClicks (false, false);
}

void styleCompactTitle (juce::Label& title, juce::Component& panel, float sectionSpacing)
{
    if (title.getJustificationType() != juce::Justification::centredLeft)
        title.setJustificationType (juce::Justification::centredLeft);
    title.setColour (juce::Label::outlineColourId, panel.findColour (WexenColourIds::family (0x09)));
    // The margin goes to the left and right edges alone: a section spacing of 1.5 gives 12 pixels
    // on each side.
    const int margin = juce::roundToInt (8.0f * sectionSpacing);
    title.setBorderSize ({ 0, margin, 0, margin });
}

void setTitleFontShare (juce::Label& title, float share)
{
    // The lower limit matters before the first layout, when the height is 0 and the font would get
    // no size. A title 40 pixels high with a share of 0.25 gets a font of height 10.
    title.setFont (juce::Font (juce::jlimit (0.1f, 10000.0f, share * (float) title.getHeight())));
}

void paintFrame (juce::Graphics& g, juce::Component& panel, int outlineColourId)
{
    g.fillAll (panel.findColour (WexenColourIds::family (0x10)));
    g.setColour (panel.findColour (outlineColourId));
    g.drawRect (panel.getLocalBounds().toFloat(), 1.0f);
}

bool sendInternalNrpn (DeviceTabLink& link, int senderCode, int internalNumber, int value, juce::uint8 status)
{
    const auto address = NrpnMap::addressFor (NrpnMap::hostBuilder, link.getModelCode(), internalNumber, value);
    if (! address.has_value())
        return false;

    link.sendNrpn (NrpnMap::layOut (*address, status).data(), senderCode);
    return true;
}
} // namespace SoundPanel
