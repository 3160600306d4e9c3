/*
 * Drives the Wexen and Trumil value boxes with synthetic mouse and key events and checks value,
 * label text, change reports and painted pixels. BoxFamily is parameterised over boxVariants:
 * gtest runs its tests once per variant, and SetUp() builds the box from that variant's factory,
 * so the families' one difference in behaviour is data and not a separate test. A typical test
 * calls start() for a known value and cleared reports, makes a gesture, calls settle() and
 * compares. The ValueBoxLayout tests use the concrete classes, because their expected geometry
 * differs.
 */
#include "support/FindControl.h"
#include <gtest/gtest.h>

#include "ui/lookandfeel/LookAndFeelGallery.h"
#include "ui/tkx/ControlFixtures.h"
#include "ui/tkx/ControlGestures.h"
#include "ui/widgets/TrumilBoxSlider.h"
#include "ui/widgets/WexenBoxSlider.h"
#include "ui/widgets/WidgetTestSupport.h"

#include <functional>
#include <memory>

using namespace korvane::test;

namespace
{
struct BoxVariant
{
    const char* name;
    std::function<std::unique_ptr<ValueBox>()> make;
    bool altResets;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of BoxVariant;
// without it a failing parameter would be printed as raw bytes.
void PrintTo (const BoxVariant& v, std::ostream* os) { *os << v.name; }

const BoxVariant boxVariants[] = {
    { "Wexen", [] { return std::unique_ptr<ValueBox> (std::make_unique<WexenBoxSlider>()); }, false },
    { "Trumil", [] { return std::unique_ptr<ValueBox> (std::make_unique<TrumilBoxSlider>()); }, true },
};

/** A 100 x 100 box of 0..127: the click zones are the upper 30 pixels, split at x = 50. */
class BoxFamily : public ::testing::TestWithParam<BoxVariant>
{
protected:
    void SetUp() override
    {
        box = GetParam().make();
        box->setLookAndFeel (&lookAndFeel);
        box->setRange (0.0, 127.0, 1.0);
        box->setBounds (0, 0, 100, 100);
        box->addListener (&reports);
    }

    void TearDown() override
    {
        // Both links are undone while box, reports and lookAndFeel are still alive. reports is
        // declared after box and so is destroyed before it, and JUCE asserts when a LookAndFeel
        // dies while a component still uses it.
        box->removeListener (&reports);
        box->setLookAndFeel (nullptr);
    }

    void start (double value)
    {
        // Order matters: the value goes in silently, settle() runs what that left pending, and the
        // counters are cleared last, so reports.changes counts just what the test's own gesture
        // causes.
        box->setValueAndText (value, juce::dontSendNotification);
        settle();
        reports = {};
    }

    void openEntry()
    {
        doubleClick (*box, lower);
        ASSERT_TRUE (box->getValueEditor().isVisible());
        settle();
    }

