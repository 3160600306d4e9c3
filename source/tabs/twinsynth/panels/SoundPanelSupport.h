#pragma once

#include "TwinSynthPanel.h"

#include <array>
#include <initializer_list>
#include <utility>

class DeviceTabLink;

/** What the oscillator and filter panels of the three synth tabs share beyond their controls:
    their grids as data, their title label and frame, and the one way an internal parameter
    number leaves a panel as an NRPN. */
namespace SoundPanel
{
/** A child's place in a panel grid: row, column, column span, row span, counted from 0. A
    negative row gives the child no cell (it keeps the bounds it last had). */
struct Cell
{
    int row = -1, column = 0, columnSpan = 0, rowSpan = 0;

    constexpr bool isPlaced() const noexcept { return row >= 0; }
};

/** A grid of equal tracks; the compact grids and the oscillator grids have no gaps. */
struct Grid
{
    int rows, columns;
    bool withoutGaps;
};

using Placement = std::pair<juce::Component*, Cell>;

/** Places each child on its cell of the grid and lays the grid out over the panel. */
void layOut (juce::Component& panel, Grid grid, const Placement* children, size_t numChildren);

inline void layOut (juce::Component& panel, Grid grid, std::initializer_list<Placement> children)
{
    layOut (panel, grid, children.begin(), children.size());
}

/** Lays out one child per role of a table of cells; childFor (role) gives the child. */
template <size_t numRoles, typename ChildFor>
void layOutRoles (juce::Component& panel, Grid grid, const std::array<Cell, numRoles>& cells, ChildFor&& childFor)
{
    std::array<Placement, numRoles> placed;
    for (size_t r = 0; r < numRoles; ++r)
        placed[r] = { childFor ((int) r), cells[r] };
    layOut (panel, grid, placed.data(), placed.size());
}

/** The title as every panel builds it, named "Title": text, plain font of height 8, bottom-left,
    transparent background and outline, not editable, transparent to the mouse. */
void buildTitle (juce::Label& title, const juce::String& text);

/** The compact title: centred-left, outlined, with the published margin (eight times the layout
    service's section spacing) on either side. */
void styleCompactTitle (juce::Label& title, juce::Component& panel, float sectionSpacing);

/** The title's plain font at a share of its height. */
void setTitleFontShare (juce::Label& title, float share);

/** The background and the one-pixel outline every panel paints. */
void paintFrame (juce::Graphics& g, juce::Component& panel, int outlineColourId);

/** Sends (internal number, value) as the 12-byte NRPN the model maps it to, with the given status
    byte in each of its four Control Changes; false, sending nothing, when the model has no
    address for it. */
bool sendInternalNrpn (DeviceTabLink& link, int senderCode, int internalNumber, int value, juce::uint8 status);
} // namespace SoundPanel
