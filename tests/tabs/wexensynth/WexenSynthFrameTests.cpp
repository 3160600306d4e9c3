// The Wexen Synth tab's frame in the real window: which pages show in each layout, the page
// buttons, the SETUP and LIVE buttons, and that the tab keeps clear of the editor's device
// buttons.

#include "WexenSynthTabTestSupport.h"
#include "ui/shell/WexenAppLayoutHelper.h"

namespace korvane::test
{
namespace
{
using L = WexenSynthLayout::Element;

// The compact flag sits in a helper singleton outside the tab, so each test here calls useLayout
// before it looks at pages or positions.
class WexenSynthFrameTest : public WexenSynthTabFixture
{
protected:
    void useLayout (bool compact, int width, int height)
    {
        // The flag comes before the size, so that a layout run set off by the resize already reads
        // the new value.
        WexenAppLayoutHelper::getInstance()->compactLayout = compact;
        editor->setSize (width, height);
        // JUCE skips resized() when the size stays the same, as when only the compact flag
        // changes, so both layouts are run by hand, the editor's before the tab's.
        editor->resized();
        tab->resized();
    }

    // Asks for the component's own visible flag. A page covered by another still counts as shown.
    bool shown (L element) const { return tab->getComponent (element)->isVisible(); }

    /** The sound pages (osc, LFO, filter, FEG, AEG, FX) and the librarian that are visible. */
    juce::StringArray visiblePages() const
    {
        // The result follows this table's order, so expected lists must be written in it. The
        // keyboard is left out because it is never hidden.
        const std::pair<L, const char*> pages[] = { { L::osc, "osc" }, { L::lfo, "lfo" }, { L::filter, "filter" }, { L::feg, "feg" }, { L::aeg, "aeg" }, { L::fx, "fx" }, { L::librarian, "librarian" } };
        juce::StringArray names;
        for (auto [element, name] : pages)
            if (shown (element))
                names.add (name);
        return names;
    }

