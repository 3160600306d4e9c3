// A groove row on its own: its step ends from a table, and the boundary drag with its limits
// (the tempo page lets the mouse through its rows, so the drag is only reachable here).

#include "support/SyntheticMouse.h"
#include "tabs/wexenrhythm/groove/WexenRhythmGrooveRowSection.h"
#include "tabs/wexenrhythm/groove/WexenRhythmRhythmSection.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
const WexenRhythmGrooveRowSection::Colours colours{ juce::Colour (0xFF000000), juce::Colour (0xFF404040), juce::Colour (0xFF202020),
                                                    juce::Colour (0x20FFFFFF), juce::Colour (0xFFF47B20), juce::Colour (0x40F47B20) };

class RhythmGrooveRowTest : public ::testing::Test
{
protected:
    RhythmGrooveRowTest()
    {
        row.setBounds (0, 0, 960, 40); // 10 pixels a tick
        row.setStepLengths (juce::Array<int> (WexenRhythmRhythmSection::grooves[0].data(), 16));
    }

    juce::String ends() const
    {
        juce::StringArray s;
        for (int e : row.getStepEnds())
            s.add (juce::String (e));
        return s.joinIntoString (" ");
    }

    WexenRhythmGrooveRowSection row{ colours, 96 };
    SyntheticMouse mouse{ row };
};
} // namespace

TEST_F (RhythmGrooveRowTest, stepEndsAreTheRunningSumsOfTheLengths)
{
    EXPECT_EQ (ends(), "8 16 20 24 32 40 44 48 56 64 68 72 80 88 92 96");
    EXPECT_FLOAT_EQ (row.getPointX (0), 80.0f);
    EXPECT_FLOAT_EQ (row.getBeatX (2), 480.0f);

    row.setStepLengths ({});
    EXPECT_EQ (ends(), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0") << "an empty table puts every line at 0";
    row.setStepLengths ({ 6, 6 });
    EXPECT_EQ (row.getStepEnds().size(), 16);
    EXPECT_EQ (row.getStepEnds()[15], 12) << "missing lengths count 0";
}

TEST_F (RhythmGrooveRowTest, aBoundaryMovesOnlyWhileBothStepsStayBetweenThreeAndTwelveTicks)
{
    struct Row
    {
        float x;
        int end0;
        const char* why;
    };
    // Boundary 0 lies between step 0 (0..8) and step 1 (8..16).
    const Row rows[] = {
        { 20.0f, 8, "2 ticks: step 0 too short" },
        { 30.0f, 8, "3 ticks: step 1 would be 13 long" },
        { 40.0f, 4, "4 ticks" },
        { 120.0f, 12, "12 ticks" },
        { 130.0f, 8, "13 ticks: step 0 too long" },
    };
    for (const auto& r : rows)
    {
        row.setStepLengths (juce::Array<int> (WexenRhythmRhythmSection::grooves[0].data(), 16));
        mouse.move (80.0f, 20.0f);
        ASSERT_TRUE (row.isHovered (0));
        mouse.press (80.0f, 20.0f);
        EXPECT_TRUE (row.isDragging());
        mouse.drag (r.x, 20.0f);
        mouse.release();
        EXPECT_EQ (row.getStepEnds()[0], r.end0) << r.why;
        EXPECT_EQ (row.getStepLengths()[0] + row.getStepLengths()[1], 16) << r.why;
    }
    EXPECT_FALSE (row.isDragging());

    // Between ends 0 and 24, boundary 0 cannot go to 4: step 1 would be 20 ticks long.
    row.setStepLengths ({ 12, 12, 12, 12, 6, 6, 6, 6, 6, 6, 6, 6, 0, 0, 0, 0 });
    row.movePoint (0, 40.0f);
    EXPECT_EQ (row.getStepEnds()[0], 12) << "step 1 would be 20 ticks";
}

TEST_F (RhythmGrooveRowTest, theLastStepMovesButTheBarsEndNeverDoes)
{
    row.movePoint (14, 930.0f);
    EXPECT_EQ (row.getStepEnds()[14], 93);
    EXPECT_EQ (row.getStepLengths()[15], 3);
    EXPECT_EQ (row.getStepEnds()[15], 96);

    row.movePoint (15, 900.0f);
    row.movePoint (-1, 10.0f);
    EXPECT_EQ (row.getStepEnds()[15], 96);

    // Hovering the right edge marks it, but a drag there moves nothing.
    mouse.move (958.0f, 20.0f);
    mouse.press (958.0f, 20.0f);
    mouse.drag (900.0f, 20.0f);
    mouse.release();
    EXPECT_EQ (row.getStepEnds()[15], 96);
}

TEST_F (RhythmGrooveRowTest, ofTwoNearEndsOnlyTheLeftOneIsMarked)
{
    row.setStepLengths ({ 3, 3, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 12, 12 });
    mouse.move (45.0f, 20.0f); // ends at 30 and 60 px, both within 16
    EXPECT_TRUE (row.isHovered (0));
    EXPECT_FALSE (row.isHovered (1));
    mouse.exit();
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE (row.isHovered (i)) << i;
}
} // namespace korvane::test
