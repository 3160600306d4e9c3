/*
 * Runs one set of behaviour tests over three knob classes that share juce::Slider but not the rest
 * of their interface. A factory per class builds the knob and fills a KnobUnderTest with pointers
 * and functions, and the fixture drives the knob through those alone. Two of the knobs are bound
 * to a value tree and take outside values through it; the third is set silently by its owner.
 * Slider notifications and editor messages can arrive later, so the tests call settle() before
 * they read what depends on them. Tests for single classes and for the angle functions follow at
 * the end.
 */
#include "support/FindControl.h"
#include "ui/tkx/Ostral5RotarySlider.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/tkx/ControlLook.h"
#include "ui/tkx/OstralRotarySlider.h"
#include "ui/tkx/TKX_Value_IO.h"
#include "ui/tkx/ZarnelRotarySlider.h"

#include "ui/tkx/ControlFixtures.h"
#include "ui/tkx/ControlGestures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace korvane::test
{
namespace
{
/** One knob of the family with what a test reads of it, whatever its base. */
struct KnobUnderTest
{
    // The look-and-feel belongs to the shared layout helper, not to the knob, so the knob lets go
    // of it before it is destroyed.
    ~KnobUnderTest()
    {
        if (slider != nullptr)
            slider->setLookAndFeel (nullptr);
    }

    // The tree starts without this node; a bound knob adds it when it is constructed with the path
    // Cutoff, Value.
    juce::ValueTree cutoff() { return tree.getChildWithName ("Cutoff"); }

    /** A value from the instrument: set silently by the owner, or written into the tree. */
    void receive (double value)
    {
        // Only the unbound knob's factory sets this function, so its presence selects the route.
        if (setValueAndText != nullptr)
            setValueAndText (value);
        else
            cutoff().setProperty ("Value", value, nullptr);
    }

    juce::ValueTree tree{ "GraphTree" };
    std::unique_ptr<juce::Slider> owned;
    // These pointers and the functions below refer to the knob held by owned and are valid only as
    // long as it lives. Moving the unique_ptr into owned does not move the knob itself, so they
    // may be taken beforehand.
    juce::Slider* slider = nullptr;
    const juce::Label* valueLabel = nullptr;
    juce::TextEditor* editor = nullptr;
    // 1 once a change has been reported to the knob, 0 before.
    std::function<double()> activeState;
    // The first argument is the number the knob's height is divided by to get the caption strip:
    // with 3, a 90 high knob keeps 60 for the value.
    std::function<void (double split, bool valueOnly)> setLayout;
    std::function<void (double)> setValueAndText;
    bool bound = false;
};

// Being a template, it can call methods that the knobs have in common by name but that
// juce::Slider does not declare. The functions capture the knob by reference, so it must already
// live on the heap.
template <class Knob>
void expose (KnobUnderTest& k, Knob& knob)
{
    k.slider = &knob;
    k.valueLabel = &knob.getValueLabel();
    k.editor = findControl<juce::TextEditor> (knob, "Entry");
    k.activeState = [&knob] { return knob.getActiveState(); };
    k.setLayout = [&knob] (double split, bool valueOnly) {
        knob.setSplitFactor (split);
        knob.setValueOnly (valueOnly);
    };
}

// Holds a factory instead of a knob, so that each test starts with a fresh one. The name becomes
// part of the test's name, where GoogleTest accepts only letters, digits and underscores.
struct KnobVariant
{
    const char* name;
    std::function<std::unique_ptr<KnobUnderTest>()> make;
};

const KnobVariant knobVariants[] = {
    { "Zarnel", [] {
         auto k = std::make_unique<KnobUnderTest>();
         auto knob = std::make_unique<ZarnelRotarySlider>();
         expose (*k, *knob);
         knob->setLookAndFeel (&WexenAppLayoutHelper::getInstance()->zarnelLookAndFeel);
         // Set without notification, so a value from outside reaches no slider listener of this
         // knob.
         k->setValueAndText = [raw = knob.get()] (double v) { raw->setValueAndText (v, juce::dontSendNotification); };
         k->owned = std::move (knob);
         return k;
     } },
    { "Ostral", [] {
         auto k = std::make_unique<KnobUnderTest>();
         auto knob = std::make_unique<OstralRotarySlider> (k->tree, juce::StringArray{ "Cutoff", "Value" });
         expose (*k, *knob);
         knob->setLookAndFeel (&WexenAppLayoutHelper::getInstance()->ostralLookAndFeel);
         k->bound = true;
         k->owned = std::move (knob);
         return k;
     } },
    { "Ostral5", [] {
         auto k = std::make_unique<KnobUnderTest>();
         auto knob = std::make_unique<Ostral5RotarySlider> (k->tree, juce::StringArray{ "Cutoff", "Value" });
         expose (*k, *knob);
         // Replaces two functions that expose() has just set, since the tests read this class's
         // state and layout through other methods. These lines therefore have to come after
         // expose().
         k->activeState = [raw = knob.get()] { return raw->getChangeState(); };
         k->setLayout = [raw = knob.get()] (double divisor, bool valueOnly) {
             raw->setHeightDivisor (divisor);
             raw->setValueOnly (valueOnly);
         };
         knob->setLookAndFeel (&WexenAppLayoutHelper::getInstance()->ostralLookAndFeel);
         k->bound = true;
         k->owned = std::move (knob);
         return k;
     } },
};

class KnobFamily : public ::testing::TestWithParam<KnobVariant>
{
protected:
    // The listener is added only after settle(), so the update a bound knob makes on its own at
    // the start is not counted as a change.
    void SetUp() override
    {
        k = GetParam().make();
        slider().setRange (0.0, 127.0, 1.0);
        slider().setBounds (0, 0, 60, 90);
        settle(); // the bound knobs' first update
        slider().addListener (&reports);
    }

    // reports is declared after k and so is destroyed first; the knob must not keep a pointer to
    // it.
    void TearDown() override { slider().removeListener (&reports); }

    juce::Slider& slider() { return *k->slider; }
    // With a split of 3 the 60 x 90 knob has a 60 x 60 value area, and its disc is centred there.
    juce::Point<float> discCentre() { return { 30.0f, 30.0f }; }

    // Brings the knob to a known value and then forgets the reports this caused. The settle()
    // between the two matters: a notification still under way would be counted in the test that
    // follows. Assigning to reports keeps the same object, so it stays registered as listener.
    void start (double value)
    {
        k->receive (value);
        settle();
        reports = {};
    }

    void openEntry()
    {
        doubleClick (slider(), discCentre());
        ASSERT_TRUE (k->editor->isVisible());
        settle();
    }

    // Text goes in at the caret over a full selection because that path runs the editor's input
    // filter, which setText() would bypass. settle() then delivers the editor's change message, on
    // which the knob updates its label.
    void type (const juce::String& text)
    {
        k->editor->selectAll();
        k->editor->insertTextAtCaret (text);
        settle();
    }

    // Hands the key straight to the editor, so the test does not depend on the window having
    // keyboard focus.
    void press (int keyCode)
    {
        k->editor->keyPressed (juce::KeyPress (keyCode));
        settle();
    }

    std::unique_ptr<KnobUnderTest> k;
    SliderReports reports;
};
} // namespace

TEST_P (KnobFamily, aValueFromOutsideShowsAsAPlainNumberWithinTheRange)
{
    struct Case
    {
        double minimum, maximum, interval, value;
        const char* text;
    };
    const Case cases[] = {
        { 0.0, 127.0, 1.0, 64.0, "64" },
        { 0.0, 127.0, 1.0, 200.0, "127" },
        { -64.0, 63.0, 1.0, -30.0, "-30" },
        { 0.0, 10.0, 0.5, 2.5, "2.5" },
    };

    for (const auto& c : cases)
    {
        slider().setRange (c.minimum, c.maximum, c.interval);
        // Starts one step above the minimum, a value none of the cases uses, so that the value
        // under test is a real change.
        start (c.minimum + c.interval);
        k->receive (c.value);
        settle();
        EXPECT_EQ (k->valueLabel->getText(), c.text) << c.value;
        EXPECT_EQ (reports.changes, k->bound ? 1 : 0) << "only the bound knobs hear of a value through their tree";
    }
}

TEST_P (KnobFamily, aValueFromTheInstrumentIsNeverWrittenBack)
{
    TKX_Value_IO bridge (k->tree, nullptr);
    k->cutoff().setProperty ("MessageID", 34, nullptr);
    int reported = 0;
    bridge.setOnParameterChanged ([&reported] (int, int) { ++reported; });

    auto fromInstrument = [&] (int value) {
        if (k->bound)
            bridge.handleIncomingCc (juce::MidiMessage::controllerEvent (1, 34, value));
        else
            k->receive (value);
    };

    // The bound knob turns to 127 and has a notification pending when the range shrinks and limits
    // it to 100. 120 then arrives and is limited as well. When the notification is delivered,
    // slider and tree differ (100 against 120), and the knob must not take that for a user's
    // change.
    fromInstrument (127);
    slider().setRange (0.0, 100.0, 1.0); // limits the value while its notification is on its way
    fromInstrument (120);
    settle();

    EXPECT_EQ (slider().getValue(), 100.0);
    EXPECT_EQ (reported, 0);
    if (k->bound)
    {
        EXPECT_EQ ((int) k->cutoff().getProperty ("Value"), 120) << "the limited value was written back";
    }
}

// While typing, the label and the editor show the limited text but the slider keeps its value; the
// return key commits. The cut to three characters comes before the limit to the range: "12345"
// becomes 123, which is within 0 to 127, and not 127.
TEST_P (KnobFamily, typedEntryShowsTheNearestRangeEndAndCommitsTheLimitedNumber)
{
    struct Case
    {
        const char* typed;
        const char* shownWhileTyping;
        double committed;
        const char* shownAfter;
    };
    const Case cases[] = {
        { "200", "127", 127.0, "127" },
        { "-5", "0", 0.0, "0" },
        { "1.5", "1.5", 2.0, "2" }, // snapped by the interval
        { "-.-", "-.-", 0.0, "0" }, // no number reads as 0
        { "12345", "123", 123.0, "123" }, // three characters at most
        { "4a2", "42", 42.0, "42" }, // only "1234567890.-"
    };

    for (const auto& c : cases)
    {
        start (50.0);
        openEntry();
        type (c.typed);
        EXPECT_EQ (k->valueLabel->getText(), c.shownWhileTyping) << c.typed;
        EXPECT_EQ (k->editor->getText(), c.shownWhileTyping) << c.typed;
        EXPECT_EQ (slider().getValue(), 50.0) << "typing alone changes nothing";

        press (juce::KeyPress::returnKey);
        EXPECT_FALSE (k->editor->isVisible());
        EXPECT_EQ (slider().getValue(), c.committed) << c.typed;
        EXPECT_EQ (k->valueLabel->getText(), c.shownAfter) << c.typed;
        EXPECT_EQ (reports.lastValue, c.committed) << "the owner is told of the entry";
        if (k->bound)
        {
            EXPECT_EQ ((double) k->cutoff().getProperty ("Value"), c.committed) << "the entry reaches the tree";
        }
    }
}

TEST_P (KnobFamily, escapeAndAnEmptyEntryKeepTheValueWhileFocusLossCommits)
{
    start (50.0);
    openEntry();
    type ("99");
    press (juce::KeyPress::escapeKey);
    EXPECT_EQ (slider().getValue(), 50.0);
    EXPECT_EQ (k->valueLabel->getText(), "50");
    // juce::Slider does not offer this interface; the knob class itself listens to its editor.
    // Calling the listener directly stands for a focus loss without needing real keyboard focus.
    auto* knobAsEditorListener = dynamic_cast<juce::TextEditor::Listener*> (k->slider);
    ASSERT_NE (knobAsEditorListener, nullptr);
    knobAsEditorListener->textEditorFocusLost (*k->editor); // arrives after the escape
    settle();
    EXPECT_EQ (slider().getValue(), 50.0) << "a focus loss after escape committed the abandoned text";

    // -1 stands for leaving the field by focus loss. An empty entry keeps 50 on both ways out,
    // unlike "-.-", which is read as 0.
    for (int key : { (int) juce::KeyPress::returnKey, -1 })
    {
        openEntry();
        k->editor->setText ({}, true);
        settle();
        if (key > 0)
            press (key);
        else
            knobAsEditorListener->textEditorFocusLost (*k->editor);
        settle();
        EXPECT_EQ (slider().getValue(), 50.0);
        EXPECT_EQ (k->valueLabel->getText(), "50");
    }

    // Also shows that the earlier escape and the empty entries do not stop a later entry from
    // committing.
    openEntry();
    type ("77");
    knobAsEditorListener->textEditorFocusLost (*k->editor);
    settle();
    EXPECT_EQ (slider().getValue(), 77.0) << "leaving the field commits what was typed";
    EXPECT_FALSE (k->editor->isVisible());
}

// The target is 0 and not the lower end: -64 to 63 resets to 0, while 1 to 127 has no 0 and stops
// at 1. The click gives one change and one drag start, so the reset does not use up the press.
TEST_P (KnobFamily, altClickResetsToZeroWithinTheRangeAndStillStartsADrag)
{
    struct Case
    {
        double minimum, maximum, startValue, expected;
    };
    const Case cases[] = {
        { 0.0, 127.0, 50.0, 0.0 },
        { 1.0, 127.0, 50.0, 1.0 },
        { -64.0, 63.0, 20.0, 0.0 },
    };

    for (const auto& c : cases)
    {
        slider().setRange (c.minimum, c.maximum, 1.0);
        start (c.startValue);
        click (slider(), discCentre(), altLeftButton());
        settle();
        EXPECT_EQ (slider().getValue(), c.expected);
        EXPECT_EQ (reports.changes, 1);
        EXPECT_EQ (reports.dragStarts, 1);
        if (k->bound)
        {
            EXPECT_EQ ((double) k->cutoff().getProperty ("Value"), c.expected);
        }
    }
}

TEST_P (KnobFamily, aDisabledKnobTakesNoGestureAndDrawsNoArc)
{
    start (50.0);
    giveDistinctStateColours (slider());
    const auto arc = distinctColourFor (juce::Slider::rotarySliderFillColourId);
    // The arc has to be found while the knob is enabled, or its absence further down would prove
    // nothing.
    EXPECT_TRUE (pictureContains (paintControl (slider()), arc));

    openEntry();
    type ("99");
    // The entry is open with 99 typed when the knob is disabled, so the return key meets an
    // unfinished entry that must be dropped and closed.
    slider().setEnabled (false);
    press (juce::KeyPress::returnKey);
    click (slider(), discCentre(), altLeftButton());
    drag (slider(), discCentre(), discCentre() + juce::Point<float> (40.0f, -40.0f));
    wheel (slider(), discCentre(), 1.0f);
    doubleClick (slider(), discCentre());
    settle();

    EXPECT_EQ (slider().getValue(), 50.0);
    EXPECT_EQ (reports.changes, 0);
    EXPECT_FALSE (k->editor->isVisible());
    EXPECT_EQ (k->valueLabel->getText(), "50");
    if (k->bound)
    {
        EXPECT_EQ ((double) k->cutoff().getProperty ("Value"), 50.0);
    }

    const auto picture = paintControl (slider());
    EXPECT_FALSE (pictureContains (picture, arc));
    EXPECT_TRUE (pictureContains (picture, distinctColourFor (juce::Slider::thumbColourId))) << "the dot stays";
}

// The value area is the full height less the caption: 90 - 90 / 3 = 60, or 90 - 90 / 2 = 45. The
// disc's diameter is the smaller side of that area. With the value alone, the disc has radius 30
// around (30, 45), so (30, 5) lies 40 away and is outside although the label covers it.
TEST_P (KnobFamily, onlyTheDiscTakesTheMouseAndTheSplitShapesTheLayout)
{
    struct Case
    {
        double split;
        bool valueOnly;
        juce::Rectangle<int> valueArea;
        juce::Point<int> inside, outside;
    };
    // A 60 x 90 knob.
    const Case cases[] = {
        { 3.0, false, { 0, 0, 60, 60 }, { 30, 30 }, { 30, 75 } }, // the caption is not the knob's
        { 3.0, false, { 0, 0, 60, 60 }, { 30, 30 }, { 2, 2 } }, // nor are the disc's corners
        { 2.0, false, { 0, 0, 60, 45 }, { 30, 22 }, { 30, 50 } },
        { 3.0, true, { 0, 0, 60, 90 }, { 30, 45 }, { 30, 5 } }, // the disc fills the smaller side
    };

    for (const auto& c : cases)
    {
        k->setLayout (c.split, c.valueOnly);
        // The bounds stay the same, so nothing else would make the new split take effect here.
        slider().resized();
        EXPECT_EQ (k->valueLabel->getBounds(), c.valueArea);
        EXPECT_TRUE (slider().hitTest (c.inside.x, c.inside.y));
        EXPECT_FALSE (slider().hitTest (c.outside.x, c.outside.y));

        // Called directly and so past hitTest(): the handler must check the position itself.
        slider().mouseDoubleClick (mouseEventAt (slider(), c.outside.toFloat(), {}, c.outside.toFloat(), 2));
        EXPECT_FALSE (k->editor->isVisible()) << "a double-click beside the disc opened the entry";
    }
}

TEST_P (KnobFamily, theChangingColoursShowOnlyWhileTheMouseIsOverAChangedKnob)
{
    giveDistinctStateColours (slider());
    // Paints first, so that the colour read from the label belongs to the knob's present state.
    auto shownText = [this] {
        paintControl (slider());
        return k->valueLabel->findColour (juce::Label::textColourId);
    };

    EXPECT_EQ (shownText(), distinctColourFor (0x21070013));
    slider().mouseEnter (mouseEventAt (slider(), discCentre(), {}, discCentre()));
    EXPECT_EQ (shownText(), distinctColourFor (0x21070014));
    // Sent synchronously, so the state can be read on the next line without settle().
    slider().setValue (70.0, juce::sendNotificationSync);
    EXPECT_EQ (k->activeState(), 1.0);
    EXPECT_EQ (shownText(), distinctColourFor (0x21070015));
    slider().mouseExit (mouseEventAt (slider(), discCentre(), {}, discCentre()));
    EXPECT_EQ (shownText(), distinctColourFor (0x21070013));

    openEntry();
    EXPECT_EQ (shownText(), distinctColourFor (0x21070016)) << "the entry is painted in the editing colours";
}

// Names each run after its knob, as in Knobs/KnobFamily.<test>/Zarnel, in place of an index.
INSTANTIATE_TEST_SUITE_P (Knobs, KnobFamily, ::testing::ValuesIn (knobVariants),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (ZarnelRotarySlider, setValueAndTextShowsTheValueTheSliderHoldsAndReportsWhetherItChanged)
{
    ZarnelRotarySlider knob;
    knob.setRange (0.0, 127.0, 1.0);
    SliderReports reports;
    knob.addListener (&reports);
    knob.textFromValueFunction = [] (double v) { return juce::String ((int) v) + " ms"; };

    // 300 is limited to 127, which differs from the initial 0 and so counts as changed. The second
    // call finds 127 already held and returns false. The comparison is with the value held, not
    // with the text, which is why "x" survives the third call.
    EXPECT_TRUE (knob.setValueAndText (300.0, juce::dontSendNotification));
    EXPECT_EQ (knob.getValueLabel().getText(), "127") << "the plain number of the limited value";
    EXPECT_FALSE (knob.setValueAndText (127.0, juce::dontSendNotification));
    knob.setValueText ("x");
    EXPECT_FALSE (knob.setValueAndText (127.0, juce::dontSendNotification));
    EXPECT_EQ (knob.getValueLabel().getText(), "x") << "an unchanged value leaves the text alone";
    // Gives a notification the chance to arrive before none is expected.
    settle();
    EXPECT_EQ (reports.changes, 0);
    EXPECT_EQ (knob.getActiveState(), 0.0);

    knob.setValue (20.0, juce::sendNotificationSync);
    EXPECT_EQ (knob.getValueLabel().getText(), "20 ms") << "a reported change shows the owner's text";
    knob.removeListener (&reports);
}

// Uses an Ostral5RotarySlider and a node other than Cutoff, so the path given to the constructor
// decides what the knob follows. The value is read before settle() and the text after it, because
// they update at different moments.
TEST (OstralRotarySlider, aValueWrittenIntoItsNodeTurnsItAndMarksTheChange)
{
    juce::ValueTree tree ("GraphTree");
    Ostral5RotarySlider knob (tree, { "Morph", "Value" });
    knob.setRange (0.0, 127.0, 1.0);
    settle();

    tree.getChildWithName ("Morph").setProperty ("Value", 64, nullptr);
    EXPECT_EQ (knob.getValue(), 64.0) << "the knob turns at once";
    settle();
    EXPECT_EQ (knob.getValueLabel().getText(), "64") << "its text follows with the notification";
    EXPECT_EQ (knob.getChangeState(), 1.0);
}

// Angles run clockwise from straight up, as JUCE's rotary sliders have them. The travel is 1.6 pi,
// so in -64 to 64 the value 0 lies halfway, at 1.2 pi + 0.8 pi = 2 pi. From 0 to 127 the value 0
// is the lower end itself, and the arc starts there.
TEST (KnobAngles, theTravelRunsFromTheLowerEndClockwiseAndBipolarArcsStartAtZero)
{
    juce::Slider slider;
    constexpr float pi = juce::MathConstants<float>::pi;

    slider.setRange (0.0, 127.0, 1.0);
    EXPECT_FLOAT_EQ (tkx::knobAngle (slider, 0.0), 1.2f * pi);
    EXPECT_FLOAT_EQ (tkx::knobAngle (slider, 127.0), 2.8f * pi);
    EXPECT_FLOAT_EQ (tkx::knobArcStart (slider), 1.2f * pi);

    slider.setRange (-64.0, 64.0, 1.0);
    EXPECT_FLOAT_EQ (tkx::knobArcStart (slider), 2.0f * pi) << "the position of 0 is straight up";
}
} // namespace korvane::test
