// The pattern editor's two arrangements (and the compact one zoomed on one track), at the example
// sizes and as the page applies them: what an arrangement does not place is hidden.

#include "RhythmPatternTestSupport.h"
#include "tabs/wexenrhythm/pattern/WexenRhythmPatternLayout.h"

namespace korvane::test
{
namespace
{
using Mode = RhythmPatternLayout::Mode;
using R = juce::Rectangle<int>;

// The array is indexed by the value of Mode, not by the place on screen. The two orders differ, as
// SOLO comes before MUTE in the enum but below it on the page, so checks that walk the screen use
// modeOrderOnScreen.
R modeRect (const RhythmPatternLayout::Layout& l, Mode m) { return l.modeButtons[(size_t) m]; }

TEST (RhythmPatternLayout, theWideArrangementAtTheExampleSizes)
{
    // The last two arguments choose the compact arrangement and its zoom. At this size the grid
    // comes out whole: sixteen steps of 50 fill the 800 pixels from 250 to 1050, and eight rows of
    // 35 run from 100 to 380.
    auto l = RhythmPatternLayout::compute (1100, 660, false, false);
    EXPECT_EQ (l.trackLabel, R (100, 80, 150, 20));
    EXPECT_FLOAT_EQ (l.labelFontHeight, 10.0f);
    EXPECT_EQ (l.patternLabel, R (1050, 80, 50, 20));
    EXPECT_EQ (l.stepNumberLabels[0], R (250, 80, 50, 20));
    EXPECT_EQ (l.rows[0], R (250, 100, 800, 35));
    EXPECT_EQ (l.trackButtons[7], R (100, 345, 150, 35));
    EXPECT_EQ (l.patternButtons[15], R (1050, 625, 50, 35));
    // A beat frame covers four steps and all eight rows: 4 * 50 = 200 wide and 8 * 35 = 280 high.
    EXPECT_EQ (l.beatFrames[0], R (250, 100, 200, 280));
    EXPECT_EQ (l.stepHighlights[15], R (1000, 100, 50, 280));
    // The heights are uneven but add up to 280, from 380 to the bottom at 660. MUTE ends at 472 +
    // 48 = 520, level with the line between the two pad rows.
    const std::pair<Mode, R> modes1100[] = {
        { Mode::trigger, { 100, 380, 150, 46 } },
        { Mode::input, { 100, 426, 150, 46 } },
        { Mode::mute, { 100, 472, 150, 48 } },
        { Mode::solo, { 100, 520, 150, 44 } },
        { Mode::kit, { 100, 564, 150, 46 } },
        { Mode::fill, { 100, 610, 150, 50 } },
    };
    for (const auto& [mode, bounds] : modes1100)
        EXPECT_EQ (modeRect (l, mode), bounds) << (int) mode;
    EXPECT_EQ (l.pads[0], R (250, 380, 200, 140));
    EXPECT_EQ (l.pads[4], R (250, 520, 200, 140));

    // 1000 x 700: the pad line and the MUTE/SOLO line differ by one pixel.
    l = RhythmPatternLayout::compute (1000, 700, false, false);
    // Six tops and the last bottom make seven edges. Together with the heights below they prove
    // that the buttons meet with no gap or overlap from 403 to 700.
    std::vector<int> edges;
    for (auto mode : RhythmPatternLayout::modeOrderOnScreen)
        edges.push_back (modeRect (l, mode).getY());
    edges.push_back (modeRect (l, Mode::fill).getBottom());
    EXPECT_EQ (edges, (std::vector<int>{ 403, 452, 501, 552, 599, 648, 700 }));
    // Each height is the distance between two edges: 552 - 501 = 51 for MUTE and 599 - 552 = 47
    // for SOLO.
    for (auto mode : RhythmPatternLayout::modeOrderOnScreen)
        EXPECT_EQ (modeRect (l, mode).getHeight(), (mode == Mode::mute ? 51 : mode == Mode::solo ? 47
                                                        : mode == Mode::fill                     ? 52
                                                                                                 : 49));
    EXPECT_EQ (l.pads[0].getY(), 403);
    EXPECT_EQ (l.pads[0].getBottom(), 551);
    EXPECT_EQ (l.pads[4].getY(), 551);
    EXPECT_EQ (l.pads[4].getBottom(), 700);
}

TEST (RhythmPatternLayout, theCompactArrangementZoomedAndNot)
{
    auto l = RhythmPatternLayout::compute (1000, 700, true, false);
    EXPECT_EQ (l.previousTrack, R (0, 100, 250, 50));
    EXPECT_EQ (l.nextTrack, R (250, 100, 250, 50));
    EXPECT_EQ (l.trackNumber, R (500, 100, 250, 50));
    EXPECT_EQ (l.zoom, R (750, 100, 250, 50));
    for (int r = 0; r < 8; ++r)
    {
        EXPECT_EQ (l.rows[(size_t) r], R (0, 150 + 25 * r, 1000, 25)) << r;
        EXPECT_EQ (l.trackHighlights[(size_t) r], l.rows[(size_t) r]) << r;
    }
    // The track buttons cover the same rectangle as the rows, 150 to 350 over the full width, in
    // two lines of four. In this arrangement they are an overlay, so the overlap is intended.
    EXPECT_EQ (l.trackButtons[0], R (0, 150, 250, 100));
    EXPECT_EQ (l.trackButtons[7], R (750, 250, 250, 100));
    // The edges are rounded, not the widths. 1000 / 6 = 166.67 puts them at 0, 167, 333, 500, 667,
    // 833 and 1000, and each width is the distance to the next edge, so the six add up to 1000.
    const int modeX[] = { 0, 167, 333, 500, 667, 833 }, modeW[] = { 167, 166, 167, 167, 166, 167 };
    for (size_t k = 0; k < RhythmPatternLayout::modeOrderOnScreen.size(); ++k)
        EXPECT_EQ (modeRect (l, RhythmPatternLayout::modeOrderOnScreen[k]), R (modeX[k], 350, modeW[k], 50)) << k;
    EXPECT_EQ (l.pads[0], R (0, 400, 250, 75));
    EXPECT_EQ (l.pads[4], R (0, 475, 250, 75));
    EXPECT_EQ (l.patternButtons[9], R (125, 600, 125, 50));
    EXPECT_EQ (l.beatFrames[1], R (250, 150, 250, 200));
    // A step is 62.5 wide: with its left edge at 312 and its right at 375, this one gets 63.
    EXPECT_EQ (l.stepHighlights[5], R (312, 150, 63, 200)); // 312.5 goes to the even pixel

    l = RhythmPatternLayout::compute (1000, 700, true, true);
    // Zoomed, all rows share one rectangle, since one track shows at a time. It runs from 150 to
    // 550 and so takes in the space of the mode buttons and pads.
    for (const auto& row : l.rows)
        EXPECT_EQ (row, R (0, 150, 1000, 400));
    EXPECT_EQ (l.stepHighlights[5], R (250, 250, 250, 100));
    EXPECT_EQ (l.stepHighlights[15], R (750, 450, 250, 100));

    // Ties go to the even pixel.
    l = RhythmPatternLayout::compute (1100, 700, true, false);
    // 1100 / 8 = 137.5, so every other button starts on a half pixel: 137.5 goes up to 138 but
    // 412.5 goes down to 412. Plain rounding up would give 413 and 963.
    std::vector<int> xs;
    for (int p = 0; p < 8; ++p)
        xs.push_back (l.patternButtons[(size_t) p].getX());
    EXPECT_EQ (xs, (std::vector<int>{ 0, 138, 275, 412, 550, 688, 825, 962 }));
    EXPECT_EQ (l.patternButtons[15].getRight(), 1100);
}

// These pages have fewer pixels than the layout has parts, such as 11 across for sixteen steps. A
// part may shrink to zero, but may not get a negative size or reach past the page's right or
// bottom edge.
TEST (RhythmPatternLayout, tinyPagesGetNoNegativeSizes)
{
    for (int w : { 0, 1, 5, 11 })
        for (int h : { 0, 1, 5, 28 })
            for (bool compact : { false, true })
                for (bool zoomed : { false, true })
                {
                    const auto l = RhythmPatternLayout::compute (w, h, compact, zoomed);
                    std::vector<R> all;
                    // These three share one array type, which the braced list needs; the other
                    // groups are added on their own.
                    for (const auto* group : { &l.trackButtons, &l.rows, &l.pads })
                        all.insert (all.end(), group->begin(), group->end());
                    all.insert (all.end(), l.patternButtons.begin(), l.patternButtons.end());
                    all.insert (all.end(), l.stepHighlights.begin(), l.stepHighlights.end());
                    all.insert (all.end(), l.modeButtons.begin(), l.modeButtons.end());
                    for (const auto& r : all)
                        EXPECT_TRUE (r.getWidth() >= 0 && r.getHeight() >= 0 && r.getRight() <= w && r.getBottom() <= h)
                            << w << " x " << h << " " << r.toString();
                }
}

// Adds only a suite name of its own: GoogleTest does not let TEST and TEST_F share a suite.
class RhythmPatternPageTest : public RhythmPatternFixture
{
};

TEST_F (RhythmPatternPageTest, eachArrangementShowsOnlyWhatItPlaces)
{
    ASSERT_TRUE (open());
    auto& p = page();
    // Expected bounds come from the page's real size, so the test does not depend on how large the
    // tab opens. They are used again after the return to wide, which therefore has to restore the
    // same size.
    const auto wide = RhythmPatternLayout::compute (p.getWidth(), p.getHeight(), false, false);
    EXPECT_EQ (rowSection (3).getBounds(), wide.rows[3]);
    EXPECT_EQ (modeButton (Mode::trigger).getButtonText(), "TRIGGER");
    EXPECT_TRUE (trackLabel().isVisible());
    for (auto* c : std::initializer_list<juce::Component*>{ &zoomButton(), &trackNumberButton(), &nextTrackButton(), &previousTrackButton() })
        EXPECT_FALSE (c->isVisible());
    for (int r = 0; r < 8; ++r)
        EXPECT_FALSE (trackHighlight (r).isVisible()) << "the wide arrangement shows the track through its button";

    setCompact (true);
    const auto compact = RhythmPatternLayout::compute (p.getWidth(), p.getHeight(), true, false);
    EXPECT_EQ (rowSection (3).getBounds(), compact.rows[3]);
    EXPECT_EQ (modeButton (Mode::trigger).getButtonText(), "TRIG");
    EXPECT_EQ (modeButton (Mode::input).getButtonText(), "INP");
    EXPECT_FALSE (trackLabel().isVisible());
    EXPECT_FALSE (stepNumberLabel (0).isVisible());
    EXPECT_TRUE (zoomButton().isVisible());
    EXPECT_TRUE (trackHighlight (0).isVisible());
    EXPECT_EQ (trackHighlight (0).getBounds(), compact.trackHighlights[0]);
    for (int t = 0; t < 8; ++t)
        EXPECT_FALSE (trackButton (t).isVisible()) << "the track overlay is closed";

    // The track-number button opens the overlay, zoomed or not.
    click (trackNumberButton());
    for (int t = 0; t < 8; ++t)
        EXPECT_TRUE (trackButton (t).isVisible());
    // Zooming leaves an open overlay open; the second press of the track-number button is what
    // closes it.
    click (zoomButton());
    EXPECT_EQ (zoomButton().getButtonText(), "ZOOM -");
    for (int t = 0; t < 8; ++t)
        EXPECT_TRUE (trackButton (t).isVisible());
    click (trackNumberButton());
    for (int t = 0; t < 8; ++t)
        EXPECT_FALSE (trackButton (t).isVisible());

    // Back to wide with the zoom on: every track shows again, and the compact controls go.
    setCompact (false);
    // Leaving the compact arrangement drops the zoom as well. Otherwise one enlarged row would
    // remain, with the button that undoes it hidden.
    EXPECT_FALSE (zoomButton().getToggleState());
    for (int r = 0; r < 8; ++r)
    {
        EXPECT_TRUE (rowSection (r).isVisible());
        EXPECT_FALSE (rowSection (r).isGridLayout());
    }
    EXPECT_EQ (rowSection (7).getBounds(), wide.rows[7]);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE (padButton (i).isVisible());
    // The overlay was closed above, yet the buttons show: the wide arrangement places them
    // whatever the overlay's state.
    for (int t = 0; t < 8; ++t)
        EXPECT_TRUE (trackButton (t).isVisible());
    EXPECT_TRUE (trackLabel().isVisible());
    EXPECT_FALSE (zoomButton().isVisible());
    EXPECT_FALSE (trackHighlight (0).isVisible());
    EXPECT_EQ (modeButton (Mode::input).getButtonText(), "INPUT");
}

TEST_F (RhythmPatternPageTest, theZoomShowsTheSelectedTrackAsAFourByFourBlock)
{
    ASSERT_TRUE (open());
    setCompact (true);
    auto& p = page();
    click (nextTrackButton());
    click (nextTrackButton());
    ASSERT_EQ (p.getState().selectedTrack, 2);

    click (zoomButton());
    EXPECT_EQ (zoomButton().getButtonText(), "ZOOM -");
    const auto zoomed = RhythmPatternLayout::compute (p.getWidth(), p.getHeight(), true, true);
    for (int r = 0; r < 8; ++r)
    {
        auto& row = rowSection (r);
        EXPECT_EQ (row.isVisible(), row.getRowIndex() == 2) << row.getRowIndex();
        // The hidden rows have these bounds too, so whichever one becomes visible is already in
        // place.
        EXPECT_EQ (row.getBounds(), zoomed.rows[0]);
        EXPECT_TRUE (row.isGridLayout());
    }
    // Steps 0 to 3 on the top line, 12 to 15 on the bottom one.
    auto& row = rowSection (2);
    EXPECT_EQ (stepOf (row, 3).getY(), 0);
    EXPECT_EQ (stepOf (row, 4).getX(), 0);
    EXPECT_EQ (stepOf (row, 15).getBottom(), row.getHeight());
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE (padButton (i).isVisible());
    for (auto mode : { Mode::trigger, Mode::input, Mode::solo, Mode::mute, Mode::kit, Mode::fill })
        EXPECT_FALSE (modeButton (mode).isVisible());
    for (int g = 0; g < 4; ++g)
        EXPECT_FALSE (beatFrame (g).isVisible());
    EXPECT_FALSE (trackHighlight (2).isVisible());

    // Stepping while zoomed moves the one visible row.
    clearAll();
    click (previousTrackButton());
    settle();
    // Control Change 95 (5F hex) carries the track's index, so stepping back from track 2 sends 1.
    EXPECT_EQ (written(), texts ({ "B0 5F 01" }));
    EXPECT_TRUE (rowSection (1).isVisible());
    EXPECT_FALSE (rowSection (2).isVisible());

    click (zoomButton());
    EXPECT_EQ (zoomButton().getButtonText(), "ZOOM +");
    for (int r = 0; r < 8; ++r)
    {
        EXPECT_TRUE (rowSection (r).isVisible());
        EXPECT_FALSE (rowSection (r).isGridLayout());
    }
    // The track chosen while zoomed stays selected, so the highlight comes back on 1 and not on 2,
    // where the zoom began.
    EXPECT_TRUE (trackHighlight (1).isVisible());
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE (padButton (i).isVisible());
}
} // namespace
} // namespace korvane::test
