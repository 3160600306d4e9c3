/*
 * Hooks the Trumil's pages into the shared family tab by handing its constructor the model and a
 * table of page factories. Only the osc, filter and two LFO slots have a factory here.
 */
#include "TrumilSection.h"
#include "TrumilSoundPages.h"

using namespace TrumilFamily;

// The table is static, so the returned reference stays valid for as long as the program runs.
const PageTable& TrumilSection::pageTable()
{
    // A slot without a factory holds the frame's placeholder until its page plugs in.
    static constexpr PageTable table{ {
        { PageSlot::osc, &makePage<TrumilOscSection> },
        { PageSlot::filter, &makePage<TrumilFilterSection> },
        { PageSlot::feg, nullptr },
        { PageSlot::aeg, nullptr },
        { PageSlot::meg, nullptr },
        { PageSlot::lfo1, &makePage<TrumilLfo1Section> },
        { PageSlot::lfo2, &makePage<TrumilLfo2Section> },
        { PageSlot::fx, nullptr },
        { PageSlot::mod, nullptr },
        { PageSlot::keyboard, nullptr },
        { PageSlot::live, nullptr },
        { PageSlot::librarian, nullptr },
        { PageSlot::settings, nullptr },
    } };
    // Checked while compiling, so a row moved out of slot order stops the build instead of opening
    // the wrong page.
    static_assert (isInSlotOrder (table));
    return table;
}

TrumilSection::TrumilSection (KorvanePluginAudioProcessorEditor& owner, std::unique_ptr<DeviceTabLink> tabLink)
    : TrumilFamilyTab (owner, std::move (tabLink), trumilModel(), pageTable())
{
}
