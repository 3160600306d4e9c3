#include "WexenSynth2Section.h"
#include "WexenSynth2SoundPages.h"

using namespace TrumilFamily;

const PageTable& WexenSynth2Section::pageTable()
{
    // A slot without a factory holds the frame's placeholder until its page plugs in.
    static constexpr PageTable table{ {
        { PageSlot::osc, &makePage<WexenSynth2OscSection> },
        { PageSlot::filter, &makePage<WexenSynth2FilterSection> },
        { PageSlot::feg, nullptr },
        { PageSlot::aeg, nullptr },
        { PageSlot::meg, nullptr },
        { PageSlot::lfo1, &makePage<WexenSynth2Lfo1Section> },
        { PageSlot::lfo2, &makePage<WexenSynth2Lfo2Section> },
        { PageSlot::fx, nullptr },
        { PageSlot::mod, nullptr },
        { PageSlot::keyboard, nullptr },
        { PageSlot::live, nullptr },
        { PageSlot::librarian, nullptr },
        { PageSlot::settings, nullptr },
    } };
    static_assert (isInSlotOrder (table));
    return table;
}

WexenSynth2Section::WexenSynth2Section (KorvanePluginAudioProcessorEditor& owner, std::unique_ptr<DeviceTabLink> tabLink)
    : TrumilFamilyTab (owner, std::move (tabLink), ws2Model(), pageTable())
{
}
