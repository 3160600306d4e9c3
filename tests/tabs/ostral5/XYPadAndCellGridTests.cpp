/*
 * Checks the XY pad component and the cell grid that places controls. The pad keeps its position
 * in a value tree: a drag writes X and Y there for any listener, and a write from outside moves
 * the pad, with Y counted upwards although the pad's own coordinate runs down. The grid collects
 * references to rectangles, components or nested grids and writes their bounds only when
 * performLayout runs. The expected numbers show where it rounds, since a nested grid starts from
 * whole pixels.
 */
#include "tabs/ostral5/CellGridLayout.h"
#include "tabs/ostral5/Ostral5XYPad.h"
#include "support/FindControl.h"

#include "ui/tkx/ControlFixtures.h"
#include "ui/tkx/ControlGestures.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
/** The pad and a listener of its own to its tree, as the effects panel listens. */
struct XYPadFixture : public ::testing::Test, public juce::ValueTree::Listener
{
    XYPadFixture()
    {
        xy.getTree().addListener (this);
        xy.setSize (400, 300);
    }

    // The fixture is itself the listener, so it leaves the tree before it is destroyed.
    ~XYPadFixture() override { xy.getTree().removeListener (this); }

    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& property) override
    {
        heard.add (property.toString());
    }

    TKX_Pad& pad() { return control<TKX_Pad> (xy, "Pad"); }

    Ostral5XYPad xy;
    juce::StringArray heard;
};

/** True when some pixel inside the area has the colour and none outside it does. */
bool drawnOnlyInside (const juce::Image& image, juce::Colour colour, juce::Rectangle<int> area, juce::Rectangle<int> outside)
{
    // Only exact matches of the colour count, so blended edge pixels of the text are ignored. The
    // area is tested first and may lie within the outside rectangle, while the colour in neither
    // of the two has no effect on the result.
    bool inside = false;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y) == colour)
            {
                if (area.contains (x, y))
                    inside = true;
                else if (outside.contains (x, y))
                    return false;
            }
    return inside;
}
} // namespace

TEST_F (XYPadFixture, thePadTakesTheMiddleCellsAndTheLabelsTheEdgesBelowAndLeft)
{
    // In 400 by 300 this leaves 50 pixels on the left and right and 60 above and below.
    EXPECT_EQ (pad().getBounds(), juce::Rectangle<int> (50, 60, 300, 180));

    const auto text = juce::Colour (0xFFFF00FF);
    xy.setColour (juce::ComboBox::textColourId, text);
    xy.setXLabel ("Chorus");
    xy.setYLabel ("Delay");
    // The pad is hidden so that the picture shows what the component itself paints, and the
    // magenta found there can come only from the labels.
    pad().setVisible (false);
    const auto picture = paintControl (xy);

    const juce::Rectangle<int> below (50, 240, 300, 60), left (0, 60, 50, 180);
    // The X label must stay in the first 100 pixels of its strip. The Y label must stay in the
    // lowest 100 of its own, 140 to 240, because it starts at the bottom.
    EXPECT_TRUE (drawnOnlyInside (picture, text, { 50, 240, 100, 60 }, below)) << "X label";
    EXPECT_TRUE (drawnOnlyInside (picture, text, { 0, 140, 50, 100 }, left)) << "Y label, reading upwards";
    EXPECT_FALSE (drawnOnlyInside (picture, text, { 50, 60, 300, 180 }, {}));
}

TEST_F (XYPadFixture, aDragWritesBothPropertiesForTheOwnerWithoutMovingThePadAgain)
{
    heard.clear();
    // The pad is 300 wide and 180 high, so x = 75 gives 0.25, and y = 0 gives 1 because Y counts
    // from the bottom. Both properties are reported once, X first.
    pad().mouseDown (mouseEventAt (pad(), { 75.0f, 0.0f }, leftButton(), { 75.0f, 0.0f }));

    EXPECT_DOUBLE_EQ ((double) xy.getTree()["X"], 0.25);
    EXPECT_DOUBLE_EQ ((double) xy.getTree()["Y"], 1.0) << "the top edge";
    EXPECT_EQ (heard, juce::StringArray ({ "X", "Y" }));

    pad().setPadX (0.9f); // a move back to the pad would overwrite this
    pad().mouseDrag (mouseEventAt (pad(), { 150.0f, 90.0f }, leftButton(), { 75.0f, 0.0f }, 1, true));
    EXPECT_FLOAT_EQ (pad().getPadX(), 0.5f);
    EXPECT_DOUBLE_EQ ((double) xy.getTree()["Y"], 0.5);
}

