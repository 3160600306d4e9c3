/*
 * Clicks through a device tab's views and hands them to the suite's look. walkEveryView runs the
 * case's walk function once for each window size; a walk presses buttons and then calls show,
 * which lays the window out again and calls look. The compact flag lives in the shared
 * WexenAppLayoutHelper, so it is set before a resize and taken back afterwards. The same tab is
 * walked again at the next size, which is why walks press their toggles a second time and go back
 * to a first page.
 */
#include "support/TabPageWalk.h"

#include "support/FindControl.h"
#include "support/SyntheticMouse.h"
#include "tabs/trumilfamily/librarian/TrumilPresetSection.h"
#include "tabs/trumilfamily/TrumilSection.h"
#include "tabs/trumilfamily/settings/TrumilFamilySettingsPage.h"
#include "tabs/twinsynth/TwinSynthTab.h"
#include "tabs/wexenrhythm/kit/WexenRhythmChannelSection.h"
#include "tabs/wexenrhythm/kit/WexenRhythmParamSection.h"
#include "tabs/wexenrhythm/live/WexenRhythmLiveSection.h"
#include "tabs/wexenrhythm/pattern/WexenRhythmPatternSection.h"
#include "tabs/wexenrhythm/presets/WexenRhythmPresetPageSection.h"
#include "tabs/wexenrhythm/WexenRhythmSection.h"
#include "tabs/wexensynth/WexenSynthSection.h"
#include "tabs/trumilfamily/librarian/WexenSynth2PresetSection.h"
#include "tabs/trumilfamily/WexenSynth2Section.h"
#include "ui/shell/WexenAppLayoutHelper.h"

