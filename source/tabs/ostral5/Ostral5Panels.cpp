// The Ostral5's panels: one line per slot, in slot order. A slot holds its placeholder until its
// panel exists; a panel replaces it with its own factory, e.g.
//     { S::aeg, makePanel<Ostral5AegSection> },
#include "Ostral5Section.h"
#include "tabs/shared/TwinSynthLfoPanel.h"
#include "tabs/shared/TwinSynthLivePanel.h"
#include "tabs/shared/TwinSynthModPanel.h"
#include "tabs/shared/TwinSynthDepthPanel.h"
#include "tabs/shared/TwinSynthEnvelopePanel.h"
#include "tabs/shared/TwinSynthJoystickPanel.h"
#include "tabs/shared/TwinSynthKeyboardPanel.h"
#include "Ostral5FilterSection.h"
#include "Ostral5OscSection.h"
#include "tabs/shared/TwinSynthPlaceholderPanel.h"
#include "tabs/shared/TwinSynthPresetSection.h"
#include "tabs/shared/TwinSynthSequencerPage.h"
#include "tabs/shared/TwinSynthSettingsPage.h"
#include "Ostral5FxSection.h"

using namespace TwinSynth;
using S = PanelSlot;
using P = TwinSynthPlaceholderPanel;

const PanelTable& Ostral5Section::panelTable()
{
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
    static_assert (isInSlotOrder (table), "one row per slot, in slot order");
    return table;
}
