// Every text of every page of every device tab, in each of the tab's layouts, at the window's
// default size and at the smallest one it allows, read whole: nothing cut to "...", nothing past
// its edges, nothing drawn over an icon or an arrow. One case per tab and layout; a case walks
// the tab through each of its views as a user reaches them, and names every misfit it meets
// with the view it was in. The views it looks at are drawn into
// build-tests/snapshots/textfit/<tab>_<layout>-<size>-<view>.png.

#include "support/ModelTabFixture.h"
#include "support/SyntheticMouse.h"
#include "support/TextFit.h"
#include "tabs/trumil/TrumilPresetSection.h"
#include "tabs/trumil/TrumilSection.h"
#include "tabs/trumilfamily/TrumilFamilySettingsPage.h"
#include "tabs/twinsynth/TwinSynthTab.h"
#include "tabs/wexenrhythm/live/WexenRhythmLiveSection.h"
#include "tabs/wexenrhythm/pattern/WexenRhythmPatternSection.h"
#include "tabs/wexenrhythm/presets/WexenRhythmPresetPageSection.h"
#include "tabs/wexenrhythm/WexenRhythmSection.h"
#include "tabs/wexensynth/WexenSynthSection.h"
#include "tabs/ws2/WexenSynth2PresetSection.h"
#include "tabs/ws2/WexenSynth2Section.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
// Drives a connected device tab through its views and gathers the texts that do not fit, so that
// one run reports them together and not just the first. The test body connects the tab once, then
// for each window size sets the layout flag, resizes the editor and calls the case's walk through
// a member pointer. A walk brings up a view by clicks or page calls and hands its name to look,
// which measures the window and saves a picture. The layout flag lives in a shared helper and the
// tab lives on between sizes, so both have to be put back after use.
class TabTextFitTest;

/** One tab in one of its layouts. The window's sizes are turned upright for a portrait layout. */
struct TextFitCase
{
    const char* name;
    int modelCode;
    bool compact;
    bool portrait;
    // A pointer to a member needs only the class's name, which is why the fixture is declared
    // ahead of this struct and defined after it.
    void (TabTextFitTest::*walk)();
};

// The same tab is walked again at the next size, so a walk undoes what would colour a later view:
// toggles are pressed a second time, first pages and default modes are chosen again.
class TabTextFitTest : public ModelTabFixture, public ::testing::WithParamInterface<TextFitCase>
{
public:
    // The layout helper and the desktop outlive the test. Putting them back here, and not only at
    // the end of the loop, also covers a test body that a failed ASSERT left early.
    ~TabTextFitTest() override
    {
        auto& service = *WexenAppLayoutHelper::getInstance();
        service.compactLayout = false;
        juce::Desktop::getInstance().setOrientationsEnabled (service.orientations);
    }

    /** The window's sizes a user meets: the one it opens at and the smallest its corner allows. */
    juce::Array<juce::Rectangle<int>> sizes()
    {
        juce::Array<juce::Rectangle<int>> result;
        // A portrait case swaps the sides, so 800x571 becomes 571x800. A smallest size equal to
        // the default one is dropped, and the tab is then walked once.
        auto add = [&] (juce::Rectangle<int> size) {
            result.addIfNotAlreadyThere (GetParam().portrait ? juce::Rectangle<int> (size.getHeight(), size.getWidth()) : size);
        };
        add ({ 0, 0, 800, 571 });
        // Asks the constrainer for its minimum by offering it a 1x1 window as if the bottom right
        // corner had been dragged there (the last two flags). The huge limits keep the screen's
        // area from having a say in the answer.
        juce::Rectangle<int> smallest (0, 0, 1, 1);
        if (auto* limits = editor->getConstrainer())
            limits->checkBounds (smallest, editor->getLocalBounds(), { 0, 0, 100000, 100000 }, false, false, true, true);
        add (smallest);
        return result;
    }

