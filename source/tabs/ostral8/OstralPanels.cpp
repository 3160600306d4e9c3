// The Ostral8's panels: one line per slot, in slot order. A slot holds its placeholder until its
// panel exists; a panel replaces it with its own factory, e.g.
//     { S::aeg, makePanel<OstralAegSection> },
#include "OstralSection.h"
#include "tabs/shared/TwinSynthLfoPanel.h"
#include "tabs/shared/TwinSynthLivePanel.h"
#include "tabs/shared/TwinSynthModPanel.h"
#include "tabs/shared/TwinSynthDepthPanel.h"
#include "tabs/shared/TwinSynthEnvelopePanel.h"
#include "tabs/shared/TwinSynthJoystickPanel.h"
#include "tabs/shared/TwinSynthKeyboardPanel.h"
#include "OstralFilterSection.h"
#include "OstralOscSection.h"
#include "tabs/shared/TwinSynthPlaceholderPanel.h"
#include "tabs/shared/TwinSynthPresetSection.h"
#include "tabs/shared/TwinSynthSequencerPage.h"
#include "tabs/shared/TwinSynthSettingsPage.h"
#include "OstralFxSection.h"

using namespace TwinSynth;
using S = PanelSlot;
using P = TwinSynthPlaceholderPanel;

const PanelTable& OstralSection::panelTable()
{
    static constexpr PanelTable table{ {
        { S::osc, makePanel<OstralOscSection> },
        { S::filter, makePanel<OstralFilterSection> },
        { S::feg, makePanel<OstralFegSection> },
        { S::aeg, makePanel<OstralAegSection> },
        { S::meg, makePanel<OstralMegSection> },
        { S::lfo1, makePanel<OstralLfo1Section> },
        { S::lfo2, makePanel<OstralLfo2Section> },
        { S::lfo3, makePanel<OstralLfo3Section> },
        { S::mod, makePanel<OstralModSection> },
        { S::keyboard, makePanel<OstralKeyboardSection> },
        { S::depth, makePanel<OstralDepthSection> },
        { S::joystick, makePanel<OstralJoystickSection> },
        { S::fx, makePanel<OstralFxSection> },
        { S::live, makePanel<OstralLiveSection> },
        { S::sequencer, makePanel<TwinSynthSequencerPage> },
        { S::preset, makePanel<OstralPresetSection> },
        { S::settings, makePanel<OstralSettingsSection> },
    } };
    static_assert (isInSlotOrder (table), "one row per slot, in slot order");
    return table;
}
