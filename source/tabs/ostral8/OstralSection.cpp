/*
 * Holds the routing, page and layout tables of an instrument with three LFOs and gathers them in
 * one model for the shared tab frame. The model keeps pointers to the constant tables and takes
 * their lengths with std::size, so a row can be added without changing a count. The constructor
 * only passes the model on to TwinSynthTab.
 */
#include "OstralSection.h"
#include "core/SysExHeader.h"

using namespace TwinSynth;

namespace
{
using S = PanelSlot;
using Route = Nrpn36Route;

// Each row starts with the LSB of an NRPN under MSB 36. Several numbers may lead to one panel:
// 36/0 and 36/9 both reach the oscillators, 36/2 and 36/10 the keyboard.
constexpr Route nrpn36[] = {
    { 0, Route::Target::panel, S::osc, Route::Form::internalNumber },
    { 1, Route::Target::panel, S::joystick, Route::Form::nrpn },
    { 2, Route::Target::panel, S::keyboard, Route::Form::internalNumber },
    { 3, Route::Target::linkedSequence, S::osc, Route::Form::nrpn },
    { 7, Route::Target::panel, S::live, Route::Form::nrpn },
    { 9, Route::Target::panel, S::osc, Route::Form::internalNumber },
    { 10, Route::Target::panel, S::keyboard, Route::Form::internalNumber },
    { 11, Route::Target::panel, S::filter, Route::Form::internalNumber },
};

// These are the panels that depend on the firmware; numGates is taken from the length of this
// list.
constexpr PanelSlot gates[] = { S::fx, S::keyboard, S::live, S::osc, S::filter };

// Panels are given as row, column, width and height. The modulation page fills 48 columns, 8 + 8 +
// 8 + 8 + 16. The joystick's companion takes the 8 by 8 gap at row 52, column 8, under the first
// LFO and left of the depth panel, so moving one of them means moving its neighbours.
constexpr Place widePlaces[] = {
    { Part::exitButton, 0, 0, 14, 2, 4 },
    { Part::joystickCompanion, 0, 52, 8, 8, 8 },
    placePanel (S::joystick, 40, 0, 8, 20),
    placePanel (S::lfo1, 40, 8, 8, 12),
    placePanel (S::lfo2, 40, 16, 8, 12),
    placePanel (S::lfo3, 40, 24, 8, 12),
    placePanel (S::meg, 40, 32, 16, 12),
    placePanel (S::depth, 52, 16, 32, 8),
    placePanel (S::preset, 40, 0, 48, 24),
    placePanel (S::fx, 40, 0, 48, 24),
    placePanel (S::sequencer, 40, 0, 48, 24),
    placePanel (S::live, 40, 0, 48, 24),
    placePanel (S::settings, 40, 0, 48, 24),
};

// Each LFO is 12 rows high and starts where the one before it ends: 8, 20, 32.
constexpr Place compactLfos[] = {
    placePanel (S::lfo1, 8, 0, 16, 12),
    placePanel (S::lfo2, 20, 0, 16, 12),
    placePanel (S::lfo3, 32, 0, 16, 12),
};

// The companion is a part and not a panel slot, so slotBits cannot name it and its bit is added
// separately.
constexpr auto modulationPage = slotBits ({ S::joystick, S::meg, S::lfo1, S::lfo2, S::lfo3, S::depth }) | companionBit;
} // namespace

const TabModel& OstralSection::model()
{
    // The lambda runs on the first call only; later calls return the same object.
    static const TabModel ostral8 = [] {
        TabModel m{};
        m.modelCode = DeviceModel::ostral8;
        m.panels = &panelTable();
        m.controllerRouting = &ostralControllerRouting;
        m.routeBits = threeLfoRouteBits;
        m.numRouteBits = numThreeLfoRouteBits;
        m.nrpn36Routes = nrpn36;
        m.numNrpn36Routes = (int) std::size (nrpn36);
        m.clockSyncController = 52; // the LFOs share their clock-sync flags on this controller
        m.hasFxPresets = true;
        m.settingsDumpLastByte = 19;
        m.sequencerVoices = 8;
        m.gateOrder = gates;
        m.numGates = (int) std::size (gates);
        m.widePages = { { { "Preset Manager", slotBit (S::preset) },
                          { "Modulation", modulationPage },
                          { "FX", slotBit (S::fx) },
                          { "Sequence", slotBit (S::sequencer) },
                          { "Keyboard", slotBit (S::live) },
                          { "Settings", slotBit (S::settings) } } };
        // Through modulationPage this also holds the companion's bit. It has to cover whatever the
        // pages above show, so the two change together.
        m.pageArea = modulationPage | slotBits ({ S::preset, S::fx, S::sequencer, S::live, S::settings });
        m.wideLayout = WideLayout::grid;
        m.wideGap = 1.5f;
        m.compactGap = 1.5f;
        m.widePlaces = widePlaces;
        m.numWidePlaces = (int) std::size (widePlaces);
        m.wideMaskPlaces = ostralWideMaskPlaces;
        m.numWideMaskPlaces = numOstralWideMaskPlaces;
        m.compactLfoPlaces = compactLfos;
        m.numCompactLfoPlaces = (int) std::size (compactLfos);
        m.numMasks = 11;
        m.headerStyle = HeaderStyle::ostral;
        m.linkedSequenceFromZero = false;
        m.closeButtonShowsCross = true;
        m.nameLabelJustification = juce::Justification::centredLeft;
        m.nameNumbering = NameNumbering::anywhere;
        m.firmwareGatesAutoLoad = false;
        return m;
    }();
    return ostral8;
}

// The static model() needs no finished object, so it may be used while the base is being built.
OstralSection::OstralSection (KorvanePluginAudioProcessorEditor& owner, std::unique_ptr<DeviceTabLink> tabLink)
    : TwinSynthTab (owner, std::move (tabLink), model())
{
}