    /** Every misfit of the window as it is now, under the view's name; and its picture. */
    void look (const juce::String& view)
    {
        // Showing another view does not change the window's size, so nothing else here makes sure
        // that the layout is up to date before the texts are measured.
        editor->resized();
        // The prefix keeps the same misfit apart by size and view, while a repeat within one view
        // is listed once.
        for (const auto& misfit : findTextMisfits (*editor))
            misfits.addIfNotAlreadyThere (where + " " + view + ": " + misfit);

        // A slash in a button's text would otherwise name a subfolder. "WS2_normal 800x571
        // settings" becomes "WS2_normal-800x571-settings.png"; two looks under one view name share
        // a file, so names within a walk should differ.
        const auto file = snapshotFolder ("textfit").getChildFile ((where + " " + view).replace (" ", "-").replace ("/", "-") + ".png");
        EXPECT_TRUE (savePng (editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f), file))
            << file.getFullPathName();
    }

    /** A click on the button's centre, handled at once. */
    static void click (juce::Component& button)
    {
        SyntheticMouse (button).click ((float) button.getWidth() / 2.0f, (float) button.getHeight() / 2.0f);
    }

    //==============================================================================
    void walkTwinSynth()
    {
        auto* tab = tabAs<TwinSynthTab>();
        // A failed ASSERT returns from the walk alone: the test body goes on, resets the layout
        // and tries the next size.
        ASSERT_NE (tab, nullptr);
        if (! GetParam().compact)
        {
            for (int i = 0; i < (int) tab->header.pageButtons.size(); ++i)
            {
                tab->showWidePage (i);
                look (tab->header.pageButtons[(size_t) i]->getButtonText());
            }
            return;
        }
        // The compact layout reaches its pages through a menu, which is a view with texts of its
        // own and is looked at before the pages.
        tab->showPageMenu();
        look ("Menu");
        for (int i = 0; i < TwinSynth::numCompactPages; ++i)
        {
            tab->showCompactPage (i);
            look (tab->pageMenuNames[i]);
        }
    }

    void walkTrumilFamily()
    {
        using C = TrumilFamily::Control;
        auto* tab = tabAs<TrumilFamilyTab>();
        ASSERT_NE (tab, nullptr);
        // One walk serves both models of the family. Only the one with sequences has the sequencer
        // and the librarian's sequence mode visited, and its controller page goes by another view
        // name.
        const bool trumil = tab->getModel().hasSequences;
        auto press = [&] (C control) { click (tab->header.get (control)); };

        press (C::editorButton);
        if (GetParam().compact)
        {
            for (auto* pageButton : tab->pageButtons)
            {
                click (*pageButton);
                look ("editor " + pageButton->getButtonText());
            }
            // Leaves the editor on its first page, so that the later returns to it do not start
            // from the last one clicked.
            click (*tab->pageButtons.getFirst());
        }
        else
        {
            look ("editor");
        }

        press (C::controllerButton);
        look (trumil ? "controller" : "live");
        if (trumil)
        {
            press (C::sequencerButton);
            look ("sequencer");
        }
        press (C::editorButton);

        press (C::patchNameButton);
        lookAtLibrarian (*tab, "librarian patches");
        if (trumil)
        {
            press (C::sequenceModeButton);
            lookAtLibrarian (*tab, "librarian sequences");
            // Back to patches, or the walk at the next size would photograph sequences under the
            // name "librarian patches".
            press (C::patchModeButton);
        }

        press (C::settingsButton);
        auto* settings = dynamic_cast<TrumilFamilySettingsPage*> (tab->getPage (TrumilFamily::PageSlot::settings));
        ASSERT_NE (settings, nullptr);
        look ("settings");
        // Hidden buttons are passed over, since a user cannot reach a page through them.
        for (auto* pageButton : settings->pageButtons)
            if (pageButton->isVisible())
            {
                click (*pageButton);
                look ("settings " + pageButton->getButtonText());
            }

        // Save is pressed first and the editor opened after it, so the editor is seen while saving
        // is under way; exit then ends that state before the next size.
        press (C::saveButton);
        press (C::editorButton);
        look ("saving");
        press (C::exitButton);
    }

    /** The librarian as it shows now and, in the compact layout, its other side too. */
    void lookAtLibrarian (TrumilFamilyTab& tab, const juce::String& view)
    {
        look (view);
        auto* page = tab.getPage (TrumilFamily::PageSlot::librarian);
        if (! GetParam().compact)
            return;
        // Generic because the two librarian classes share button names but are cast to separately.
        // It ends on the device side, so the next call's first look does not find the local side
        // still showing.
        auto sides = [&] (auto& librarian) {
            click (librarian.localViewButton);
            look (view + " local");
            click (librarian.deviceViewButton);
        };
        if (auto* trumilLibrarian = dynamic_cast<TrumilPresetSection*> (page))
            sides (*trumilLibrarian);
        else if (auto* ws2Librarian = dynamic_cast<WexenSynth2PresetSection*> (page))
            sides (*ws2Librarian);
        else
            ADD_FAILURE() << "the librarian page is of neither model";
    }

    void walkWexenSynth()
    {
        auto* tab = tabAs<WexenSynthSection>();
        ASSERT_NE (tab, nullptr);
        const bool compact = GetParam().compact;
        if (compact)
        {
            for (auto& pageButton : tab->pageButtons)
            {
                click (*pageButton);
                look (pageButton->getButtonText());
            }
            click (*tab->pageButtons[0]);
        }
        else
        {
            look ("pages");
        }

        // The setup button opens the settings and, clicked again, closes them, hence the pairs of
        // clicks below.
        click (*tab->setupButton);
        look ("settings");
        click (*tab->setupButton);
        // Hands the tab a version pair directly, so the update texts appear without any server's
        // answer. The later call with 1.0 twice and false takes the announcement back before the
        // other pages are looked at.
        tab->showFirmwareVersion ("1.0", "1.3", true);
        look ("update available");
        click (*tab->setupButton);
        look ("settings with an update");
        click (*tab->setupButton);
        tab->showFirmwareVersion ("1.0", "1.0", false);

        auto& librarian = tab->page<WexenSynthPageSlot::librarian>();
        if (compact)
            click (*tab->pageButtons[7]);
        // The first click on the patch display unfolds the librarian and the one after the save
        // view folds it, which is why both states get a look.
        click (librarian.patchDisplay);
        look ("librarian");
        if (compact)
        {
            click (librarian.userListButton);
            look ("librarian user list");
            click (librarian.instrumentListButton);
            look ("librarian instrument list");
            // Leaves the lists for the patch view, where the save and move step below begins.
            click (*librarian.patchViewButton);
        }
        click (librarian.saveMoveButton);
        look ("librarian save and move");
        click (librarian.exitButton);
        click (librarian.patchDisplay);
        look ("librarian folded");
        if (compact)
            click (*tab->pageButtons[0]);

        auto& live = tab->page<WexenSynthPageSlot::live>();
        click (*tab->liveButton);
        look ("live");
        // The second live page is visited only in the desktop layouts; envelopes and page 1 are
        // looked at in both.
        if (! compact)
        {
            click (live.page2Button);
            look ("live page 2");
        }
        click (live.envelopePresetsButton);
        look ("live envelopes");
        click (live.page1Button);
        look ("live page 1");
        tab->leaveLivePage();
    }

    void walkWexenRhythm()
    {
        using B = RhythmTabLayout::PageButton;
        auto* tab = tabAs<WexenRhythmSection>();
        ASSERT_NE (tab, nullptr);
        auto open = [&] (B button) { click (tab->getPageButton (button)); };

        const std::pair<B, const char*> pages[] = { { B::global, "global" }, { B::kit, "kit" }, { B::anim, "anim" }, { B::setup, "settings" } };
        for (const auto& [button, name] : pages)
        {
            open (button);
            look (name);
        }

        open (B::manager);
        // The cast gives access to the manager's own buttons; a null result ends the walk before
        // they are used.
        auto* manager = dynamic_cast<WexenRhythmPresetPageSection*> (tab->getPage (RhythmPage::presetManager));
        ASSERT_NE (manager, nullptr);
        // The raw pointers only borrow the buttons, which the manager goes on owning.
        const std::pair<juce::Button*, const char*> views[] = { { manager->patternsButton.get(), "patterns" },
                                                                { manager->kitsButton.get(), "kits" },
                                                                { manager->samplesButton.get(), "samples" } };
        for (const auto& [button, name] : views)
        {
            click (*button);
            look (juce::String ("manager ") + name);
        }
        click (*manager->patternsButton);

        open (B::live);
        auto* live = dynamic_cast<WexenRhythmLiveSection*> (tab->getPage (RhythmPage::live));
        ASSERT_NE (live, nullptr);
        using Mode = WexenRhythmLiveSection::Mode;
        for (auto mode : { Mode::sampleGrid, Mode::trigger, Mode::replace, Mode::follow, Mode::chain, Mode::editFills })
        {
            click (live->modeButton (mode));
            look ("live " + live->modeButton (mode).getButtonText());
        }
        // Returns to the sample grid, so the live page is not left in the last mode tried.
        click (live->modeButton (Mode::sampleGrid));

        open (B::pattern);
        look ("pattern");
        if (GetParam().compact)
        {
            auto& pattern = *tab->patternPage;
            // Zoom and track number are both toggles: the second click on each closes what the
            // first opened, so the tracks are not drawn over a zoomed pattern.
            click (pattern.getControls().zoomButton);
            look ("pattern zoomed");
            click (pattern.getControls().zoomButton);
            click (pattern.getControls().trackNumberButton);
            look ("pattern tracks");
            click (pattern.getControls().trackNumberButton);
        }
    }

    // Case name and window size, set by the test body before a walk starts; look puts it in front
    // of misfits and file names.
    juce::String where;
    // Grows over all sizes of a case and is checked once, after the last walk.
    juce::StringArray misfits;
};

