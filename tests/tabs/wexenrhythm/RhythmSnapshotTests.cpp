// Pictures of the drum-machine tab in the real window against a simulated Wexen Rhythm, in the
// wide and the compact layout: build-tests/snapshots/tabs/WexenRhythm-<layout>-<page>.png.
// Re-run after changing a page and look at them:
//     --gtest_filter='RhythmSnapshotTest.*'

#include "RhythmTabTestSupport.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
class RhythmSnapshotTest : public RhythmTabTest
{
protected:
    void save (const juce::String& layout, const juce::String& page)
    {
        editor->resized();
        const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
        const auto file = snapshotFolder ("tabs").getChildFile ("WexenRhythm-" + layout + "-" + page + ".png");
        EXPECT_TRUE (savePng (image, file)) << file.getFullPathName();
        EXPECT_GT (file.getSize(), 1000) << file.getFullPathName();
    }

    /** A pattern the instrument reports: a beat on four tracks, a muted track, the play position. */
    void playABeat()
    {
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
        deliver();
    }
};
} // namespace

TEST_F (RhythmSnapshotTest, thePagesOfThisIssueInBothLayouts)
{
    ASSERT_TRUE (open (1200, 800));
    playABeat();
    tab()->playStop (true);
    save ("wide", "pattern");

    click (tab()->getPageButton (RhythmTabLayout::PageButton::setup));
    ASSERT_TRUE (tab()->settingsPage->isVisible());
    save ("wide", "settings");
    click (tab()->getPageButton (RhythmTabLayout::PageButton::pattern));

    resizeEditor (540, 960);
    setCompact (true);
    save ("compact", "pattern");
    click (tab()->patternPage->trackNumberButton);
    ASSERT_TRUE (tab()->patternPage->trackButtons[0]->isVisible());
    save ("compact", "pattern-tracks");
    click (tab()->patternPage->trackNumberButton);
    click (tab()->patternPage->zoomButton);
    ASSERT_TRUE (tab()->patternPage->zoomButton.getToggleState());
    save ("compact", "pattern-zoomed");
    click (tab()->patternPage->zoomButton);

    click (tab()->getPageButton (RhythmTabLayout::PageButton::setup));
    ASSERT_TRUE (tab()->settingsPage->isVisible());
    save ("compact", "settings");
}
} // namespace korvane::test
