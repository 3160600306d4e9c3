/*
 * Supplies the constant tables that turn the shared twin-synthesizer frame into the Zarnel8's tab:
 * where incoming controllers and NRPN 36 messages go, which panels a page shows and where the
 * parts sit in the wide and compact layouts. model() gathers them into one TabModel on its first
 * call, and the constructor hands that to the base class. The model holds pointers and counts
 * rather than copies of the tables, which works because they all have static storage.
 */
#include "ZarnelSection.h"
#include "core/SysExHeader.h"

using namespace TwinSynth;

namespace
{
using S = PanelSlot;
namespace R = RouteBits;
using Route = Nrpn36Route;

// Controller 58 reaches the keyboard panel and then the live page once more.
constexpr ControllerRun runs[] = {
    { 3, 3, R::osc },
    { 5, 5, R::osc },
    { 13, 21, R::osc },
    { 30, 31, R::osc },
    { 62, 63, R::osc },
    { 36, 37, R::lfo1 },
    { 39, 39, R::lfo1 },
    { 52, 52, R::lfo1 },
    { 56, 56, R::lfo1 },
    { 47, 48, R::lfo2 },
    { 50, 50, R::lfo2 },
    { 54, 54, R::lfo2 },
    { 57, 57, R::lfo2 },
    { 33, 35, R::filter },
    { 42, 42, R::filter },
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
    { 12, 12, R::fx },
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
    { 116, 118, R::joystick },
    { 67, 68, R::sequencer },
    { 79, 79, R::sequencer },
};
// Built at compile time. A run names its first and last controller, both included, so { 13, 21,
// R::osc } covers nine. No controller lies in two runs: one that two panels need carries both bits
// in a single row, as 58 does.
constexpr auto routing = makeRouting (runs);

// Keyed by the second half of the NRPN: 8 and 9 are the oscillators' tune mode and free run, 36/8
// and 36/9. Numbers 4 to 6 have no row.
constexpr Route nrpn36[] = {
    { 0, Route::Target::panel, S::keyboard, Route::Form::internalNumber },
    { 1, Route::Target::panel, S::joystick, Route::Form::nrpn },
    { 2, Route::Target::panel, S::keyboard, Route::Form::internalNumber },
    { 3, Route::Target::linkedSequence, S::osc, Route::Form::nrpn },
    { 7, Route::Target::panel, S::live, Route::Form::nrpn },
    { 8, Route::Target::panel, S::osc, Route::Form::internalNumber },
    { 9, Route::Target::panel, S::osc, Route::Form::internalNumber },
    { 10, Route::Target::panel, S::keyboard, Route::Form::internalNumber },
    { 11, Route::Target::panel, S::filter, Route::Form::internalNumber },
};

constexpr PanelSlot gates[] = { S::lfo1, S::lfo2, S::osc, S::filter, S::live, S::keyboard };

// The numbers are row, column, width and height. The modulation page tiles a block of 48 columns
// by 20 rows from row 40: joystick 16 wide, the LFOs 8 each and meg 16 make 48, and depth fills
// rows 52 to 59 below the last three. The other pages' panels each take the whole block.
constexpr Place widePlaces[] = {
    { Part::exitButton, 0, 0, 12, 4, 4 },
    placePanel (S::joystick, 40, 0, 16, 20),
    placePanel (S::lfo1, 40, 16, 8, 12),
    placePanel (S::lfo2, 40, 24, 8, 12),
    placePanel (S::meg, 40, 32, 16, 12),
    placePanel (S::depth, 52, 16, 32, 8),
    placePanel (S::fx, 40, 0, 48, 20, true),
    placePanel (S::sequencer, 40, 0, 48, 20, true),
    placePanel (S::live, 40, 0, 48, 20),
    placePanel (S::preset, 40, 0, 48, 20),
    placePanel (S::settings, 40, 0, 48, 20),
};

// Mask 3 covers the compact layout's top row only; the normal layout hides it.
constexpr Place wideMasks[] = {
    { Part::mask, 0, 4, 0, 48, 24 },
    { Part::mask, 1, 28, 0, 48, 8 },
    { Part::mask, 2, 36, 0, 48, 24 },
    { Part::mask, 4, 0, 0, 20, 4 },
    { Part::mask, 5, 0, 20, 14, 4 },
    { Part::mask, 6, 0, 34, 8, 4 },
    { Part::mask, 7, 0, 42, 6, 4 },
};

// Stacked without a gap: the second starts at row 26, which is 8 + 18.
constexpr Place compactLfos[] = {
    placePanel (S::lfo1, 8, 0, 16, 18),
    placePanel (S::lfo2, 26, 0, 16, 18),
};

// Shared by the page itself and by pageArea below, so the two cannot drift apart.
constexpr auto modulationPage = slotBits ({ S::joystick, S::meg, S::lfo1, S::lfo2, S::depth });
} // namespace

const TabModel& ZarnelSection::model()
{
    // Filled once, on the first call, and then shared by every Zarnel8 tab. Fields not set here
    // keep the zero values of m{}.
    static const TabModel zarnel8 = [] {
        TabModel m{};
        m.modelCode = DeviceModel::zarnel8;
        m.panels = &panelTable();
        m.controllerRouting = &routing;
        m.routeBits = twoLfoRouteBits;
        m.numRouteBits = numTwoLfoRouteBits;
        m.nrpn36Routes = nrpn36;
        m.numNrpn36Routes = (int) std::size (nrpn36);
        m.clockSyncController = -1;
        m.hasFxPresets = true;
        m.settingsDumpLastByte = 19;
        m.sequencerVoices = 8;
        m.gateOrder = gates;
        m.numGates = (int) std::size (gates);
        // The page labelled "Keyboard" shows the live slot; the keyboard slot is on no page.
        m.widePages = { { { "Preset Manager", slotBit (S::preset) },
                          { "Modulation", modulationPage },
                          { "FX", slotBit (S::fx) },
                          { "Sequencer", slotBit (S::sequencer) },
                          { "Keyboard", slotBit (S::live) },
                          { "Settings", slotBit (S::settings) } } };
        // The union of the six pages' slots, so a panel added to a page belongs here too.
        m.pageArea = modulationPage | slotBits ({ S::preset, S::fx, S::sequencer, S::live, S::settings });
        m.wideLayout = WideLayout::proportional;
        m.wideGap = 0.0f;
        m.compactGap = 0.0f;
        m.widePlaces = widePlaces;
        m.numWidePlaces = (int) std::size (widePlaces);
        m.wideMaskPlaces = wideMasks;
        m.numWideMaskPlaces = (int) std::size (wideMasks);
        m.compactLfoPlaces = compactLfos;
        m.numCompactLfoPlaces = (int) std::size (compactLfos);
        // Counts mask indices 0 to 7, including mask 3, which has no wide place; numWideMaskPlaces
        // is therefore 7.
        m.numMasks = 8;
        m.headerStyle = HeaderStyle::zarnel;
        m.linkedSequenceFromZero = true;
        m.closeButtonShowsCross = false;
        m.nameLabelJustification = juce::Justification::centredLeft;
        m.nameNumbering = NameNumbering::prefix;
        m.firmwareGatesAutoLoad = true;
        return m;
    }();
    return zarnel8;
}

// model() runs before the base class is constructed, which is possible because it is static and
// fills its table on demand.
ZarnelSection::ZarnelSection (KorvanePluginAudioProcessorEditor& owner, std::unique_ptr<DeviceTabLink> tabLink)
    : TwinSynthTab (owner, std::move (tabLink), model())
{
}
