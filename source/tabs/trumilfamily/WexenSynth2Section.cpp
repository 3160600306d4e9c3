/*
 * Sets up the WS2 tab as a configuration of the shared family tab: ws2Model() supplies the data
 * and pageTable() the pages. Control passes straight to the base constructor, and this class keeps
 * no state. The live, librarian and settings rows use lambdas that pass the PageContext to the
 * page's constructor and return it as an owned TabPanel; the other ten rows go through makePage.
 */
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

// Built as a constant and shared by every WS2 tab, so it must hold nothing that belongs to one
// tab; what a page needs from its tab comes through the PageContext.
const PageTable& WexenSynth2Section::pageTable()
{
    // A slot without a factory holds the frame's placeholder until its page plugs in.
    static constexpr PageTable table{ {
        { .slot = PageSlot::osc, .make = &makePage<WexenSynth2OscSection> },
        { .slot = PageSlot::filter, .make = &makePage<WexenSynth2FilterSection> },
        { .slot = PageSlot::feg, .make = &makePage<WexenSynth2FegSection> },
        { .slot = PageSlot::aeg, .make = &makePage<WexenSynth2AegSection> },
        { .slot = PageSlot::meg, .make = &makePage<WexenSynth2MegSection> },
        { .slot = PageSlot::lfo1, .make = &makePage<WexenSynth2Lfo1Section> },
        { .slot = PageSlot::lfo2, .make = &makePage<WexenSynth2Lfo2Section> },
        { .slot = PageSlot::fx, .make = &makePage<WexenSynth2FxSection> },
        { .slot = PageSlot::mod, .make = &makePage<WexenSynth2ModSection> },
        { .slot = PageSlot::keyboard, .make = &makePage<WexenSynth2KeyboardSection> },
        { .slot = PageSlot::live, .make = [] (const PageContext& c) -> std::unique_ptr<TabPanel> { return std::make_unique<WexenSynth2LiveSection> (c); } },
        { .slot = PageSlot::librarian, .make = [] (const PageContext& c) -> std::unique_ptr<TabPanel> { return std::make_unique<WexenSynth2PresetSection> (c); } },
        { .slot = PageSlot::settings, .make = [] (const PageContext& c) -> std::unique_ptr<TabPanel> { return std::make_unique<WexenSynth2SettingsSection> (c); } },
    } };
    // Rows must follow the PageSlot enum, osc first and settings last; swapping two of them fails
    // here at compile time.
    static_assert (isInSlotOrder (table));
    return table;
}

// Ownership of the link goes to the base class with the model and the table; tabLink is spent
// after that.
WexenSynth2Section::WexenSynth2Section (KorvanePluginAudioProcessorEditor& owner, std::unique_ptr<DeviceTabLink> tabLink)
    : TrumilFamilyTab (owner, std::move (tabLink), ws2Model(), pageTable())
{
}