    // JUCE paints children in index order, so a higher index lies nearer the front. A component
    // that is not a direct child of the tab gives -1.
    int zOrder (juce::Component* child) const { return tab->getIndexOfChildComponent (child); }
};
} // namespace

TEST_F (WexenSynthFrameTest, everyControlLiesWhereTheLayoutPutsItAndAboveTheDeviceButtons)
{
    // A landscape and a portrait size, each with the flag off and on, reach all four arrangements.
    for (const auto& size : { juce::Point<int> (1100, 760), juce::Point<int> (760, 1100) })
        for (const bool compact : { false, true })
        {
            useLayout (compact, size.x, size.y);
            const auto& frame = tab->getLastLayout();
            const int footer = WexenAppLayoutHelper::getInstance()->footerHeight;
            EXPECT_GT (footer, 0) << "the editor shows its device buttons";
            const int bottom = tab->getHeight() - footer;
            EXPECT_EQ (frame.compact, compact);
            for (int e = 0; e < L::numElements; ++e)
            {
                auto* c = tab->getComponent ((L) e);
                ASSERT_NE (c, nullptr) << e;
                // Hidden elements must carry their layout rectangle too, while the check against
                // the device buttons below concerns just the visible ones.
                EXPECT_EQ (c->getBounds(), frame.bounds[(size_t) e]) << e;
                if (c->isVisible())
                {
                    EXPECT_LE (c->getBottom(), bottom) << "element " << e << " at " << size.toString();
                }
            }
        }
}

TEST_F (WexenSynthFrameTest, theDesktopShowsEveryPageAndTheCompactLayoutTheSelectedOne)
{
    useLayout (false, 1100, 760);
    EXPECT_EQ (visiblePages(), juce::StringArray ({ "osc", "lfo", "filter", "feg", "aeg", "fx", "librarian" }));
    EXPECT_FALSE (shown (L::volumeBar));
    EXPECT_FALSE (pageButton (0).isVisible());
    EXPECT_EQ (control<juce::Label> (*tab, "PHONES").getText(), "PHONES");

    useLayout (true, 540, 960);
    EXPECT_EQ (visiblePages(), juce::StringArray ("osc"));
    EXPECT_TRUE (shown (L::volumeBar));
    EXPECT_FALSE (shown (L::volumeBox));
    EXPECT_TRUE (pageButton (7).isVisible());
    // The label is looked up by its component name, which stays PHONES while its text changes with
    // the layout.
    EXPECT_EQ (control<juce::Label> (*tab, "PHONES").getText(), "VOLUME");

    // Entry 3 is the keyboard's button: the keyboard is not in visiblePages, so the list must then
    // be empty.
    const char* expected[] = { "osc", "lfo", "filter", nullptr, "feg", "aeg", "fx", "librarian" };
    for (int i = 0; i < 8; ++i)
    {
        clickButton (pageButton (i));
        EXPECT_EQ (visiblePages(), expected[i] != nullptr ? juce::StringArray (expected[i]) : juce::StringArray())
            << pageButton (i).getButtonText();
        // The keyboard page lies behind the others and is never hidden.
        EXPECT_TRUE (shown (L::keyboard));
    }

    // Back to the desktop: the pages come back whichever button was on.
    useLayout (false, 1100, 760);
    EXPECT_EQ (visiblePages().size(), 7);
}

TEST_F (WexenSynthFrameTest, theLivePageHidesTheFilterUntilItIsLeft)
{
    useLayout (true, 540, 960);
    clickButton (pageButton (2));
    clickButton (liveButton());
    EXPECT_TRUE (tab->page<WexenSynthPageSlot::live>().isVisible());
    EXPECT_FALSE (shown (L::filter));

    // A layout run while the live page is open must not bring the selected filter page back.
    tab->resized();
    EXPECT_TRUE (visiblePages().isEmpty());

    clickButton (control<juce::Button> (tab->page<WexenSynthPageSlot::live>(), "EDITOR"));
    EXPECT_FALSE (tab->page<WexenSynthPageSlot::live>().isVisible());
    EXPECT_EQ (visiblePages(), juce::StringArray ("filter"));
    EXPECT_LT (zOrder (&tab->page<WexenSynthPageSlot::live>()), zOrder (&tab->page<WexenSynthPageSlot::librarian>()));

    // Leaving a page that is not showing changes nothing.
    tab->leaveLivePage();
    EXPECT_EQ (visiblePages(), juce::StringArray ("filter"));

    // In the compact layout another selected page stays the only one after leaving.
    clickButton (pageButton (0));
    // Here osc is selected, so leaving the live page must not show the filter as it did above.
    clickButton (liveButton());
    tab->leaveLivePage();
    EXPECT_EQ (visiblePages(), juce::StringArray ("osc"));
}

TEST_F (WexenSynthFrameTest, theSetupButtonBringsTheSettingsPageToTheFrontAndTakesItBehindTheLibrarian)
{
    useLayout (false, 1100, 760);
    EXPECT_FALSE (tab->page<WexenSynthPageSlot::settings>().isVisible());

    clickButton (setupButton());
    EXPECT_TRUE (tab->page<WexenSynthPageSlot::settings>().isVisible());
    EXPECT_GT (zOrder (&tab->page<WexenSynthPageSlot::settings>()), zOrder (&tab->page<WexenSynthPageSlot::librarian>()));
    // The settings page's rectangle covers the button's, so the button has to lie in front of it
    // or the second click would not reach it.
    EXPECT_GT (zOrder (&setupButton()), zOrder (&tab->page<WexenSynthPageSlot::settings>()));

    clickButton (setupButton());
    EXPECT_FALSE (tab->page<WexenSynthPageSlot::settings>().isVisible());
    EXPECT_LT (zOrder (&tab->page<WexenSynthPageSlot::settings>()), zOrder (&tab->page<WexenSynthPageSlot::librarian>()));
    // The button goes back together with the page; left in front, it would show through the
    // librarian, whose rectangle covers it as well.
    EXPECT_LT (zOrder (&setupButton()), zOrder (&tab->page<WexenSynthPageSlot::librarian>()));
}
} // namespace korvane::test
