// The drum-machine tab's frame: the page area, the caption, the play button and the seven page
// buttons in both layouts, the pages each button shows, and the band the device buttons keep.

#include "RhythmTabTestSupport.h"
#include "tabs/wexenrhythm/WexenRhythmTabLayout.h"

namespace korvane::test
{
namespace
{
using B = RhythmTabLayout::PageButton;
using R = juce::Rectangle<int>;

TEST (RhythmTabLayout, theFramesOfTheExampleSizes)
{
    struct Case
    {
        int w, h;
        bool compact;
        int margin;
        R pages, clock, play;
        std::vector<std::pair<B, R>> buttons;
    };
    const Case cases[] = {
        { 1000, 700, false, 14, { 14, 14, 972, 672 }, { 14, 95, 88, 21 }, { 14, 116, 88, 71 }, { { B::setup, { 14, 615, 88, 71 } }, { B::global, { 14, 187, 88, 71 } } } },
        { 1000, 700, true, 7, { 7, 7, 986, 686 }, {}, { 7, 49, 246, 49 }, { { B::global, { 253, 49, 240, 49 } }, { B::kit, { 493, 49, 247, 49 } }, { B::pattern, { 740, 49, 253, 49 } }, { B::anim, { 7, 637, 246, 56 } }, { B::live, { 253, 637, 240, 56 } }, { B::manager, { 493, 637, 247, 56 } }, { B::setup, { 740, 637, 253, 56 } } } },
        { 800, 600, false, 12, { 12, 12, 776, 576 }, { 12, 82, 71, 17 }, { 12, 99, 71, 61 }, {} },
        { 1000, 1000, false, 20, { 20, 20, 960, 960 }, {}, {}, {} },
        { 1000, 1000, true, 10, { 10, 10, 980, 980 }, {}, {}, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.w) + " x " + juce::String (c.h) + (c.compact ? " compact" : " wide"));
        const auto f = RhythmTabLayout::compute (c.w, c.h, c.compact);
        EXPECT_EQ (f.margin, c.margin);
        EXPECT_EQ (f.pages, c.pages);
        if (! c.play.isEmpty())
        {
            EXPECT_EQ (f.playButton, c.play);
        }
        if (! c.clock.isEmpty())
        {
            EXPECT_EQ (f.clockLabel, c.clock);
            EXPECT_FLOAT_EQ (f.captionFontHeight, 0.5f * (float) c.clock.getHeight());
        }
        for (const auto& [button, bounds] : c.buttons)
            EXPECT_EQ (f.pageButtons[(size_t) button], bounds) << RhythmTabLayout::pageButtons[(size_t) button].text;
    }

    // The wide column's seven buttons follow on from the play button without gaps or overlaps,
    // down to the page area's bottom.
    const auto f = RhythmTabLayout::compute (1000, 700, false);
    int top = f.playButton.getBottom();
    for (auto b : { B::global, B::kit, B::pattern, B::anim, B::live, B::manager, B::setup })
    {
        EXPECT_EQ (f.pageButtons[(size_t) b].getY(), top);
        top = f.pageButtons[(size_t) b].getBottom();
    }
    EXPECT_EQ (top, f.pages.getBottom());
}

TEST (RhythmTabLayout, noSizeGivesANegativeSizeOrAChildOutsideTheTab)
{
    for (int w : { 0, 1, 13, 333, 1920 })
        for (int h : { 0, 1, 27, 480, 1200 })
            for (bool compact : { false, true })
                for (int reserve : { 0, 40, 5000 })
                {
                    SCOPED_TRACE (juce::String (w) + " x " + juce::String (h) + " reserve " + juce::String (reserve));
                    const auto f = RhythmTabLayout::compute (w, h, compact, reserve);
                    std::vector<R> all (f.pageButtons.begin(), f.pageButtons.end());
                    all.insert (all.end(), { f.pages, f.clockLabel, f.playButton });
                    // A tab that holds its margins holds everything; a smaller one gets zero sizes.
                    const int freeHeight = juce::jmax (0, h - reserve);
                    const bool holdsMargins = w >= 2 * f.margin && freeHeight >= 2 * f.margin;
                    for (const auto& r : all)
                    {
                        EXPECT_GE (r.getWidth(), 0);
                        EXPECT_GE (r.getHeight(), 0);
                        if (holdsMargins)
                        {
                            EXPECT_TRUE (r.getX() >= 0 && r.getY() >= 0 && r.getRight() <= w && r.getBottom() <= freeHeight)
                                << r.toString();
                        }
                    }
                }
}

class RhythmFrameTest : public RhythmTabTest
{
protected:
    juce::StringArray visiblePages() const
    {
        juce::StringArray names;
        for (int p = 0; p <= (int) RhythmPage::rhythm; ++p)
            if (tab()->getPage ((RhythmPage) p)->isVisible())
                names.add (pageName ((RhythmPage) p));
        return names;
    }

