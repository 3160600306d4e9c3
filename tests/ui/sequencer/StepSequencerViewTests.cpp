/*
 * Exercises the sequencer view as a whole: the note range, zoom, wheel, pinch, sequence length,
 * step window and the two layouts. Mouse events are built by hand and passed straight to the
 * handlers. The range slider notifies asynchronously, so a test that depends on the range calls
 * settle() before it goes on. After a change the slider, its labels, the piano roll and the grid
 * steps have to agree, and the tests read several of them for that reason.
 */
#include "StepGridFixture.h"
#include "support/TestSupport.h"

namespace korvane::test::sequencer
{
namespace
{
// The position is zero and there are no modifiers, so the wheel details or the pinch scale passed
// beside the event carry all the input. The same component serves as the event's target and its
// origin.
juce::MouseEvent eventOn (juce::Component& c)
{
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &c, &c,
                             juce::Time::getCurrentTime(), {}, juce::Time::getCurrentTime(), 1, false);
}

// Every field is set, because a local struct without initial values would hand undefined ones to
// the handler.
juce::MouseWheelDetails wheel (float dx, float dy)
{
    juce::MouseWheelDetails w;
    w.deltaX = dx;
    w.deltaY = dy;
    w.isReversed = false;
    w.isSmooth = false;
    w.isInertial = false;
    return w;
}

/** Lets the octave slider's asynchronous first notification arrive. */
void settle() { pumpFor (30); }
} // namespace

TEST (StepSequencerView, afterItsFirstNotificationTheViewShowsTwentyFourNotesFromC2)
{
    StepGrid g;
    settle();
    // Note 36 is C2 because 36 / 12 - 1 = 2. With 24 notes the highest is 59, which is B3.
    EXPECT_EQ (g.pianoRoll().getFirstNote(), 36.0);
    EXPECT_EQ (g.pianoRoll().getNumNotes(), 24.0);
    EXPECT_EQ (control<juce::Label> (g.octave(), "Lowest Note").getText(), "C2");
    EXPECT_EQ (control<juce::Label> (g.octave(), "Highest Note").getText(), "B3");
    for (int s = 0; s < StepsContainer::maxSteps; ++s)
    {
        const auto* step = &g.grid().getStep (s);
        ASSERT_EQ (step->getFirstVisibleNote(), 36);
        ASSERT_TRUE (step->getSlot (36)->isVisible() && step->getSlot (59)->isVisible());
        // Notes 35 and 60 lie just outside the range, so an error of one at either end shows up
        // here.
        ASSERT_FALSE (step->getSlot (35)->isVisible() || step->getSlot (60)->isVisible());
    }

    EXPECT_EQ (StepSeqOctaveSlider::noteName (0), "C-1");
    EXPECT_EQ (StepSeqOctaveSlider::noteName (60), "C4");
    EXPECT_EQ (StepSeqOctaveSlider::noteName (127), "G9");
    // 70 is 5 x 12 + 10, which gives the octave 5 - 1 = 4 and the eleventh name from C, A#.
    EXPECT_EQ (StepSeqOctaveSlider::noteName (70), "A#4");
}

