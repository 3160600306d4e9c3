// The Zarnel8's panels: one line per slot, in slot order. A slot holds its placeholder until its
// panel exists; a panel replaces it with its own factory, e.g.
//     { S::aeg, makePanel<ZarnelAegSection> },
#include "ZarnelSection.h"
#include "tabs/shared/TwinSynthDepthPanel.h"
#include "tabs/shared/TwinSynthEnvelopePanel.h"
#include "tabs/shared/TwinSynthJoystickPanel.h"
#include "tabs/shared/TwinSynthKeyboardPanel.h"
#include "tabs/shared/TwinSynthPlaceholderPanel.h"
#include "tabs/shared/TwinSynthSequencerPage.h"

using namespace TwinSynth;
using S = PanelSlot;
using P = TwinSynthPlaceholderPanel;

const PanelTable& ZarnelSection::panelTable()
{
    static constexpr PanelTable table{ {
        { S::osc, P::make<S::osc> },
        { S::filter, P::make<S::filter> },
        { S::feg, makePanel<ZarnelFegSection> },
        { S::aeg, makePanel<ZarnelAegSection> },
        { S::meg, makePanel<ZarnelMegSection> },
        { S::lfo1, P::make<S::lfo1> },
        { S::lfo2, P::make<S::lfo2> },
        { S::lfo3, nullptr },
        { S::mod, P::make<S::mod> },
        { S::keyboard, makePanel<ZarnelKeyboardSection> },
        { S::depth, makePanel<ZarnelDepthSection> },
        { S::joystick, makePanel<ZarnelJoystickSection> },
        { S::fx, P::make<S::fx> },
        { S::live, P::make<S::live> },
        { S::sequencer, makePanel<TwinSynthSequencerPage> },
        { S::preset, P::make<S::preset> },
        { S::settings, P::make<S::settings> },
    } };
    static_assert (isInSlotOrder (table), "one row per slot, in slot order");
    return table;
}
