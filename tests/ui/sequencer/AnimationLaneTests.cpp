/*
 * Drives one animation lane the two ways it can change and checks what reaches its listener.
 * Presses, drags, wheel turns and choices in the destination box stand for the user, and a
 * RecordingPage collects the reports they cause. Calls such as setStepValue, setDestination and
 * laneDataReceived stand for the instrument and must change the drawing without a report. The
 * sequencer mode decides how many steps the display shows: in mode 0 the active steps, in mode 1 a
 * window that can be scrolled. Tests that enter mode 1 fix the layout first, because the window's
 * size depends on it.
 */
#include "LaneMouse.h"
#include "SequencerTestSupport.h"
#include "support/OffscreenWindow.h"
#include "support/TestSupport.h"
#include "ui/sequencer/AnimationLaneComponent.h"

#include <set>

namespace korvane::test::sequencer
{
namespace
{
/** A lane laid out wide at 900 x 254: the side bar takes 100 pixels, the display 800 x 254, so
    16 steps are 50 pixels wide. */
class Lane : public LaneMouse
{
public:
    // The model comes first here but second in the component's constructor. The base class
    // receives a reference to a member that is not built yet, so it may only store it at this
    // point.
    explicit Lane (int model = 24, int laneIndex = 0) : LaneMouse (lane),
                                                        lane (laneIndex, model)
    {
        lane.setListener (&page);
        lane.setLookAndFeel (&WexenAppLayoutHelper::getInstance()->zarnelLookAndFeel);
        lane.setBounds (0, 0, 900, 254);
    }
    ~Lane() { lane.setLookAndFeel (nullptr); }

    AnimationLaneSlider& step (int index) { return animationStep (lane, index); }
    juce::ComboBox& box() { return animationDestinationBox (lane); }

    std::vector<int> values (int from, int to)
    {
        std::vector<int> v;
        for (int i = from; i <= to; ++i)
            v.push_back (step (i).getValue());
        return v;
    }