TEST (StepSequencerView, zoomingKeepsBetweenSevenAndThirtySixNotesAndTheLowestNoteInRange)
{
    StepGrid g;
    settle();
    auto& octave = g.octave();
    auto& zoomIn = control<juce::Button> (octave, "Zoom In");
    auto& zoomOut = control<juce::Button> (octave, "Zoom Out");
    std::vector<int> spans;
    for (int i = 0; i < 4; ++i)
    {
        octave.buttonClicked (&zoomIn);
        spans.push_back (octave.getNoteSpan() + 1);
    }
    // The span is the highest note less the lowest, so one more is the number of notes. Each click
    // takes off six: 24, 18, 12, and then 7, because 6 would be too few.
    EXPECT_EQ (spans, (std::vector<int>{ 18, 12, 7, 7 }));
    spans.clear();
    for (int i = 0; i < 6; ++i)
    {
        octave.buttonClicked (&zoomOut);
        spans.push_back (octave.getNoteSpan() + 1);
    }
    // Going out adds six from 7 onwards, so the counts do not return to 24. After 31 the next
    // would be 37, which is held at 36.
    EXPECT_EQ (spans, (std::vector<int>{ 13, 19, 25, 31, 36, 36 }));

    // From note 100 with 24 notes, zooming out to 30 pulls the lowest note down to 98.
    StepGrid h;
    settle();
    auto& other = h.octave();
    // A slider and a label share this name; the type given to control() tells them apart.
    auto& otherSlider = control<juce::Slider> (other, "Lowest Note");
    other.buttonClicked (&control<juce::Button> (other, "Zoom In")); // back to 24 notes, whose lowest may now reach 104
    other.buttonClicked (&control<juce::Button> (other, "Zoom Out"));
    otherSlider.setValue (100.0, juce::sendNotificationSync);
    // If the slider had refused 100, the checks below would prove nothing about the pull
    // downwards.
    ASSERT_EQ (otherSlider.getValue(), 100.0);
    other.buttonClicked (&control<juce::Button> (other, "Zoom Out"));
    // With 30 notes the lowest can be at most 128 - 30 = 98, so that the highest, 98 + 29, is 127.
    EXPECT_EQ (otherSlider.getMaximum(), 98.0);
    EXPECT_EQ (otherSlider.getValue(), 98.0);
    EXPECT_EQ (control<juce::Label> (other, "Lowest Note").getText(), "D7");
    EXPECT_EQ (control<juce::Label> (other, "Highest Note").getText(), "G9");
    EXPECT_EQ (h.pianoRoll().getNumNotes(), 30.0);
    EXPECT_EQ (h.grid().getStep (0).getNumVisibleNotes(), 30);
}

TEST (StepSequencerView, theWheelScrollsNotesAndStepsOnceItsSumPassesOne)
{
    StepGrid g;
    settle();
    const double lowest = control<juce::Slider> (g.octave(), "Lowest Note").getValue();

    g.view->mouseWheelMove (eventOn (*g.view), wheel (0.0f, 0.3f));
    settle();
    // One turn of 0.3 adds 0.6 to the sum, which is not enough to scroll.
    EXPECT_EQ (control<juce::Slider> (g.octave(), "Lowest Note").getValue(), lowest);
    g.view->mouseWheelMove (eventOn (*g.view), wheel (0.0f, 0.3f)); // 0.6 + 0.6 = 1.2
    settle();
    EXPECT_EQ (control<juce::Slider> (g.octave(), "Lowest Note").getValue(), lowest + 1);
    // The sum goes back to zero after a scroll; the 0.2 above one is not carried over.
    EXPECT_EQ (g.view->getWheelAccumY(), 0.0);

    // Over the grid the wheel reaches the view too; sideways the window moves against the delta.
    g.grid().mouseWheelMove (eventOn (g.grid()), wheel (-0.6f, 0.0f));
    // A single turn of -0.6 counts as 1.2 and so moves the window one step on.
    EXPECT_EQ (g.grid().getFirstVisibleStep(), 1);
    EXPECT_EQ (g.page.windows.back().first, 1);
    // The label counts from one, so steps 1 to 16 read as 2 to 17.
    EXPECT_EQ (control<juce::Label> (g.strip(), "Shown Steps").getText(), "Step 2 - 17");
    g.view->mouseWheelMove (eventOn (*g.view), wheel (0.6f, 0.0f));
    g.view->mouseWheelMove (eventOn (*g.view), wheel (0.6f, 0.0f)); // at 0: stays
    EXPECT_EQ (g.grid().getFirstVisibleStep(), 0);

    g.view->setVisibleSteps (48, 16);
    g.view->scrollSteps (1);
    // 48 + 16 is already the end of the 64 steps, so the window cannot go further.
    EXPECT_EQ (g.grid().getFirstVisibleStep(), 48);
}

TEST (StepSequencerView, aPinchZoomsOnceItsProductPassesTwoOrAHalf)
{
    struct Case
    {
        std::vector<float> scales;
        int notesAfter;
    };
    // Each scale counts with its fifth power, and the powers are multiplied until the product
    // passes a limit. From 24 notes, one zoom in gives 18 and one zoom out gives 30.
    const Case cases[] = {
        { { 1.2f }, 18 }, // 1.2^5 = 2.49
        { { 1.1f }, 24 }, // 1.61: not yet
        { { 1.1f, 1.1f }, 18 }, // 2.59
        { { 0.85f }, 30 }, // 0.44
    };
    for (const auto& c : cases)
    {
        // A new grid for each case keeps a product left by the case before, such as the 1.61, from
        // adding to the next.
        StepGrid g;
        settle();
        for (float scale : c.scales)
            g.view->mouseMagnify (eventOn (*g.view), scale);
        settle(); // the zoom buttons are clicked asynchronously
        EXPECT_EQ (g.octave().getNoteSpan() + 1, c.notesAfter) << c.scales.size() << " x " << c.scales[0];
    }
}

