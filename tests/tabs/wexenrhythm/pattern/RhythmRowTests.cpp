// The pattern editor's step rows through the framework's own mouse dispatch: press, drag and
// hold, the instrument's step and clear messages with the state block after them, and the two
// step layouts.

#include "RhythmPatternTestSupport.h"

namespace korvane::test
{
namespace
{
class RhythmRowTest : public RhythmPatternFixture
{
protected:
    WexenRhythmRowSection& row (int r) { return rowSection (r); }
    WexenDrumGridButton& step (int r, int s) { return stepOf (row (r), s); }
    juce::Point<float> at (int r, int s) { return pointOf (step (r, s)); }

    /** Lights steps without sending, as a pattern the instrument already has. */
    void light (int r, std::initializer_list<int> steps)
    {
        for (int s : steps)
            step (r, s).setToggleState (true, juce::dontSendNotification);
    }

    juce::String stepsOf (int r)
    {
        juce::String s;
        for (int i = 0; i < 16; ++i)
            s << (step (r, i).getToggleState() ? "1" : "0");
        return s;
    }

    juce::String stateRow (int r)
    {
        juce::String s;
        for (int i = 0; i < 16; ++i)
            s << (state()->patternSteps[r * 16 + i] != 0 ? "1" : "0");
        return s;
    }

