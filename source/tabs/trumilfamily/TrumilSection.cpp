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

const PageTable& TrumilSection::pageTable()
{
    // A slot without a factory holds the frame's placeholder until its page plugs in.
    static constexpr PageTable table{ {
        { PageSlot::osc, &makePage<TrumilOscSection> },
        { PageSlot::filter, &makePage<TrumilFilterSection> },
        { PageSlot::feg, &makePage<TrumilFegSection> },
        { PageSlot::aeg, &makePage<TrumilAegSection> },
        { PageSlot::meg, &makePage<TrumilMegSection> },
        { PageSlot::lfo1, &makePage<TrumilLfo1Section> },
        { PageSlot::lfo2, &makePage<TrumilLfo2Section> },
        { PageSlot::fx, &makePage<TrumilFxSection> },
        { PageSlot::mod, &makePage<TrumilModSection> },
        { PageSlot::keyboard, &makePage<TrumilKeyboardSection> },
        { PageSlot::live, [] (const PageContext& c) -> std::unique_ptr<TabPanel> { return std::make_unique<TrumilLiveSection> (c); } },
        { PageSlot::librarian, [] (const PageContext& c) -> std::unique_ptr<TabPanel> { return std::make_unique<TrumilPresetSection> (c); } },
        { PageSlot::settings, [] (const PageContext& c) -> std::unique_ptr<TabPanel> { return std::make_unique<TrumilSettingsSection> (c); } },
    } };
    static_assert (isInSlotOrder (table));
    return table;
}

TrumilSection::TrumilSection (KorvanePluginAudioProcessorEditor& owner, std::unique_ptr<DeviceTabLink> tabLink)
    : TrumilFamilyTab (owner, std::move (tabLink), trumilModel(), pageTable())
{
}
