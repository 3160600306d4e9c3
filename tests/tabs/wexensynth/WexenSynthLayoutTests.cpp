// Where the Wexen Synth tab puts its pages and controls, checked at sizes worked out by hand in
// each of the four arrangements, where the rounding (halves to even) and the edges that are
// measured from the tab's edge rather than from the margin make a difference.

#include "tabs/wexensynth/WexenSynthLayout.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
using namespace WexenSynthLayout;

// One element with the rectangle it must get, in the tab's own coordinates.
struct Placed
{
    Element element;
    juce::Rectangle<int> bounds;
};

// One tab size and flag with the outcome worked out for it. The expected list is a selection: the
// portrait desktop case, for instance, leaves out feg and aeg, and elements not listed go
// unchecked by the placement test.
struct LayoutCase
{
    const char* name;
    int width, height;
    bool compact;
    // The four margins fit 2% of the height on the desktop and 1% in the compact layout: 700 gives
    // 14 and 1100 gives 22, then 700 gives 7, and 450 gives 4.5, which goes to the even 4.
    int margin;
    float labelFont;
    std::vector<Placed> expected;
};

// The page buttons follow one another in the enum from firstPageButton, so a button is reached by
// its offset, 0 to 7. Inserting an element between them would shift these names.
const Element oscButton = Element (firstPageButton + 0), keybButton = Element (firstPageButton + 3),
              presetButton = Element (firstPageButton + 7);

// The rectangles can be checked by adding up. In the first case the columns 390 + 292 + 390 fill
// 1072, which is 1100 less two margins of 14, and the left column runs 95 + 265 + 224 + 102 = 686,
// which is 700 less one margin.
std::vector<LayoutCase> layoutCases()
{
    return {
        { "desktopLandscape1100x700",
          1100,
          700,
          false,
          14,
          10.0f,
          { { osc, { 14, 95, 390, 265 } },
            { filter, { 404, 95, 292, 224 } },
            { lfo, { 696, 95, 390, 265 } },
            { feg, { 14, 360, 390, 224 } },
            { aeg, { 696, 360, 390, 224 } },
            { keyboard, { 404, 462, 292, 224 } },
            { fx, { 14, 584, 390, 102 } },
            { phonesLabel, { 696, 584, 111, 20 } },
            { liveLabel, { 794, 584, 195, 20 } },
            { setupLabel, { 989, 584, 97, 20 } },
            { volumeBox, { 696, 604, 111, 82 } },
            { liveButton, { 794, 604, 195, 82 } },
            { setupButton, { 989, 604, 97, 82 } },
            { librarian, { 14, 14, 1072, 672 } },
            { settings, { 14, 95, 1072, 591 } },
            { live, { 14, 95, 1072, 591 } } } },
        { "desktopPortrait700x1100",
          700,
          1100,
          false,
          22,
          12.0f,
          { { osc, { 22, 118, 328, 312 } },
            { lfo, { 350, 118, 328, 312 } },
            { filter, { 22, 430, 268, 264 } },
            { keyboard, { 432, 430, 246, 264 } },
            { fx, { 22, 958, 328, 120 } },
            { volumeBox, { 350, 982, 82, 96 } },
            { phonesLabel, { 350, 958, 82, 24 } },
            { librarian, { 22, 22, 656, 1056 } } } },
        { "compactPortrait400x700",
          400,
          700,
          true,
          7,
          16.8f,
          { { oscButton, { 7, 49, 96, 49 } },
            { Element (firstPageButton + 1), { 103, 49, 90, 49 } },
            { Element (firstPageButton + 2), { 193, 49, 97, 49 } },
            { keybButton, { 290, 49, 103, 49 } },
            { presetButton, { 290, 98, 103, 49 } },
            { osc, { 7, 147, 386, 319 } },
            { fx, { 7, 147, 386, 319 } },
            { keyboard, { 7, 49, 386, 644 } },
            { settings, { 7, 49, 386, 644 } },
            { liveButton, { 7, 637, 96, 56 } },
            { phonesLabel, { 103, 637, 187, 56 } },
            { volumeBar, { 103, 637, 187, 56 } },
            { setupButton, { 290, 637, 103, 56 } } } },
        { "compactLandscape800x450",
          800,
          450,
          true,
          4,
          17.7f,
          { { osc, { 4, 55, 453, 391 } },
            { oscButton, { 457, 55, 113, 55 } },
            { keybButton, { 457, 110, 113, 56 } },
            { liveButton, { 679, 166, 117, 55 } },
            { keyboard, { 4, 55, 792, 391 } },
            { phonesLabel, { 457, 387, 226, 59 } },
            { volumeBar, { 457, 387, 226, 59 } },
            { setupButton, { 683, 387, 113, 59 } } } },
    };
}