TEST_F (XYPadFixture, writingThePropertiesFromOutsideMovesThePadAndOthersChangeNothing)
{
    // The tree's 0.25 from the bottom is 1 - 0.25 = 0.75 in the pad's own downward coordinate. X
    // has no such reversal.
    xy.getTree().setProperty ("Y", 0.25, nullptr);
    EXPECT_FLOAT_EQ (pad().getPadY(), 0.75f) << "three quarters of the way down";
    xy.getTree().setProperty ("X", 1, nullptr);
    EXPECT_FLOAT_EQ (pad().getPadX(), 1.0f);

    // An unknown property must leave the pad alone. Removing Y makes it read as 0, which puts the
    // pad at the bottom, 1.0 downwards.
    xy.getTree().setProperty ("Z", 0.5, nullptr);
    xy.getTree().removeProperty ("Y", nullptr);
    EXPECT_FLOAT_EQ (pad().getPadX(), 1.0f);
    EXPECT_FLOAT_EQ (pad().getPadY(), 1.0f) << "a removed property counts as 0";
}

TEST (CellGridLayout, placesItemsOnEqualCellsWithInsetGapAndSquareItems)
{
    struct Case
    {
        int columns, rows;
        float inset, gap;
        float column, row, columnSpan, rowSpan;
        bool square;
        juce::Rectangle<int> area, expected;
    };
    // The inset 2.7 counts as 2, leaving 104 - 4 = 100. The square item takes the shorter side,
    // 60, and is centred at (100 - 60) / 2 = 20. The gap is taken off each side: 10 + 30 = 40 for
    // the position, while 50 - 60 falls below zero and gives width 0. Column 1.5 starts at 10 + 15
    // = 25, and a third of 100 rounds to 33.
    const Case cases[] = {
        { 4, 4, 2.7f, 0.0f, 0, 0, 4, 4, false, { 0, 0, 104, 104 }, { 2, 2, 100, 100 } }, // inset's whole pixels
        { 10, 6, 0.0f, 0.0f, 0, 0, 10, 6, true, { 0, 0, 100, 60 }, { 20, 0, 60, 60 } },
        { 10, 10, 0.0f, 30.0f, 1, 1, 5, 2, false, { 0, 0, 100, 100 }, { 40, 40, 0, 0 } }, // the gap eats the span
        { 8, 10, 0.0f, 0.0f, 1.5f, 2, 1, 1, false, { 10, 0, 80, 100 }, { 25, 20, 10, 10 } }, // inside a cell
        { 3, 3, 0.0f, 0.0f, 0, 0, 1, 1, false, { 0, 0, 100, 100 }, { 0, 0, 33, 33 } },
    };

    for (const auto& c : cases)
    {
        juce::Rectangle<int> placed;
        CellGridLayout layout (c.columns, c.rows, c.inset, c.gap);
        // The grid remembers the rectangle itself and fills it in performLayout, so the rectangle
        // is declared before the grid and outlives it.
        layout.add (placed, c.column, c.row, c.columnSpan, c.rowSpan, c.square);
        layout.performLayout (c.area);
        EXPECT_EQ (placed, c.expected) << c.columns << "x" << c.rows << " at " << c.column << "," << c.row;
    }
}

TEST (CellGridLayout, aNestedLayoutIsLaidOutInsideItsOwnRoundedRectangle)
{
    juce::Component child;
    juce::Rectangle<float> exact;
    // The same cell width is read in two ways: the component gets whole pixels, and the float
    // rectangle reveals the unrounded result.
    CellGridLayout inner (2, 1);
    inner.add (child, 1.0f, 0.0f, 1.0f, 1.0f);
    inner.add (exact, 0.0f, 0.0f, 1.0f, 1.0f);

    CellGridLayout outer (3, 1);
    outer.add (inner, 1.0f, 0.0f, 1.0f, 1.0f);
    outer.performLayout ({ 0, 0, 100, 10 });

    // The middle third, 33.33 to 66.67, is rounded to 33 to 67 before the inner grid divides it.
    // Its two columns are therefore 34 / 2 = 17 wide and the second starts at 50; dividing the
    // unrounded third would give 16.67.
    EXPECT_EQ (child.getBounds(), juce::Rectangle<int> (50, 0, 17, 10)) << "the middle third is 33..67";
    EXPECT_FLOAT_EQ (exact.getWidth(), 17.0f);
    // The outer cell size itself stays unrounded, so rounding errors do not add up from column to
    // column.
    EXPECT_FLOAT_EQ (outer.cellSize.width, 100.0f / 3.0f);
}
} // namespace korvane::test
