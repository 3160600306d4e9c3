/*
 * Describes one instrument to the shared tab frame as data: which panel gets an NRPN, which panels
 * share a page and where they stand. The tables above model() are constants that it points to, and
 * the constructor passes the finished model to TwinSynthTab, so the class adds no message handling
 * of its own here.
 */
#include "Ostral5Section.h"
#include "core/SysExHeader.h"

using namespace TwinSynth;

namespace
{
using S = PanelSlot;
using Route = Nrpn36Route;

// The first number of a row is the NRPN's LSB under MSB 36: 36/0 goes to the oscillators, 36/1 to
// the joystick. The row for 36/3 targets the linked sequence instead of a panel.
constexpr Route nrpn36[] = {
    { 0, Route::Target::panel, S::osc, Route::Form::nrpn },
    { 1, Route::Target::panel, S::joystick, Route::Form::nrpn },
    { 2, Route::Target::panel, S::keyboard, Route::Form::nrpn },
    { 3, Route::Target::linkedSequence, S::osc, Route::Form::nrpn },
    { 7, Route::Target::panel, S::live, Route::Form::nrpn },
};

// A panel's numbers are row, column, width and height. On the modulation page the top row fills 48
// columns, 16 + 8 + 8 + 16. The effects start at column 16 because the joystick, 16 wide, stands
// beside them on the FX page. Places may overlap only where panels never share a page.
constexpr Place widePlaces[] = {
    { Part::exitButton, 0, 0, 14, 2, 4 },
    placePanel (S::joystick, 40, 0, 16, 20),
    placePanel (S::lfo1, 40, 16, 8, 12),
    placePanel (S::lfo2, 40, 24, 8, 12),
    placePanel (S::meg, 40, 32, 16, 12),
    placePanel (S::depth, 52, 16, 32, 8),
    placePanel (S::preset, 40, 0, 48, 24),
    placePanel (S::fx, 40, 16, 32, 24),
    placePanel (S::sequencer, 40, 0, 48, 24),
    placePanel (S::live, 40, 0, 48, 24),
    placePanel (S::settings, 40, 0, 48, 24),
};

// The LFO page leaves the first two rows of the menu free.
constexpr Place compactLfos[] = {
    placePanel (S::lfo1, 20, 0, 16, 12),
    placePanel (S::lfo2, 32, 0, 16, 12),
};

constexpr auto modulationPage = slotBits ({ S::joystick, S::meg, S::lfo1, S::lfo2, S::depth });
} // namespace

const TabModel& Ostral5Section::model()
{
    // Built once, on the first call, and kept for good, so callers can hold the reference.
    static const TabModel ostral5 = [] {
        TabModel m{};
        m.modelCode = DeviceModel::ostral5;
        m.panels = &panelTable();
        m.controllerRouting = &ostralControllerRouting;
        m.routeBits = twoLfoRouteBits;
        m.numRouteBits = numTwoLfoRouteBits;
        m.nrpn36Routes = nrpn36;
        m.numNrpn36Routes = (int) std::size (nrpn36);
        // This controller is the LFOs' clock sync; the delay's sync in the effects panel is
        // controller 55.
        m.clockSyncController = 52;
        m.hasFxPresets = false;
        m.settingsDumpLastByte = 56;
        m.sequencerVoices = 5;
        m.gateOrder = nullptr;
        // No panel of the Ostral5 depends on the firmware: only the settings page shows it.
        m.numGates = 0;
        m.widePages = { { { "Preset Manager", slotBit (S::preset) },
                          { "Modulation", modulationPage },
                          { "FX", slotBits ({ S::joystick, S::fx }) },
                          { "Sequencer", slotBit (S::sequencer) },
                          { "Keyboard", slotBit (S::live) },
                          { "Settings", slotBit (S::settings) } } };
        // This is the union of the slots in the pages above, so a slot added to a page belongs
        // here too.
        m.pageArea = modulationPage | slotBits ({ S::preset, S::fx, S::sequencer, S::live, S::settings });
        m.wideLayout = WideLayout::grid;
        m.wideGap = 0.0f;
        m.compactGap = 0.0f;
        m.widePlaces = widePlaces;
        m.numWidePlaces = (int) std::size (widePlaces);
        m.wideMaskPlaces = ostralWideMaskPlaces;
        m.numWideMaskPlaces = numOstralWideMaskPlaces;
        m.compactLfoPlaces = compactLfos;
        m.numCompactLfoPlaces = (int) std::size (compactLfos);
        m.numMasks = 8;
        m.headerStyle = HeaderStyle::ostral;
        m.linkedSequenceFromZero = true;
        m.closeButtonShowsCross = true;
        m.nameLabelJustification = juce::Justification::centred;
        m.nameNumbering = NameNumbering::prefix;
        m.firmwareGatesAutoLoad = false;
        return m;
    }();
    return ostral5;
}

// model() is static, so it can be called before the base class is constructed.
Ostral5Section::Ostral5Section (KorvanePluginAudioProcessorEditor& owner, std::unique_ptr<DeviceTabLink> tabLink)
    : TwinSynthTab (owner, std::move (tabLink), model())
{
}