// A row's name becomes part of the test's name, so it must be unique and hold only letters, digits
// and underscores. Compact and portrait are independent: WexenSynth runs all four combinations.
const TextFitCase textFitCases[] = {
    { "Zarnel8_wide", 24, false, false, &TabTextFitTest::walkTwinSynth },
    { "Zarnel8_compact", 24, true, false, &TabTextFitTest::walkTwinSynth },
    { "Ostral8_wide", 25, false, false, &TabTextFitTest::walkTwinSynth },
    { "Ostral8_compact", 25, true, false, &TabTextFitTest::walkTwinSynth },
    { "Ostral5_wide", 26, false, false, &TabTextFitTest::walkTwinSynth },
    { "Ostral5_compact", 26, true, false, &TabTextFitTest::walkTwinSynth },
    { "Trumil_normal", 120, false, false, &TabTextFitTest::walkTrumilFamily },
    { "Trumil_compactPortrait", 120, true, true, &TabTextFitTest::walkTrumilFamily },
    { "Trumil_compactLandscape", 120, true, false, &TabTextFitTest::walkTrumilFamily },
    { "WS2_normal", 104, false, false, &TabTextFitTest::walkTrumilFamily },
    { "WS2_compactPortrait", 104, true, true, &TabTextFitTest::walkTrumilFamily },
    { "WS2_compactLandscape", 104, true, false, &TabTextFitTest::walkTrumilFamily },
    { "WexenSynth_desktopLandscape", 100, false, false, &TabTextFitTest::walkWexenSynth },
    { "WexenSynth_desktopPortrait", 100, false, true, &TabTextFitTest::walkWexenSynth },
    { "WexenSynth_compactLandscape", 100, true, false, &TabTextFitTest::walkWexenSynth },
    { "WexenSynth_compactPortrait", 100, true, true, &TabTextFitTest::walkWexenSynth },
    { "WexenRhythm_wide", 102, false, false, &TabTextFitTest::walkWexenRhythm },
    { "WexenRhythm_compact", 102, true, true, &TabTextFitTest::walkWexenRhythm },
};

