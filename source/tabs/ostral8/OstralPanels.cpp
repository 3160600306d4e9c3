// The Ostral8's panels: one line per slot, in slot order. A slot holds its placeholder until its
// panel exists; a panel replaces it with its own factory, e.g.
//     { S::aeg, makePanel<OstralAegSection> },
#include "OstralSection.h"
#include "tabs/twinsynth/panels/TwinSynthLfoPanel.h"
#include "tabs/twinsynth/panels/TwinSynthLivePanel.h"
#include "tabs/twinsynth/panels/TwinSynthModPanel.h"
#include "tabs/twinsynth/panels/TwinSynthDepthPanel.h"
#include "tabs/twinsynth/panels/TwinSynthEnvelopePanel.h"
#include "tabs/twinsynth/panels/TwinSynthJoystickPanel.h"
#include "tabs/twinsynth/panels/TwinSynthKeyboardPanel.h"
#include "OstralFilterSection.h"
#include "OstralOscSection.h"
#include "tabs/twinsynth/TwinSynthPlaceholderPanel.h"
#include "tabs/twinsynth/presets/TwinSynthPresetSection.h"
#include "tabs/twinsynth/panels/TwinSynthSequencerPage.h"
#include "tabs/twinsynth/settings/TwinSynthSettingsPage.h"
#include "OstralFxSection.h"

using namespace TwinSynth;
using S = PanelSlot;
using P = TwinSynthPlaceholderPanel;

// Pairs each slot with the function that makes its panel, for the frame to build from. The
// reference outlives the call because the table has static storage, and callers cannot change it.
const PanelTable& OstralSection::panelTable()
{
    // All rows have a factory here, the third LFO included. A new panel class is brought in by
    // changing the type in its row; the row itself must stay where it is, because position and
    // slot have to agree. The sequencer uses the shared page class without a class of this
    // instrument.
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
    // Checked at compile time, so a row moved out of order stops the build and cannot open the
    // wrong panel at run time.
    static_assert (isInSlotOrder (table), "one row per slot, in slot order");
    return table;
}
