/*
 * Paints three kinds of button in every mix of toggle, mouse-over and pressed state used here, and
 * checks their colours, mouse areas, behaviour at tiny sizes and reaction to clicks. Colour IDs
 * are given distinct greys, so a sampled pixel tells which ID was used for the fill. Painting goes
 * through paintButton with the states as arguments and needs no mouse, while the click tests send
 * gestures to the component and read its toggle state.
 */
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/tkx/ZarnelButton.h"
#include "ui/tkx/ZarnelLedButton.h"
#include "ui/tkx/ZarnelToggleButton.h"

#include "ui/tkx/ControlFixtures.h"
#include "ui/tkx/ControlGestures.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
// Repeats the low byte of the ID in red, green and blue: 0x21070013 becomes 0xFF131313. IDs that
// differ in their low byte thus get different colours.
juce::Colour fillColourFor (int id) { return juce::Colour (0xFF000000u | (juce::uint32) (id & 0xFF) * 0x010101u); }

/** Paints the button in one paint state into a picture. */
template <class ButtonType>
juce::Image paintInState (ButtonType& button, bool on, bool highlighted, bool down)
{
    // Sent without notification, so setting up a picture does not fire the button's click
    // handlers.
    button.setToggleState (on, juce::dontSendNotification);
    juce::Image image (juce::Image::ARGB, button.getWidth(), button.getHeight(), true);
    juce::Graphics g (image);
    button.paintButton (g, highlighted, down);
    return image;
}

// A paint state with the low byte of the colour ID each button should fill with, and the word the
// toggle should show. When pressed while on, the pill and the box go back to their off colour
// 0x01, but the LED uses 0x12, which no other state has.
struct PaintStateCase
{
    bool on, highlighted, down;
    int pillId, ledId, boxId;
    const char* stateText;
};

// Down wins over highlighted, and a pressed button shows the state its click will give.
const PaintStateCase paintStates[] = {
    { false, false, false, 0x01, 0x10, 0x01, "Off" },
    { false, true, false, 0x02, 0x11, 0x02, "Off" },
    { false, true, true, 0x03, 0x13, 0x03, "On" },
    { true, false, false, 0x03, 0x13, 0x03, "On" },
    { true, true, false, 0x03, 0x13, 0x03, "On" },
    { true, true, true, 0x01, 0x12, 0x01, "Off" },
};
} // namespace

TEST (ZarnelButtons, eachPaintStateFillsWithItsColourAndTheToggleShowsItsWord)
{
    ZarnelButton pill ("Save");
    ZarnelLedButton led ("Sync");
    ZarnelToggleButton toggle ("Clock", "Off", "On");
    auto prepare = [] (juce::Button& b) {
        // Covers every ID the table can name, 0x01 to 0x13, so a wrong choice shows up as a
        // different grey and not as a default colour.
        for (int id = 0x21070001; id <= 0x21070013; ++id)
            b.setColour (id, fillColourFor (id));
        b.setSize (80, 40);
    };
    prepare (pill);
    prepare (led);
    prepare (toggle);

    for (const auto& c : paintStates)
    {
        const auto where = juce::String (c.on ? "on" : "off") + (c.highlighted ? " over" : "") + (c.down ? " down" : "");
        EXPECT_EQ (paintInState (pill, c.on, c.highlighted, c.down).getPixelAt (40, 20), fillColourFor (c.pillId)) << where;
        EXPECT_EQ (paintInState (led, c.on, c.highlighted, c.down).getPixelAt (40, 20), fillColourFor (c.ledId)) << where;
        // Sampled near the top left corner, inside the box, because the lower part of this button
        // is its caption row.
        EXPECT_EQ (paintInState (toggle, c.on, c.highlighted, c.down).getPixelAt (6, 6), fillColourFor (c.boxId)) << where;
        // Read after painting: the pressed state reaches the button only as an argument of
        // paintButton, so the word has to be updated there.
        EXPECT_EQ (toggle.getStateLabel().getText(), c.stateText) << where;
    }
}

