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
class RhythmLibrarianSnapshotTest : public RhythmLibrarianTest
{
protected:
    void save (const juce::String& layout, const juce::String& area)
    {
        editor->resized();
        const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
        const auto file = snapshotFolder ("tabs").getChildFile ("WexenRhythm-" + layout + "-librarian-" + area + ".png");
        EXPECT_TRUE (savePng (image, file)) << file.getFullPathName();
        EXPECT_GT (file.getSize(), 1000) << file.getFullPathName();
    }
};
} // namespace

TEST_F (RhythmLibrarianSnapshotTest, everyAreaInBothLayouts)
{
    ASSERT_TRUE (openManager (1200, 800));
    clickRow (*patterns().deviceList, 2);
    clickRow (*kits().userList, 1);
    settle();

    for (const bool compact : { false, true })
    {
        const juce::String layout = compact ? "compact" : "wide";
        if (compact)
        {
            resizeEditor (540, 960);
            setCompact (true);
        }
        hit (*page()->patternsButton);
        save (layout, "patterns");
        if (compact)
        {
            hit (patterns().userListButton);
            save (layout, "patterns-user");
            hit (patterns().deviceListButton);
        }
        hit (patterns().saveMoveButton);
        save (layout, "patterns-save");
        hit (patterns().exitButton);

        hit (*page()->kitsButton);
        save (layout, "kits");
        hit (*page()->samplesButton);
        save (layout, "samples");
    }
}
} // namespace korvane::test
