// Pictures of the drum-machine tab in the real window against a simulated Wexen Rhythm, in the
// wide and the compact layout: build-tests/snapshots/tabs/WexenRhythm-<layout>-<page>.png.
// Re-run after changing a page and look at them:
//     --gtest_filter='RhythmSnapshotTest.*'

#include "RhythmTabTestSupport.h"
#include "tabs/wexenrhythm/live/WexenRhythmLiveSection.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
// Turns tab states into PNG files to be looked at by eye: each test opens the editor, feeds the
// simulated instrument's messages through the inbox, clicks to a page and calls save. No picture
// is compared with a reference, so a test fails on a missing control, a failed write or a tiny
// file, not on a changed look. Both tests take the wide layout first and switch to compact in the
// second round without switching back. Layout and page name make up the file name, so a new
// picture needs a page name no other one uses, or it overwrites that file.
class RhythmSnapshotTest : public RhythmTabTest
{
protected:
    void save (const juce::String& layout, const juce::String& page)
    {
        // Lays the editor out once more before painting, so that the picture has the present size
        // and layout.
        editor->resized();
        const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
        const auto file = snapshotFolder ("tabs").getChildFile ("WexenRhythm-" + layout + "-" + page + ".png");
        EXPECT_TRUE (savePng (image, file)) << file.getFullPathName();
        // A write can succeed and still leave next to nothing in the file; the size floor catches
        // that.
        EXPECT_GT (file.getSize(), 1000) << file.getFullPathName();
    }

    /** A pattern the instrument reports: a beat on four tracks, a muted track, the play position. */
    void playABeat()
    {
        // The three loops give each track its own rhythm: steps 0, 4, 8 and 12 on track 0, then 2,
        // 6, 10 and 14 on track 1, then all sixteen on track 2.
        for (int s = 0; s < 16; s += 4)
            rhythm->stepEdit (0, s, true);
        for (int s = 2; s < 16; s += 4)
            rhythm->stepEdit (1, s, true);
        for (int s = 0; s < 16; ++s)
            rhythm->stepEdit (2, s, true);
        rhythm->stepEdit (5, 7, true);
        rhythm->stepEdit (5, 13, true);
        rhythm->controller (118, 16 + 2); // track 2 muted
        rhythm->controller (0, 3);
        rhythm->play (6);
        // The edits above reach the pages through the tab's inbox, so they are handed over here,
        // before a picture is taken.
        deliver();
    }
};
} // namespace

TEST_F (RhythmSnapshotTest, everyPageInBothLayouts)
{
    using B = RhythmTabLayout::PageButton;
    struct Page
    {
        B button;
        const char* name;
    };
    // The pattern page last, so that its own views follow it.
    const Page pages[] = { { B::global, "global" }, { B::manager, "manager" }, { B::kit, "kit" }, { B::anim, "anim" }, { B::live, "live" }, { B::setup, "settings" }, { B::pattern, "pattern" } };

    ASSERT_TRUE (open (1200, 800));
    playABeat();
    tab()->playStop (true);

    for (const bool compact : { false, true })
    {
        const juce::String layout = compact ? "compact" : "wide";
        if (compact)
        {
            // The size changes first, because setCompact lays the tab out again and should do so
            // at the new size.
            resizeEditor (540, 960);
            setCompact (true);
        }
        for (const auto& p : pages)
        {
            click (tab()->getPageButton (p.button));
            save (layout, p.name);
        }

        // Only the compact arrangement zooms or picks a track: the wide one shows all eight.
        if (compact)
        {
            auto& pattern = *pageAs<WexenRhythmPatternSection> (RhythmPage::pattern);
            auto& zoom = control<juce::Button> (pattern, "ZOOM");
            auto& trackNumber = control<juce::Button> (pattern, "TRACK NUMBER");
            click (zoom);
            ASSERT_TRUE (zoom.getToggleState());
            save (layout, "pattern-zoomed");
            // Zoom goes off again before the track picker opens, so that each picture shows one of
            // the two alone.
            click (zoom);
            click (trackNumber);
            ASSERT_TRUE (control<juce::Button> (pattern, "TRACK 1").isVisible());
            save (layout, "pattern-tracks");
            click (trackNumber);
        }
    }
}

TEST_F (RhythmSnapshotTest, theLivePageInEachModeAndTheTempoPage)
{
    using Mode = WexenRhythmLiveSection::Mode;
    const std::pair<Mode, const char*> modes[] = { { Mode::sampleGrid, "grid" }, { Mode::trigger, "trigger" }, { Mode::replace, "replace" }, { Mode::follow, "follow" }, { Mode::chain, "chain" }, { Mode::editFills, "fills" } };

    ASSERT_TRUE (open (1200, 800));
    auto& live = *dynamic_cast<WexenRhythmLiveSection*> (tab()->getPage (RhythmPage::live));
    if (auto* s = state())
        for (int n = 0; n < 64; ++n)
            s->slotOccupied.set (n, n % 5 != 3 && n < 50 ? 1 : 0);

    for (const bool compact : { false, true })
    {
        const juce::String layout = compact ? "compact" : "wide";
        if (compact)
        {
            resizeEditor (540, 960);
            setCompact (true);
        }

        // The groove values and the step report are delivered with the global page open, which is
        // the page pictured next.
        click (tab()->getPageButton (RhythmTabLayout::PageButton::global));
        rhythm->controller (92, 80); // groove 3
        rhythm->controller (93, 45);
        rhythm->controller (94, 84);
        rhythm->reportStep (5);
        deliver();
        save (layout, "global-groove");

        click (tab()->getPageButton (RhythmTabLayout::PageButton::live));
        rhythm->reportChain ({ 0, 3, 3, 7 });
        rhythm->reportSlots();
        deliver();
        rhythm->controller (125, 1);
        deliver();
        for (const auto& [mode, name] : modes)
        {
            click (live.modeButton (mode));
            if (mode == Mode::follow)
                click (control<juce::Button> (live, "PATTERN 7"));
            // Fill editing gets a chosen fill and a fresh step report, delivered before the
            // picture is taken.
            if (mode == Mode::editFills)
            {
                click (control<juce::Button> (live, "FILL 3"));
                rhythm->reportStep (9);
                deliver();
            }
            save (layout, juce::String ("live-") + name);
        }
        // Leaves fill editing, so that the compact round does not come back to the live page in
        // that mode.
        click (live.modeButton (Mode::sampleGrid));
    }
}
} // namespace korvane::test