    const juce::Point<float> upperLeft{ 25.0f, 10.0f }, upperRight{ 75.0f, 10.0f }, lower{ 50.0f, 70.0f };
    DistinctColoursLookAndFeel lookAndFeel;
    std::unique_ptr<ValueBox> box;
    SliderReports reports;
};

TEST_P (BoxFamily, aPlainClickInTheUpperCornersStepsByOneAndTheLowerPartDoesNot)
{
    struct Case
    {
        double from;
        juce::Point<float> at;
        double to;
        int reported;
    };
    const Case cases[] = {
        { 50.0, { 25.0f, 10.0f }, 49.0, 1 },
        { 50.0, { 75.0f, 10.0f }, 51.0, 1 },
        { 50.0, { 50.0f, 70.0f }, 50.0, 0 },
        { 127.0, { 75.0f, 10.0f }, 127.0, 0 }, // the range's end: no change, nothing sent
        { 0.0, { 25.0f, 10.0f }, 0.0, 0 },
    };

    for (const auto& c : cases)
    {
        start (c.from);
        click (*box, c.at);
        settle();
        EXPECT_EQ (box->getValue(), c.to) << c.from << " at " << c.at.toString();
        EXPECT_EQ (reports.changes, c.reported) << c.from << " at " << c.at.toString();
        EXPECT_EQ (box->getValueLabel().getText(), juce::String (c.to));
    }
}

TEST_P (BoxFamily, aPressThatDraggedTheValueDoesNotStepOnItsRelease)
{
    start (10.0);
    box->mouseDown (mouseEventAt (*box, upperRight, leftButton(), upperRight));
    // The pointer goes from (75, 10) to (90, 0) and ends inside the upper right zone. A release
    // taken as a click there would add 1, so the unchanged value after mouseUp shows that the drag
    // suppressed the step.
    box->mouseDrag (mouseEventAt (*box, { 90.0f, 0.0f }, leftButton(), upperRight, 1, true));
    settle();
    const double dragged = box->getValue();
    ASSERT_GT (dragged, 10.0);

    box->mouseUp (mouseEventAt (*box, { 90.0f, 0.0f }, {}, upperRight, 1, true));
    settle();
    EXPECT_EQ (box->getValue(), dragged);

    click (*box, upperRight);
    settle();
    EXPECT_EQ (box->getValue(), dragged + 1.0) << "the next plain click steps again";
}

TEST_P (BoxFamily, typedEntryLimitsOnlyTheUpperEndWhileTypingAndAnEmptyFieldKeepsTheValue)
{
    struct Case
    {
        const char* typed;
        const char* shownWhileTyping;
        double committed;
        const char* shownAfter;
        int reported;
    };
    const Case cases[] = {
        { "200", "127", 127.0, "127", 1 },
        { "-5", "-5", 0.0, "0", 1 }, // the lower end only when the entry is taken
        { "4a2", "42", 42.0, "42", 1 }, // only "1234567890.-"
        { "-.-", "-.-", 0.0, "0", 1 }, // no number reads as 0
        { "", "", 50.0, "50", 0 }, // an emptied field is no entry
    };

    for (const auto& c : cases)
    {
        start (50.0);
        openEntry();
        typeInto (control<juce::TextEditor> (*box, "Entry"), c.typed);
        EXPECT_EQ (box->getValueLabel().getText(), c.shownWhileTyping) << c.typed;
        EXPECT_EQ (box->getValue(), 50.0) << "typing alone changes nothing";

        pressKey (control<juce::TextEditor> (*box, "Entry"), juce::KeyPress::returnKey);
        EXPECT_FALSE (box->getValueEditor().isVisible());
        EXPECT_EQ (box->getValue(), c.committed) << c.typed;
        EXPECT_EQ (box->getValueLabel().getText(), c.shownAfter) << c.typed;
        EXPECT_EQ (reports.changes, c.reported) << c.typed;
    }

    // Above 0 too, an empty field neither sets the minimum nor sends.
    box->setRange (10.0, 20.0, 1.0);
    // The new range clips the 50 left by the last case to 20, so start() is needed to put 15 in
    // and clear the counters. An empty field read as 0 would end at the minimum of 10.
    start (15.0);
    openEntry();
    typeInto (control<juce::TextEditor> (*box, "Entry"), "");
    // Calls the box's handler for lost focus directly, so the test needs no real keyboard focus;
    // the loop above took its entries with the return key instead.
    dynamic_cast<juce::TextEditor::Listener&> (*box).textEditorFocusLost (control<juce::TextEditor> (*box, "Entry"));
    settle();
    EXPECT_EQ (box->getValue(), 15.0);
    EXPECT_EQ (reports.changes, 0);
}

TEST_P (BoxFamily, inValueOnlyModeTheHalvesOfTheWholeBoxStepAndNoEntryOpens)
{
    box->setValueOnly (true);
    box->resized();
    EXPECT_FALSE (box->getNameLabel().isVisible());
    EXPECT_EQ (box->getValueLabel().getBounds(), box->getLocalBounds());

    start (50.0);
    // y = 90 is far below the 30 pixel zone of the normal layout, so the step to 49 shows that the
    // left half now reaches down the whole height.
    click (*box, { 25.0f, 90.0f });
    settle();
    EXPECT_EQ (box->getValue(), 49.0);

    doubleClick (*box, lower);
    EXPECT_FALSE (box->getValueEditor().isVisible());
}

TEST_P (BoxFamily, altClickSetsZeroOnlyWhereTheFamilyResetsAndNeverAlsoSteps)
{
    // The minimum is moved below 0, so that a reset to zero can be told from a reset to the
    // minimum, -10.
    box->setRange (-10.0, 127.0, 1.0);
    start (50.0);
    click (*box, upperLeft, altLeftButton());
    settle();
    // Trumil resets to 0; Wexen treats the alt click as a plain one and steps from 50 to 49. One
    // report is expected either way, so a reset followed by a reported step would be caught.
    EXPECT_EQ (box->getValue(), GetParam().altResets ? 0.0 : 49.0);
    EXPECT_EQ (reports.changes, 1);
}

TEST_P (BoxFamily, aDisabledBoxTakesNoGesture)
{
    start (50.0);
    box->setEnabled (false);
    click (*box, upperLeft);
    click (*box, upperRight, altLeftButton());
    drag (*box, upperRight, { 90.0f, 0.0f });
    doubleClick (*box, lower);
    settle();

    EXPECT_EQ (box->getValue(), 50.0);
    EXPECT_EQ (reports.changes, 0);
    EXPECT_FALSE (box->getValueEditor().isVisible());
}

TEST_P (BoxFamily, itPaintsTheLookAndFeelsStateColoursWhateverIsSetOnTheBox)
{
    box->setColour (0x21070010, juce::Colours::red);
    // Pixel (5, 50) samples the fill and (0, 50) the frame. The fill goes through three colours in
    // this order: idle 0x10, mouse over 0x11, and 0x12 once the value has changed, which is also
    // expected while an entry is open.
    const auto idle = paintOver (*box);
    EXPECT_EQ (idle.getPixelAt (5, 50), DistinctColoursLookAndFeel::programColour (0x10));
    EXPECT_EQ (idle.getPixelAt (0, 50), DistinctColoursLookAndFeel::programColour (0x09)) << "the frame";

    box->mouseEnter (mouseEventAt (*box, lower, {}, lower));
    EXPECT_EQ (paintOver (*box).getPixelAt (5, 50), DistinctColoursLookAndFeel::programColour (0x11));
    box->setValueAndText (60.0, juce::sendNotificationSync);
    EXPECT_EQ (paintOver (*box).getPixelAt (5, 50), DistinctColoursLookAndFeel::programColour (0x12));

    openEntry();
    const auto typing = paintOver (*box);
    EXPECT_EQ (typing.getPixelAt (5, 50), DistinctColoursLookAndFeel::programColour (0x12));
    EXPECT_EQ (box->getValueLabel().findColour (juce::Label::textColourId), DistinctColoursLookAndFeel::programColour (0x15))
        << "typing shows the changing text colour";
    pressKey (control<juce::TextEditor> (*box, "Entry"), juce::KeyPress::escapeKey);
}

INSTANTIATE_TEST_SUITE_P (EveryFamily, BoxFamily, ::testing::ValuesIn (boxVariants),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (ValueBoxLayout, eachFamilyPlacesItsCaptionAndDigitsAsItsOwnGrid)
{
    WexenBoxSlider wexen;
    TrumilBoxSlider trumil;
    // The casts give the braced list one element type; the two pointers alone have different types
    // and the loop would not compile.
    for (ValueBox* b : { (ValueBox*) &wexen, (ValueBox*) &trumil })
        b->setBounds (0, 0, 100, 40);

    EXPECT_EQ (wexen.getValueLabel().getBounds(), juce::Rectangle<int> (10, 16, 80, 20));
    EXPECT_EQ (wexen.getValueEditor().getBounds(), wexen.getValueLabel().getBounds());
    EXPECT_EQ (wexen.getNameLabel().getBounds(), juce::Rectangle<int> (5, 4, 90, 8));
    // Font heights scale with the box: of its 40 pixels the digits take 0.4, which is 16, and the
    // caption 0.12, which is 4.8.
    EXPECT_FLOAT_EQ (wexen.getValueLabel().getFont().getHeight(), 16.0f);
    EXPECT_NEAR (wexen.getNameLabel().getFont().getHeight(), 4.8f, 0.001f);

    // The digits sit in the ring's area: inset a = 13, from y = 12, 74 x 15.
    EXPECT_EQ (trumil.getValueLabel().getBounds(), juce::Rectangle<int> (13, 12, 74, 15));
    EXPECT_EQ (trumil.getValueEditor().getBounds(), juce::Rectangle<int> (10, 12, 80, 26));
    EXPECT_EQ (trumil.getNameLabel().getBounds(), juce::Rectangle<int> (5, 2, 90, 8));
    // Typed entry takes 0.25 of the height; the digits no more than their ring, 9 pixels across
    // inside, lets them.
    EXPECT_FLOAT_EQ (trumil.getValueEditor().getFont().getHeight(), 10.0f);
    EXPECT_LT (trumil.getValueLabel().getFont().getHeight(), 9.0f);

    // No setBounds() follows, so the new font must apply at once: the entry grows from 0.25 x 40 =
    // 10 to 0.4 x 40 = 16, while the digits stay held below the ring's 9 pixels.
    trumil.setLargeText();
    EXPECT_FLOAT_EQ (trumil.getValueEditor().getFont().getHeight(), 16.0f);
    EXPECT_LT (trumil.getValueLabel().getFont().getHeight(), 9.0f);
    EXPECT_FLOAT_EQ (trumil.getNameLabel().getFont().getHeight(), 6.0f) << "the caption keeps its font";
    trumil.setBounds (0, 0, 100, 50);
    EXPECT_FLOAT_EQ (trumil.getValueEditor().getFont().getHeight(), 20.0f) << "the next layout keeps 0.4";
    trumil.setValueOnly (true);
    trumil.resized();
    EXPECT_FLOAT_EQ (trumil.getValueLabel().getFont().getHeight(), 20.0f) << "a ring the whole box wide takes 0.4";
}

TEST (ValueBoxLayout, theTrumilRingShowsItsArcOnlyWhileEnabledAndItsDotAlways)
{
    DistinctColoursLookAndFeel lookAndFeel;
    const auto arc = juce::Colour (0xFFFF0000), dot = juce::Colour (0xFF0000FF);
    lookAndFeel.setColour (juce::Slider::rotarySliderFillColourId, arc);
    lookAndFeel.setColour (juce::Slider::thumbColourId, dot);

    TrumilBoxSlider box;
    box.setLookAndFeel (&lookAndFeel);
    box.setRange (0.0, 127.0, 1.0);
    box.setBounds (0, 0, 100, 60);
    box.setValueAndText (100.0, juce::dontSendNotification);

    auto picture = paintOver (box);
    EXPECT_TRUE (containsColour (picture, picture.getBounds(), arc));
    EXPECT_TRUE (containsColour (picture, picture.getBounds(), dot));

    // The same box and value are painted again, so the disabled state is the one thing that can
    // take the arc away.
    box.setEnabled (false);
    picture = paintOver (box);
    EXPECT_FALSE (containsColour (picture, picture.getBounds(), arc));
    EXPECT_TRUE (containsColour (picture, picture.getBounds(), dot));
    box.setLookAndFeel (nullptr);
}
} // namespace