    ScopedDefaultTextScale textScale;
    // Declared before the lane, so it is built first and destroyed last: the lane's listener stays
    // valid for the lane's whole life.
    RecordingPage page;
    AnimationLaneComponent lane;
};

// Makes an instrument block of the given size with every byte set to fill. Tests then overwrite
// the few bytes they care about.
juce::Array<juce::uint8> settingsBlock (int size, int fill = 0)
{
    juce::Array<juce::uint8> block;
    block.insertMultiple (0, (juce::uint8) fill, size);
    return block;
}
} // namespace

//==============================================================================
TEST (AnimationDestinations, everyModelListsEachDestinationOnceWithNoDestinationFirst)
{
    struct Case
    {
        int model;
        size_t size;
        std::vector<const char*> firstNames;
        const char* lastName;
        int lastNumber;
    };
    // For each model: the list's length, its first five names, and its last name and number. The
    // length is asserted before any entry is read, because the last entry is found at size - 1.
    const Case cases[] = {
        { 24, 63, { "-", "Cutoff", "Reso", "Morph", "Wave1" }, "Y- Depth", 162 },
        { 25, 65, { "-", "Cutoff", "Reso", "Morph", "Osc1 A" }, "Y- Depth", 162 },
        { 26, 51, { "-", "Cutoff", "Reso", "Morph", "Osc1 A" }, "Y- Depth", 162 },
    };

    for (const auto& c : cases)
    {
        const auto list = AnimationDestinations::forModel (c.model);
        ASSERT_EQ (list.size, c.size) << c.model;
        for (size_t i = 0; i < c.firstNames.size(); ++i)
            EXPECT_STREQ (list.entries[i].name, c.firstNames[i]) << c.model;
        EXPECT_EQ (list.entries[0].number, 254);
        EXPECT_STREQ (list.entries[c.size - 1].name, c.lastName);
        EXPECT_EQ (list.entries[c.size - 1].number, c.lastNumber);

        std::set<int> numbers;
        std::set<std::string> names;
        for (const auto& entry : list)
        {
            // A destination number is 0 to 197, or 254 for "-". An entry outside both ranges fails
            // here.
            EXPECT_TRUE (entry.number == 254 || juce::isPositiveAndBelow (entry.number, 198)) << entry.name;
            // A set's insert returns false in second when the value is already there, which is how
            // a repeat shows up.
            EXPECT_TRUE (numbers.insert (entry.number).second) << c.model << " repeats " << entry.number;
            EXPECT_TRUE (names.insert (entry.name).second) << c.model << " repeats " << entry.name;
        }
    }

    // Looks a name up in one model's list and gives -1 when the model lacks it. No listed number
    // can be mistaken for that, as the loop above has ruled out negative ones.
    auto numberOf = [] (int model, const char* name) {
        for (const auto& entry : AnimationDestinations::forModel (model))
            if (juce::String (entry.name) == name)
                return entry.number;
        return -1;
    };
    // What sets the models apart.
    EXPECT_EQ (numberOf (25, "LFO3-Rate"), 3);
    EXPECT_EQ (numberOf (24, "LFO3-Rate"), -1);
    EXPECT_EQ (numberOf (26, "LFO3-Rate"), -1);
    // A number alone does not identify a destination: 157 is "Z Depth" in model 26 and "Expr
    // Depth" in model 24. In the same way 136 and 19 change their names between models below.
    EXPECT_EQ (numberOf (26, "Z Depth"), 157);
    EXPECT_EQ (numberOf (26, "Expr Depth"), -1);
    EXPECT_EQ (numberOf (24, "Expr Depth"), 157);
    EXPECT_EQ (numberOf (24, "Distortion"), 12);
    EXPECT_EQ (numberOf (25, "Distortion"), -1);
    EXPECT_EQ (numberOf (25, "FX Amount"), 73);
    EXPECT_EQ (numberOf (24, "FX2-A"), 136);
    EXPECT_EQ (numberOf (26, "DLY-Time"), 136);
    EXPECT_EQ (numberOf (24, "OscMod"), 19);
    EXPECT_EQ (numberOf (25, "Osc1 B"), 19);

    // A model without a list gets an empty one, not an error. The side bar made for model 100
    // further down relies on this and shows an empty box.
    EXPECT_EQ (AnimationDestinations::forModel (100).size, 0u);
}

TEST (AnimationLaneSideBar, listsTheModelsDestinationsAndReportsEachNewChoiceWithTheOneBefore)
{
    struct Choices : AnimationLaneSideBar::Listener
    {
        void destinationSelected (int n, int p) override { reports.push_back ({ n, p }); }
        std::vector<std::pair<int, int>> reports;
    } choices;

    for (int model : { 24, 25, 26 })
    {
        AnimationLaneSideBar bar (model);
        auto& box = control<juce::ComboBox> (bar, "Destination");
        const auto list = AnimationDestinations::forModel (model);
        ASSERT_EQ ((size_t) box.getNumItems(), list.size);
        for (int i = 0; i < box.getNumItems(); ++i)
        {
            EXPECT_EQ (box.getItemText (i), list.entries[i].name);
            // The box uses the destination number itself as the item's ID, so selecting ID 34
            // below means destination 34, not the 34th row.
            EXPECT_EQ (box.getItemId (i), list.entries[i].number);
        }
        EXPECT_EQ (box.getText(), "-");
    }

    AnimationLaneSideBar bar (24);
    auto& destinationBox = control<juce::ComboBox> (bar, "Destination");
    bar.setListener (&choices);
    // The synchronous notification makes each report arrive before the next choice. The first
    // report names 254 as the one before, because a new bar starts on "-".
    destinationBox.setSelectedId (34, juce::sendNotificationSync);
    destinationBox.setSelectedId (35, juce::sendNotificationSync);
    destinationBox.setSelectedId (35, juce::sendNotificationSync); // the chosen item again
    const std::vector<std::pair<int, int>> expected{ { 34, 254 }, { 35, 34 } };
    EXPECT_EQ (choices.reports, expected);

    AnimationLaneSideBar none (100);
    EXPECT_EQ (control<juce::ComboBox> (none, "Destination").getNumItems(), 0);
}

//==============================================================================
TEST (AnimationLaneDisplay, theHeightOfAPressOrDragGivesTheValueAndEveryDrawnValueIsReported)
{
    Lane l;
    l.press (2, 0.0f);
    EXPECT_EQ (l.step (2).getValue(), 127);
    l.release();

    // Step 3 ends at 0 and has no entry in the expected list below, so drawing a 0 on a fresh step
    // reports nothing.
    l.press (3, 253.0f); // the bottom row
    EXPECT_EQ (l.step (3).getValue(), 0);
    l.release();

    l.press (4, l.heightOf (64));
    EXPECT_EQ (l.step (4).getValue(), 64);
    // The button is still down, so the drag goes on outside the display and the value stops at 127
    // or 0 instead of leaving the range.
    l.dragTo (4, -80.0f); // above the display
    EXPECT_EQ (l.step (4).getValue(), 127);
    l.dragTo (4, 400.0f); // below it
    EXPECT_EQ (l.step (4).getValue(), 0);
    l.release();

    const std::vector<RecordingPage::StepValue> expected{ { 0, 2, 127 }, { 0, 4, 64 }, { 0, 4, 127 }, { 0, 4, 0 } };
    EXPECT_EQ (l.page.stepValues, expected);

    // The value line follows: the step's point sits at its value's height.
    l.press (5, l.heightOf (100));
    // A value's height is measured from the bottom: with a step 254 pixels high, 100 gives 254 -
    // 100 / 127 * 254 = 54. The neighbours carry the same height as their next or previous point,
    // so that the line segments of adjacent steps meet.
    const float h = (float) l.step (5).getHeight();
    EXPECT_NEAR (l.step (5).getOwnPoint().y, h - 100.0f / 127.0f * h, 0.01);
    EXPECT_NEAR (l.step (5).getOwnPoint().x, l.step (5).getWidth() * 0.5f, 0.01);
    EXPECT_FLOAT_EQ (l.step (4).getNextPoint().y, l.step (5).getOwnPoint().y);
    EXPECT_FLOAT_EQ (l.step (6).getPreviousPoint().y, l.step (5).getOwnPoint().y);
}

TEST (AnimationLaneDisplay, aFastDragFillsTheSkippedStepsInOrderOnTheLineBetweenTheTwoItTouched)
{
    Lane l;
    l.press (3, l.heightOf (10));
    // From step 3 at 10 to step 9 at 70 is 60 over six steps, so each skipped step rises by 10.
    l.dragTo (9, l.heightOf (70));
    EXPECT_EQ (l.values (3, 9), (std::vector<int>{ 10, 20, 30, 40, 50, 60, 70 }));

    // The order matters: both touched steps are reported first, 3 and then 9, and the filled ones
    // follow from 4 to 8.
    const std::vector<RecordingPage::StepValue> expected{ { 0, 3, 10 }, { 0, 9, 70 }, { 0, 4, 20 }, { 0, 5, 30 }, { 0, 6, 40 }, { 0, 7, 50 }, { 0, 8, 60 } };
    EXPECT_EQ (l.page.stepValues, expected);

    // Backwards, and onto a neighbour, which fills nothing.
    l.page.stepValues.clear();
    // The line now runs from step 9, still at 70, back to step 6 at 100, which gives step 8 the
    // value 80 and step 7 the value 90. That is three reports, and the move to the neighbouring
    // step 5 adds the fourth.
    l.dragTo (6, l.heightOf (100));
    EXPECT_EQ (l.values (6, 9), (std::vector<int>{ 100, 90, 80, 70 }));
    l.dragTo (5, l.heightOf (45));
    EXPECT_EQ (l.page.stepValues.size(), 4u);
    EXPECT_EQ (l.page.stepValues.back(), (RecordingPage::StepValue{ 0, 5, 45 }));
    l.release();

    // After the release a new press starts without a last touched step.
    l.page.stepValues.clear();
    // A single report shows that nothing was filled between step 5, where the last drag ended, and
    // step 12.
    l.press (12, l.heightOf (5));
    EXPECT_EQ (l.page.stepValues, (std::vector<RecordingPage::StepValue>{ { 0, 12, 5 } }));
}

TEST (AnimationLaneDisplay, aPointWithoutAStepChangesNothingAndKeepsTheLastTouchedStep)
{
    Lane l;
    l.lane.setVisibleSteps (120, 16); // steps 120 to 127 in the left half, nothing in the right half
    l.press (121, l.heightOf (40));
    // Steps 120 to 127 cover 8 x 50 = 400 pixels, so x 700 hits no step.
    l.dragTo (700.0f, l.heightOf (90));
    EXPECT_EQ (l.display().getLastTouchedStep(), &l.step (121));
    EXPECT_EQ (l.page.stepValues.size(), 1u);

    // The fill starts from step 121 at 40, as if the pointer had never left: 60 over three steps
    // gives 60, 80 and 100.
    l.dragTo (124, l.heightOf (100));
    EXPECT_EQ (l.values (121, 124), (std::vector<int>{ 40, 60, 80, 100 }));
}

TEST (AnimationLaneDisplay, theValueLabelSitsTowardsTheMiddleAndOnlyWhileTheButtonIsDown)
{
    Lane l;
    EXPECT_FALSE (animationValueLabel (l.display()).isVisible());

    l.press (1, 30.0f); // upper left quarter: the pointer is at (75, 30)
    auto label = animationValueLabel (l.display()).getBounds();
    EXPECT_TRUE (animationValueLabel (l.display()).isVisible());
    EXPECT_EQ (animationValueLabel (l.display()).getText(), juce::String (l.step (1).getValue()));
    EXPECT_GT (label.getX(), 75);
    EXPECT_GT (label.getY(), 30);

    // Passing through the middle moves the label to the pointer's other side: right and below in
    // the upper left quarter, left and above here.
    l.dragTo (700.0f, 220.0f); // lower right quarter
    label = animationValueLabel (l.display()).getBounds();
    EXPECT_LE (label.getRight(), 700);
    EXPECT_LT (label.getBottom(), 220);
    EXPECT_EQ (label.getWidth() % 2, 0);

    l.release();
    EXPECT_FALSE (animationValueLabel (l.display()).isVisible());
}

TEST (AnimationLaneDisplay, theWindowIsLimitedByTheModeAndTheWholeLaneIsDrawnWithoutFrames)
{
    Lane l;
    auto& display = l.display();
    auto visibleSteps = [&] {
        int n = 0;
        for (auto* s : animationSteps (l.lane))
            n += s->isVisible() ? 1 : 0;
        return n;
    };

    // 200 is cut to the 128 steps a lane has. Frames disappear only at the full 128, since a
    // window of 127 below still has them.
    display.setVisibleSteps (0, 200);
    EXPECT_EQ (display.getVisibleCount(), 128);
    EXPECT_EQ (visibleSteps(), 128);
    for (auto* s : animationSteps (l.lane))
        ASSERT_FALSE (s->isFramed());
    // 800 / 128 is 6.25 pixels, so steps of whole pixels cannot all be equally wide. The last one
    // must still end exactly at the display's edge.
    EXPECT_EQ (l.step (127).getRight(), display.getWidth());

    display.setVisibleSteps (0, 127);
    for (auto* s : animationSteps (l.lane))
        ASSERT_TRUE (s->isFramed());

    display.setStepMode (true);
    // Step mode allows 64 steps at most, so the 70 asked for become 8 to 71.
    display.setVisibleSteps (8, 70);
    EXPECT_EQ (display.getVisibleCount(), 64);
    EXPECT_FALSE (l.step (7).isVisible());
    EXPECT_TRUE (l.step (8).isVisible() && l.step (71).isVisible());
    EXPECT_FALSE (l.step (72).isVisible());
    // The window's outer edges join nothing; the steps inside join both neighbours.
    EXPECT_EQ (l.step (8).getEdgeJoins(), AnimationLaneSlider::rightJoin);
    EXPECT_EQ (l.step (71).getEdgeJoins(), AnimationLaneSlider::leftJoin);
    EXPECT_EQ (l.step (30).getEdgeJoins(), AnimationLaneSlider::leftJoin | AnimationLaneSlider::rightJoin);
    // Step 8 was the window's left edge and now lies inside it, so its joins have to be worked out
    // again when the window moves.
    display.setVisibleSteps (0, 16);
    EXPECT_EQ (l.step (8).getEdgeJoins(), AnimationLaneSlider::leftJoin | AnimationLaneSlider::rightJoin);
}

TEST (AnimationLaneDisplay, aWindowFromStepZeroIsDrawnAsALoopWhateverElseTheLaneHolds)
{
    Lane l;
    // In mode 0 this also makes the window steps 0 to 15, which is the loop tested here.
    l.lane.setNumSteps (16);
    l.lane.setStepValue (0, 100);
    l.lane.setStepValue (15, 20);
    // Values outside the window (the instrument sends all 128) leave the loop's join alone.
    l.lane.setStepValue (16, 127);
    l.lane.setStepValue (127, 90);

    // Step 0 must follow step 15 with its 20, not step 127 with its 90, and step 15 must lead to
    // step 0 instead of step 16.
    EXPECT_FLOAT_EQ (l.step (0).getPreviousPoint().y, l.step (15).getOwnPoint().y);
    EXPECT_FLOAT_EQ (l.step (15).getNextPoint().y, l.step (0).getOwnPoint().y);

    // Drawn: the first step's line starts at the midpoint between the last and the first value.
    auto& first = l.step (0);
    juce::Image image (juce::Image::ARGB, first.getWidth(), first.getHeight(), true);
    {
        juce::Graphics g (image);
        first.paint (g);
    }
    // For a step 50 x 254, the value 100 sits at y 54 and the 20 of step 15 at y 214, so the line
    // enters at 134. It reaches the step's own point at x 25, so at x 1.5 it has covered 0.06 of
    // the way: 134 - 80 * 0.06 = 129.2. The background is read 30 rows lower.
    const float mid = (first.getPreviousPoint().y + first.getOwnPoint().y) * 0.5f;
    const float lineY = mid + (first.getOwnPoint().y - mid) * 1.5f / first.getOwnPoint().x; // at the centre of column 1
    const auto line = image.getPixelAt (1, (int) lineY), background = image.getPixelAt (1, (int) lineY + 30);
    EXPECT_EQ (background, first.findColour (AnimationLaneSlider::backgroundColourId));
    EXPECT_NE (line, background);
}

TEST (AnimationLaneDisplay, theFrameworksOwnMouseEventsOnTheStepsDrawAndOneWheelStepScrollsOneStep)
{
    Lane l;
    {
        // The layout is only needed while the mode is set: the window's size is chosen then, 16
        // steps when wide and 8 when compact.
        ScopedLayout wide (false);
        l.lane.setSequencerMode (1);
    }
    OffscreenWindow window (l.lane.getBounds());
    window.addAndMakeVisible (l.lane);
    // Strokes and wheel turns take window positions, so a step's centre has to be converted from
    // the display's coordinates.
    auto at = [&] (int step, float y) {
        return window.getLocalPoint (&l.display(), juce::Point<float> ((float) l.step (step).getBounds().getCentreX(), y));
    };

    window.stroke ({ at (2, l.heightOf (100)), at (5, l.heightOf (40)) });
    EXPECT_EQ (l.values (2, 5), (std::vector<int>{ 100, 80, 60, 40 }));
    EXPECT_EQ (l.page.stepValues.size(), 4u);
    EXPECT_FALSE (animationValueLabel (l.display()).isVisible());

    window.wheel (at (3, 100.0f), -0.6f, 0.0f); // doubled, past the threshold once
    EXPECT_EQ (l.display().getFirstVisibleStep(), 1);
    window.removeChildComponent (&l.lane);
}

//==============================================================================
TEST (AnimationLane, valuesFromTheInstrumentAreDrawnAndNeverReported)
{
    Lane l (24, 2);
    l.lane.setNumSteps (32);
    l.lane.setStepValue (5, 90);
    // A single value that is too large becomes 127, whereas in the block below 0x90 (144) becomes
    // 0.
    l.lane.setStepValue (6, 300); // clamped
    EXPECT_EQ (l.values (5, 6), (std::vector<int>{ 90, 127 }));
    EXPECT_FLOAT_EQ (l.step (5).getOwnPoint().y, l.step (5).getHeight() * (1.0f - 90.0f / 127.0f));

    l.lane.setAllStepValues (33);
    for (auto* s : animationSteps (l.lane))
        ASSERT_EQ (s->getValue(), 33);

    // Lane 2's block starts at 262: its destination, then 128 values.
    auto block = settingsBlock (531);
    // The lanes' blocks start 131 bytes apart: 262 is 2 x 131, and lane 3 starts at 393 in the
    // next test. The destination and the 128 values take up 129 of these bytes.
    block.set (262, 35);
    // The remainder keeps every byte a valid value, so step 127 gets 127 - 100 = 27.
    for (int i = 0; i < 128; ++i)
        block.set (263 + i, (juce::uint8) (i % 100));
    block.set (263 + 7, 0x90); // not a value: reads as 0
    block.set (1, 99); // lane 0's, not this lane's
    l.lane.laneDataReceived (block);
    EXPECT_EQ (l.lane.getDestination(), 35);
    EXPECT_EQ (l.values (5, 8), (std::vector<int>{ 5, 6, 0, 8 }));
    EXPECT_EQ (l.step (127).getValue(), 27);

    EXPECT_TRUE (l.page.stepValues.empty());
    EXPECT_TRUE (l.page.destinations.empty());
}

TEST (AnimationLane, aBlockThatEndsInsideTheLastLaneGivesTheMissingStepsZero)
{
    Lane l (26, 3);
    // The earlier 50s make the difference visible: a step left untouched would still show 50 and
    // not 0.
    l.lane.setAllStepValues (50);
    // One destination byte and 40 values follow the start of lane 3, so step 39 is the last with
    // data and step 40 the first to become 0.
    auto block = settingsBlock (393 + 1 + 40, 20);
    block.set (393, 129);
    l.lane.laneDataReceived (block);
    EXPECT_EQ (l.lane.getDestination(), 129);
    EXPECT_EQ (l.values (38, 41), (std::vector<int>{ 20, 20, 0, 0 }));
    EXPECT_EQ (l.step (127).getValue(), 0);
}

TEST (AnimationLane, noDestinationFromTheInstrumentClearsTheLaneWhileChoosingItOnlyReportsIt)
{
    Lane l;
    l.lane.setDestination (34);
    l.lane.setAllStepValues (70);

    // The user's choice is only passed on, with 34 as the one before, and the values stay at 70.
    // They are cleared once the instrument itself sends 254.
    l.box().setSelectedId (254, juce::sendNotificationSync); // the user picks "-"
    ASSERT_EQ (l.page.destinations.size(), 1u);
    EXPECT_EQ (l.page.destinations[0].source, &l.lane);
    EXPECT_EQ (l.page.destinations[0].destination, 254);
    EXPECT_EQ (l.page.destinations[0].previous, 34);
    EXPECT_EQ (l.step (10).getValue(), 70);

    // 35 takes the lane off "-" first, so that the 254 after it arrives as a new destination.
    l.lane.setDestination (35);
    l.lane.setDestination (254); // from the instrument
    for (auto* s : animationSteps (l.lane))
        ASSERT_EQ (s->getValue(), 0);
    EXPECT_TRUE (l.page.stepValues.empty());
    EXPECT_EQ (l.page.destinations.size(), 1u);

    // A number the model does not list shows no item and is kept as it is.
    l.lane.setAllStepValues (40);
    // 200 is in no model's list, as the listed numbers are 254 or below 198.
    l.lane.setDestination (200);
    EXPECT_EQ (l.box().getText(), "");
    EXPECT_EQ (animationSideBar (l.lane).getPreviousDestination(), 200);
    EXPECT_EQ (l.step (0).getValue(), 40);
}

TEST (AnimationLane, switchingTheModeClearsEveryValueSilentlyAndSetsTheModesWindow)
{
    Lane l;
    l.lane.setNumSteps (64);
    l.lane.setAllStepValues (80);

    {
        ScopedLayout wide (false);
        l.lane.setSequencerMode (1);
    }
    EXPECT_TRUE (l.display().isInStepMode() && l.step (3).isInStepMode());
    EXPECT_EQ (l.display().getFirstVisibleStep(), 0);
    EXPECT_EQ (l.display().getVisibleCount(), 16);
    EXPECT_TRUE (animationStepWindow (l.lane).isVisible());
    for (auto* s : animationSteps (l.lane))
        ASSERT_EQ (s->getValue(), 0);

    // Fills the steps again, so that the change back to mode 0 has something to clear. The 64
    // active steps set at the start survive both changes and give the window its size.
    l.lane.setAllStepValues (80);
    l.lane.setSequencerMode (0);
    EXPECT_EQ (l.display().getVisibleCount(), 64); // the active steps
    EXPECT_FALSE (animationStepWindow (l.lane).isVisible());
    EXPECT_EQ (l.step (1).getValue(), 0);

    {
        ScopedLayout compact (true);
        l.lane.setSequencerMode (1);
    }
    EXPECT_EQ (l.display().getVisibleCount(), 8);

    // The 80s are the evidence: setting the mode that is already in force must not clear them.
    l.lane.setAllStepValues (80);
    l.lane.setSequencerMode (1); // no change: nothing happens
    EXPECT_EQ (l.step (1).getValue(), 80);
    EXPECT_TRUE (l.page.stepValues.empty());
}

TEST (AnimationLane, onlyStepSeqModeScrollsAndOnlyWithinTheFirstSixtyFourSteps)
{
    Lane l;
    l.lane.scrollSteps (1); // "Realtime"
    EXPECT_TRUE (l.page.windows.empty());

    {
        ScopedLayout wide (false);
        l.lane.setSequencerMode (1);
    }
    // A scroll that is stopped at step 0 moves nothing but still reports its window.
    l.lane.scrollSteps (-1);
    ASSERT_EQ (l.page.windows.size(), 1u);
    EXPECT_EQ (l.page.windows[0].first, 0);

    l.lane.scrollSteps (1);
    EXPECT_EQ (l.display().getFirstVisibleStep(), 1);
    EXPECT_EQ (l.page.windows.back().source, &l.lane);
    EXPECT_EQ (l.page.windows.back().first, 1);
    // The label counts from 1 and names both ends: first step 1 with 16 shown reads "2 - 17".
    EXPECT_EQ (control<juce::Label> (animationStepWindow (l.lane), "Shown Steps").getText(), "Step 2 - 17");

    // 48 + 16 = 64, so this is the last position the window can take and the next scroll leaves it
    // there.
    l.lane.setVisibleSteps (48, 16);
    l.lane.scrollSteps (1);
    EXPECT_EQ (l.display().getFirstVisibleStep(), 48);

    // The control strip's "+" pages by eight and reports the window to the page.
    l.lane.setVisibleSteps (0, 16);
    // triggerClick only posts a message, so the message loop has to run before the click takes
    // effect.
    control<juce::Button> (animationStepWindow (l.lane), "Next Steps").triggerClick();
    pumpFor (5);
    EXPECT_EQ (l.display().getFirstVisibleStep(), 8);
    EXPECT_EQ (l.page.windows.back().first, 8);
    EXPECT_EQ (l.page.windows.back().count, 16);
}

TEST (AnimationLane, theActiveStepCountIsClampedAndInRealtimeModeIsTheWindow)
{
    Lane l;
    struct Case
    {
        int requested, active;
    };
    // Requests above 128 or below 0 are cut to the nearest end. With -5 the count is 0, so no step
    // is active and the window is empty.
    for (const auto& c : { Case{ 128, 128 }, Case{ 200, 128 }, Case{ -5, 0 }, Case{ 20, 20 } })
    {
        l.lane.setNumSteps (c.requested);
        EXPECT_EQ (l.display().getActiveStepCount(), c.active) << c.requested;
        EXPECT_EQ (l.display().getVisibleCount(), c.active) << c.requested;
        for (auto* s : animationSteps (l.lane))
            ASSERT_EQ (s->isActive(), s->getStepIndex() < c.active) << c.requested;
    }
    // Coming from 20 steps, the full count must show the hidden steps again and take the frames
    // away.
    l.lane.setNumSteps (128);
    for (auto* s : animationSteps (l.lane))
        ASSERT_TRUE (s->isVisible() && ! s->isFramed());
}
} // namespace korvane::test::sequencer
