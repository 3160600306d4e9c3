// Pictures of every view of the Trumil and WS2 tabs in the normal and the two compact layouts, in
// the real window against a simulated instrument: build-tests/snapshots/tabs/
// <model>-<layout>-<view>.png. After plugging a page in, re-run
//     --gtest_filter='BothTabs/TrumilFamilySnapshotTest.*'
// and look at the views that show it.

#include "TrumilFamilyTabTestSupport.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;
using C = Control;

class TrumilFamilySnapshotTest : public ModelTabFixture,
                                 public ::testing::WithParamInterface<FamilyModel>
{
protected:
    // The layout helper is one shared instance and the orientations belong to the whole desktop,
    // so whatever the last layout left there would carry over into later tests in the same
    // process.
    ~TrumilFamilySnapshotTest() override
    {
        WexenAppLayoutHelper::getInstance()->compactLayout = false;
        juce::Desktop::getInstance().setOrientationsEnabled (WexenAppLayoutHelper::getInstance()->orientations);
    }

    void click (Control control)
    {
        // The click is posted to the message queue rather than run here, so the view only changes
        // while settle lets messages through. The reference cast throws std::bad_cast if the
        // control is no button.
        dynamic_cast<juce::Button&> (tab->getHeader().get (control)).triggerClick();
        settle (150);
    }

    void save (const juce::String& layout, const juce::String& view)
    {
        // Lays the editor out again at its present size, since setSize with unchanged bounds would
        // not do so.
        editor->resized();
        const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
        // Spaces become underscores: Trumil, portrait and "librarian patches" give
        // Trumil-portrait-librarian_patches.png.
        const auto file = snapshotFolder ("tabs").getChildFile (juce::String (GetParam().name) + "-" + layout + "-"
                                                                + view.replace (" ", "_") + ".png");
        EXPECT_TRUE (savePng (image, file)) << file.getFullPathName();
        EXPECT_GT (file.getSize(), 1000) << file.getFullPathName();
    }

    /** Every view the tab has, in this layout. */
    void saveViews (const juce::String& layout, bool compact)
    {
        // With one editor picture in the normal layout, the Trumil writes seven pictures and the
        // WS2 five, as sequencer and librarian sequences are taken for code 120 only.
        const bool trumil = GetParam().code == 120;
        click (C::editorButton);
        if (compact)
        {
            for (int group = 0; group < numPageButtons; ++group)
            {
                compactPageButton (*tab, group).triggerClick();
                settle (150);
                save (layout, "editor " + compactPageButton (*tab, group).getButtonText());
            }
            // Goes back to the first group, so the loop does not leave its last one selected for
            // the views that follow.
            compactPageButton (*tab, 0).triggerClick();
            settle (150);
        }
        else
        {
            save (layout, "editor");
        }

        click (C::controllerButton);
        save (layout, trumil ? "controller" : "live");
        expectHeaderClearOfTheLivePage();
        if (trumil)
        {
            click (C::sequencerButton);
            save (layout, "sequencer");
        }

        click (C::editorButton);
        click (C::patchNameButton);
        save (layout, "librarian patches");
        if (trumil)
        {
            click (C::sequenceModeButton);
            save (layout, "librarian sequences");
            // Undoes the sequence mode, so that the next layout's "librarian patches" picture does
            // not start out showing sequences.
            click (C::patchModeButton);
        }

        click (C::settingsButton);
        save (layout, "settings");

        click (C::saveButton);
        click (C::editorButton);
        save (layout, "saving");
        click (C::exitButton);
    }

    /** A desktop window stays upright, so the header's toggles that show over the live page keep
        clear of every control the page shows (its masks only frame what lies over them). */
    void expectHeaderClearOfTheLivePage()
    {
        auto* live = tab->getPage (PageSlot::live);
        ASSERT_TRUE (live != nullptr && live->isVisible());
        for (auto* control : { &header (*tab).button ("Arp"), &header (*tab).button ("Sustain"), &header (*tab).button ("Program") })
        {
            // A control that is hidden or has no area cannot cover anything.
            if (! control->isVisible() || control->getBounds().isEmpty())
                continue;
            for (auto* child : live->getChildren())
            {
                if (! child->isVisible() || child->getBounds().isEmpty()
                    || dynamic_cast<TrumilRoundRectangleMask*> (child) != nullptr)
                    continue;
                // The child's bounds are relative to the live page and are converted to the tab's
                // coordinates before the comparison. Touching edges pass: a control ending at x =
                // 100 does not intersect one starting at 100.
                EXPECT_FALSE (tab->getLocalArea (live, child->getBounds()).intersects (control->getBounds()))
                    << control->getButtonText() << " covers a live control at " << child->getBounds().toString();
            }
        }
    }

    // Not owned here; null until the test connects the model's section, which must happen before
    // any helper above runs.
    TrumilFamilyTab* tab = nullptr;
};
} // namespace

TEST_P (TrumilFamilySnapshotTest, everyViewIsDrawnInTheThreeLayouts)
{
    addModel (GetParam().code);
    if (GetParam().code == 120)
        tab = connectTab<TrumilSection>();
    else
        tab = connectTab<WexenSynth2Section>();
    ASSERT_NE (tab, nullptr);
    auto& service = *WexenAppLayoutHelper::getInstance();

    // The flag is set before the size, so that the layout setSize triggers already follows it. The
    // landscape pass below changes only the size and keeps the compact flag.
    service.compactLayout = false;
    editor->setSize (1200, 857);
    saveViews ("normal", false);

    service.compactLayout = true;
    editor->setSize (540, 960);
    saveViews ("portrait", true);

    editor->setSize (960, 540);
    saveViews ("landscape", true);
}

INSTANTIATE_TEST_SUITE_P (BothTabs, TrumilFamilySnapshotTest, ::testing::ValuesIn (familyModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
