/*
 * Checks how six kinds of button paint, colour themselves and respond to clicks, mostly by
 * rendering them to an image and reading single pixels. Two tables drive the parameterised suites:
 * one pairs toggle, hover and press combinations with expected colours, the other holds factories
 * that make a fresh button for the click test. Toggle state is set on the button without
 * notification, while hover and press go through paintButtonState, so labels are read after that
 * call. Separate tests cover icon geometry, translucency and hit areas.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "ui/widgets/WexenBoxButton.h"
#include "ui/widgets/WexenCircleImageButton.h"
#include "ui/widgets/WexenDrumGridButton.h"
#include "ui/widgets/WexenImageButton.h"
#include "ui/widgets/WexenImageTextButton.h"
#include "ui/widgets/WexenTouchPad.h"
#include "ui/widgets/WidgetTestSupport.h"

#include <functional>
#include <memory>

using namespace korvane::test;

namespace
{
using Colours = DistinctColoursLookAndFeel;

// One row of expected looks. The numbers in fill and text are passed to programColour, so offDown
// carries the same pair as on, 0x03 and 0x07, and onDown the same pair as off, 0x01 and 0x05.
struct StateCase
{
    const char* name;
    bool on, over, down;
    int fill, text; // program colour suffixes
    bool boxShowsOnText;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StateCase; without it a failing case would be printed as raw bytes.
void PrintTo (const StateCase& c, std::ostream* os) { *os << c.name; }

// Six states, down winning over the hover; a press shows the look a release would give.
const StateCase stateCases[] = {
    { "off", false, false, false, 0x01, 0x05, false },
    { "offHighlighted", false, true, false, 0x02, 0x06, false },
    { "offDown", false, true, true, 0x03, 0x07, true },
    { "on", true, false, false, 0x03, 0x07, true },
    { "onHighlighted", true, true, false, 0x04, 0x08, true },
    { "onDown", true, true, true, 0x01, 0x05, false },
};

class WexenButtonStates : public ::testing::TestWithParam<StateCase>
{
protected:
    Colours lookAndFeel;
};

TEST_P (WexenButtonStates, imageButtonFillsFramesAndMasksItsIconInTheStateColours)
{
    const auto& c = GetParam();
    WexenImageButton button (solidIcon());
    button.setLookAndFeel (&lookAndFeel);
    button.setSize (100, 50);
    button.setToggleState (c.on, juce::dontSendNotification);

    const auto image = paintButtonState (button, c.over, c.down);
    // (5, 5) is inside the frame but clear of the icon, (50, 25) is the centre, and (0, 25) is on
    // the left edge, where the frame keeps colour 0x09 in each state.
    EXPECT_EQ (image.getPixelAt (5, 5), Colours::programColour (c.fill));
    EXPECT_EQ (image.getPixelAt (50, 25), Colours::programColour (c.text)) << "icon drawn as a mask";
    EXPECT_EQ (image.getPixelAt (0, 25), Colours::programColour (0x09));
    button.setLookAndFeel (nullptr);
}

TEST_P (WexenButtonStates, imageTextButtonColoursItsCaptionWithItsIcon)
{
    const auto& c = GetParam();
    WexenImageTextButton button ("OSC", solidIcon());
    button.setLookAndFeel (&lookAndFeel);
    button.setSize (100, 100);
    button.setToggleState (c.on, juce::dontSendNotification);

    // Pressed while on, the page button keeps the hover fill with the active hover text.
    const int fill = c.on && c.down ? 0x02 : c.fill;
    // For onDown this turns the table's 0x01 and 0x05 into 0x02 and 0x08; the other five rows are
    // used unchanged.
    const int text = c.on && c.down ? 0x08 : c.text;

    const auto image = paintButtonState (button, c.over, c.down);
    EXPECT_EQ (image.getPixelAt (3, 3), Colours::programColour (fill));
    EXPECT_EQ (image.getPixelAt (50, 40), Colours::programColour (text));
    EXPECT_EQ (button.getCaptionLabel().findColour (juce::Label::textColourId), Colours::programColour (text));
    EXPECT_EQ (image.getPixelAt (99, 50), Colours::programColour (0x09));
    button.setLookAndFeel (nullptr);
}

TEST_P (WexenButtonStates, boxButtonShowsTheWordAReleaseWouldGive)
{
    const auto& c = GetParam();
    WexenBoxButton button ("ON", "OFF");
    button.setLookAndFeel (&lookAndFeel);
    button.setSize (80, 60);
    button.setToggleState (c.on, juce::dontSendNotification);

    const auto image = paintButtonState (button, c.over, c.down);
    // Read after painting, because hover and press reach the button through paintButtonState. Off
    // and held, it has to read ON although the toggle state is still false.
    EXPECT_EQ (button.getStateLabel().getText(), c.boxShowsOnText ? "ON" : "OFF");
    EXPECT_EQ (image.getPixelAt (2, 2), Colours::programColour (c.fill));
    EXPECT_EQ (button.getTitleLabel().findColour (juce::Label::textColourId), Colours::programColour (c.text));
    EXPECT_EQ (button.getStateLabel().findColour (juce::Label::textColourId), Colours::programColour (c.text));
    button.setLookAndFeel (nullptr);
}

// The row name becomes part of the test name, so it must be unique, not empty and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P (AllStates, WexenButtonStates, ::testing::ValuesIn (stateCases),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (WexenImageTextButton, anEmptyCaptionGivesTheIconTheCentreAreaAndATextGivesItTheBandBack)
{
    Colours lookAndFeel;
    WexenImageTextButton button ("OSC", solidIcon());
    button.setLookAndFeel (&lookAndFeel);
    button.setSize (100, 100);
    const auto icon = Colours::programColour (0x05);

    // With a caption the square icon fits the band from 0.2h to 0.6h: 40 x 40 in the middle.
    auto image = paintOver (button);
    EXPECT_EQ (image.getPixelAt (50, 25), icon);
    // (25, 70) tells the two layouts apart: it is outside the 40 x 40 icon, which covers 30 to 70
    // across and 20 to 60 down, but inside the centre area from 20 to 80.
    EXPECT_NE (image.getPixelAt (25, 70), icon);

    button.setCaption ({});
    image = paintOver (button);
    EXPECT_EQ (image.getPixelAt (25, 70), icon) << "the centre area runs from 0.2 to 0.8 of each side";

    button.setCaption ("LFO");
    image = paintOver (button);
    EXPECT_NE (image.getPixelAt (25, 70), icon);
    button.setLookAndFeel (nullptr);
}

TEST (WexenImageButton, anInsetBeyondAThirdOfTheSideLeavesNoIconArea)
{
    // Declared before the button, so it is still alive when an ASSERT in the loop returns early
    // and skips the final setLookAndFeel (nullptr).
    Colours lookAndFeel;
    WexenImageButton button (solidIcon());
    button.setLookAndFeel (&lookAndFeel);
    button.setSize (100, 100);
    const auto icon = Colours::programColour (0x05);

    button.setImageInset (29.0f);
    EXPECT_EQ (paintOver (button).getPixelAt (50, 50), icon) << "a 2-pixel area still shows";

    // The step from 29 to 30 takes the last 2 pixels, so by the same arithmetic 31 and 45 would
    // give a negative size; they must draw nothing either.
    for (float inset : { 30.0f, 31.0f, 45.0f })
    {
        button.setImageInset (inset);
        const auto image = paintOver (button);
        // The outermost pixels are left out. ASSERT stops at the first hit, where EXPECT could
        // report up to 98 x 98 = 9604 pixels for one inset.
        for (int y = 1; y < 99; ++y)
            for (int x = 1; x < 99; ++x)
                ASSERT_NE (image.getPixelAt (x, y), icon) << "inset " << inset << " at " << x << "," << y;
    }
    button.setLookAndFeel (nullptr);
}

TEST (WexenCircleImageButton, flippingMirrorsTheIconButNotTheRingOrFrame)
{
    WexenCircleImageButton button (triangleIcon());
    button.setSize (100, 100);
    const auto symbol = button.getOffSymbolColour();

    // The icon square is (33, 33, 35, 35); an upward triangle is wide at its foot only.
    const auto upright = paintOver (button);
    // Both points are 3 pixels in from the left of the icon square, one near its last row and one
    // near its first, so the upright triangle covers just the lower one.
    EXPECT_EQ (upright.getPixelAt (36, 66), symbol);
    EXPECT_NE (upright.getPixelAt (36, 35), symbol);

    button.setFlippedVertically (true);
    const auto flipped = paintOver (button);
    EXPECT_NE (flipped.getPixelAt (36, 66), symbol);
    EXPECT_EQ (flipped.getPixelAt (36, 35), symbol);

    for (auto p : { juce::Point<int> (50, 20), juce::Point<int> (50, 79), juce::Point<int> (0, 50), juce::Point<int> (99, 3) })
        EXPECT_TRUE (nearColour (upright.getPixelAt (p.x, p.y), flipped.getPixelAt (p.x, p.y))) << p.toString();
}

TEST (WexenCircleImageButton, eachStateTakesItsFillAndSymbolColours)
{
    WexenCircleImageButton button (solidIcon());
    button.setSize (100, 100);
    // Fills differ in the blue byte and symbols in the green one, so a fill used as a symbol, or a
    // colour from the wrong state, cannot match by accident.
    button.setFillColours (juce::Colour (0xFF000001), juce::Colour (0xFF000002), juce::Colour (0xFF000003));
    button.setSymbolColours (juce::Colour (0xFF000100), juce::Colour (0xFF000200), juce::Colour (0xFF000300));

    struct Case
    {
        bool on, over, down;
        juce::uint32 fill, symbol;
    };
    // While off, hover changes both colours, and a press keeps the hover fill but returns the
    // symbol to 0xFF000100. While on, hover and press change nothing.
    for (const auto& c : { Case{ false, false, false, 0xFF000001, 0xFF000100 }, Case{ false, true, false, 0xFF000002, 0xFF000200 },
                           Case{ false, true, true, 0xFF000002, 0xFF000100 }, Case{ true, false, false, 0xFF000003, 0xFF000300 },
                           Case{ true, true, false, 0xFF000003, 0xFF000300 }, Case{ true, true, true, 0xFF000003, 0xFF000300 } })
    {
        button.setToggleState (c.on, juce::dontSendNotification);
        const auto image = paintButtonState (button, c.over, c.down);
        EXPECT_EQ (image.getPixelAt (5, 50), juce::Colour (c.fill)) << c.on << c.over << c.down;
        EXPECT_EQ (image.getPixelAt (50, 50), juce::Colour (c.symbol)) << c.on << c.over << c.down;
    }
}

TEST (WexenDrumGridButton, aTranslucentOnColourShowsOverTheDarkBaseAndHoverChangesNothing)
{
    WexenDrumGridButton cell;
    cell.setSize (20, 20);
    cell.setOnFillColour (juce::Colour (0x7FF47B20));

    const auto offLook = paintButtonState (cell, false, false);
    EXPECT_EQ (offLook.getPixelAt (10, 10), juce::Colours::black);
    EXPECT_EQ (offLook.getPixelAt (0, 10), juce::Colour (0xFF202020));

    cell.setToggleState (true, juce::dontSendNotification);
    const auto onLook = paintButtonState (cell, false, false);
    // Alpha 0x7F lets about half of the base through: red comes to about 26 + (244 - 26) * 127 /
    // 255, or 135. The comparison uses nearColour because the renderer may round differently.
    const auto expected = juce::Colour (0xFF1A1A1A).overlaidWith (juce::Colour (0x7FF47B20));
    EXPECT_TRUE (nearColour (onLook.getPixelAt (10, 10), expected)) << onLook.getPixelAt (10, 10).toString();

    EXPECT_EQ (paintButtonState (cell, true, true).getPixelAt (10, 10), onLook.getPixelAt (10, 10));
}

TEST (WexenTouchPad, onlyTheDiscTakesClicksAndThePressedLookLastsWhileHeld)
{
    juce::Component parent;
    parent.setSize (100, 100);
    // getComponentAt finds nothing in an invisible component, so the parent must be made visible
    // even though it is not put on screen.
    parent.setVisible (true);
    WexenTouchPad pad;
    parent.addAndMakeVisible (pad);
    pad.setBounds (0, 0, 100, 100);

    EXPECT_EQ (parent.getComponentAt (50, 50), &pad);
    // This point is about 39.6 pixels from the centre, so a circle filling the 100 x 100 bounds
    // would contain it; the disc has to be smaller. A miss falls through to the parent.
    EXPECT_EQ (parent.getComponentAt (22, 22), &parent) << "a corner of the bounds, outside the disc";
    EXPECT_EQ (parent.getComponentAt (5, 95), &parent);

    const auto held = paintButtonState (pad, true, true);
    EXPECT_EQ (held.getPixelAt (30, 50), pad.getRingColour());
    EXPECT_EQ (pad.getTextLabel().findColour (juce::Label::textColourId), pad.getActiveTextColour());

    // The pointer is still over the pad in this paint, so the press alone accounts for the
    // difference.
    const auto released = paintButtonState (pad, true, false);
    EXPECT_NE (released.getPixelAt (30, 50), pad.getRingColour());
    EXPECT_EQ (pad.getTextLabel().findColour (juce::Label::textColourId), pad.getRingColour());
}

struct ClickCase
{
    const char* name;
    // A factory, since the kinds take different constructor arguments and each run needs a button
    // of its own.
    std::function<std::unique_ptr<juce::Button>()> make;
    bool toggles;
};

void PrintTo (const ClickCase& c, std::ostream* os) { *os << c.name; }

class WexenButtonClicks : public ::testing::TestWithParam<ClickCase>
{
};

TEST_P (WexenButtonClicks, aClickTogglesOnlyTheTogglingKindsAndNeverADisabledButton)
{
    auto button = GetParam().make();
    EXPECT_EQ (button->getName(), GetParam().name);
    button->setSize (40, 40);

    button->triggerClick();
    // triggerClick posts a message instead of clicking at once, so the message loop has to run
    // before the result is read.
    pumpFor (20);
    EXPECT_EQ (button->getToggleState(), GetParam().toggles);

    // Back to off first, so that a disabled button that still reacted would be seen turning on.
    button->setToggleState (false, juce::dontSendNotification);
    button->setEnabled (false);
    button->triggerClick();
    pumpFor (20);
    EXPECT_FALSE (button->getToggleState());
}

const ClickCase clickCases[] = {
    { "WexenImageButton", [] { return std::make_unique<WexenImageButton> (solidIcon()); }, false },
    { "WexenImageTextButton", [] { return std::make_unique<WexenImageTextButton> ("PAGE", solidIcon()); }, true },
    { "WexenCircleImageButton", [] { return std::make_unique<WexenCircleImageButton> (solidIcon()); }, true },
    { "WexenBoxButton", [] { return std::make_unique<WexenBoxButton> ("ON", "OFF"); }, true },
    { "WexenDrumGridButton", [] { return std::make_unique<WexenDrumGridButton>(); }, true },
    { "WexenTouchPad", [] { return std::make_unique<WexenTouchPad>(); }, false },
};

INSTANTIATE_TEST_SUITE_P (EveryKind, WexenButtonClicks, ::testing::ValuesIn (clickCases),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
