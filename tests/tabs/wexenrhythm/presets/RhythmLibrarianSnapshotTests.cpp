// Pictures of the drum machine's preset manager in the real window against a simulated Wexen
// Rhythm, in the wide and the compact layout:
// build-tests/snapshots/tabs/WexenRhythm-<layout>-librarian-<area>.png. Look at them after a
// change: --gtest_filter='RhythmLibrarianSnapshotTest.*'

#include "RhythmLibrarianTestSupport.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
// Drives the preset manager through its pages with synthetic clicks and writes each state as a
// PNG. The single test opens the manager and selects one instrument pattern and one local kit,
// then walks the pages twice. Each stop ends in the save helper, which names the file from layout
// and area. The pictures are not compared with a reference.
class RhythmLibrarianSnapshotTest : public RhythmLibrarianTest
{
protected:
    void save (const juce::String& layout, const juce::String& area)
    {
        // Lays the editor out anew first, so the picture shows the sizes that follow from the last
        // click or layout switch.
        editor->resized();
        const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
        const auto file = snapshotFolder ("tabs").getChildFile ("WexenRhythm-" + layout + "-librarian-" + area + ".png");
        EXPECT_TRUE (savePng (image, file)) << file.getFullPathName();
        // A file of 1000 bytes or fewer counts as a failed picture.
        EXPECT_GT (file.getSize(), 1000) << file.getFullPathName();
    }
};
} // namespace

TEST_F (RhythmLibrarianSnapshotTest, everyAreaInBothLayouts)
{
    ASSERT_TRUE (openManager (1200, 800));
    clickRow (deviceList (patterns()), 2);
    clickRow (userList (kits()), 1);
    settle();

    for (const bool compact : { false, true })
    {
        const juce::String layout = compact ? "compact" : "wide";
        if (compact)
        {
            // The wide pass must run first, since the compact switch is not undone.
            resizeEditor (540, 960);
            setCompact (true);
        }
        hit (control<juce::Button> (*page(), "PATTERNS"));
        save (layout, "patterns");
        if (compact)
        {
            hit (button (patterns(), "USER LIST"));
            save (layout, "patterns-user");
            hit (button (patterns(), "WEXEN LIST"));
        }
        hit (button (patterns(), "SAVE/MOVE"));
        save (layout, "patterns-save");
        // Leaves save mode, which would otherwise still be on when the next pass photographs the
        // patterns.
        hit (button (patterns(), "EXIT"));

        hit (control<juce::Button> (*page(), "KITS"));
        save (layout, "kits");
        hit (control<juce::Button> (*page(), "SAMPLES"));
        save (layout, "samples");
    }
}
} // namespace korvane::test
