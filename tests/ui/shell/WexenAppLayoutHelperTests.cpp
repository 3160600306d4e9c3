/*
 * Feeds made-up display sizes to the application's single layout helper and checks the compact or
 * landscape decision, the enabled orientations and the calls listeners get. The helper is shared
 * by all tests in the process, so the fixture sets a known 1920 x 1080 display before each one.
 * Listeners here are local objects registered with that long-lived helper, so each test has to
 * remove them before it ends.
 */
#include "support/TestSupport.h"
#include "ui/shell/WexenAppLayoutHelper.h"

namespace
{
struct RecordingLayoutListener : WexenAppLayoutHelper::Listener
{
    void layoutChanged (bool compact) override
    {
        // Recorded before onChange runs, so a listener that removes itself there still shows the
        // call.
        calls.add (compact);
        if (onChange)
            onChange();
    }

    juce::Array<bool> calls;
    std::function<void()> onChange;
};

// Both areas are the same, so the result does not depend on which of the two the helper reads.
juce::Displays::Display displayOf (int width, int height)
{
    juce::Displays::Display d;
    d.totalArea = { 0, 0, width, height };
    d.userArea = d.totalArea;
    d.isMain = true;
    return d;
}

class LayoutHelperTest : public ::testing::Test
{
protected:
    WexenAppLayoutHelper& helper = *WexenAppLayoutHelper::getInstance();

    // Starts each test from the wide, non-compact decision, whatever size the previous test left
    // in the helper.
    void SetUp() override
    {
        helper.updateLayoutFor (nullptr);
        setDisplay (1920, 1080);
    }
    // Runs after the locals of the test body are gone, so a listener left registered would be a
    // dangling pointer by now.
    void TearDown() override { helper.updateLayout(); }

    void setDisplay (int w, int h)
    {
        const auto d = displayOf (w, h);
        helper.updateLayoutFor (&d);
    }
};

TEST_F (LayoutHelperTest, theServiceIsOneObjectBuiltWithItsMeasuresClear)
{
    EXPECT_EQ (WexenAppLayoutHelper::getInstance(), &helper);
    EXPECT_EQ (helper.headerHeight, 0);
    EXPECT_EQ (helper.sectionSpacing, 0.0f);
    EXPECT_EQ (helper.sectionUnit, 0.0f);
    EXPECT_TRUE (helper.editorArea.isEmpty());

    // The shared styles are told apart by their palettes.
    EXPECT_EQ (helper.trumilLookAndFeel.findColour (0x21070003).getARGB(), 0xfff47b20u);
    EXPECT_EQ (helper.wexenSynth2LookAndFeel.findColour (0x21070003).getARGB(), 0xff1b8cccu);
    EXPECT_EQ (helper.zarnelLookAndFeel.findColour (0x21070010).getARGB(), 0xff5d7080u);
    EXPECT_EQ (helper.ostralLookAndFeel.findColour (0x21070010).getARGB(), 0xff205a8du);
    EXPECT_EQ (helper.globalLookAndFeel.findColour (0x21070010).getARGB(), 0xff1a1a1au);
}

struct DisplayCase
{
    int width, height;
    bool compact;
    // A set of JUCE orientation flags: 3 is upright and upside down (1 + 2), 12 is the two
    // sideways positions (4 + 8).
    int orientations;
};

// Takes the parameter interface rather than TestWithParam, which would bring in a second
// ::testing::Test base.
class LayoutThreshold : public LayoutHelperTest, public ::testing::WithParamInterface<DisplayCase>
{};

TEST_P (LayoutThreshold, aDisplayBelow501PixelsEitherWayGivesTheCompactPortraitLayout)
{
    const auto& c = GetParam();
    setDisplay (c.width, c.height);

    EXPECT_EQ (helper.getDisplayWidth(), c.width);
    EXPECT_EQ (helper.getDisplayHeight(), c.height);
    EXPECT_EQ (helper.compactLayout, c.compact);
    EXPECT_EQ (helper.landscapeLayout, ! c.compact);
    EXPECT_EQ (helper.orientations, c.orientations);
    EXPECT_EQ (juce::Desktop::getInstance().getOrientationsEnabled(), c.orientations);
}

// One side of 500 or less is enough for compact: 501 x 500 and 500 x 501 are compact, 501 x 501 is
// not. A display of 0 x 0 counts as compact too.
INSTANTIATE_TEST_SUITE_P (WexenAppLayoutHelper, LayoutThreshold, ::testing::Values (DisplayCase{ 500, 900, true, 3 }, DisplayCase{ 1920, 1080, false, 12 }, DisplayCase{ 501, 501, false, 12 }, DisplayCase{ 501, 500, true, 3 }, DisplayCase{ 500, 501, true, 3 }, DisplayCase{ 0, 0, true, 3 }));

TEST_F (LayoutHelperTest, withoutAPrimaryDisplayTheLastKnownSizeIsKept)
{
    setDisplay (400, 800);
    helper.updateLayoutFor (nullptr);
    EXPECT_EQ (helper.getDisplayWidth(), 400);
    EXPECT_TRUE (helper.compactLayout);

    setDisplay (1280, 1024);
    helper.updateLayoutFor (nullptr);
    EXPECT_EQ (helper.getDisplayWidth(), 1280);
    EXPECT_FALSE (helper.compactLayout);
}

// addListener calls the new listener at once, so b, added twice, starts with two entries and gets
// two more at the change to compact. Removing it once takes away one registration only, so the
// change back adds a single fifth entry.
TEST_F (LayoutHelperTest, listenersHearTheCurrentDecisionAtOnceAndThenOnlyItsChanges)
{
    RecordingLayoutListener a, b;
    helper.addListener (&a);
    EXPECT_EQ (a.calls, juce::Array<bool> ({ false }));

    setDisplay (1920, 1200); // no change of decision
    helper.updateLayoutFor (nullptr);
    EXPECT_EQ (a.calls.size(), 1);

    helper.addListener (&b);
    helper.addListener (&b); // twice added, twice told
    setDisplay (480, 800);
    setDisplay (480, 800);
    EXPECT_EQ (a.calls, juce::Array<bool> ({ false, true }));
    EXPECT_EQ (b.calls, juce::Array<bool> ({ false, false, true, true }));

    helper.removeListener (&b);
    helper.removeListener (&a);
    helper.removeListener (&a); // absent: nothing happens
    setDisplay (1920, 1080);
    EXPECT_EQ (a.calls.size(), 2);
    EXPECT_EQ (b.calls.size(), 5);

    helper.removeListener (&b);
    setDisplay (480, 800);
    EXPECT_EQ (b.calls.size(), 5);
}

TEST_F (LayoutHelperTest, aListenerMayRemoveItselfWhileItIsTold)
{
    RecordingLayoutListener first, second;
    helper.addListener (&first);
    helper.addListener (&second);
    // Set only after addListener, which already calls the listener once; set earlier, first would
    // remove itself during its own registration. The removal now happens in the middle of the
    // notification round, and second must not be skipped by it.
    first.onChange = [&] { helper.removeListener (&first); };

    setDisplay (480, 800);
    EXPECT_EQ (first.calls, juce::Array<bool> ({ false, true }));
    EXPECT_EQ (second.calls, juce::Array<bool> ({ false, true }));

    helper.removeListener (&second);
}
} // namespace
