#include "WexenSynth2Section.h"
#include "tabs/trumilfamily/live/WexenSynth2LiveSection.h"
#include "tabs/trumilfamily/librarian/WexenSynth2PresetSection.h"
#include "tabs/trumilfamily/settings/WexenSynth2SettingsSection.h"
#include "tabs/trumilfamily/sound/WexenSynth2SoundPages.h"

#include "tabs/trumilfamily/sound/TrumilFamilyEnvelopePage.h"
#include "tabs/trumilfamily/sound/TrumilFamilyFxPage.h"
#include "tabs/trumilfamily/sound/TrumilFamilyKeyboardPage.h"
#include "tabs/trumilfamily/sound/TrumilFamilyModPage.h"

using namespace TrumilFamily;

const PageTable& WexenSynth2Section::pageTable()
{
    // A slot without a factory holds the frame's placeholder until its page plugs in.
    static constexpr PageTable table{ {
        { PageSlot::osc, &makePage<WexenSynth2OscSection> },
        { PageSlot::filter, &makePage<WexenSynth2FilterSection> },
        { PageSlot::feg, &makePage<WexenSynth2FegSection> },
        { PageSlot::aeg, &makePage<WexenSynth2AegSection> },
        { PageSlot::meg, &makePage<WexenSynth2MegSection> },
        { PageSlot::lfo1, &makePage<WexenSynth2Lfo1Section> },
        { PageSlot::lfo2, &makePage<WexenSynth2Lfo2Section> },
        { PageSlot::fx, &makePage<WexenSynth2FxSection> },
        { PageSlot::mod, &makePage<WexenSynth2ModSection> },
        { PageSlot::keyboard, &makePage<WexenSynth2KeyboardSection> },
        { PageSlot::live, [] (const PageContext& c) -> std::unique_ptr<TabPanel> { return std::make_unique<WexenSynth2LiveSection> (c); } },
        { PageSlot::librarian, [] (const PageContext& c) -> std::unique_ptr<TabPanel> { return std::make_unique<WexenSynth2PresetSection> (c); } },
        { PageSlot::settings, [] (const PageContext& c) -> std::unique_ptr<TabPanel> { return std::make_unique<WexenSynth2SettingsSection> (c); } },
    } };
    static_assert (isInSlotOrder (table));
    return table;
}

WexenSynth2Section::WexenSynth2Section (KorvanePluginAudioProcessorEditor& owner, std::unique_ptr<DeviceTabLink> tabLink)
    : TrumilFamilyTab (owner, std::move (tabLink), ws2Model(), pageTable())
{
}
