/*
 * Sets up a tab of the shared family from a table of page slots and factories, in which the
 * librarian's preset page is the one page built here.
 */
#include "WexenSynth2Section.h"

#include "WexenSynth2PresetSection.h"

using namespace TrumilFamily;

// The table is static, so the returned reference stays valid for as long as the program runs.
const PageTable& WexenSynth2Section::pageTable()
{
    // A slot without a factory holds the frame's placeholder until its page plugs in.
    static constexpr PageTable table{ {
        { PageSlot::osc, nullptr },
        { PageSlot::filter, nullptr },
        { PageSlot::feg, nullptr },
        { PageSlot::aeg, nullptr },
        { PageSlot::meg, nullptr },
        { PageSlot::lfo1, nullptr },
        { PageSlot::lfo2, nullptr },
        { PageSlot::fx, nullptr },
        { PageSlot::mod, nullptr },
        { PageSlot::keyboard, nullptr },
        { PageSlot::live, nullptr },
        { PageSlot::librarian, [] (const PageContext& c) -> std::unique_ptr<TabPanel> { return std::make_unique<WexenSynth2PresetSection> (c); } },
        { PageSlot::settings, nullptr },
    } };
    // A row out of slot order stops the build.
    static_assert (isInSlotOrder (table));
    return table;
}

// pageTable() runs before the base class exists, so it must not touch the tab's members.
WexenSynth2Section::WexenSynth2Section (KorvanePluginAudioProcessorEditor& owner, std::unique_ptr<DeviceTabLink> tabLink)
    : TrumilFamilyTab (owner, std::move (tabLink), ws2Model(), pageTable())
{
}
