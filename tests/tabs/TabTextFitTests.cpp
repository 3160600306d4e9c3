// Every text of every page of every device tab, in each of the tab's layouts, at the window's
// default size and at the smallest one it allows, read whole: nothing cut to "...", nothing past
// its edges, nothing drawn over an icon or an arrow. One case per tab and layout; a case walks
// the tab through each of its views as a user reaches them, and names every misfit it meets
// with the view it was in. The views it looks at are drawn into
// build-tests/snapshots/textfit/<tab>_<layout>-<size>-<view>.png.

#include "support/TabPageWalk.h"
#include "support/TextFit.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
class TabTextFitTest : public TabPageWalk
{
public:
    /** Every misfit of the window as it is now, under the view's name; and its picture. */
    void look (const juce::String& view) override
    {
        for (const auto& misfit : findTextMisfits (*editor))
            misfits.addIfNotAlreadyThere (where + " " + view + ": " + misfit);

        const auto file = snapshotFolder ("textfit").getChildFile ((where + " " + view).replace (" ", "-").replace ("/", "-") + ".png");
        EXPECT_TRUE (savePng (editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f), file))
            << file.getFullPathName();
    }

    juce::StringArray misfits;
};
} // namespace

TEST_P (TabTextFitTest, everyTextOfEveryPageFitsAtTheDefaultAndTheSmallestSize)
{
    walkEveryView();

    EXPECT_TRUE (misfits.isEmpty()) << misfits.size() << " texts do not fit:\n"
                                    << misfits.joinIntoString ("\n");
}

INSTANTIATE_TEST_SUITE_P (TabPages, TabTextFitTest, ::testing::ValuesIn (TabPageWalk::everyTabLayout()),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
