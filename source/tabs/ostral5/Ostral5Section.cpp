#include "Ostral5Section.h"
#include "core/SysExHeader.h"

using namespace TwinSynth;

namespace
{
using S = PanelSlot;
using Route = Nrpn36Route;

constexpr Route nrpn36[] = {
    { 0, Route::Target::panel, S::osc, Route::Form::nrpn },
    { 1, Route::Target::panel, S::joystick, Route::Form::nrpn },
    { 2, Route::Target::panel, S::keyboard, Route::Form::nrpn },
    { 3, Route::Target::linkedSequence, S::osc, Route::Form::nrpn },
};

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
    static const TabModel ostral5{
        DeviceModel::ostral5,
        &panelTable(),
        &ostralControllerRouting,
        twoLfoRouteBits,
        numTwoLfoRouteBits,
        nrpn36,
        (int) std::size (nrpn36),
        52,
        false,
        56,
        5,
        nullptr, // no panel of the Ostral5 depends on the firmware: only the settings page shows it
        0,
        { { { "Preset Manager", slotBit (S::preset) },
            { "Modulation", modulationPage },
            { "FX", slotBits ({ S::joystick, S::fx }) },
            { "Sequencer", slotBit (S::sequencer) },
            { "Keyboard", slotBit (S::live) },
            { "Settings", slotBit (S::settings) } } },
        modulationPage | slotBits ({ S::preset, S::fx, S::sequencer, S::live, S::settings }),
        WideLayout::grid,
        0.0f,
        0.0f,
        widePlaces,
        (int) std::size (widePlaces),
        ostralWideMaskPlaces,
        numOstralWideMaskPlaces,
        compactLfos,
        (int) std::size (compactLfos),
        8,
        HeaderStyle::ostral,
        true,
        true,
        juce::Justification::centred,
        NameNumbering::prefix,
        false,
    };
    return ostral5;
}

Ostral5Section::Ostral5Section (KorvanePluginAudioProcessorEditor& owner, std::unique_ptr<DeviceTabLink> tabLink)
    : TwinSynthTab (owner, std::move (tabLink), model())
{
}
