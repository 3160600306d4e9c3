/*
 * Paints the Trumil buttons, mask and circle label off screen and checks single pixels, label
 * colours and hit tests. The look and feel gives each palette number its own colour, so a pixel
 * reveals which entry was used. Button states and mask shapes come from tables run through
 * parameterised tests, so a new case is a new row. The mask takes its shape from measures held in
 * a shared layout helper, which ScopedLayoutMeasures sets for one scope and then restores.
 */
#include <gtest/gtest.h>

#include "ui/lookandfeel/LookAndFeelGallery.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/widgets/TrumilBoxButton.h"
#include "ui/widgets/TrumilCircleButton.h"
#include "ui/widgets/TrumilCircleLabel.h"
#include "ui/widgets/TrumilRoundRectangleMask.h"
#include "ui/widgets/WidgetTestSupport.h"

using namespace korvane::test;

namespace
{
using Colours = DistinctColoursLookAndFeel;

// One row of the state table. The fill is a palette number; the name also becomes the suffix of
// the test's name, so it must be unique and hold only letters and digits.
struct TrumilStateCase
{
    const char* name;
    bool on, over, down;
    int fill;
    bool onLook; // on look: "ON", text 0x05, ring 0x03; off look: "OFF", text 0x13, ring outline
};

// GoogleTest finds this through the argument's namespace and prints the name in failures instead
// of the raw bytes, so it must stay in the same namespace as the struct.
void PrintTo (const TrumilStateCase& c, std::ostream* os) { *os << c.name; }

// The fill depends on over and down alone. The look is on != down, so a held button already shows
// the state its release would give: offDown has the on look, onDown the off look.
const TrumilStateCase trumilStates[] = {
    { "off", false, false, false, 0x01, false },
    { "offHighlighted", false, true, false, 0x02, false },
    { "offDown", false, true, true, 0x12, true },
    { "on", true, false, false, 0x01, true },
    { "onHighlighted", true, true, false, 0x02, true },
    { "onDown", true, true, true, 0x12, false },
};

// The expected word and ring colours for a look, kept here so that the box and the circle button
// are held to the same scheme.
juce::Colour textOf (bool onLook) { return Colours::programColour (onLook ? 0x05 : 0x13); }
juce::Colour ringOf (bool onLook) { return onLook ? Colours::programColour (0x03) : Colours::ringOutline; }

class TrumilButtonStates : public ::testing::TestWithParam<TrumilStateCase>
{
protected:
    Colours lookAndFeel;
};

TEST_P (TrumilButtonStates, boxButtonFillFollowsThePressWhileWordAndRingFollowTheRelease)
{
    const auto& c = GetParam();
    TrumilBoxButton button ("OFF", "ON");
    button.setLookAndFeel (&lookAndFeel);
    button.setSize (100, 100);
    button.setToggleState (c.on, juce::dontSendNotification);

    // The ring: centre (50, 58), outer radius 28.5, 3 pixels thick.
    const auto image = paintButtonState (button, c.over, c.down);
    EXPECT_EQ (button.getStateLabel().getText(), c.onLook ? "ON" : "OFF");
    EXPECT_EQ (image.getPixelAt (4, 50), Colours::programColour (c.fill));
    // The ring's top edge is at 58 - 28.5 = 29.5 and its band ends at 32.5, so row 31 lies wholly
    // inside it and is free of blended edges.
    EXPECT_EQ (image.getPixelAt (50, 31), ringOf (c.onLook));
    EXPECT_EQ (image.getPixelAt (0, 50), Colours::programColour (0x09));
    EXPECT_EQ (button.getStateLabel().findColour (juce::Label::textColourId), textOf (c.onLook));
    EXPECT_EQ (button.getTitleLabel().findColour (juce::Label::textColourId), Colours::programColour (0x07));
    button.setLookAndFeel (nullptr);
}

TEST_P (TrumilButtonStates, circleButtonUsesTheSameScheme)
{
    const auto& c = GetParam();
    TrumilCircleButton button ("RING");
    button.setLookAndFeel (&lookAndFeel);
    button.setSize (60, 60);
    button.setToggleState (c.on, juce::dontSendNotification);

    const auto image = paintButtonState (button, c.over, c.down);
    // Near the top of the centre column, x = 30: row 1 falls on the ring and row 8 on the fill
    // inside it.
    EXPECT_EQ (image.getPixelAt (30, 8), Colours::programColour (c.fill));
    EXPECT_EQ (image.getPixelAt (30, 1), ringOf (c.onLook));
    EXPECT_EQ (button.getLabel().findColour (juce::Label::textColourId), textOf (c.onLook));
    button.setLookAndFeel (nullptr);
}

INSTANTIATE_TEST_SUITE_P (AllStates, TrumilButtonStates, ::testing::ValuesIn (trumilStates),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (TrumilBoxButton, theRingStaysInsideItsAreaAndNeverThickerThanThreePixels)
{
    Colours lookAndFeel;
    // On, with no word to show.
    TrumilBoxButton button ("OFF", {});
    // The empty word matters: text drawn in the on state could otherwise disturb the pixel count
    // on the centre column.
    button.setLookAndFeel (&lookAndFeel);
    button.setToggleState (true, juce::dontSendNotification);
    const auto ring = Colours::programColour (0x03);

    // Large: the ring's band on the centre column above the word is at most 3 pixels.
    button.setSize (400, 400);
    auto image = paintOver (button);
    int band = 0;
    // Counts exact matches on one column. Blended edge rows do not match, so a 3 pixel ring may
    // count as 2, and the lower limit also proves that the ring was found in these rows at all.
    for (int y = 120; y < 232; ++y)
        band += image.getPixelAt (200, y) == ring ? 1 : 0;
    EXPECT_GE (band, 2);
    EXPECT_LE (band, 3);

    // Tiny and empty sizes draw without a negative radius reaching the graphics context.
    for (auto size : { juce::Point<int> (6, 6), juce::Point<int> (3, 40), juce::Point<int> (40, 3), juce::Point<int> (1, 1) })
    {
        // Each size leaves little or no room for a ring and a word. The image check shows that
        // painting finished, and the label checks that its width and height stop at 0.
        button.setSize (size.x, size.y);
        image = paintOver (button);
        EXPECT_EQ (image.getWidth(), size.x);
        EXPECT_GE (button.getStateLabel().getWidth(), 0);
        EXPECT_GE (button.getStateLabel().getHeight(), 0);
    }
    button.setLookAndFeel (nullptr);
}

TEST (TrumilCircleButton, resizingLeavesOnlyTheNewDiscClickableAndFilled)
{
    Colours lookAndFeel;
    juce::Component parent;
    parent.setSize (60, 60);
    parent.setVisible (true);
    TrumilCircleButton button ({});
    button.setLookAndFeel (&lookAndFeel);
    parent.addAndMakeVisible (button);

    button.setBounds (0, 0, 40, 40);
    // The disc has radius 20 around (20, 20), and this point is about 14 away, so it is inside.
    EXPECT_EQ (parent.getComponentAt (30, 30), &button);

    button.setBounds (0, 0, 20, 20);
    EXPECT_EQ (parent.getComponentAt (30, 30), &parent);
    EXPECT_EQ (parent.getComponentAt (10, 10), &button);
    // Inside the button's bounds but about 12.7 from the centre (10, 10), beyond the new radius of
    // 10.
    EXPECT_EQ (parent.getComponentAt (1, 1), &parent) << "a corner outside the disc";

    // Painted over white, so a corner that stays white shows that nothing is drawn outside the
    // disc.
    const auto image = paintOver (button, juce::Colours::white);
    EXPECT_EQ (image.getWidth(), 20);
    EXPECT_EQ (image.getPixelAt (10, 10), Colours::programColour (0x01));
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colours::white);
    button.setLookAndFeel (nullptr);
}

/** Sets the measures the tab in view would publish, and puts the old ones back. */
class ScopedLayoutMeasures
{
public:
    ScopedLayoutMeasures (float spacing, float unit)
        : helper (*WexenAppLayoutHelper::getInstance()),
          oldSpacing (helper.sectionSpacing),
          oldUnit (helper.sectionUnit)
    {
        // The helper is one shared instance, so values left in it would leak into later tests. The
        // old ones are saved by the initialisers above, before this overwrites them.
        helper.sectionSpacing = spacing;
        helper.sectionUnit = unit;
    }
    ~ScopedLayoutMeasures()
    {
        helper.sectionSpacing = oldSpacing;
        helper.sectionUnit = oldUnit;
    }

private:
    // Must stay declared before the old values: members are initialised in declaration order, and
    // those are read through this reference.
    WexenAppLayoutHelper& helper;
    const float oldSpacing, oldUnit;
};

// Layout measures, a panel size and the pixels expected under the mask or left in the panel's
// colour. An empty list checks nothing, as where the mask covers the whole panel and no pixel can
// be clear.
struct MaskCase
{
    const char* name;
    float spacing, unit;
    int width, height;
    std::vector<juce::Point<int>> painted, clear;
};

void PrintTo (const MaskCase& c, std::ostream* os) { *os << c.name; }

class TrumilMaskArea : public ::testing::TestWithParam<MaskCase>
{
};

TEST_P (TrumilMaskArea, paintsTheBandOutsideTheRoundedRectangleFromTheLayoutMeasures)
{
    const auto& c = GetParam();
    // Must be in place before the paint below, since the mask reads the measures when it paints.
    ScopedLayoutMeasures measures (c.spacing, c.unit);
    Colours lookAndFeel;

    juce::Component panel;
    panel.setSize (c.width, c.height);
    TrumilRoundRectangleMask mask;
    mask.setLookAndFeel (&lookAndFeel);
    panel.addAndMakeVisible (mask);
    mask.setBounds (panel.getLocalBounds());

    const auto panelColour = juce::Colour (0xFF123456);
    const auto image = paintOver (panel, panelColour);
    const auto maskColour = Colours::programColour (0x19);

    for (auto p : c.painted)
        EXPECT_TRUE (nearColour (image.getPixelAt (p.x, p.y), maskColour, 4)) << "painted " << p.toString();
    for (auto p : c.clear)
        EXPECT_TRUE (nearColour (image.getPixelAt (p.x, p.y), panelColour, 4)) << "clear " << p.toString();
    mask.setLookAndFeel (nullptr);
}

// Spacing 2 gives an inset of 4 and, with unit 20, corners of 16.
const MaskCase maskCases[] = {
    { "insetAndCorners", 2.0f, 20.0f, 100, 60, { { 1, 30 }, { 3, 30 }, { 50, 1 }, { 98, 58 }, { 5, 5 }, { 94, 54 } }, { { 5, 30 }, { 50, 30 }, { 50, 5 }, { 12, 12 } } },
    { "noSpacingPaintsOnlyTheCorners", 0.0f, 20.0f, 100, 60, { { 0, 0 }, { 1, 1 }, { 99, 59 } }, { { 0, 30 }, { 50, 0 }, { 50, 30 }, { 10, 10 } } },
    { "narrowerThanTwiceTheInsetIsWhollyPainted", 2.0f, 20.0f, 6, 60, { { 0, 30 }, { 3, 30 }, { 5, 30 }, { 3, 2 } }, {} },
    { "noMeasuresYetPaintsNothing", 0.0f, 0.0f, 100, 60, {}, { { 0, 0 }, { 50, 30 }, { 99, 59 } } },
    { "aUnitSmallerThanTheSpacingGivesSquareCorners", 4.0f, 2.0f, 100, 60, { { 7, 30 } }, { { 8, 8 }, { 50, 30 } } },
};

// The rows fit an inset of twice the spacing and a corner radius of the unit less that inset, not
// below 0. Spacing 4 with unit 2 gives inset 8 and radius 0, so x = 7 is painted and (8, 8) is
// clear. At width 6 an inset of 4 from both sides leaves no opening, so the whole panel is
// painted.
INSTANTIATE_TEST_SUITE_P (Measures, TrumilMaskArea, ::testing::ValuesIn (maskCases),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (TrumilRoundRectangleMask, followsNewMeasuresAtTheNextPaintAndDrawsItsOutlineWhenAsked)
{
    Colours lookAndFeel;
    TrumilRoundRectangleMask mask;
    mask.setLookAndFeel (&lookAndFeel);
    mask.setSize (100, 60);
    const auto outline = juce::Colour (0xFF474747);

    {
        // Spacing 1 gives an inset of 2, so x = 3.5 is in the opening. Spacing 2 in the next block
        // moves the edge to 4 and the same point into the band, without any call on the mask. The
        // separate blocks let the first measures be restored before the second are saved.
        ScopedLayoutMeasures measures (1.0f, 10.0f);
        EXPECT_FALSE (mask.createMaskPath().contains (3.5f, 30.0f));
        EXPECT_FALSE (containsColour (paintOver (mask), mask.getLocalBounds(), outline));
    }
    {
        ScopedLayoutMeasures measures (2.0f, 20.0f);
        EXPECT_TRUE (mask.createMaskPath().contains (3.5f, 30.0f));
        mask.setOutlineDrawn (true);
        const auto image = paintOver (mask);
        // The outline follows the inner edge of the band at x = 4. The wide tolerance leaves room
        // for a line that blends with its surroundings.
        EXPECT_TRUE (nearColour (image.getPixelAt (4, 30), outline, 40)) << image.getPixelAt (4, 30).toString();
    }
    mask.setLookAndFeel (nullptr);
}

TEST (TrumilOverlays, clicksOnTheMaskAndTheCircleLabelReachTheControlBeneath)
{
    juce::Component panel;
    panel.setSize (100, 100);
    panel.setVisible (true);
    juce::TextButton beneath ("beneath");
    panel.addAndMakeVisible (beneath);
    beneath.setBounds (panel.getLocalBounds());

    TrumilRoundRectangleMask mask;
    // Added after the button, so it lies in front and would take the clicks if its hit test
    // accepted them.
    panel.addAndMakeVisible (mask);
    mask.setBounds (panel.getLocalBounds());
    TrumilCircleLabel badge ("FILT");
    panel.addAndMakeVisible (badge);
    badge.setBounds (30, 30, 40, 40);

    // The middle point lies under both the badge and the mask, the two outer ones under the mask
    // alone.
    for (auto p : { juce::Point<int> (1, 1), juce::Point<int> (50, 50), juce::Point<int> (98, 50) })
        EXPECT_EQ (panel.getComponentAt (p), &beneath) << p.toString();
}

TEST (TrumilCircleLabel, fillsItsDiscAndScalesItsText)
{
    Colours lookAndFeel;
    TrumilCircleLabel badge ("AMP");
    badge.setLookAndFeel (&lookAndFeel);
    badge.setSize (40, 40);

    // The text height is 0.4 of the label's size: 0.4 * 40 = 16.
    EXPECT_FLOAT_EQ (badge.getLabel().getFont().getHeight(), 16.0f);
    EXPECT_EQ (badge.getLabel().getBounds(), badge.getLocalBounds());
    EXPECT_EQ (badge.getLabel().findColour (juce::Label::textColourId), juce::Colour (0xFF878787));

    const auto image = paintOver (badge, juce::Colours::white);
    // Row 4 is inside the disc's fill, row 1 is on its rim, and the corner lies outside the disc
    // and keeps the white it was painted over.
    EXPECT_EQ (image.getPixelAt (20, 4), Colours::programColour (0x10));
    EXPECT_EQ (image.getPixelAt (20, 1), Colours::programColour (0x09));
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colours::white);
    badge.setLookAndFeel (nullptr);
}
} // namespace