namespace korvane::test
{
// GoogleTest finds this overload by argument lookup and prints the name for a failing parameter;
// without it the struct would be shown as raw bytes.
void PrintTo (const TabLayoutCase& c, std::ostream* out) { *out << c.name; }

const std::vector<TabLayoutCase>& TabPageWalk::everyTabLayout()
{
    // The two flags are compact, then portrait. Trumil_compactPortrait (true, true) thus runs
    // walkTrumilFamily in the compact layout, with the default 800x571 window turned to 571x800.
    // The private walk functions can be named here because this is a member of the class.
    static const std::vector<TabLayoutCase> cases{
        { "Zarnel8_wide", 24, false, false, &TabPageWalk::walkTwinSynth },
        { "Zarnel8_compact", 24, true, false, &TabPageWalk::walkTwinSynth },
        { "Ostral8_wide", 25, false, false, &TabPageWalk::walkTwinSynth },
        { "Ostral8_compact", 25, true, false, &TabPageWalk::walkTwinSynth },
        { "Ostral5_wide", 26, false, false, &TabPageWalk::walkTwinSynth },
        { "Ostral5_compact", 26, true, false, &TabPageWalk::walkTwinSynth },
        { "Trumil_normal", 120, false, false, &TabPageWalk::walkTrumilFamily },
        { "Trumil_compactPortrait", 120, true, true, &TabPageWalk::walkTrumilFamily },
        { "Trumil_compactLandscape", 120, true, false, &TabPageWalk::walkTrumilFamily },
        { "WS2_normal", 104, false, false, &TabPageWalk::walkTrumilFamily },
        { "WS2_compactPortrait", 104, true, true, &TabPageWalk::walkTrumilFamily },
        { "WS2_compactLandscape", 104, true, false, &TabPageWalk::walkTrumilFamily },
        { "WexenSynth_desktopLandscape", 100, false, false, &TabPageWalk::walkWexenSynth },
        { "WexenSynth_desktopPortrait", 100, false, true, &TabPageWalk::walkWexenSynth },
        { "WexenSynth_compactLandscape", 100, true, false, &TabPageWalk::walkWexenSynth },
        { "WexenSynth_compactPortrait", 100, true, true, &TabPageWalk::walkWexenSynth },
        { "WexenRhythm_wide", 102, false, false, &TabPageWalk::walkWexenRhythm },
        { "WexenRhythm_compact", 102, true, true, &TabPageWalk::walkWexenRhythm },
    };
    return cases;
}

TabPageWalk::~TabPageWalk()
{
    // The flag and the desktop's orientations are shared by the whole process. They are put back
    // here as well as in atEverySize, since an exception thrown in a walk would skip the reset
    // there and leave the next test in the compact layout.
    auto& service = *WexenAppLayoutHelper::getInstance();
    service.compactLayout = false;
    juce::Desktop::getInstance().setOrientationsEnabled (service.orientations);
}

void TabPageWalk::walkEveryView()
{
    atEverySize ([this] { (this->*GetParam().walk)(); });
}

void TabPageWalk::atEverySize (const std::function<void()>& visit)
{
    const auto& layout = GetParam();
    addModel (layout.modelCode);
    // The tab is asked for as a plain Component, because its real type differs from case to case;
    // the walks fetch that type themselves with tabAs. When no tab comes up, the assertion returns
    // from here and visit is not called.
    ASSERT_NE (connectTab<juce::Component> (100, 800, 571), nullptr);
    auto& service = *WexenAppLayoutHelper::getInstance();

    for (const auto& size : sizes())
    {
        where = juce::String (layout.name) + " " + juce::String (size.getWidth()) + "x" + juce::String (size.getHeight());
        // Set before setSize, so that the layout which the resize sets off already reads the right
        // flag.
        service.compactLayout = layout.compact;
        editor->setSize (size.getWidth(), size.getHeight());
        visit();
        // The next size starts from the same state as this one did: the wide layout at 800x571.
        service.compactLayout = false;
        editor->setSize (800, 571);
    }
}

/** The window's sizes a user meets: the one it opens at and the smallest its corner allows. */
juce::Array<juce::Rectangle<int>> TabPageWalk::sizes()
{
    juce::Array<juce::Rectangle<int>> result;
    auto add = [&] (juce::Rectangle<int> size) {
        // The turn comes before the comparison, so sizes are compared as they will be used. If the
        // smallest size equals the default one, the case is walked once instead of twice.
        result.addIfNotAlreadyThere (GetParam().portrait ? juce::Rectangle<int> (size.getHeight(), size.getWidth()) : size);
    };
    add ({ 0, 0, 800, 571 });
    // A 1x1 window is asked for, and the constrainer enlarges it to what it allows, as if the
    // bottom and right edges were being dragged. The limits are applied to the unturned size; add
    // turns the result for a portrait case.
    juce::Rectangle<int> smallest (0, 0, 1, 1);
    if (auto* limits = editor->getConstrainer())
        limits->checkBounds (smallest, editor->getLocalBounds(), { 0, 0, 100000, 100000 }, false, false, true, true);
    add (smallest);
    return result;
}

void TabPageWalk::show (const juce::String& view)
{
    // setSize lays nothing out when the size stays the same, and a click may have changed what is
    // visible since. Running the layout by hand makes sure that look sees the view as the current
    // flag and size arrange it.
    editor->resized();
    look (view);
}

void TabPageWalk::click (juce::Component& button)
{
    // The centre is worked out in floats: a button of 41x20 is pressed at (20.5, 10).
    SyntheticMouse (button).click ((float) button.getWidth() / 2.0f, (float) button.getHeight() / 2.0f);
}

//==============================================================================
void TabPageWalk::walkTwinSynth()
{
    auto* tab = tabAs<TwinSynthTab>();
    ASSERT_NE (tab, nullptr);
    // The wide layout's pages come from the model, so each instrument is walked through its own
    // list. The compact layout has a fixed number of pages, plus the menu, which is looked at as a
    // view of its own.
    if (! GetParam().compact)
    {
        for (int i = 0; i < (int) tab->getModel().widePages.size(); ++i)
        {
            tab->showWidePage (i);
            show (tab->getModel().widePages[(size_t) i].text);
        }
        return;
    }
    tab->showPageMenu();
    show ("Menu");
    for (int i = 0; i < TwinSynth::numCompactPages; ++i)
    {
        tab->showCompactPage (i);
        show (tab->getPageMenuNames()[i]);
    }
}

void TabPageWalk::walkTrumilFamily()
{
    using C = TrumilFamily::Control;
    auto* tab = tabAs<TrumilFamilyTab>();
    ASSERT_NE (tab, nullptr);
    // Tells the two models of this family apart. Where it is false, the sequencer, the librarian's
    // sequence mode and the numbered settings pages are left out, and the controller page goes by
    // the name "live".
    const bool trumil = tab->getModel().hasSequences;
    auto press = [&] (C control) { click (tab->getHeader().get (control)); };

    press (C::editorButton);
    if (GetParam().compact)
    {
        auto pageButton = [&] (int i) -> juce::Component& { return *tab->getComponent (TrumilFamily::pageButton (i)); };
        for (int i = 0; i < TrumilFamily::numPageButtons; ++i)
        {
            click (pageButton (i));
            // The cast is to a reference, so a page button that is not a juce::Button throws and
            // fails the test instead of passing unnoticed.
            show ("editor " + dynamic_cast<juce::Button&> (pageButton (i)).getButtonText());
        }
        click (pageButton (0));
    }
    else
    {
        show ("editor");
    }

    press (C::controllerButton);
    show (trumil ? "controller" : "live");
    if (trumil)
    {
        press (C::sequencerButton);
        show ("sequencer");
    }
    press (C::editorButton);

    press (C::patchNameButton);
    lookAtLibrarian (*tab, "librarian patches");
    if (trumil)
    {
        press (C::sequenceModeButton);
        lookAtLibrarian (*tab, "librarian sequences");
        // Back to patches, so that the librarian does not open on sequences at the next window
        // size.
        press (C::patchModeButton);
    }

    press (C::settingsButton);
    auto* settings = dynamic_cast<TrumilFamilySettingsPage*> (tab->getPage (TrumilFamily::PageSlot::settings));
    ASSERT_NE (settings, nullptr);
    show ("settings");
    // The model test is part of the loop's condition, so the other model makes no round at all. A
    // page button that is hidden is looked up but not clicked.
    for (int pageNumber = 1; trumil && pageNumber <= 3; ++pageNumber)
        if (auto& pageButton = control<juce::TextButton> (*settings, "PAGE " + juce::String (pageNumber));
            pageButton.isVisible())
        {
            click (pageButton);
            show ("settings " + pageButton.getButtonText());
        }

    press (C::saveButton);
    press (C::editorButton);
    show ("saving");
    // Pressed once the view has been looked at, so that the next window size does not begin in the
    // middle of a save.
    press (C::exitButton);
}

/** The librarian as it shows now and, in the compact layout, its other side too. */
void TabPageWalk::lookAtLibrarian (TrumilFamilyTab& tab, const juce::String& view)
{
    show (view);
    auto* page = tab.getPage (TrumilFamily::PageSlot::librarian);
    if (! GetParam().compact)
        return;
    // A generic lambda, because the librarian is one of two classes and the same clicks serve
    // both. DeviceView comes last, so the caller's next look starts from that side again.
    auto sides = [&] (auto& librarian) {
        click (control<juce::TextButton> (librarian, "LocalView"));
        show (view + " local");
        click (control<juce::TextButton> (librarian, "DeviceView"));
    };
    if (auto* trumilLibrarian = dynamic_cast<TrumilPresetSection*> (page))
        sides (*trumilLibrarian);
    else if (auto* ws2Librarian = dynamic_cast<WexenSynth2PresetSection*> (page))
        sides (*ws2Librarian);
    else
        ADD_FAILURE() << "the librarian page is of neither model";
}

void TabPageWalk::walkWexenSynth()
{
    auto* tab = tabAs<WexenSynthSection>();
    ASSERT_NE (tab, nullptr);
    const bool compact = GetParam().compact;
    // The order matters: index 0 is the page the compact walk returns to, and index 7, PRESET, is
    // the one opened before the librarian steps. The loop below counts to 8, the length of this
    // list.
    const char* pageButtons[] = { "OSC", "LFO", "FILTER", "KEYB", "FEG", "AEG", "FX", "PRESET" };
    auto pageButton = [tab, &pageButtons] (int i) -> juce::Button& { return control<juce::TextButton> (*tab, pageButtons[i]); };
    auto& setupButton = control<juce::Button> (*tab, "SETUP");
    if (compact)
    {
        for (int i = 0; i < 8; ++i)
        {
            click (pageButton (i));
            show (pageButtons[i]);
        }
        click (pageButton (0));
    }
    else
    {
        show ("pages");
    }

    // SETUP is pressed four times in two pairs, the second press of a pair closing what the first
    // opened. The update notice is thus looked at both with the settings shut and with them open.
    click (setupButton);
    show ("settings");
    click (setupButton);
    tab->showFirmwareVersion ("1.0", "1.3", true);
    show ("update available");
    click (setupButton);
    show ("settings with an update");
    click (setupButton);
    // Equal versions and false take the update notice back, so that it does not show in the views
    // that follow or at the next window size.
    tab->showFirmwareVersion ("1.0", "1.0", false);

    auto& librarian = tab->page<WexenSynthPageSlot::librarian>();
    auto& patchDisplay = control<juce::Button> (librarian, "PATCH DISPLAY");
    if (compact)
        click (pageButton (7));
    // This button opens the librarian's display here and folds it again further down, so the walk
    // leaves it as it was.
    click (patchDisplay);
    show ("librarian");
    if (compact)
    {
        click (control<juce::Button> (librarian, "USER LIST"));
        show ("librarian user list");
        click (control<juce::Button> (librarian, "WEXEN LIST"));
        show ("librarian instrument list");
        click (control<juce::Button> (librarian, "PATCH VIEW"));
    }
    click (control<juce::Button> (librarian, "SAVE/MOVE"));
    show ("librarian save and move");
    click (control<juce::Button> (librarian, "EXIT"));
    click (patchDisplay);
    show ("librarian folded");
    if (compact)
        click (pageButton (0));

    auto& live = tab->page<WexenSynthPageSlot::live>();
    click (control<juce::Button> (*tab, "LIVE"));
    show ("live");
    if (! compact)
    {
        click (control<juce::Button> (live, "PAGE2"));
        show ("live page 2");
    }
    click (control<juce::Button> (live, "EG PRESETS"));
    show ("live envelopes");
    click (control<juce::Button> (live, "PAGE1"));
    show ("live page 1");
    // Without this the next window size would start on the live page, where the walk's first
    // clicks expect the tab's ordinary pages.
    tab->leaveLivePage();
}

/** The kit page's voice panel: in the compact layout each of its pages, one at a time; then its
    pitch controls as a shift mode opens them (under OFF an overlay holds them). */
void TabPageWalk::walkRhythmVoice (WexenRhythmSection& tab)
{
    auto* kitPage = dynamic_cast<WexenRhythmParamSection*> (tab.getPage (RhythmPage::kit));
    ASSERT_NE (kitPage, nullptr);
    for (int v = 0; v < WexenRhythmMixerSection::numVoices; ++v)
    {
        auto& voice = kitPage->getMixer().getVoiceSection (v);
        // SyntheticMouse calls a button's callbacks directly, so clicks would reach a hidden voice
        // too; such voices have to be passed over here.
        if (! voice.isVisible())
            continue;
        if (GetParam().compact)
            for (auto* pageButton : { "SMPL", "MIX", "FIL", "FEG", "AEG", "PITCH" })
            {
                auto& button = control<juce::Button> (voice, pageButton);
                click (button);
                show ("kit " + button.getButtonText());
            }
        click (control<juce::Button> (voice, "SHIFT"));
        show ("kit shift mode");
        // Ends the shift mode, and in the compact layout SMPL then brings the first page back,
        // before the next voice or page is walked.
        click (control<juce::Button> (voice, "OFF"));
        if (GetParam().compact)
            click (control<juce::Button> (voice, "SMPL"));
    }
}

void TabPageWalk::walkWexenRhythm()
{
    using B = RhythmTabLayout::PageButton;
    auto* tab = tabAs<WexenRhythmSection>();
    ASSERT_NE (tab, nullptr);
    auto open = [&] (B button) { click (tab->getPageButton (button)); };

    const std::pair<B, const char*> pages[] = { { B::global, "global" }, { B::kit, "kit" }, { B::anim, "anim" }, { B::setup, "settings" } };
    for (const auto& [button, name] : pages)
    {
        open (button);
        show (name);
        // A failed assertion in there returns only from that function, so the remaining pages are
        // still walked.
        if (button == B::kit)
            walkRhythmVoice (*tab);
    }

    open (B::manager);
    auto* manager = dynamic_cast<WexenRhythmPresetPageSection*> (tab->getPage (RhythmPage::presetManager));
    ASSERT_NE (manager, nullptr);
    for (const auto& [button, name] : { std::pair{ "PATTERNS", "patterns" }, { "KITS", "kits" }, { "SAMPLES", "samples" } })
    {
        click (control<juce::Button> (*manager, button));
        show (juce::String ("manager ") + name);
    }
    // The last list shown was SAMPLES; this puts the manager back on the one the loop starts with.
    click (control<juce::Button> (*manager, "PATTERNS"));

    open (B::live);
    auto* live = dynamic_cast<WexenRhythmLiveSection*> (tab->getPage (RhythmPage::live));
    ASSERT_NE (live, nullptr);
    using Mode = WexenRhythmLiveSection::Mode;
    for (auto mode : { Mode::sampleGrid, Mode::trigger, Mode::replace, Mode::follow, Mode::chain, Mode::editFills })
    {
        click (live->modeButton (mode));
        show ("live " + live->modeButton (mode).getButtonText());
    }
    // Leaves editFills, the last mode of the loop, so that it carries over neither to the pattern
    // page nor to the next window size.
    click (live->modeButton (Mode::sampleGrid));

    open (B::pattern);
    show ("pattern");
    if (GetParam().compact)
    {
        auto& pattern = *dynamic_cast<WexenRhythmPatternSection*> (tab->getPage (RhythmPage::pattern));
        // ZOOM and TRACK NUMBER are each pressed again after their view, so the tracks are looked
        // at unzoomed and the page ends as it began.
        click (control<juce::Button> (pattern, "ZOOM"));
        show ("pattern zoomed");
        click (control<juce::Button> (pattern, "ZOOM"));
        click (control<juce::Button> (pattern, "TRACK NUMBER"));
        show ("pattern tracks");
        click (control<juce::Button> (pattern, "TRACK NUMBER"));
    }
}
} // namespace korvane::test
