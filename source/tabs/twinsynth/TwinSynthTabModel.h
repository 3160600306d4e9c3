#pragma once

#include "tabs/twinsynth/panels/TwinSynthPanel.h"
#include "tabs/frame/ControlBinding.h"
#include "tabs/frame/FrameGrid.h"
#include "tabs/frame/TabRouting.h"

#include <array>
#include <initializer_list>

/** The data that makes one frame serve the Zarnel8, Ostral8 and Ostral5 tabs: which panels a
    model has and how each is built, which panels each incoming controller and NRPN reaches,
    what the pages show and where everything goes in the two layouts. The frame (TwinSynthTab)
    is the behaviour; a model is one TabModel. */
namespace TwinSynth
{
/** The panels and pages of a tab. A model without a panel has no factory in that slot. */
enum class PanelSlot : juce::uint8
{
    osc,
    filter,
    feg,
    aeg,
    meg,
    lfo1,
    lfo2,
    lfo3,
    mod,
    keyboard,
    depth,
    joystick,
    fx,
    live,
    sequencer,
    preset,
    settings
};
constexpr int numPanelSlots = 17;

/** The bit of a slot in a set of slots; the joystick's companion has the bit after the last slot. */
constexpr juce::uint32 slotBit (PanelSlot slot) noexcept { return 1u << (int) slot; }
constexpr juce::uint32 companionBit = 1u << numPanelSlots;

constexpr juce::uint32 slotBits (std::initializer_list<PanelSlot> slots) noexcept
{
    juce::uint32 set = 0;
    for (auto slot : slots)
        set |= slotBit (slot);
    return set;
}

/** The panel text a placeholder shows for a slot. */
const char* slotTitle (PanelSlot slot) noexcept;

/** The tab's panels by slot, as the tab's collaborators reach them: null for a slot the model
    has no panel in. */
class PanelLookup
{
public:
    virtual ~PanelLookup() = default;
    virtual TwinSynthPanel* getPanel (PanelSlot slot) const noexcept = 0;
};

/** One slot of a model's panel table: the factory that builds its panel, or null for none. */
struct PanelRow
{
    PanelSlot slot;
    PanelFactory make;
};
using PanelTable = std::array<PanelRow, numPanelSlots>;

/** True when every row of the table names its own slot, in slot order. */
constexpr bool isInSlotOrder (const PanelTable& table) noexcept
{
    for (int i = 0; i < numPanelSlots; ++i)
        if ((int) table[(size_t) i].slot != i)
            return false;
    return true;
}

//==============================================================================
/** The bits of the controller routing masks: the panels' sender codes, and two groups. */
namespace RouteBits
{
constexpr juce::uint32 osc = 0x1, lfo1 = 0x2, lfo2 = 0x4, filter = 0x8, keyboard = 0x10, feg = 0x20, aeg = 0x40,
                       fx = 0x80, live = 0x200, meg = 0x400, mod = 0x800, settings = 0x2000,
                       envelopes = 0x4000, // the amp, filter and modulation envelopes
    joystick = 0x10000,
                       sequencer = 0x20000, // the sequencer page's controllers
    lfo3 = 0x40000; // the Ostral8's third LFO; marks the same controllers on the Ostral5
} // namespace RouteBits

using TabRouting::ControllerRun;
using TabRouting::makeRouting;
/** The panels that one bit of a controller's routing mask stands for, served in order. */
using RouteBit = TabRouting::RouteBit<PanelSlot, 3>;

/** Where a completed NRPN 36/lsb goes. */
struct Nrpn36Route
{
    enum class Target : juce::uint8
    {
        panel,
        linkedSequence
    };
    enum class Form : juce::uint8
    {
        nrpn, // the NRPN's controllers, replayed to the panel
        internalNumber // B0, the parameter's internal number, the 7-bit value
    };

    int lsb;
    Target target;
    PanelSlot slot;
    Form form;
};

//==============================================================================
/** What the layouts place. Parts standing for two components (a bar slider with the label laid
    over it, the preset name with the button under it) place both on one cell. */
enum class Part : juce::uint8
{
    panel, // index: the PanelSlot
    joystickCompanion,
    presetNumberLabel,
    presetName,
    minusButton,
    plusButton,
    initButton,
    randButton,
    exitButton,
    saveButton,
    playButton,
    recordButton,
    tempo,
    tapButton,
    linkedSeqSlider,
    patchGain,
    volume,
    pageButton, // index 0 to 5
    menuButton, // index 0 to 19
    closePageButton,
    mask // index
};

/** One placement in a grid of equal rows and columns (in the proportional layout the last line
    is the bottom of the area, and a trimmed place loses 1.5 % of its height). */
using Place = FrameGrid::Place<Part>;

constexpr Place placePanel (PanelSlot slot, int row, int column, int columnSpan, int rowSpan, bool trimmed = false) noexcept
{
    return { Part::panel, (int) slot, row, column, columnSpan, rowSpan, trimmed };
}

/** How the wide layout turns the 60 by 48 cells into pixels. */
enum class WideLayout : juce::uint8
{
    /** Every boundary is the nearest pixel to its share of the area. */
    proportional,
    /** The framework grid, with the model's gap between cells. */
    grid
};

/** How the header strip is coloured. */
enum class HeaderStyle : juce::uint8
{
    zarnel, // buttons in the look-and-feel's button colours, swapped for the toggling ones
    ostral // the strip colours over the control background 0x21070003
};

/** Which pending names save mode renumbers after the slot ("Init Patch 041" to "Init Patch 042"). */
enum class NameNumbering : juce::uint8
{
    prefix, // names that begin with "Init Patch" or "User Patch"
    anywhere // names that contain either
};

//==============================================================================
/** One page of the wide layout's page buttons. */
struct WidePage
{
    const char* text;
    /** The slots (and the companion bit) the page shows in the page area. */
    juce::uint32 shows;
};

/** Everything that differs between the three tabs. */
struct TabModel
{
    int modelCode;
    const PanelTable* panels;