    /** Presses and keeps the hold in the test's hands: the row's own 1.5 s timer is stopped and
        its ticks are run by the test. */
    void pressAndHold (int r, int s)
    {
        pressAt (at (r, s));
        ASSERT_TRUE (row (r).isTimerRunning());
        EXPECT_EQ (row (r).getTimerInterval(), DrumStepRow::holdIntervalMs);
        row (r).stopTimer();
    }
};

TEST_F (RhythmRowTest, aPressSendsTheNewStateAtOnceAndTheReleaseNothing)
{
    ASSERT_TRUE (open());

    pressAt (at (2, 5));
    settle();
    EXPECT_EQ (written(), texts ({ "B0 68 45" })) << "sent at the press";
    releaseAt (at (2, 5));
    mouseAt ({ 1.0f, 1.0f }, false);
    settle();
    EXPECT_EQ (written(), texts ({ "B0 68 45" }));
    EXPECT_EQ (stateRow (2), "0000010000000000") << "the state block follows what is sent";

    clearAll();
    pressAt (at (2, 5));
    releaseAt (at (2, 5));
    settle();
    EXPECT_EQ (written(), texts ({ "B0 68 05" }));
    EXPECT_EQ (stateRow (2), "0000000000000000");
}

TEST_F (RhythmRowTest, aStrokePaintsThePressedStepsNewStateOverTheStepsItCrosses)
{
    ASSERT_TRUE (open());

    // From the off step 0 across 1 to 4, of which 2 and 3 are lit: 0, 1 and 4 turn on.
    light (1, { 2, 3 });
    pressAt (at (1, 0));
    for (int s = 1; s <= 4; ++s)
    {
        dragTo (at (1, s));
        dragTo (at (1, s) + juce::Point<float> (1.0f, 0.0f)); // within the step: nothing
    }
    dragTo (at (2, 4)); // onto another row: nothing
    releaseAt (at (2, 4));
    mouseAt ({ 1.0f, 1.0f }, false);
    settle();
    EXPECT_EQ (written(), texts ({ "B0 67 40", "B0 67 41", "B0 67 44" }));
    EXPECT_EQ (stepsOf (1), "1111100000000000");
    EXPECT_EQ (stepsOf (2), "0000000000000000");

    // From a lit step the stroke turns steps off; steps it skips keep their state.
    clearAll();
    light (3, { 0, 1, 2, 3, 4, 5, 6 });
    pressAt (at (3, 0));
    dragTo (at (3, 3));
    dragTo (at (3, 6));
    releaseAt (at (3, 6));
    mouseAt ({ 1.0f, 1.0f }, false);
    settle();
    EXPECT_EQ (written(), texts ({ "B0 69 00", "B0 69 03", "B0 69 06" }));
    EXPECT_EQ (stepsOf (3), "0110110000000000");
}

TEST_F (RhythmRowTest, holdingClearsTheRowThenEveryRow)
{
    ASSERT_TRUE (open());
    light (0, { 1 });
    light (4, { 0, 15 });
    light (6, { 7 });

    // 1.5 s: the pressed step (turned on at the press) and the other lit ones, in step order.
    pressAndHold (4, 3);
    row (4).timerCallback();
    settle();
    EXPECT_EQ (written(), texts ({ "B0 6A 43", "B0 6A 00", "B0 6A 03", "B0 6A 0F" }));

    // 3 s: every lit step of every row, row 0 first, one that the zoom hides included.
    row (6).setVisible (false);
    clearAll();
    row (4).timerCallback();
    settle();
    EXPECT_EQ (written(), texts ({ "B0 66 01", "B0 6C 07" }));
    EXPECT_FALSE (row (4).isTimerRunning());
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ (stateRow (r), "0000000000000000") << r;
    releaseAt (at (4, 3));
}

TEST_F (RhythmRowTest, aReleaseOrADragEndsTheHold)
{
    ASSERT_TRUE (open());
    light (0, { 9 });
    light (5, { 1, 2, 8 });

    // Released between the two ticks: nothing more is sent.
    pressAndHold (5, 0);
    row (5).timerCallback();
    releaseAt (at (5, 0));
    mouseAt ({ 1.0f, 1.0f }, false);
    clearAll();
    row (5).timerCallback();
    settle();
    EXPECT_TRUE (written().isEmpty());
    EXPECT_EQ (stepsOf (0), "0000000001000000");

    // A drag onto another step after the first tick stops the hold; the pressed step is off by
    // then, so the stroke turns steps off.
    light (5, { 1, 2 });
    pressAndHold (5, 0);
    row (5).timerCallback();
    EXPECT_EQ (stepsOf (5), "0000000000000000");
    light (5, { 1, 2 });
    row (5).startTimer (60000);
    clearAll();
    dragTo (at (5, 1));
    dragTo (at (5, 2));
    EXPECT_FALSE (row (5).isTimerRunning());
    releaseAt (at (5, 2));
    mouseAt ({ 1.0f, 1.0f }, false);
    settle();
    EXPECT_EQ (written(), texts ({ "B0 6B 01", "B0 6B 02" }));
    EXPECT_EQ (stepsOf (0), "0000000001000000") << "row 0 survives";
}

TEST_F (RhythmRowTest, theInstrumentsStepsAndClearsSetTheRowAndTheStateBlock)
{
    ASSERT_TRUE (open());

    struct Case
    {
        juce::MidiMessage message;
        const char* row0;
        juce::StringArray sent;
    };
    const Case cases[] = {
        { juce::MidiMessage (0xb9, 0x66, 0x45), "0000010000000000", {} }, // channel 10 too
        { juce::MidiMessage (0xb0, 0x66, 0x4f), "0000010000000001", {} }, // step 15
        { juce::MidiMessage (0xb0, 0x66, 0x25), "0000000000000001", {} }, // bit 5 is no "on"
        { juce::MidiMessage (0xb0, 0x67, 0x40), "0000000000000001", {} }, // another row
        { juce::MidiMessage (0xb0, 0x66, 0x50), "0000000000000000", texts ({ "B0 66 0F" }) }, // a clear: a step-off per lit step
        { juce::MidiMessage (0xb0, 0x66, 0x10), "0000000000000000", {} }, // nothing lit: nothing sent
        { juce::MidiMessage (0xb0, 0x66, 0x43), "0001000000000000", {} }, // placed right after a clear
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (toHex (c.message));
        clearAll();
        instrument->send (c.message);
        deliver();
        EXPECT_EQ (stepsOf (0), c.row0);
        EXPECT_EQ (stateRow (0), c.row0);
        EXPECT_EQ (written(), c.sent);
        EXPECT_EQ (row (0).getStepStates().size(), 16);
    }
    EXPECT_TRUE (row (0).getStepStates()[3]);
    EXPECT_FALSE (row (0).getStepStates()[15]);

    // A burst of edits on one row arrives whole, in order.
    clearAll();
    for (int s = 0; s < 16; s += 2)
        rhythm->stepEdit (7, s, true);
    rhythm->stepEdit (7, 0, false);
    deliver();
    EXPECT_EQ (stepsOf (7), "0010101010101010");
    EXPECT_EQ (stateRow (7), "0010101010101010");
    EXPECT_TRUE (written().isEmpty());
}

TEST_F (RhythmRowTest, stepListsAudibilityAndTheTwoLayouts)
{
    ASSERT_TRUE (open());
    auto& r = row (1);
    clearAll();

    juce::Array<bool> eight;
    for (int i = 0; i < 8; ++i)
        eight.add (true);
    light (1, { 12 });
    r.setSteps (eight);
    EXPECT_EQ (stepsOf (1), "1111111100000000");
    EXPECT_EQ (r.getStepStates().size(), 16) << "the missing steps are kept as off";

    r.setAudible (false);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (step (1, i).getOnFillColour(), juce::Colour (WexenRhythmRowSection::silencedColour));
    EXPECT_EQ (stepsOf (1), "1111111100000000");
    r.setAudible (true);
    EXPECT_EQ (step (1, 0).getOnFillColour(), juce::Colour (WexenRhythmRowSection::audibleColour));
    settle();
    EXPECT_TRUE (written().isEmpty());

    // One line of 100 pixels; a block of 100 by 60.
    r.setBounds (0, 0, 100, 20);
    std::vector<int> edges;
    for (int i = 0; i < 16; ++i)
        edges.push_back (step (1, i).getX());
    edges.push_back (step (1, 15).getRight());
    EXPECT_EQ (edges, (std::vector<int>{ 0, 6, 12, 19, 25, 31, 38, 44, 50, 56, 62, 69, 75, 81, 88, 94, 100 }));

    r.setGridLayout (true);
    r.setBounds (0, 0, 100, 60);
    r.resized();
    std::vector<int> columns, lines;
    for (int i = 0; i < 4; ++i)
    {
        columns.push_back (step (1, i).getX());
        lines.push_back (step (1, 4 * i).getY());
    }
    columns.push_back (step (1, 3).getRight());
    lines.push_back (step (1, 12).getBottom());
    EXPECT_EQ (columns, (std::vector<int>{ 0, 25, 50, 75, 100 }));
    EXPECT_EQ (lines, (std::vector<int>{ 0, 15, 30, 45, 60 }));
}
} // namespace
} // namespace korvane::test
