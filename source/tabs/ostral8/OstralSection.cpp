#include "OstralSection.h"
#include "core/SysExHeader.h"

using namespace TwinSynth;

namespace
{
using S = PanelSlot;
using Route = Nrpn36Route;

constexpr Route nrpn36[] = {
    { 0, Route::Target::panel, S::osc, Route::Form::internalNumber },
    { 1, Route::Target::panel, S::joystick, Route::Form::nrpn },
    { 2, Route::Target::panel, S::keyboard, Route::Form::internalNumber },
    { 3, Route::Target::linkedSequence, S::osc, Route::Form::nrpn },
    { 9, Route::Target::panel, S::osc, Route::Form::internalNumber },
    { 10, Route::Target::panel, S::keyboard, Route::Form::internalNumber },
    { 11, Route::Target::panel, S::filter, Route::Form::internalNumber },
};

constexpr PanelSlot gates[] = { S::fx, S::keyboard, S::live, S::osc, S::filter };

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

constexpr Place compactLfos[] = {
    placePanel (S::lfo1, 8, 0, 16, 12),
    placePanel (S::lfo2, 20, 0, 16, 12),
    placePanel (S::lfo3, 32, 0, 16, 12),
};

constexpr auto modulationPage = slotBits ({ S::joystick, S::meg, S::lfo1, S::lfo2, S::lfo3, S::depth }) | companionBit;
} // namespace

const TabModel& OstralSection::model()
{
    static const TabModel ostral8{
        DeviceModel::ostral8,
        &panelTable(),
        &ostralControllerRouting,
        threeLfoRouteBits,
        numThreeLfoRouteBits,
        nrpn36,
        (int) std::size (nrpn36),
        52, // the LFOs share their clock-sync flags on this controller
        true,
        19,
        8,
        gates,
        (int) std::size (gates),
        { { { "Preset Manager", slotBit (S::preset) },
            { "Modulation", modulationPage },
            { "FX", slotBit (S::fx) },
            { "Sequence", slotBit (S::sequencer) },
            { "Keyboard", slotBit (S::live) },
            { "Settings", slotBit (S::settings) } } },
        modulationPage | slotBits ({ S::preset, S::fx, S::sequencer, S::live, S::settings }),
        WideLayout::grid,
        1.5f,
        1.5f,
        widePlaces,
        (int) std::size (widePlaces),
        ostralWideMaskPlaces,
        numOstralWideMaskPlaces,
        compactLfos,
        (int) std::size (compactLfos),
        11,
        HeaderStyle::ostral,
        false,
        true,
        juce::Justification::centredLeft,
        NameNumbering::anywhere,
        false,
    };
    return ostral8;
}

OstralSection::OstralSection (KorvanePluginAudioProcessorEditor& owner, std::unique_ptr<DeviceTabLink> tabLink)
    : TwinSynthTab (owner, std::move (tabLink), model())
{
}
