#include "WexenSynth2Section.h"
#include "tabs/trumilfamily/TrumilPlaceholderPage.h"

using namespace TrumilFamily;

const PageTable& WexenSynth2Section::pageTable()
{
    using P = TrumilPlaceholderPage;
    static constexpr PageTable table{ {
        { PageSlot::osc, P::make<PageSlot::osc> },
        { PageSlot::filter, P::make<PageSlot::filter> },
        { PageSlot::feg, P::make<PageSlot::feg> },
        { PageSlot::aeg, P::make<PageSlot::aeg> },
        { PageSlot::meg, P::make<PageSlot::meg> },
        { PageSlot::lfo1, P::make<PageSlot::lfo1> },
        { PageSlot::lfo2, P::make<PageSlot::lfo2> },
        { PageSlot::fx, P::make<PageSlot::fx> },
        { PageSlot::mod, P::make<PageSlot::mod> },
        { PageSlot::keyboard, P::make<PageSlot::keyboard> },
        { PageSlot::live, P::make<PageSlot::live> },
        { PageSlot::librarian, P::make<PageSlot::librarian> },
        { PageSlot::settings, P::make<PageSlot::settings> },
    } };
    static_assert (isInSlotOrder (table));
    return table;
}

WexenSynth2Section::WexenSynth2Section (WexenManager& manager, KorvanePluginAudioProcessorEditor& owner, MidiDevice* port,
                                        std::unique_ptr<DeviceTabLink> tabLink)
    : TrumilFamilyTab (manager, owner, port, std::move (tabLink), ws2Model(), pageTable())
{
}
