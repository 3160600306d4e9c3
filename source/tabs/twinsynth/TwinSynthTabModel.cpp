/*
 * Supplies the constant tables that describe the tabs: panel titles, grid cells for the compact
 * and wide layouts, compact pages, controller routes and the header's parameter rows. Routing
 * takes two steps: a controller number looks up a mask of route bits, then a route bit table names
 * the panels for each bit, in the order they are served. Most tables are built in the unnamed
 * namespace and exported near the end as a pointer with its count, so the two must be used
 * together. Several tables depend on the order of PanelSlot or on indices shared with another
 * table, which the static asserts check only by size.
 */
#include "TwinSynthTabModel.h"
#include "core/devices/PatchMaps.h"

namespace TwinSynth
{
namespace
{
using S = PanelSlot;

// Indexed by the value of PanelSlot, so the order here must follow the enum. The assert compares
// only the counts; two swapped titles would still compile.
constexpr const char* titles[] = { "Oscillators", "Filter", "Filter Envelope", "Amp Envelope", "Mod Envelope", "LFO 1",
                                   "LFO 2", "LFO 3", "Mod Matrix", "Keyboard", "Depth", "Joystick", "FX", "Live",
                                   "Sequencer", "Preset Manager", "Settings" };
static_assert (std::size (titles) == numPanelSlots, "one title per slot");

//==============================================================================
constexpr int compactPlaceCount = 57;

// Lists the cells of a grid 16 columns wide and 52 rows high as part, index, row, column, column
// span and row span. The rows from 8 to 44 are shared by the menu and the panels, which lie over
// each other; the tab decides which of them shows.
constexpr std::array<Place, compactPlaceCount> makeCompactPlaces()
{
    std::array<Place, compactPlaceCount> p{};
    int n = 0;
    auto add = [&] (Part part, int index, int row, int column, int columnSpan, int rowSpan) {
        // The counter n places each cell after the last one. A cell beyond the array would be an
        // error in constant evaluation, so the table cannot overrun unnoticed.
        p[(size_t) n++] = Place{ part, index, row, column, columnSpan, rowSpan, false };
    };

    add (Part::initButton, 0, 0, 0, 6, 4);
    add (Part::randButton, 0, 0, 6, 4, 4);
    add (Part::saveButton, 0, 0, 10, 6, 4);
    add (Part::presetNumberLabel, 0, 4, 0, 3, 4);
    add (Part::presetName, 0, 4, 3, 7, 4);
    add (Part::minusButton, 0, 4, 10, 3, 4);
    add (Part::plusButton, 0, 4, 13, 3, 4);
    // Lies over the top right corner of the page area, inside the cell that the panels fill, so it
    // has to stay in front of them.
    add (Part::closePageButton, 0, 8, 14, 2, 4);

    // Two wide buttons, four rows of four, two wide buttons.
    add (Part::menuButton, 0, 8, 0, 8, 6);
    add (Part::menuButton, 1, 8, 8, 8, 6);
    // Entry 7 has (7 - 2) / 4 = 1 and (7 - 2) % 4 = 1, which gives row 20 and column 4. Entry 17
    // lands at row 32, column 12, so the block ends at row 38, where the last two wide buttons
    // begin.
    for (int i = 2; i < 18; ++i)
        add (Part::menuButton, i, 14 + 6 * ((i - 2) / 4), 4 * ((i - 2) % 4), 4, 6);
    add (Part::menuButton, 18, 38, 0, 8, 6);
    add (Part::menuButton, 19, 38, 8, 8, 6);

    add (Part::playButton, 0, 44, 0, 3, 4);
    add (Part::recordButton, 0, 44, 3, 3, 4);
    add (Part::tempo, 0, 44, 6, 7, 4);
    add (Part::tapButton, 0, 44, 13, 3, 4);
    add (Part::linkedSeqSlider, 0, 48, 0, 5, 4);
    add (Part::patchGain, 0, 48, 5, 5, 4);
    add (Part::volume, 0, 48, 10, 6, 4);

    // Each of these panels gets the whole page area, and the index carries its slot number. The
    // LFO slots have no cell in this list.
    for (auto slot : { S::osc, S::filter, S::feg, S::aeg, S::meg, S::mod, S::keyboard, S::depth, S::joystick, S::fx,
                       S::live, S::sequencer, S::preset, S::settings })
        add (Part::panel, (int) slot, 8, 0, 16, 36);

    // The index names the same mask in every layout. Masks 0, 3 and 4 share the top row here,
    // while 6 and 7 split the bottom row at column 10.
    add (Part::mask, 0, 0, 0, 16, 4);
    add (Part::mask, 1, 4, 0, 16, 4);
    add (Part::mask, 2, 8, 0, 16, 36);
    add (Part::mask, 3, 0, 0, 16, 4);
    add (Part::mask, 4, 0, 0, 16, 4);
    add (Part::mask, 5, 44, 0, 16, 4);
    add (Part::mask, 6, 48, 0, 10, 4);
    add (Part::mask, 7, 48, 10, 6, 4);

    // A wrong count gives up the whole table for a default one, which the assert on the last entry
    // is meant to expose. Adding or removing a cell therefore means changing compactPlaceCount
    // too: 8 + 20 + 7 + 14 + 8 = 57.
    return n == compactPlaceCount ? p : std::array<Place, compactPlaceCount>{};
}

constexpr auto compactPlaceTable = makeCompactPlaces();
static_assert (compactPlaceTable[compactPlaceCount - 1].part == Part::mask, "every compact cell is listed");

// A grid of 48 columns. The header cells fill the top row without a gap, the filter envelope sits
// above the amp envelope from column 32, and six page buttons of 8 columns fill row 36. The panels
// those buttons choose are not listed here.
constexpr Place sharedWidePlaceTable[] = {
    { Part::presetNumberLabel, 0, 0, 0, 2, 4 },
    { Part::presetName, 0, 0, 2, 6, 4 },
    { Part::minusButton, 0, 0, 8, 2, 4 },
    { Part::plusButton, 0, 0, 10, 2, 4 },
    { Part::initButton, 0, 0, 12, 2, 4 },
    { Part::randButton, 0, 0, 14, 2, 4 },
    { Part::saveButton, 0, 0, 16, 4, 4 },
    { Part::playButton, 0, 0, 20, 3, 4 },
    { Part::recordButton, 0, 0, 23, 3, 4 },
    { Part::tempo, 0, 0, 26, 6, 4 },
    { Part::tapButton, 0, 0, 32, 2, 4 },
    { Part::linkedSeqSlider, 0, 0, 34, 4, 4 },
    { Part::patchGain, 0, 0, 38, 4, 4 },
    { Part::volume, 0, 0, 42, 6, 4 },
    placePanel (S::keyboard, 4, 0, 4, 24),
    placePanel (S::osc, 4, 4, 20, 24),
    placePanel (S::filter, 4, 24, 8, 24),
    placePanel (S::feg, 4, 32, 16, 12),
    placePanel (S::aeg, 16, 32, 16, 12),
    placePanel (S::mod, 28, 0, 48, 8),
    { Part::pageButton, 0, 36, 0, 8, 4 },
    { Part::pageButton, 1, 36, 8, 8, 4 },
    { Part::pageButton, 2, 36, 16, 8, 4 },
    { Part::pageButton, 3, 36, 24, 8, 4 },
    { Part::pageButton, 4, 36, 32, 8, 4 },
    { Part::pageButton, 5, 36, 40, 8, 4 },
};
// Made up of 14 header cells, 6 panels and 6 page buttons.
static_assert (std::size (sharedWidePlaceTable) == 26, "the header, the upper panels and the page buttons");

// Mask 3 covers the compact layout's top row only; the wide layout hides it.
constexpr Place ostralWideMaskTable[] = {
    { Part::mask, 0, 0, 0, 20, 4 },
    { Part::mask, 1, 0, 20, 14, 4 },
    { Part::mask, 2, 0, 34, 8, 4 },
    { Part::mask, 4, 0, 42, 6, 4 },
    { Part::mask, 5, 4, 0, 48, 24 },
    { Part::mask, 6, 28, 0, 48, 8 },
    { Part::mask, 7, 36, 0, 48, 28 },
};
// The top row masks meet at columns 20, 34 and 42, which are cell borders in the shared wide
// table; moving those header cells means moving the masks as well.
static_assert (std::size (ostralWideMaskTable) == 7, "every wide mask but mask 3");

//==============================================================================
namespace R = RouteBits;

// Controller 58 reaches the keyboard panel and then the live page once more.
constexpr ControllerRun ostralRuns[] = {
    { 14, 20, R::osc },
    { 30, 31, R::osc },
    { 62, 63, R::osc },
    { 36, 37, R::lfo1 },
    { 39, 39, R::lfo1 },
    { 56, 56, R::lfo1 },
    { 47, 48, R::lfo2 },
    { 50, 50, R::lfo2 },
    { 57, 57, R::lfo2 },
    { 3, 3, R::lfo3 },
    { 13, 13, R::lfo3 },
    { 21, 21, R::lfo3 },
    { 54, 54, R::lfo3 },
    { 52, 52, R::lfo1 | R::lfo2 | R::lfo3 },
    { 33, 35, R::filter },
    { 42, 42, R::filter },
    { 5, 5, R::keyboard },
    { 9, 9, R::keyboard },
    { 58, 58, R::keyboard | R::live },
    { 59, 59, R::keyboard },
    { 64, 64, R::keyboard },
    { 22, 25, R::feg },
    { 32, 32, R::feg },
    { 81, 81, R::feg },
    { 26, 29, R::aeg },
    { 51, 51, R::aeg },
    { 80, 80, R::aeg },
    { 41, 41, R::fx },
    { 55, 55, R::fx },
    { 73, 73, R::fx },
    { 83, 83, R::fx },
    { 40, 40, R::live },
    { 53, 53, R::live },
    { 60, 61, R::live },
    { 69, 72, R::live },
    { 76, 78, R::live },
    { 96, 96, R::live },
    { 43, 46, R::meg },
    { 49, 49, R::meg },
    { 82, 82, R::meg },
    { 65, 66, R::mod },
    { 88, 95, R::mod },
    { 100, 115, R::mod },
    { 124, 125, R::settings },
    { 84, 87, R::envelopes },
    { 1, 1, R::joystick },
    { 11, 11, R::joystick },
    { 116, 118, R::joystick },
    { 67, 68, R::sequencer },
    { 79, 79, R::sequencer },
};

// The order in which a mask's bits are served and the panels each bit reaches.
constexpr RouteBit threeLfoRouteBitTable[] = {
    { R::osc, { S::osc }, 1 },
    { R::lfo1, { S::lfo1, S::mod }, 2 },
    { R::lfo2, { S::lfo2, S::mod }, 2 },
    { R::lfo3, { S::lfo3, S::mod }, 2 },
    { R::filter, { S::filter }, 1 },
    { R::keyboard, { S::keyboard }, 1 },
    { R::feg, { S::feg }, 1 },
    { R::aeg, { S::aeg }, 1 },
    { R::fx, { S::fx }, 1 },
    { R::live, { S::live }, 1 },
    { R::meg, { S::meg, S::mod }, 2 },
    { R::mod, { S::mod }, 1 },
    { R::settings, { S::settings }, 1 },
    { R::envelopes, { S::aeg, S::feg, S::meg }, 3 },
    { R::joystick, { S::joystick }, 1 },
    { R::sequencer, { S::sequencer }, 1 },
};
// The LFO and mod envelope bits also reach the mod matrix, and the envelopes bit, set for
// controllers 84 to 87, reaches all three envelope panels. Changing the order of the entries
// changes the order in which panels are served.
constexpr int threeLfoCount = (int) std::size (threeLfoRouteBitTable);
static_assert (threeLfoCount == 16, "every bit that reaches a panel");

/** Without a third LFO its bit reaches nobody (on the Ostral5 it only marks its controllers). */
constexpr std::array<RouteBit, threeLfoCount - 1> withoutThirdLfo()
{
    // Sized for exactly one entry less, so the third LFO's bit must appear exactly once in the
    // full table.
    std::array<RouteBit, threeLfoCount - 1> bits{};
    size_t n = 0;
    for (const auto& bit : threeLfoRouteBitTable)
        if (bit.bit != R::lfo3)
            bits[n++] = bit;
    return bits;
}
// With this table controller 3, which has only the third LFO's bit, reaches no panel, while
// controller 52 still reaches the first two LFOs.
constexpr auto twoLfoRouteBitTable = withoutThirdLfo();
} // namespace

// A slot outside the table gives an empty string; a negative value turns into a huge index in the
// cast and fails the same test. The texts are literals, so callers may keep the pointer.
const char* slotTitle (PanelSlot slot) noexcept
{
    const auto i = (size_t) slot;
    return i < std::size (titles) ? titles[i] : "";
}

// The position is the page number and the menu entry, so reordering also moves entries between the
// wide and narrow menu buttons. A viewSlot of -1 means that no panel has to change its view. Pages
// that share a panel name their view even when it is 0: after "FX-2" has left the FX panel in view
// 2, "FX" must set it back.
const std::array<CompactPage, numCompactPages> compactPages = { {
    { .name = "Osc", .icon = "pageOsc_png", .shows = slotBits ({ S::osc }), .viewSlot = -1, .view = 0 },
    { .name = "Filter", .icon = "pageFilter_png", .shows = slotBits ({ S::filter }), .viewSlot = -1, .view = 0 },
    { .name = "Voice", .icon = "pageVoice_png", .shows = slotBits ({ S::keyboard, S::live }), .viewSlot = (int) S::live, .view = 1 },
    { .name = "FEG", .icon = "pageFeg_png", .shows = slotBits ({ S::feg }), .viewSlot = -1, .view = 0 },
    { .name = "AEG", .icon = "pageAeg_png", .shows = slotBits ({ S::aeg }), .viewSlot = -1, .view = 0 },
    { .name = "MEG", .icon = "pageMeg_png", .shows = slotBits ({ S::meg }), .viewSlot = -1, .view = 0 },
    { .name = "XY", .icon = "pageXy_png", .shows = slotBits ({ S::joystick }), .viewSlot = -1, .view = 0 },
    { .name = "LFO", .icon = "pageLfo_png", .shows = slotBits ({ S::lfo1, S::lfo2, S::lfo3 }), .viewSlot = -1, .view = 0 },
    { .name = "Depth", .icon = "pageDepth_png", .shows = slotBits ({ S::depth }), .viewSlot = -1, .view = 0 },
    { .name = "Mod-Matrix", .icon = "pageModMatrix_png", .shows = slotBits ({ S::mod }), .viewSlot = -1, .view = 0 },
    { .name = "FX", .icon = "pageFx_png", .shows = slotBits ({ S::fx }), .viewSlot = (int) S::fx, .view = 0 },
    { .name = "FX-1", .icon = "pageFx_png", .shows = slotBits ({ S::fx }), .viewSlot = (int) S::fx, .view = 1 },
    { .name = "FX-2", .icon = "pageFx_png", .shows = slotBits ({ S::fx }), .viewSlot = (int) S::fx, .view = 2 },
    { .name = "FX-3", .icon = "pageFx_png", .shows = slotBits ({ S::fx }), .viewSlot = (int) S::fx, .view = 3 },
    { .name = "Seq", .icon = "pageSeq_png", .shows = slotBits ({ S::sequencer }), .viewSlot = (int) S::sequencer, .view = 0 },
    { .name = "Tracks", .icon = "pageTracks_png", .shows = slotBits ({ S::sequencer }), .viewSlot = (int) S::sequencer, .view = 1 },
    { .name = "MIDI", .icon = "pageMidi_png", .shows = slotBits ({ S::settings }), .viewSlot = (int) S::settings, .view = 0 },
    { .name = "Settings", .icon = "settingsIcon_png", .shows = slotBits ({ S::settings }), .viewSlot = (int) S::settings, .view = 1 },
    { .name = "Manager", .icon = "pageManager_png", .shows = slotBits ({ S::preset }), .viewSlot = -1, .view = 0 },
    { .name = "Keyboard", .icon = "keysIcon_png", .shows = slotBits ({ S::live }), .viewSlot = (int) S::live, .view = 0 },
} };

// These pointers refer to tables with static storage, so they stay valid for the whole run.
const Place* const compactPlaces = compactPlaceTable.data();
const int numCompactPlaces = compactPlaceCount;

const Place* const sharedWidePlaces = sharedWidePlaceTable;
const int numSharedWidePlaces = (int) std::size (sharedWidePlaceTable);

// One mask for each controller number from 0 to 127. The runs include both ends, so { 60, 61,
// R::live } covers two controllers.
const std::array<juce::uint32, 128> ostralControllerRouting = makeRouting (ostralRuns);
// A model pairs the controller masks with one of these two tables; the masks may carry the third
// LFO's bit either way.
const RouteBit* const twoLfoRouteBits = twoLfoRouteBitTable.data();
const int numTwoLfoRouteBits = (int) twoLfoRouteBitTable.size();
const RouteBit* const threeLfoRouteBits = threeLfoRouteBitTable;
const int numThreeLfoRouteBits = threeLfoCount;

const Place* const ostralWideMaskPlaces = ostralWideMaskTable;
const int numOstralWideMaskPlaces = (int) std::size (ostralWideMaskTable);

// The numbers repeat those that the header strip sends in sliderValueChanged, sendTempo,
// sendLinkedSequence and handleHeaderButton, so a change has to be made in both places. Tempo
// needs two rows because it travels as two controllers: 121 bpm is 40 in the coarse one and 64 in
// the fine one.
const HeaderRows headerRows{
    .volume = { .node = "Volume", .target = ControlBinding::Target::controller, .number = 7 },
    .patchGain = { .node = "PatchGain", .target = ControlBinding::Target::controller, .number = 119 },
    .record = { .node = "Record", .target = ControlBinding::Target::controller, .number = 72 },
    .tempoCoarse = { .node = "TempoCoarse", .target = ControlBinding::Target::controller, .number = 76 },
    .tempoFine = { .node = "TempoFine", .target = ControlBinding::Target::controller, .number = 77 },
    .linkedSequence = { .node = "LinkedSequence", .target = ControlBinding::Target::internalNrpn, .number = 182 },
};

// The three tabs keep the Zarnel8's controller-to-patch table, whatever their parsers use.
const juce::uint8* const controllerToPatchIndex = PatchMaps::zarnel8;
} // namespace TwinSynth
