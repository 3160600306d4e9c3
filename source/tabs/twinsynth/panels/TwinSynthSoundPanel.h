#pragma once

#include "TwinSynthPanel.h"

class DeviceTabLink;
struct LayoutGrid;

namespace TwinSynth
{
/** The drawing family of a sound panel: the Zarnel8's panels lay their wide arrangement out by
    proportions and outline themselves in the tab's frame colour; the Ostral8's and Ostral5's use
    grids and the line colour. */
enum class PanelStyle : juce::uint8
{
    zarnel,
    ostral
};
} // namespace TwinSynth

/** What the envelope, depth, keyboard and joystick panels of the three synth tabs share: the tab
    link they send through, the title label and the panel's fill and outline. */
class TwinSynthSoundPanel : public TwinSynthPanel
{
public:
    TwinSynthSoundPanel (DeviceTabLink& tabLink, int index, TwinSynth::PanelStyle panelStyle, const juce::String& title,
                         juce::Justification titleJustification = juce::Justification::centredLeft);

    void paint (juce::Graphics&) override;

protected:
    DeviceTabLink& link;
    const TwinSynth::PanelStyle style;
    /** Named "Title". */
    juce::Label titleLabel;

    bool compact() const;
    /** The border at the title's sides, from the unit the tab published. */
    int titleBorder() const;
    /** The compact title: outlined, bordered at its sides, a quarter of its height high. */
    void styleCompactTitle (bool borderAllSides = false);
    /** The wide title of the grid panels: the tab's shared font. */
    void styleWideTitleFont();
    /** Lays the grid out over the whole panel with both gaps 0. */
    void layOutWithoutGaps (LayoutGrid& grid);
};
