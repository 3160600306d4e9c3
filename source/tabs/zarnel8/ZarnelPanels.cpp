// The Zarnel8's panels: one line per slot, in slot order. A slot holds its placeholder until its
// panel exists; a panel replaces it with its own factory, e.g.
//     { S::aeg, makePanel<ZarnelAegSection> },
#include "ZarnelSection.h"
#include "ZarnelFilterSection.h"
#include "ZarnelOscSection.h"
#include "tabs/shared/TwinSynthPlaceholderPanel.h"
#include "tabs/shared/TwinSynthSequencerPage.h"

using namespace TwinSynth;
using S = PanelSlot;
using P = TwinSynthPlaceholderPanel;

const PanelTable& ZarnelSection::panelTable()
{
    static constexpr PanelTable table{ {
        { S::osc, makePanel<ZarnelOscSection> },
        { S::filter, makePanel<ZarnelFilterSection> },
        { S::feg, P::make<S::feg> },
        { S::aeg, P::make<S::aeg> },
        { S::meg, P::make<S::meg> },
        { S::lfo1, P::make<S::lfo1> },
        { S::lfo2, P::make<S::lfo2> },
        { S::lfo3, nullptr },
        { S::mod, P::make<S::mod> },
        { S::keyboard, P::make<S::keyboard> },
        { S::depth, P::make<S::depth> },
        { S::joystick, P::make<S::joystick> },
        { S::fx, P::make<S::fx> },
        { S::live, P::make<S::live> },
        { S::sequencer, makePanel<TwinSynthSequencerPage> },
        { S::preset, P::make<S::preset> },
        { S::settings, P::make<S::settings> },
    } };
    static_assert (isInSlotOrder (table), "one row per slot, in slot order");
    return table;
}
