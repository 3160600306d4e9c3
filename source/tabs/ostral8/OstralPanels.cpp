// The Ostral8's panels: one line per slot, in slot order. A slot holds its placeholder until its
// panel exists; a panel replaces it with its own factory, e.g.
//     { S::aeg, makePanel<OstralAegSection> },
#include "OstralSection.h"
#include "OstralFilterSection.h"
#include "OstralOscSection.h"
#include "tabs/shared/TwinSynthPlaceholderPanel.h"
#include "tabs/shared/TwinSynthSequencerPage.h"

using namespace TwinSynth;
using S = PanelSlot;
using P = TwinSynthPlaceholderPanel;

const PanelTable& OstralSection::panelTable()
{
    static constexpr PanelTable table{ {
        { S::osc, makePanel<OstralOscSection> },
        { S::filter, makePanel<OstralFilterSection> },
        { S::feg, P::make<S::feg> },
        { S::aeg, P::make<S::aeg> },
        { S::meg, P::make<S::meg> },
        { S::lfo1, P::make<S::lfo1> },
        { S::lfo2, P::make<S::lfo2> },
        { S::lfo3, P::make<S::lfo3> },
        { S::mod, P::make<S::mod> },
        { S::keyboard, P::make<S::keyboard> },
        { S::depth, P::make<S::depth> },
        { S::joystick, P::makeWithCompanion },
        { S::fx, P::make<S::fx> },
        { S::live, P::make<S::live> },
        { S::sequencer, makePanel<TwinSynthSequencerPage> },
        { S::preset, P::make<S::preset> },
        { S::settings, P::make<S::settings> },
    } };
    static_assert (isInSlotOrder (table), "one row per slot, in slot order");
    return table;
}
