#pragma once

#include "SoundPanelSupport.h"

#include <array>

/** The filter panels of the Zarnel8, Ostral8 and Ostral5 as data: the filter types each model
    offers and the firmware that unlocks them, the scaling selector and its gate, and the cells of
    the panel's children in each layout. */
namespace FilterPanelModel
{
/** The children every filter panel places. */
enum Role
{
    title,
    picture,
    cutoff,
    resonance,
    morph,
    type,
    scaling,
    numRoles
};

using Cells = std::array<SoundPanel::Cell, numRoles>;

/** What the wide layout does with the title: the Zarnel8 restyles it, the Ostral8 leaves what the
    compact layout set, the Ostral5 gives it the tab's shared font. */
enum class WideTitle
{
    restyled,
    leftAsItIs,
    sharedFont
};

/** Who builds the panel's controls and picture: the shared panel the kit's, bound to its tree,
    or the model's own panel its widgets. */
enum class Widgets
{
    ostral8Kit, // the kit's knobs and selectors and the response plotter
    ostral5Kit, // the Ostral5's kit widgets and the filter drawer
    zarnel8Own // the Zarnel8's knobs and selectors and its filter graph
};

struct Model
{
    Widgets widgets;
    /** The status byte of the scaling's NRPN controllers. */
    juce::uint8 nrpnStatus;
    /** The frame's outline: a family colour of the tab's look-and-feel. */
    int frameColour;

    /** Every type name, in value order; the range, not the list, decides what can be chosen. */
    const char* const* typeNames;
    int numTypeNames;
    /** How many types firmware below typeGate offers (all of them without a gate). */
    int typesBeforeGate;
    /** Firmware that unlocks every type, and that shows the scaling selector; null for none. */
    const char* typeGate;
    const char* scalingGate;
    bool hasScaling;
    /** The first type whose third knob is a drive rather than a morph; 0 for never. */
    int firstDriveType;

    SoundPanel::Grid compactGrid;
    Cells compact;
    SoundPanel::Grid wideGrid;
    Cells wideWithScaling, wideWithoutScaling;
    WideTitle wideTitle;
};

extern const Model zarnel8, ostral8, ostral5;

/** The Zarnel8 graph's curve for each of its eight filter types. */
constexpr int zarnelCurveKinds[] = { 0, 1, 0, 1, 2, 4, 3, 5 };

/** The scaling selector's texts, values 0 to 2. */
extern const char* const scalingNames[3];

/** The cells of the layout in force. */
inline const Cells& cellsFor (const Model& model, bool compact, bool scalingVisible)
{
    return compact ? model.compact : (scalingVisible ? model.wideWithScaling : model.wideWithoutScaling);
}
} // namespace FilterPanelModel
