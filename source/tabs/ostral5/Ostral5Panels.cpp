// The Ostral5's panels: one line per slot, in slot order. A slot holds its placeholder until its
// panel exists; a panel replaces it with its own factory, e.g.
//     { S::aeg, makePanel<Ostral5AegSection> },
#include "Ostral5Section.h"
#include "tabs/twinsynth/panels/TwinSynthLfoPanel.h"
#include "tabs/twinsynth/panels/TwinSynthLivePanel.h"
#include "tabs/twinsynth/panels/TwinSynthModPanel.h"
#include "tabs/twinsynth/panels/TwinSynthDepthPanel.h"
#include "tabs/twinsynth/panels/TwinSynthEnvelopePanel.h"
#include "tabs/twinsynth/panels/TwinSynthJoystickPanel.h"
#include "tabs/twinsynth/panels/TwinSynthKeyboardPanel.h"
#include "Ostral5FilterSection.h"
#include "Ostral5OscSection.h"
#include "tabs/twinsynth/TwinSynthPlaceholderPanel.h"
#include "tabs/twinsynth/presets/TwinSynthPresetSection.h"
#include "tabs/twinsynth/panels/TwinSynthSequencerPage.h"
#include "tabs/twinsynth/settings/TwinSynthSettingsPage.h"
#include "Ostral5FxSection.h"

using namespace TwinSynth;
using S = PanelSlot;
using P = TwinSynthPlaceholderPanel;

// Gives the frame the factory for each slot's panel. The table is static, so the returned
// reference stays valid after the call, and constexpr, so each entry must be known at compile
// time.
const PanelTable& Ostral5Section::panelTable()
{
    // The row for lfo3 has a null factory, which must not be called, as this instrument has two
    // LFOs. The row still keeps its place: without it the rows after it would no longer line up
    // with their slots. The sequencer row names the shared page class directly.
    static constexpr PanelTable table{ {
        { S::osc, makePanel<Ostral5OscSection> },
        { S::filter, makePanel<Ostral5FilterSection> },
        { S::feg, makePanel<Ostral5FegSection> },
        { S::aeg, makePanel<Ostral5AegSection> },
        { S::meg, makePanel<Ostral5MegSection> },
        { S::lfo1, makePanel<Ostral5Lfo1Section> },
        { S::lfo2, makePanel<Ostral5Lfo2Section> },
        { S::lfo3, nullptr },
        { S::mod, makePanel<Ostral5ModSection> },
        { S::keyboard, makePanel<Ostral5KeyboardSection> },
        { S::depth, makePanel<Ostral5DepthSection> },
        { S::joystick, makePanel<Ostral5JoystickSection> },
        { S::fx, makePanel<Ostral5FxSection> },
        { S::live, makePanel<Ostral5LiveSection> },
        { S::sequencer, makePanel<TwinSynthSequencerPage> },
        { S::preset, makePanel<Ostral5PresetSection> },
        { S::settings, makePanel<Ostral5SettingsSection> },
    } };
    // Two swapped rows would build a panel under the wrong slot; the check turns that mistake into
    // a compile error.
    static_assert (isInSlotOrder (table), "one row per slot, in slot order");
    return table;
}