    // Incoming
    /** For each controller number, the set of RouteBit bits that receive it. */
    const std::array<juce::uint32, 128>* controllerRouting;
    const RouteBit* routeBits;
    int numRouteBits;
    const Nrpn36Route* nrpn36Routes;
    int numNrpn36Routes;
    /** The controller whose value also holds the LFO clock-sync flags (-1: none). */
    int clockSyncController;
    bool hasFxPresets;
    /** The last byte the frame and its panels read of the settings dump (command 0x2E). */
    int settingsDumpLastByte;
    /** The voices of the model's step sequencer. */
    int sequencerVoices;
    /** The firmware gates, in the order a report runs them. */
    const PanelSlot* gateOrder;
    int numGates;

    // Pages
    std::array<WidePage, 6> widePages;
    juce::uint32 pageArea;

    // Layout
    WideLayout wideLayout;
    float wideGap, compactGap;
    /** The wide cells of the Exit button and the page area, then of the masks (besides the
        shared ones). */
    const Place* widePlaces;
    int numWidePlaces;
    const Place* wideMaskPlaces;
    int numWideMaskPlaces;
    /** The LFO panels' cells of the compact layout. */
    const Place* compactLfoPlaces;
    int numCompactLfoPlaces;
    int numMasks;

    // Header
    HeaderStyle headerStyle;
    /** The linked-sequence texts count from 0 (value 1 shows "SeqLink: 0") or from 1. */
    bool linkedSequenceFromZero;
    /** The close-page button shows the cross (else the maker's logo). */
    bool closeButtonShowsCross;
    /** juce::Justification flags of the preset name label. */
    int nameLabelJustification;

    // Save mode and firmware
    /** Where "Init Patch" or "User Patch" must stand in a pending name for save mode to number
        it after the save slot. */
    NameNumbering nameNumbering = NameNumbering::prefix;
    /** The settings page's "Auto Load" is enabled by the firmware's first two fields. */
    bool firmwareGatesAutoLoad = false;
};

//==============================================================================
/** One entry of the compact page menu. */
struct CompactPage
{
    const char* name;
    /** The embedded icon. */
    const char* icon;
    juce::uint32 shows;
    /** The slot whose view is set before it is shown (-1: none) and the view. */
    int viewSlot;
    int view;
};
constexpr int numCompactPages = 20;
constexpr int managerPage = 18;
extern const std::array<CompactPage, numCompactPages> compactPages;

/** The compact layout's cells of everything but the LFO panels (the same on every model). */
extern const Place* const compactPlaces;
extern const int numCompactPlaces;

/** The wide layout's cells of the header controls, the upper panels, the modulation band and
    the page buttons (the same on every model but for the Exit button and the masks). */
extern const Place* const sharedWidePlaces;
extern const int numSharedWidePlaces;

/** The controller routing of the Ostral8 and Ostral5 (their controllers are the same; what the
    third-LFO bit reaches is the model's). */
extern const std::array<juce::uint32, 128> ostralControllerRouting;
/** The order in which the bits of a mask are served, and what each reaches, on a tab with two
    LFOs and on one with three. */
extern const RouteBit* const twoLfoRouteBits;
extern const int numTwoLfoRouteBits;
extern const RouteBit* const threeLfoRouteBits;
extern const int numThreeLfoRouteBits;

/** The wide layout's masks of the Ostral8 and Ostral5. */
extern const Place* const ostralWideMaskPlaces;
extern const int numOstralWideMaskPlaces;

/** What the header strip's controls are on the instrument: two levels, the record switch, the
    tempo as a coarse and a fine controller, and the linked sequence (NRPN 36/3 by its internal
    number). The same on every model. */
struct HeaderRows
{
    ControlBinding::Row volume, patchGain, record, tempoCoarse, tempoFine, linkedSequence;
};
extern const HeaderRows headerRows;

/** The patch index of every controller number (128 entries; 128 and above are internal numbers
    that no controller matches), the same for the three tabs. */
extern const juce::uint8* const controllerToPatchIndex;
} // namespace TwinSynth
