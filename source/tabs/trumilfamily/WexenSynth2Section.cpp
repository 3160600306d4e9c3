#include "WexenSynth2Section.h"
#include "WexenSynth2LiveSection.h"
#include "WexenSynth2PresetSection.h"
#include "WexenSynth2SettingsSection.h"
#include "WexenSynth2SoundPages.h"

#include "tabs/trumilfamily/TrumilFamilyEnvelopePage.h"
#include "tabs/trumilfamily/TrumilFamilyFxPage.h"
#include "tabs/trumilfamily/TrumilFamilyKeyboardPage.h"
#include "tabs/trumilfamily/TrumilFamilyModPage.h"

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