    juce::StringArray buttonTexts() const
    {
        juce::StringArray texts;
        for (int i = 0; i < RhythmTabLayout::numPageButtons; ++i)
            texts.add (tab()->getPageButton ((B) i).getCaption());
        return texts;
    }

    /** The frame the tab should have now: its size, less the device buttons' band. */
    RhythmTabLayout::Frame expectedFrame (bool compact) const
    {
        const int footer = WexenAppLayoutHelper::getInstance()->footerHeight;
        return RhythmTabLayout::compute (tab()->getWidth(), tab()->getHeight(), compact, footer);
    }

    void expectFrameApplied (bool compact)
    {
        const auto f = expectedFrame (compact);
        for (int p = 0; p <= (int) RhythmPage::rhythm; ++p)
            EXPECT_EQ (tab()->getPage ((RhythmPage) p)->getBounds(), f.pages) << pageName ((RhythmPage) p);
        EXPECT_EQ (playButton().getBounds(), f.playButton);
        for (int i = 0; i < RhythmTabLayout::numPageButtons; ++i)
            EXPECT_EQ (tab()->getPageButton ((B) i).getBounds(), f.pageButtons[(size_t) i]) << i;
        if (! compact)
        {
            EXPECT_EQ (clockLabel().getBounds(), f.clockLabel);
        }
    }
};

TEST_F (RhythmFrameTest, theTabStartsOnThePatternPageAndKeepsClearOfTheDeviceButtons)
{
    ASSERT_TRUE (open (1000, 700));

    EXPECT_EQ (visiblePages(), texts ({ "pattern" }));
    EXPECT_TRUE (tab()->getPageButton (B::pattern).getToggleState());
    EXPECT_EQ (playButton().getCaption(), "PLAY");
    EXPECT_EQ (buttonTexts(), texts ({ "GLOBAL", "MANAGER", "KIT", "PATTERN", "ANIM", "LIVE", "SETUP" }));
    EXPECT_EQ (clockLabel().getText(), "CLOCK");

    // One instrument connected: its device button lies over the window's bottom band.
    const int footer = WexenAppLayoutHelper::getInstance()->footerHeight;
    ASSERT_GT (footer, 0);
    expectFrameApplied (false);
    const int freeBottom = tab()->getHeight() - footer;
    for (auto* child : tab()->getChildren())
    {
        if (child->isVisible())
        {
            EXPECT_LE (child->getBottom(), freeBottom) << child->getName();
        }
    }

    setCompact (true);
    expectFrameApplied (true);
    for (auto* child : tab()->getChildren())
    {
        if (child->isVisible())
        {
            EXPECT_LE (child->getBottom(), freeBottom) << child->getName();
        }
    }
}

TEST_F (RhythmFrameTest, eachPageButtonShowsItsPages)
{
    ASSERT_TRUE (open());

    struct Case
    {
        B button;
        juce::StringArray pages;
    };
    // MANAGER twice: a click on the button already on shows the page again.
    const Case cases[] = {
        { B::global, texts ({ "rhythm" }) },
        { B::manager, texts ({ "manager" }) },
        { B::manager, texts ({ "manager" }) },
        { B::kit, texts ({ "kit" }) },
        { B::anim, texts ({ "pattern", "anim" }) },
        { B::live, texts ({ "live" }) },
        { B::setup, texts ({ "settings" }) },
        { B::pattern, texts ({ "pattern" }) },
    };
    for (const auto& c : cases)
    {
        auto& button = tab()->getPageButton (c.button);
        click (button);
        EXPECT_EQ (visiblePages(), c.pages) << RhythmTabLayout::pageButtons[(size_t) c.button].text;
        EXPECT_TRUE (button.getToggleState());
        for (int i = 0; i < RhythmTabLayout::numPageButtons; ++i)
            EXPECT_EQ (tab()->getPageButton ((B) i).getToggleState(), (B) i == c.button);
    }
    // Only the preset manager asks for something as it opens: the instrument's pattern and kit
    // names, until they have arrived.
    const auto sent = written();
    EXPECT_FALSE (sent.isEmpty());
    for (const auto& m : sent)
        EXPECT_TRUE (m == "F0 00 21 07 66 0F 7F F7" || m == "F0 00 21 07 66 10 7F F7") << m << ": choosing a page sends nothing else";
}

TEST_F (RhythmFrameTest, thePresetManagerLeavesTheEditorsHeaderVisible)
{
    ASSERT_TRUE (open());
    click (tab()->getPageButton (B::manager));
    for (const bool compact : { false, true })
    {
        if (compact)
        {
            resizeEditor (540, 960);
            setCompact (true);
        }
        SCOPED_TRACE (compact ? "compact" : "wide");
        auto* page = tab()->getPage (RhythmPage::presetManager);
        // What the page shows, in the tab's pixels: its own buttons and caption, and the
        // controls of the librarian that covers it.
        juce::Rectangle<int> shown;
        for (auto* child : page->getChildren())
        {
            if (! child->isVisible())
                continue;
            if (child->getBounds() == page->getLocalBounds())
            {
                for (auto* control : child->getChildren())
                    if (control->isVisible())
                        shown = shown.isEmpty() ? control->getBoundsInParent() : shown.getUnion (control->getBoundsInParent());
            }
            else
                shown = shown.isEmpty() ? child->getBoundsInParent() : shown.getUnion (child->getBoundsInParent());
        }
        const auto face = shown + page->getPosition();
        EXPECT_FALSE (face.isEmpty());
        // Below the editor's header strip, as the other pages' content; beside the wide
        // button column, under the compact top row (the bottom row lies over every page).
        const auto& play = playButton();
        if (compact)
            EXPECT_GE (face.getY(), play.getBottom());
        else
        {
            EXPECT_GE (face.getY(), clockLabel().getY());
            EXPECT_GE (face.getX(), play.getRight());
        }
    }
}

TEST_F (RhythmFrameTest, theAnimationPageLetsClicksThroughToThePatternPage)
{
    ASSERT_TRUE (open());
    click (tab()->getPageButton (B::anim));
    ASSERT_TRUE (tab()->getPage (RhythmPage::animation)->isVisible());

    // The lanes lie over the grid; the pattern slots beside them stay the pattern page's.
    auto& slot = control<juce::Button> (*pageAs<WexenRhythmPatternSection> (RhythmPage::pattern), "PATTERN 4");
    press (slot);
    release (slot);
    settle();
    EXPECT_TRUE (slot.getToggleState());
    EXPECT_EQ (written(), texts ({ "B0 00 03" }));
}

TEST_F (RhythmFrameTest, switchingLayoutsSwapsTextsForIconsAndBack)
{
    ASSERT_TRUE (open());
    tab()->playStop (true);

    setCompact (true);
    EXPECT_EQ (buttonTexts(), texts ({ "", "", "", "", "", "", "" }));
    EXPECT_EQ (playButton().getCaption(), "");
    EXPECT_FALSE (clockLabel().isVisible());
    expectFrameApplied (true);

    setCompact (false);
    EXPECT_EQ (buttonTexts(), texts ({ "GLOBAL", "MANAGER", "KIT", "PATTERN", "ANIM", "LIVE", "SETUP" }));
    EXPECT_EQ (playButton().getCaption(), "STOP") << "still playing";
    EXPECT_TRUE (clockLabel().isVisible());
    expectFrameApplied (false);

    // A window too small for its margins lays everything out at zero size.
    editor->setSize (0, 0);
    tab()->setBounds ({});
    for (auto* child : tab()->getChildren())
    {
        EXPECT_GE (child->getWidth(), 0);
        EXPECT_GE (child->getHeight(), 0);
    }
}
} // namespace
} // namespace korvane::test