// getComponentAt returns the deepest component that accepts the point, and the parent when no
// child does. Getting the button itself over its text also shows that its label lets the mouse
// through.
TEST (ZarnelButtons, onlyTheDrawnPartsTakeTheMouse)
{
    juce::Component parent;
    parent.setSize (300, 100);
    parent.setVisible (true);
    ZarnelToggleButton toggle ("Clock", "Off", "On");
    ZarnelLedButton led ("Sync");
    ZarnelLedButton bareLed ("Mod");
    // The list type is written out because the buttons have different classes and no common type
    // could be deduced.
    for (juce::Component* c : std::initializer_list<juce::Component*>{ &toggle, &led, &bareLed })
        parent.addAndMakeVisible (c);
    toggle.setBounds (0, 0, 100, 40);
    led.setBounds (100, 0, 100, 40);
    bareLed.setLedOnly (true);
    bareLed.setBounds (200, 0, 100, 40);

    struct Case
    {
        juce::Point<int> at;
        juce::Component* target;
    };
    // The 26 wide LED sits in the middle of 100, so for the button at x 100 it covers 137 to 163.
    // Points to its right belong to the text, unless only the LED is shown.
    const Case cases[] = {
        { { 50, 10 }, &toggle },
        { { 50, 30 }, &parent }, // the caption row
        { { 150, 20 }, &led }, // the LED square, 26 wide in the middle
        { { 190, 20 }, &led }, // the text right of it
        { { 105, 20 }, &parent }, // left of the LED
        { { 250, 20 }, &bareLed },
        { { 280, 20 }, &parent }, // where the text would be
    };
    for (const auto& c : cases)
        EXPECT_EQ (parent.getComponentAt (c.at), c.target) << c.at.toString();

    EXPECT_FALSE (bareLed.getLabel().isVisible());
    // The text is kept although the label is hidden.
    EXPECT_EQ (bareLed.getLabel().getText(), "Mod");

    // A click that reaches the box toggles it; the caption row never sees one.
    int clicks = 0;
    toggle.onClick = [&clicks] { ++clicks; };
    // The gesture is sent only if the search finds the toggle. A miss leaves the button untouched
    // and fails the two checks below.
    if (auto* target = parent.getComponentAt (50, 10); target == &toggle)
        click (toggle, { 50.0f, 10.0f });
    EXPECT_TRUE (toggle.getToggleState());
    EXPECT_EQ (clicks, 1);
}

TEST (ZarnelButtons, theRingAndTheHighlightOutlineUseTheirOwnColours)
{
    ZarnelLedButton led ("Sync");
    led.setColour (0x21070009, juce::Colour (0xFF0000FF));
    led.setSize (40, 40);
    EXPECT_TRUE (pictureContains (paintInState (led, false, false, false), juce::Colour (0xFF0000FF)));
    // Takes over from the colour set under the ID above: the blue must be gone, not just joined by
    // the grey.
    led.setRingColour (juce::Colour (0xFF505050));
    const auto grey = paintInState (led, false, false, false);
    EXPECT_TRUE (pictureContains (grey, juce::Colour (0xFF505050)));
    EXPECT_FALSE (pictureContains (grey, juce::Colour (0xFF0000FF)));

    ZarnelButton pill ("Bank");
    pill.setSize (80, 30);
    pill.setHighlightOutline (true);
    // The outline has to show in each paint state, whatever fill lies under it.
    for (const auto& c : paintStates)
        EXPECT_TRUE (pictureContains (paintInState (pill, c.on, c.highlighted, c.down),
                                      juce::Colour (ZarnelButton::highlightOutlineArgb)));
}

TEST (ZarnelButtons, tinyButtonsPaintWithoutNegativeSizes)
{
    ZarnelButton pill ("x");
    ZarnelLedButton led ("x");
    ZarnelToggleButton toggle ("x", "Off", "On");
    auto paintTiny = [] (auto& button) {
        // Sizes at which insets and borders would take more than the button has. The last one
        // stays set, so the label checks after the calls refer to 30 x 2, where the caption is
        // left with the lower single row.
        for (auto size : { juce::Point<int> (3, 3), juce::Point<int> (1, 30), juce::Point<int> (30, 2) })
        {
            button.setSize (size.x, size.y);
            EXPECT_EQ (paintInState (button, true, false, false).getWidth(), size.x);
        }
    };
    paintTiny (pill);
    paintTiny (led);
    paintTiny (toggle);
    EXPECT_EQ (toggle.getStateLabel().getWidth(), 30);
    EXPECT_EQ (toggle.getCaptionLabel().getBounds(), juce::Rectangle<int> (0, 1, 30, 1));
}

// The point (40, 10) lies in the LED square and in the toggle's box alike. After the first click
// the state is on; a second one that got through would switch it off, so still being on shows that
// the disabled button ignored it.
TEST (ZarnelButtons, aClickTogglesTheSwitchesUnlessTheyAreDisabled)
{
    ZarnelLedButton led ("Sync");
    ZarnelToggleButton toggle ("Clock", "Off", "On");
    for (juce::Button* b : std::initializer_list<juce::Button*>{ &led, &toggle })
    {
        b->setSize (80, 40);
        b->setVisible (true);
        click (*b, { 40.0f, 10.0f });
        EXPECT_TRUE (b->getToggleState()) << b->getName();

        b->setEnabled (false);
        click (*b, { 40.0f, 10.0f });
        EXPECT_TRUE (b->getToggleState()) << b->getName() << " toggled while disabled";
    }
}

} // namespace korvane::test