// GoogleTest finds this by the argument's namespace and prints the case's name where it would
// otherwise dump the struct's bytes.
void PrintTo (const TextFitCase& c, std::ostream* out) { *out << c.name; }
} // namespace

TEST_P (TabTextFitTest, everyTextOfEveryPageFitsAtTheDefaultAndTheSmallestSize)
{
    const auto& layout = GetParam();
    addModel (layout.modelCode);
    ASSERT_NE (connectTab<juce::Component> (100, 800, 571), nullptr);
    auto& service = *WexenAppLayoutHelper::getInstance();

    // The list of sizes is worked out once, before the first resize, so the smallest size is asked
    // of the window as it was connected.
    for (const auto& size : sizes())
    {
        where = juce::String (layout.name) + " " + juce::String (size.getWidth()) + "x" + juce::String (size.getHeight());
        // The flag comes before the resize, so that the layout the resize triggers already follows
        // it.
        service.compactLayout = layout.compact;
        editor->setSize (size.getWidth(), size.getHeight());
        (this->*layout.walk)();
        // Back to the starting layout and size, so the second walk sets out from the same window
        // as the first.
        service.compactLayout = false;
        editor->setSize (800, 571);
    }

    EXPECT_TRUE (misfits.isEmpty()) << misfits.size() << " texts do not fit:\n"
                                    << misfits.joinIntoString ("\n");
}

INSTANTIATE_TEST_SUITE_P (TabPages, TabTextFitTest, ::testing::ValuesIn (textFitCases),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
