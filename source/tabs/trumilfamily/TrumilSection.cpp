/*
 * Ties the Trumil's pages to the shared family tab. The constructor hands the base class the
 * Trumil's model and a table with a factory for each of the thirteen slots, and adds no behaviour
 * of its own. A factory builds its page only when called with a PageContext, so making the table
 * creates no component.
 */
#include "TrumilSection.h"
#include "tabs/trumilfamily/live/TrumilLiveSection.h"
#include "tabs/trumilfamily/librarian/TrumilPresetSection.h"
#include "tabs/trumilfamily/settings/TrumilSettingsSection.h"
#include "tabs/trumilfamily/sound/TrumilSoundPages.h"

#include "tabs/trumilfamily/sound/TrumilFamilyEnvelopePage.h"
#include "tabs/trumilfamily/sound/TrumilFamilyFxPage.h"
#include "tabs/trumilfamily/sound/TrumilFamilyKeyboardPage.h"
#include "tabs/trumilfamily/sound/TrumilFamilyModPage.h"

using namespace TrumilFamily;

// The table has static storage, so the returned reference stays valid and each call yields the
// same table.
const PageTable& TrumilSection::pageTable()
{
    // A slot without a factory holds the frame's placeholder until its page plugs in.
    static constexpr PageTable table{ {
        { .slot = PageSlot::osc, .make = &makePage<TrumilOscSection> },
        { .slot = PageSlot::filter, .make = &makePage<TrumilFilterSection> },
        { .slot = PageSlot::feg, .make = &makePage<TrumilFegSection> },
        { .slot = PageSlot::aeg, .make = &makePage<TrumilAegSection> },
        { .slot = PageSlot::meg, .make = &makePage<TrumilMegSection> },
        { .slot = PageSlot::lfo1, .make = &makePage<TrumilLfo1Section> },
        { .slot = PageSlot::lfo2, .make = &makePage<TrumilLfo2Section> },
        { .slot = PageSlot::fx, .make = &makePage<TrumilFxSection> },
        { .slot = PageSlot::mod, .make = &makePage<TrumilModSection> },
        { .slot = PageSlot::keyboard, .make = &makePage<TrumilKeyboardSection> },
        { .slot = PageSlot::live, .make = [] (const PageContext& c) -> std::unique_ptr<TabPanel> { return std::make_unique<TrumilLiveSection> (c); } },
        { .slot = PageSlot::librarian, .make = [] (const PageContext& c) -> std::unique_ptr<TabPanel> { return std::make_unique<TrumilPresetSection> (c); } },
        { .slot = PageSlot::settings, .make = [] (const PageContext& c) -> std::unique_ptr<TabPanel> { return std::make_unique<TrumilSettingsSection> (c); } },
    } };
    // Checked at compile time: a row moved out of PageSlot order stops the build.
    static_assert (isInSlotOrder (table));
    return table;
}

// pageTable() is static, so it can be called here before the base class is constructed. The link
// is moved on to the base, so tabLink must not be used afterwards.
TrumilSection::TrumilSection (KorvanePluginAudioProcessorEditor& owner, std::unique_ptr<DeviceTabLink> tabLink)
    : TrumilFamilyTab (owner, std::move (tabLink), trumilModel(), pageTable())
{
}
