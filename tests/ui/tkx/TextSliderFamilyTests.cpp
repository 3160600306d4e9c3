/*
 * Runs one set of tests over three text sliders that show a name for each whole value.
 * TextSliderUnderTest hides their differences behind function objects, and expose fills in what
 * they share. Two of them are bound to a value tree, so values arrive and leave through its
 * FilterType node; the third is set directly. Each test sends a value or a gesture, calls settle
 * and then reads the value, the label, the tree or the painted pixels. Two separate tests cover
 * the value-only layout and the rotary variant.
 */
#include "support/FindControl.h"
#include "ui/tkx/Ostral5TextSlider.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/tkx/OstralTextSlider.h"
#include "ui/tkx/ZarnelRotaryTextSlider.h"
#include "ui/tkx/ZarnelTextSlider.h"

#include "ui/tkx/ControlFixtures.h"
#include "ui/tkx/ControlGestures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace korvane::test
{
namespace
{
// The position in the list is the slider value that shows the entry, so value 2 reads "Balanced
// HP".
const juce::StringArray filterTypes{ "Reso LP", "Balanced LP", "Balanced HP", "Balanced Phase" };

/** One flat text slider of the family with what a test reads of it, whatever its base. */
struct TextSliderUnderTest
{
    ~TextSliderUnderTest()
    {
        // The destructor body runs before the members are destroyed, so the pointer still leads to
        // a live slider that can let go of the shared look-and-feel.
        if (slider != nullptr)
            slider->setLookAndFeel (nullptr);
    }

    juce::ValueTree filterType() { return tree.getChildWithName ("FilterType"); }

    /** A value from the instrument or a preset. */
    void receive (double value)
    {
        // A bound slider leaves setSilently empty and gets its value through the tree, which it
        // treats as a notified change. The other is set without a notification.
        if (setSilently != nullptr)
            setSilently (value);
        else
            filterType().setProperty ("Value", value, nullptr);
        settle();
    }

    // Declared before the slider, so it is destroyed after it. Nothing here adds the FilterType
    // child, so the bound sliders have to create it themselves.
    juce::ValueTree tree{ "GraphTree" };
    // Owns the control; slider, valueLabel and the functions below refer into it and are valid
    // just as long as it lives.
    std::unique_ptr<juce::Slider> owned;
    juce::Slider* slider = nullptr;
    juce::Label* valueLabel = nullptr;
    std::function<void (const juce::StringArray&)> setValueNames;
    std::function<double()> activeState;
    std::function<void (double)> setRowRatio;
    std::function<void (int)> setClickStep;
    std::function<void (double)> setSilently;
    std::function<void (juce::NotificationType)> reset;
    // True when the value also lives in the tree, which tells the tests to check the stored
    // property too.
    bool bound = false;
};

// A template because these methods are called on the concrete slider classes. The functions keep a
// reference to s; moving its unique_ptr into owned later does not move the object, so the
// reference stays good.
template <class Slider>
void expose (TextSliderUnderTest& t, Slider& s)
{
    t.slider = &s;
    t.valueLabel = findControl<juce::Label> (s, "Value");
    t.setValueNames = [&s] (const juce::StringArray& names) { s.setValueNames (names); };
    t.activeState = [&s] { return s.getActiveState(); };
    t.setRowRatio = [&s] (double ratio) { s.setRowRatio (ratio); };
    t.setClickStep = [&s] (int step) { s.setClickStep (step); };
}

// A name for the test output and a factory, so every test gets a new slider instead of sharing
// one.
struct TextSliderVariant
{
    const char* name;
    std::function<std::unique_ptr<TextSliderUnderTest>()> make;
};

const TextSliderVariant textSliderVariants[] = {
    { "Zarnel", [] {
         auto t = std::make_unique<TextSliderUnderTest>();
         auto s = std::make_unique<ZarnelTextSlider>();
         expose (*t, *s);
         s->setLookAndFeel (&WexenAppLayoutHelper::getInstance()->zarnelLookAndFeel);
         // The raw pointer is taken while s still owns the slider; after the move into owned s is
         // empty, but the address is unchanged.
         t->setSilently = [raw = s.get()] (double v) { raw->setValue (v, juce::dontSendNotification); };
         t->reset = [raw = s.get()] (juce::NotificationType n) { raw->setValue (0.0, n); };
         t->owned = std::move (s);
         return t;
     } },
    { "Ostral", [] {
         auto t = std::make_unique<TextSliderUnderTest>();
         // The string list is the path to the value: the child node first, then the property in
         // it.
         auto s = std::make_unique<OstralTextSlider> (t->tree, juce::StringArray{ "FilterType", "Value" });
         expose (*t, *s);
         s->setLookAndFeel (&WexenAppLayoutHelper::getInstance()->ostralLookAndFeel);
         t->reset = [raw = s.get()] (juce::NotificationType n) { raw->resetValue (n); };
         t->bound = true;
         t->owned = std::move (s);
         return t;
     } },
    { "Ostral5", [] {
         auto t = std::make_unique<TextSliderUnderTest>();
         auto s = std::make_unique<Ostral5TextSlider> (t->tree, juce::StringArray{ "FilterType", "Value" });
         expose (*t, *s);
         // These two must come after expose, which would otherwise overwrite them. This slider
         // reports its change through getChangedState and sets its rows through setRowCount.
         t->activeState = [raw = s.get()] { return raw->getChangedState(); };
         t->setRowRatio = [raw = s.get()] (double count) { raw->setRowCount (count); };
         s->setLookAndFeel (&WexenAppLayoutHelper::getInstance()->ostralLookAndFeel);
         t->reset = [raw = s.get()] (juce::NotificationType n) { raw->resetValue (n); };
         t->bound = true;
         t->owned = std::move (s);
         return t;
     } },
};

class TextSliderFamily : public ::testing::TestWithParam<TextSliderVariant>
{
protected:
    void SetUp() override
    {
        t = GetParam().make();
        t->setValueNames (filterTypes);
        slider().setRange (0.0, 3.0, 1.0);
        slider().setBounds (0, 0, 100, 40);
        settle();
        // Added last, so that the names and range set above are not counted as changes.
        slider().addListener (&reports);
    }

    // The reports are declared after the slider and destroyed before it, so the listener has to be
    // taken off here.
    void TearDown() override { slider().removeListener (&reports); }

    juce::Slider& slider() { return *t->slider; }

    void start (double value)
    {
        t->receive (value);
        // On a bound slider receiving the start value counts as a change, so the record is emptied
        // and later counts cover the gesture alone.
        reports = {};
    }

    // Both points are in the value row, which is 20 high at this size, on either side of the
    // middle at x = 50.
    static constexpr juce::Point<float> leftHalf{ 20.0f, 10.0f }, rightHalf{ 80.0f, 10.0f };

    std::unique_ptr<TextSliderUnderTest> t;
    SliderReports reports;
};
} // namespace

TEST_P (TextSliderFamily, showsTheEntryAtTheNearestWholeValueAndNothingOutsideTheList)
{
    struct Case
    {
        double minimum, maximum, interval, value;
        const char* shown;
    };
    // The value picks the entry after rounding: 2.6 gives 3, while 1.5 and 2.5 both give 2. -1 and
    // 4 are inside the range but have no entry in a list of four.
    const Case cases[] = {
        { 0.0, 3.0, 1.0, 3.0, "Balanced Phase" },
        { 0.0, 3.0, 1.0, 1.0, "Balanced LP" },
        { 0.0, 3.0, 0.1, 2.6, "Balanced Phase" },
        { 0.0, 3.0, 0.5, 1.5, "Balanced HP" }, // halves go to the even neighbour
        { 0.0, 3.0, 0.5, 2.5, "Balanced HP" },
        { -1.0, 5.0, 1.0, -1.0, "" },
        { -1.0, 5.0, 1.0, 4.0, "" },
    };

    for (const auto& c : cases)
    {
        slider().setRange (c.minimum, c.maximum, c.interval);
        // Begins somewhere that shows a name where possible. In the last two cases it is 0, "Reso
        // LP", which must then disappear.
        start (c.minimum == 0.0 ? c.maximum : 0.0);
        t->receive (c.value);
        EXPECT_EQ (t->valueLabel->getText(), c.shown) << c.value;
    }

    t->setValueNames ({});
    t->receive (0.0);
    EXPECT_EQ (t->valueLabel->getText(), "") << "an empty list shows nothing";
}

TEST_P (TextSliderFamily, aClickOnEitherHalfStepsWithinTheRange)
{
    struct Case
    {
        double startValue;
        int step;
        juce::Point<float> at;
        double expected;
    };
    // A step of 2 from 3 on the left half gives 1. At either end the value is held, and holding it
    // must not count as a change.
    const Case cases[] = {
        { 1.0, 1, leftHalf, 0.0 },
        { 0.0, 1, leftHalf, 0.0 }, // already at the minimum
        { 2.0, 1, rightHalf, 3.0 },
        { 3.0, 1, rightHalf, 3.0 }, // already at the maximum
        { 0.0, 2, rightHalf, 2.0 },
        { 3.0, 2, leftHalf, 1.0 },
        { 1.0, 1, { 20.0f, 30.0f }, 1.0 }, // a press at the name row is not the slider's, below
    };

    for (const auto& c : cases)
    {
        start (c.startValue);
        t->setClickStep (c.step);
        // The gesture is sent to the slider directly, so the hit test that would normally come
        // first is made by hand. At y = 30 the point is in the name row and no click is sent.
        const bool taken = slider().hitTest ((int) c.at.x, (int) c.at.y);
        if (taken)
            click (slider(), c.at);
        settle();

        EXPECT_EQ (slider().getValue(), c.expected) << c.startValue << " at " << c.at.toString();
        EXPECT_EQ (reports.changes, c.expected != c.startValue ? 1 : 0) << "only a real change is told";
        if (t->bound && taken)
        {
            // A bound slider must also have written the new value back to its node.
            EXPECT_EQ ((double) t->filterType().getProperty ("Value"), c.expected);
        }
    }
}

TEST_P (TextSliderFamily, aPressThatDraggedTheValueDoesNotAlsoStep)
{
    // A wide range keeps the drag from ending at the maximum, where an extra step could not be
    // seen.
    slider().setRange (0.0, 127.0, 1.0);
    start (10.0);
    drag (slider(), { 20.0f, 10.0f }, { 80.0f, 10.0f });
    settle();
    const double dragged = slider().getValue();
    ASSERT_GT (dragged, 10.0);

    click (slider(), rightHalf);
    settle();
    // No click step was set, so a plain click adds the default of 1. It also shows that the
    // earlier drag does not block later clicks.
    EXPECT_EQ (slider().getValue(), dragged + 1.0) << "the next plain click still steps";

    // Starts and ends on the right half, where a plain click would step up.
    drag (slider(), { 80.0f, 10.0f }, { 90.0f, 5.0f });
    settle();
    const double afterSecondDrag = slider().getValue();
    EXPECT_GT (afterSecondDrag, dragged + 1.0);
    EXPECT_EQ (reports.lastValue, afterSecondDrag) << "the release on the right half added a step";
}

TEST_P (TextSliderFamily, altClickResetsToZeroWithinTheRangeWithoutAlsoStepping)
{
    struct Case
    {
        double minimum, startValue;
        juce::Point<float> at;
        double expected;
    };
    // Zero is brought into the range, so with a minimum of 1 the reset ends at 1. In the third
    // case a click that also stepped would leave 1 instead of 0.
    const Case cases[] = {
        { 0.0, 3.0, leftHalf, 0.0 },
        { 0.0, 3.0, rightHalf, 0.0 },
        { 0.0, 0.0, rightHalf, 0.0 }, // no change: the click does not step up either
        { 1.0, 3.0, leftHalf, 1.0 },
    };

    for (const auto& c : cases)
    {
        slider().setRange (c.minimum, 3.0, 1.0);
        start (c.startValue);
        click (slider(), c.at, altLeftButton());
        settle();
        EXPECT_EQ (slider().getValue(), c.expected);
        EXPECT_EQ (t->valueLabel->getText(), filterTypes[(int) c.expected]);
        EXPECT_EQ (reports.changes, c.expected != c.startValue ? 1 : 0);
    }
}

TEST_P (TextSliderFamily, aDisabledSliderTakesNoGestureAndPaintsIdleWhateverTheMouseDoes)
{
    start (2.0);
    // Gives each state colour a value of its own, so the picture shows which one was used.
    giveDistinctStateColours (slider());
    slider().setEnabled (false);

    click (slider(), rightHalf, altLeftButton());
    click (slider(), leftHalf);
    click (slider(), rightHalf);
    // The release is at (110, -10), outside the slider, so leaving its bounds is covered as well.
    drag (slider(), leftHalf, rightHalf + juce::Point<float> (30.0f, -20.0f));
    wheel (slider(), rightHalf, 1.0f);
    settle();

    EXPECT_EQ (slider().getValue(), 2.0);
    EXPECT_EQ (reports.changes, 0);
    if (t->bound)
    {
        EXPECT_EQ ((double) t->filterType().getProperty ("Value"), 2.0);
    }

    // Entering the slider would bring up the hover colours if it were enabled; the idle box and
    // text colours must stay.
    slider().mouseEnter (mouseEventAt (slider(), rightHalf, {}, rightHalf));
    const auto picture = paintControl (slider());
    EXPECT_TRUE (pictureContains (picture, distinctColourFor (0x21070010)));
    EXPECT_EQ (t->valueLabel->findColour (juce::Label::textColourId), distinctColourFor (0x21070013));
}

TEST_P (TextSliderFamily, aSilentValueChangesTheTextButNotTheChangeState)
{
    slider().mouseEnter (mouseEventAt (slider(), rightHalf, {}, rightHalf));
    t->reset (juce::dontSendNotification);
    t->valueLabel->setText ("stale", juce::dontSendNotification);
    // Moves away from 0 first, so the reset that follows is a real change and has to replace the
    // stale text.
    slider().setValue (3.0, juce::dontSendNotification);
    t->reset (juce::dontSendNotification);
    settle();

    EXPECT_EQ (t->valueLabel->getText(), "Reso LP");
    EXPECT_EQ (t->activeState(), 0.0);
    EXPECT_EQ (reports.changes, 0);

    t->receive (2.0);
    // The tree route notifies, so the state follows the non-zero value to 1; the silent route
    // leaves it at 0.
    EXPECT_EQ (t->activeState(), t->bound ? 1.0 : 0.0) << "a value through the tree is a notified change";
}

TEST_P (TextSliderFamily, theValueRowTakesItsShareOfTheHeightAndTheBoxItsUnderline)
{
    struct Case
    {
        int width, height;
        double ratio;
        juce::Rectangle<int> valueRow, nameRow;
        int boxBottom;
    };
    // The value row gets (ratio - 1) / ratio of the height: 90 x 2 / 3 = 60 for a ratio of 3. The
    // name row takes what is left, so 61 splits into 30 and 31 without a gap. The underline is 2
    // above the bottom of the value row.
    const Case cases[] = {
        { 100, 40, 2.0, { 0, 0, 100, 20 }, { 0, 20, 100, 20 }, 18 },
        { 100, 61, 2.0, { 0, 0, 100, 30 }, { 0, 30, 100, 31 }, 28 }, // 30.5 goes to the even neighbour
        { 90, 90, 3.0, { 0, 0, 90, 60 }, { 0, 60, 90, 30 }, 58 },
    };
    giveDistinctStateColours (slider());

    for (const auto& c : cases)
    {
        t->setRowRatio (c.ratio);
        slider().setBounds (0, 0, c.width, c.height);
        // Called directly because the first case has the size already given in SetUp, and JUCE
        // calls resized from setBounds only when the size changes.
        slider().resized();
        EXPECT_EQ (t->valueLabel->getBounds(), c.valueRow);
        EXPECT_TRUE (slider().hitTest (c.width / 2, c.valueRow.getBottom() - 1));
        EXPECT_FALSE (slider().hitTest (c.width / 2, c.valueRow.getBottom() + 1)) << "the name row took the mouse";

        const auto picture = paintControl (slider()); // looked at beside the centred text
        EXPECT_EQ (picture.getPixelAt (4, c.boxBottom), distinctColourFor (juce::Slider::rotarySliderOutlineColourId))
            << "underline at " << c.boxBottom;
        EXPECT_EQ (picture.getPixelAt (4, c.boxBottom - 4), distinctColourFor (0x21070010));
        // The box begins at x = 2, so pixel 1 still shows the ground behind the slider and pixel 2
        // the box colour.
        EXPECT_EQ (picture.getPixelAt (1, c.boxBottom - 4), juce::Colour (0xFF808080)) << "the box is inset by 2";
        EXPECT_EQ (picture.getPixelAt (2, c.boxBottom - 4), distinctColourFor (0x21070010));
    }
}

// The variant's name becomes part of the test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P (TextSliders, TextSliderFamily, ::testing::ValuesIn (textSliderVariants),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (ZarnelTextSlider, withValueOnlyTheWholeControlIsTheValueRow)
{
    ZarnelTextSlider slider;
    slider.setBounds (0, 0, 100, 40);
    slider.setValueOnly (true);

    EXPECT_FALSE (slider.getNameLabel().isVisible());
    EXPECT_EQ (slider.getValueLabel().getBounds(), juce::Rectangle<int> (0, 0, 100, 40));
    // With two rows y = 35 would be in the name row; here it belongs to the slider.
    EXPECT_TRUE (slider.hitTest (50, 35));

    slider.setValueName (0, "Off");
    // Appended at place 1, not 5: the list gets no empty entries in between.
    slider.setValueName (5, "On"); // past the end: appended
    EXPECT_EQ (slider.getValueNames(), juce::StringArray ({ "Off", "On" }));
}

TEST (ZarnelRotaryTextSlider, showsTheNameInTheKnobChangesOnlyByDragAndResetsWithAlt)
{
    ZarnelRotaryTextSlider knob;
    knob.setLookAndFeel (&WexenAppLayoutHelper::getInstance()->zarnelLookAndFeel);
    knob.setValueNames ({ "Sine", "Triangle", "Square" });
    knob.setRange (0.0, 2.0, 1.0);
    // The knob row is 60 by 60 with 30 left for the name. The point (1, 1) is about 41 from the
    // centre at (30, 30), outside a circle of radius 30.
    knob.setBounds (0, 0, 60, 90);
    SliderReports reports;
    knob.addListener (&reports);

    EXPECT_EQ (knob.getValueLabel().getBounds(), juce::Rectangle<int> (0, 0, 60, 60)) << "the name sits in the knob row";
    EXPECT_TRUE (knob.hitTest (30, 30));
    EXPECT_FALSE (knob.hitTest (30, 75));
    EXPECT_FALSE (knob.hitTest (1, 1)) << "the knob row's corners are not the knob";

    knob.setValue (1.0, juce::dontSendNotification);
    EXPECT_EQ (knob.getValueLabel().getText(), "Triangle");
    // On the right half, where the flat text sliders would step up.
    click (knob, { 50.0f, 30.0f });
    settle();
    EXPECT_EQ (knob.getValue(), 1.0) << "no click steps on the knob";

    click (knob, { 30.0f, 30.0f }, altLeftButton());
    settle();
    EXPECT_EQ (knob.getValue(), 0.0);
    EXPECT_EQ (knob.getValueLabel().getText(), "Sine");
    // One change for the reset alone: the silent setValue and the plain click reported nothing.
    EXPECT_EQ (reports.changes, 1);

    knob.setEnabled (false);
    // Disabling stops gestures, not code: the value can still be set, and 2 then differs from what
    // a reset would leave.
    knob.setValue (2.0, juce::dontSendNotification);
    click (knob, { 30.0f, 30.0f }, altLeftButton());
    drag (knob, { 30.0f, 30.0f }, { 10.0f, 60.0f });
    settle();
    EXPECT_EQ (knob.getValue(), 2.0) << "a disabled knob was reset or dragged";

    // The reports are declared after the knob and destroyed first, so the knob must let go of them
    // before the test ends.
    knob.removeListener (&reports);
    knob.setLookAndFeel (nullptr);
}
} // namespace korvane::test