TEST (StepSequencerView, theSequenceLengthIsLimitedToTheGridAndDimsTheStepsBeyondIt)
{
    StepGrid g;
    struct Case
    {
        int given, taken;
    };
    // The cases share one grid: the length drops from 64 to 0 and then grows to 20, so steps have
    // to become active again as well as dim.
    for (const auto& c : { Case{ 70, 64 }, Case{ -3, 0 }, Case{ 20, 20 } })
    {
        g.view->setNumSteps (c.given);
        EXPECT_EQ (g.grid().getNumSteps(), c.taken) << c.given;
        // This looks at the last step inside the sequence. For length 0 there is none, so step 0
        // is taken and must be inactive.
        EXPECT_EQ (g.slot (juce::jmax (0, c.taken - 1), 60).hasMark (NoteSlotComponent::active), c.taken > 0) << c.given;
        // With the full length there is no step 64 to look at.
        if (c.taken < 64)
        {
            EXPECT_FALSE (g.slot (c.taken, 60).hasMark (NoteSlotComponent::active)) << c.given;
        }
    }
}

TEST (StepSequencerView, theWindowOfStepsIsLaidOutAndReportedToThePage)
{
    StepGrid g;
    g.view->setVisibleSteps (8, 8);
    EXPECT_FALSE (g.grid().getStep (7).isVisible());
    EXPECT_TRUE (g.grid().getStep (8).isVisible() && g.grid().getStep (15).isVisible());
    EXPECT_FALSE (g.grid().getStep (16).isVisible());
    // Eight steps share 800 pixels, 100 each, and step 8 is the first one shown, so it starts at x
    // = 0.
    EXPECT_EQ (g.grid().getStep (8).getBounds(), juce::Rectangle<int> (0, 0, 100, 400));
    // One call must make exactly one report, and it names the view as its source.
    ASSERT_EQ (g.page.windows.size(), 1u);
    EXPECT_EQ (g.page.windows[0].source, g.view.get());
    EXPECT_EQ (control<juce::Label> (g.strip(), "Shown Steps").getText(), "Step 9 - 16");

    // The strip's "+" pages it by eight.
    auto& steps = control<StepSeqNumOfStepsControl> (g.strip(), "Step Window");
    steps.buttonClicked (&control<juce::Button> (steps, "Next Steps"));
    EXPECT_EQ (g.grid().getFirstVisibleStep(), 16);
}

TEST (StepSequencerView, bothLayoutsShareTheWidthAsTheyShould)
{
    {
        // The layout is chosen before the view is built. At the end of the block the view is
        // destroyed first, so it never outlives the layout it was built under.
        ScopedLayout wide (false);
        StepSequencerComponent view (8);
        view.setBounds (0, 0, 900, 400);
        // The note range and the piano roll take 34 + 66 = 100 pixels, and the grid gets the
        // remaining 800.
        EXPECT_EQ (stepGridOf (view).getBounds(), juce::Rectangle<int> (100, 0, 800, 400));
        EXPECT_EQ (control<PianoRollComponent> (view, "Piano Roll").getBounds(), juce::Rectangle<int> (34, 0, 66, 400));
        EXPECT_EQ (control<StepSeqOctaveSlider> (view, "Note Range").getBounds(), juce::Rectangle<int> (0, 0, 34, 400));
    }
    {
        ScopedLayout compact (true);
        StepSequencerComponent view (5);
        view.setBounds (0, 0, 400, 600);
        EXPECT_EQ (control<StepSeqOctaveSlider> (view, "Note Range").getBounds(), juce::Rectangle<int> (0, 0, 50, 600));
        EXPECT_EQ (control<PianoRollComponent> (view, "Piano Roll").getBounds(), juce::Rectangle<int> (50, 0, 50, 600));
        // Here the two side columns are 50 pixels each, which leaves 300 for the grid.
        EXPECT_EQ (stepGridOf (view).getBounds(), juce::Rectangle<int> (100, 0, 300, 600));
    }
}
} // namespace korvane::test::sequencer
