// The Ostral5's panels: one line per slot, in slot order. A slot holds its placeholder until its
// panel exists; a panel replaces it with its own factory, e.g.
//     { S::aeg, makePanel<Ostral5AegSection> },
#include "Ostral5Section.h"
#include "Ostral5FilterSection.h"
#include "Ostral5OscSection.h"
#include "tabs/shared/TwinSynthPlaceholderPanel.h"
#include "tabs/shared/TwinSynthSequencerPage.h"

using namespace TwinSynth;
using S = PanelSlot;
using P = TwinSynthPlaceholderPanel;

const PanelTable& Ostral5Section::panelTable()
{
    static constexpr PanelTable table{ {
        { S::osc, makePanel<Ostral5OscSection> },
        { S::filter, makePanel<Ostral5FilterSection> },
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
