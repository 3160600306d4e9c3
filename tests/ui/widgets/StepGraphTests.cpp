/*
 * Tests the step graph by sending mouse events at known pixels and comparing the stored steps, the
 * labels and a log of calls. A gesture goes from the graph to its owner, which writes the value
 * back into the graph, and then to the listeners. RecordingLivePage plays both owner and listener,
 * so one log shows the order. Expected values follow from the fixture's size of 160 x 128, where x
 * / 10 gives the step.
 */
#include <gtest/gtest.h>

#include "ui/tkx/ControlGestures.h"
#include "ui/widgets/KorvaneSeqParamGraph.h"
#include "ui/widgets/RowGraphSection.h"

#include <vector>

using namespace korvane::test;

namespace
{
/** A live page in small: it writes every drawn value into the graph it shows, and records, with
    the graph's listeners, the order in which they heard of it. */
struct RecordingLivePage : public RowGraphSection, public KorvaneSeqParamGraph::Listener
{
    void setStepValue (int step, int value) override
    {
        // Logged before the write, so the owner's entry precedes anything the write might trigger.
        // The write must not call the owner again, or a press would leave more than two entries.
        log.push_back ("owner " + juce::String (step) + "=" + juce::String (value));
        if (shownGraph != nullptr)
            shownGraph->setStepValue (step, value);
    }

    void stepValueChanged (KorvaneSeqParamGraph*, int step, int value) override
    {
        log.push_back ("listener " + juce::String (step) + "=" + juce::String (value));
    }

    KorvaneSeqParamGraph* shownGraph = nullptr;
    std::vector<juce::String> log;
};

/** A graph of 16 steps, 160 x 128: ten pixels per column, the bottom row at y = 127. */
class StepGraphTest : public ::testing::Test
{
protected:
    StepGraphTest()
    {
        page.shownGraph = &graph;
        graph.addListener (&page);
        graph.addListener (&page); // twice is once
        graph.setSize (160, 128);
    }

