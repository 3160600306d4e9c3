// The Zarnel8's panels: one line per slot, in slot order. A slot holds its placeholder until its
// panel exists; a panel replaces it with its own factory, e.g.
//     { S::aeg, makePanel<ZarnelAegSection> },
#include "ZarnelSection.h"
#include "tabs/twinsynth/panels/TwinSynthLfoPanel.h"
#include "tabs/twinsynth/panels/TwinSynthLivePanel.h"
#include "tabs/twinsynth/panels/TwinSynthModPanel.h"
#include "tabs/twinsynth/panels/TwinSynthDepthPanel.h"
#include "tabs/twinsynth/panels/TwinSynthEnvelopePanel.h"
#include "tabs/twinsynth/panels/TwinSynthJoystickPanel.h"
#include "tabs/twinsynth/panels/TwinSynthKeyboardPanel.h"
#include "ZarnelFilterSection.h"
#include "ZarnelOscSection.h"
#include "tabs/twinsynth/TwinSynthPlaceholderPanel.h"
#include "tabs/twinsynth/presets/TwinSynthPresetSection.h"
#include "tabs/twinsynth/panels/TwinSynthSequencerPage.h"
#include "tabs/twinsynth/settings/TwinSynthSettingsPage.h"
#include "ZarnelFxSection.h"

using namespace TwinSynth;
using S = PanelSlot;
using P = TwinSynthPlaceholderPanel;

// The table has static storage, so the reference stays valid for the whole run and
// ZarnelSection::model() can store its address. Calling this creates no panel: a row only pairs a
// slot with a factory.
const PanelTable& ZarnelSection::panelTable()
{
    // A slot without a panel keeps its row with a null factory, as lfo3 does on this two-LFO
    // model; leaving the row out would shift every later one out of its slot.
    static constexpr PanelTable table{ {
        { S::osc, makePanel<ZarnelOscSection> },
        { S::filter, makePanel<ZarnelFilterSection> },
        { S::feg, makePanel<ZarnelFegSection> },
        { S::aeg, makePanel<ZarnelAegSection> },
        { S::meg, makePanel<ZarnelMegSection> },
        { S::lfo1, makePanel<ZarnelLfo1Section> },
        { S::lfo2, makePanel<ZarnelLfo2Section> },
        { S::lfo3, nullptr },
        { S::mod, makePanel<ZarnelModSection> },
        { S::keyboard, makePanel<ZarnelKeyboardSection> },
        { S::depth, makePanel<ZarnelDepthSection> },
        { S::joystick, makePanel<ZarnelJoystickSection> },
        { S::fx, makePanel<ZarnelFxSection> },
        { S::live, makePanel<ZarnelLiveSection> },
        { S::sequencer, makePanel<TwinSynthSequencerPage> },
        { S::preset, makePanel<ZarnelPresetSection> },
        { S::settings, makePanel<ZarnelSettingsSection> },
    } };
    // Checked by the compiler, so a row that is moved or listed under the wrong slot stops the
    // build instead of giving that slot another one's factory.
    static_assert (isInSlotOrder (table), "one row per slot, in slot order");
    return table;
}