// The empty body just ties the case type to the suite; both TEST_P bodies below run once for each
// of the four cases.
class WexenSynthLayoutTest : public ::testing::TestWithParam<LayoutCase>
{
};
} // namespace

TEST_P (WexenSynthLayoutTest, placesEveryElementWhereTheArrangementPutsIt)
{
    const auto& c = GetParam();
    const auto frame = compute (c.width, c.height, c.compact);
    EXPECT_EQ (frame.compact, c.compact);
    EXPECT_EQ (frame.margin, c.margin);
    // The font height is a float, so it is compared with a small tolerance, while the rectangles
    // must match to the pixel.
    EXPECT_NEAR (frame.labelFontHeight, c.labelFont, 0.01f);
    for (const auto& p : c.expected)
        EXPECT_EQ (frame.bounds[(size_t) p.element], p.bounds) << "element " << (int) p.element;
}

// The case name becomes the test's suffix. GoogleTest accepts no spaces or punctuation such as
// hyphens there, and the names must differ from one another.
INSTANTIATE_TEST_SUITE_P (Arrangements, WexenSynthLayoutTest, ::testing::ValuesIn (layoutCases()),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (WexenSynthLayout, theSoundPagesShareOnePlaceInTheCompactArrangement)
{
    // One portrait and one landscape size, since the two compact arrangements place their pages
    // differently.
    for (const auto size : { juce::Point<int> (400, 700), juce::Point<int> (800, 450) })
    {
        const auto frame = compute (size.x, size.y, true);
        for (auto page : { lfo, filter, feg, aeg, fx })
            EXPECT_EQ (frame.bounds[page], frame.bounds[osc]) << size.toString();
        // These pages take the larger rectangle of the keyboard, which also covers the page
        // buttons: at 400 by 700 it starts at y 49, the sound pages at 147.
        for (auto page : { settings, live, librarian })
            EXPECT_EQ (frame.bounds[page], frame.bounds[keyboard]) << size.toString();
    }
}

// The editor's header covers the tab's top band whether or not its device buttons cover the
// bottom one: with the buttons the band must not shrink (the pages would slide under the header),
// and nothing may reach into the buttons' band.
TEST_P (WexenSynthLayoutTest, theDeviceButtonsTakeTheBottomBandAndLeaveTheHeaderBand)
{
    const auto& c = GetParam();
    constexpr int reserve = 80;
    const auto plain = compute (c.width, c.height, c.compact);
    // The fourth argument is the height kept free at the bottom for the device buttons.
    const auto withButtons = compute (c.width, c.height, c.compact, reserve);
    // The margin is taken from the result with the reserve, as it may differ from the plain one.
    // With a margin of 14 and a height of 700 the limit would be 700 - 80 - 14 = 606.
    const int bottom = c.height - reserve - withButtons.margin;

    // In compact portrait the page buttons lie above the pages, at y 49 against 147, so they mark
    // the edge below the header there.
    const Element firstRow = c.compact ? oscButton : osc;
    // Two pixels of play are allowed: a first row at 95 may move to between 93 and 97, but not
    // slide up under the header.
    EXPECT_NEAR (withButtons.bounds[firstRow].getY(), plain.bounds[firstRow].getY(), 2);
    // The setup button must end exactly on the limit, which shows that the space above the reserve
    // is used up; the other elements merely may not pass it.
    EXPECT_EQ (withButtons.bounds[setupButton].getBottom(), bottom);
    for (int e = 0; e < numElements; ++e)
        EXPECT_LE (withButtons.bounds[(size_t) e].getBottom(), bottom) << "element " << e;
    // Keeping clear of the band must not be bought by squeezing a page to nothing.
    for (auto page : { osc, lfo, filter, feg, aeg, fx, keyboard })
        EXPECT_GT (withButtons.bounds[page].getHeight(), 0) << "page " << (int) page;
}

// Margins and the reserve can exceed the size itself: a height of 3 less a reserve of 80 is
// already -77, and such a remainder must end as a width or height of zero.
TEST (WexenSynthLayout, degenerateSizesGiveEmptyRectanglesNotNegativeOnes)
{
    for (const bool compact : { false, true })
        for (const auto size : { juce::Point<int> (0, 0), juce::Point<int> (1, 1), juce::Point<int> (3, 500),
                                 juce::Point<int> (500, 3), juce::Point<int> (-10, -10) })
        {
            for (const int reserve : { 0, 80 })
            {
                const auto frame = compute (size.x, size.y, compact, reserve);
                for (const auto& r : frame.bounds)
                {
                    EXPECT_GE (r.getWidth(), 0) << size.toString() << (compact ? " compact" : " desktop") << reserve;
                    EXPECT_GE (r.getHeight(), 0) << size.toString() << (compact ? " compact" : " desktop") << reserve;
                }
            }
        }
}
} // namespace korvane::test