    // Must stay declared before the graph, which takes its address on construction and is
    // destroyed first.
    RecordingLivePage page;
    KorvaneSeqParamGraph graph{ &page };
};

TEST_F (StepGraphTest, aNewGraphHoldsSixtyOnEveryStepAndItsClosingEntry)
{
    EXPECT_EQ (graph.getNumSteps(), 16);
    // Room for 64 steps and one closing entry, however many steps are in view. The closing entry
    // sits at the index equal to the step count, here 16, and copies step 0 when that is set.
    EXPECT_EQ (graph.getStepValues().size(), 65);
    for (int v : graph.getStepValues())
        EXPECT_EQ (v, 60);
    EXPECT_EQ (graph.getStepLevels()[3], graph.levelOf (60));
}

TEST_F (StepGraphTest, aPressSetsTheStepFromItsHeightThroughTheOwnerFirstThenTheListeners)
{
    struct Case
    {
        float y;
        int value;
    };
    // The cases fit 127 * (127 - y) / 126, limited to the range: y = 64 gives 63.5, y = 1 gives
    // 127, and y = 0 would give 128 and is cut to 127.
    const Case cases[] = { { 127.0f, 0 }, { 1.0f, 127 }, { 0.0f, 127 }, { 64.0f, 64 } }; // 63.5 rounds up
    for (const auto& c : cases)
    {
        page.log.clear();
        graph.mouseDown (mouseEventAt (graph, { 35.0f, c.y }, leftButton(), { 35.0f, c.y }));
        EXPECT_EQ (graph.getStepValues()[3], c.value) << c.y;
        EXPECT_TRUE (graph.getValueLabel (3)->isVisible());
        EXPECT_EQ (graph.getValueLabel (3)->getText(), juce::String (c.value));
        ASSERT_EQ (page.log.size(), 2u);
        EXPECT_EQ (page.log[0], "owner 3=" + juce::String (c.value));
        EXPECT_EQ (page.log[1], "listener 3=" + juce::String (c.value)) << "heard once";
        graph.mouseUp (mouseEventAt (graph, { 35.0f, c.y }, {}, { 35.0f, c.y }));
        EXPECT_FALSE (graph.getValueLabel (3)->isVisible());
    }
}

TEST_F (StepGraphTest, aSidewaysDragSetsEachColumnItCrossesAtTheCurrentHeight)
{
    // The events fall in columns 0, 2 and 5. Columns between two events are not filled in, so step
    // 1 keeps its 60.
    dragThrough (graph, { 5.0f, 127.0f }, { { 25.0f, 127.0f }, { 55.0f, 400.0f } });
    EXPECT_EQ (graph.getStepValues()[0], 0);
    EXPECT_EQ (graph.getStepValues()[1], 60) << "skipped between two drag events";
    EXPECT_EQ (graph.getStepValues()[2], 0);
    EXPECT_EQ (graph.getStepValues()[5], 0) << "below the graph: the range's end";
    EXPECT_EQ (graph.getStepValues()[16], 0) << "step 0 also sets the closing entry";
}

TEST_F (StepGraphTest, stepsPastTheClosingEntryAreIgnoredAndNegativeOnesOnlyRedraw)
{
    const auto before = graph.getStepValues();
    // 65 is the first index past the closing entry at the largest step count.
    for (int step : { 65, 100, -1 })
        graph.setStepValue (step, 5);
    EXPECT_EQ (graph.getStepValues(), before);

    graph.setStepValue (16, 9);
    EXPECT_EQ (graph.getStepValues()[16], 9) << "the closing entry, until step 0 is set again";
    graph.setStepValue (0, 7);
    EXPECT_EQ (graph.getStepValues()[16], 7);

    // At 64 steps the closing entry moves to index 64, the last slot, so the array need not grow.
    graph.setNumSteps (64);
    graph.resized();
    graph.setStepValue (64, 11);
    EXPECT_EQ (graph.getStepValues()[64], 11);
    EXPECT_EQ (graph.getStepValues().size(), 65);
}

TEST_F (StepGraphTest, theColumnCountIsLimitedAndEveryEighthColumnStartsASeparator)
{
    for (int requested : { 64, 0, 200 })
    {
        graph.setNumSteps (requested);
        graph.setSize (640, 128);
        // After the first round the size no longer changes, so setSize does not lay out the cells
        // again; the new column count needs this explicit call.
        graph.resized();
        const int expected = juce::jlimit (1, 64, requested);
        EXPECT_EQ (graph.getNumSteps(), expected);
        EXPECT_EQ (graph.getStepCells().size(), expected);
        EXPECT_EQ (graph.getStepCells().getLast().getRight(), 640);
    }

    graph.setNumSteps (64);
    graph.resized();
    EXPECT_EQ (graph.getStepCells()[8].getX(), 80);

    juce::Image picture (juce::Image::ARGB, 640, 128, true);
    {
        // The block ends the Graphics before the pixel is read, so the drawing is complete by
        // then.
        juce::Graphics g (picture);
        graph.paintEntireComponent (g, true);
    }
    EXPECT_EQ (picture.getPixelAt (80, 64), juce::Colour (0xFF666666));
}

TEST_F (StepGraphTest, tinyHeightsAndAnEmptyRangeNeverDivideByZero)
{
    for (int height : { 2, 1, 0 })
    {
        graph.setSize (160, height);
        page.log.clear();
        graph.mouseDown (mouseEventAt (graph, { 15.0f, 0.0f }, leftButton(), { 15.0f, 0.0f }));
        // At height 0 the press has only to return without harm; no value is expected of it.
        if (height > 0)
        {
            ASSERT_EQ (page.log.size(), 2u) << height;
            EXPECT_EQ (graph.getStepValues()[1], graph.getMinimum()) << height;
        }
    }

    graph.setSize (160, 128);
    // Minimum and maximum are equal, so the span that a level would be divided by is 0. The level
    // falls back to the bottom row and any height reads as 64.
    graph.setRange (64, 64);
    graph.setStepValue (2, 100);
    graph.resized();
    EXPECT_EQ (graph.getStepLevels()[2], 127) << "flat on the bottom row";
    EXPECT_EQ (graph.valueAt (10), 64);
}

TEST_F (StepGraphTest, aDisabledGraphTakesNoGesture)
{
    graph.setEnabled (false);
    // An enabled graph would take about 118 from this height, so the 60 below shows that the click
    // had no effect.
    click (graph, { 35.0f, 10.0f });
    EXPECT_TRUE (page.log.empty());
    EXPECT_EQ (graph.getStepValues()[3], 60);
}
} // namespace
