/*
 * Checks the filter picture in both directions: presses on it write cutoff and resonance to the
 * value tree, and changes in the tree rebuild or move its curve points. The tests address the
 * tree's children by position: 0 is the type, 1 the cutoff, 2 the resonance. The type, or a mapper
 * that translates it, picks one of five shapes, and cutoff, resonance and morph place that shape's
 * points. Further tests cover types out of range, the picture's lifetime and its drawing.
 */
#include <gtest/gtest.h>

#include "ui/tkx/PictureTestSupport.h"
#include "ui/tkx/TKX_Filter_Drawer.h"

namespace korvane::test
{
namespace
{
// A missing child or property also reads as 0, so a 0 alone does not prove that something was
// written.
int value (const juce::ValueTree& root, int child) { return (int) root.getChild (child).getProperty ("Value"); }

/** The type mapping of the Ostral5 filter panel: types 0..3 use shapes 2, 2, 3, 4. */
int ostral5Mapping (int type) { return type < 2 ? 2 : type + 1; }

struct EditCase
{
    int x, y, width, height;
    int cutoff, resonance;
};

const EditCase editCases[] = {
    { 0, 0, 200, 100, 0, 127 }, // top-left: no cutoff, full resonance
    { 200, 50, 200, 100, 127, 0 }, // the middle line gives no resonance
    { 100, 25, 200, 100, 63, 63 },
    { 50, 49, 200, 100, 31, 2 },
    { 60, 99, 200, 100, 38, 0 }, // below the middle line: 0 however far down
    { -10, 150, 200, 100, 0, 0 }, // outside: held to the edges
    { 250, -5, 200, 100, 127, 127 },
    { 10, 10, 0, 0, 0, 0 }, // no size, nothing to divide by
};

TEST (FilterDrawer, aPressGivesCutoffFromTheLeftAndResonanceAboveTheMiddleLine)
{
    for (const auto& c : editCases)
    {
        const auto edit = TKX_Filter_Drawer_Base::editAt (c.x, c.y, c.width, c.height);
        EXPECT_EQ (edit.cutoff, c.cutoff) << c.x << "," << c.y;
        EXPECT_EQ (edit.resonance, c.resonance) << c.x << "," << c.y;
    }
}

TEST (FilterDrawer, pressAndDragWriteCutoffAndResonanceToTheTreeForEveryListener)
{
    auto tree = filterTree (0, 10, 10, 0);
    TKX_Filter_Drawer drawer (tree);
    drawer.setSize (200, 100);

    // Notes the type of the changed node, so the array gives the order of the writes. Both values
    // start at 10 and change to 63; a ValueTree does not report a write that leaves the value as
    // it was.
    struct Recorder : juce::ValueTree::Listener
    {
        void valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier&) override { order.add (node.getType().toString()); }
        juce::StringArray order;
    } recorder;
    tree.addListener (&recorder);

    drawer.mouseDown (mouseAt (drawer, 100.0f, 25.0f));
    EXPECT_EQ (value (tree, 1), 63);
    EXPECT_EQ (value (tree, 2), 63);
    EXPECT_EQ (recorder.order, (juce::StringArray{ "Cutoff", "Resonance" }));

    drawer.mouseDrag (mouseAt (drawer, 190.0f, 90.0f, juce::ModifierKeys::leftButtonModifier, { 100.0f, 25.0f }));
    EXPECT_EQ (value (tree, 1), 120);
    EXPECT_EQ (value (tree, 2), 0);
    EXPECT_TRUE (tree.getChild (1).getProperty ("Value").isInt());
    tree.removeListener (&recorder);

    // A disabled picture edits nothing.
    drawer.setEnabled (false);
    // On an enabled picture this press would give cutoff 0 and resonance 127.
    drawer.mouseDown (mouseAt (drawer, 0.0f, 0.0f));
    EXPECT_EQ (value (tree, 1), 120);
    EXPECT_EQ (value (tree, 2), 0);
}

TEST (FilterDrawer, aTreeWithoutResonanceTakesOnlyTheCutoff)
{
    juce::ValueTree root ("Filter");
    root.appendChild (juce::ValueTree ("FilterType"), nullptr);
    root.appendChild (juce::ValueTree ("Cutoff"), nullptr);
    TKX_Filter_Drawer drawer (root);
    drawer.setSize (100, 100);
    // The top edge asks for full resonance, but with no node to hold it the picture must not add
    // one.
    drawer.mouseDown (mouseAt (drawer, 50.0f, 0.0f));
    EXPECT_EQ (value (root, 1), 63);
    EXPECT_EQ (root.getNumChildren(), 2);
}

struct PointExpectation
{
    float x, y;
    int mode;
    float peak;
};

// A type with its values and the points it should give, x and y being fractions of the picture. x
// may pass 1: the last point of shape 1 is at 1.104, beyond the right edge. At full resonance
// shape 0 has its points at fc - 0.175, fc and fc + 0.35, and the middle one reaches y = 1.0.
struct ShapeCase
{
    const char* name;
    int type, cutoff, resonance, morph;
    bool ostral5;
    std::vector<PointExpectation> points;
};

// fc = 64 / 127 = 0.503937 in every case.
const ShapeCase shapeCases[] = {
    { "ostral5 type 0, the edge of the morph", 0, 64, 0, 0, true, { { 0.429f, 0.5f, 0, 0.5f }, { 0.504f, 0.5f, 1, 0.0f }, { 0.654f, 0.0f, 0, 0.5f } } },
    { "shape 0 at full resonance", 0, 64, 127, 0, false, { { 0.329f, 0.5f, 0, 0.5f }, { 0.504f, 1.0f, 1, 0.45f }, { 0.854f, 0.0f, 0, 0.5f } } },
    { "shape 1 at full resonance",
      1,
      64,
      127,
      0,
      false,
      { { 0.304f, 0.5f, 0, 0.5f }, { 0.504f, 1.0f, 1, 0.45f }, { 0.704f, 0.0f, 1, 0.0f }, { 0.904f, 0.0f, 1, 0.45f }, { 1.104f, 0.0f, 0, 0.5f } } },
    { "shape 3 at full resonance", 3, 64, 127, 0, false, { { 0.204f, 0.0f, 0, 0.5f }, { 0.354f, 0.0f, 2, 0.0f }, { 0.504f, 1.0f, 1, 0.45f }, { 0.579f, 0.5f, 0, 0.5f } } },
    { "types above 3 use shape 3", 9, 64, 127, 0, false, { { 0.204f, 0.0f, 0, 0.5f }, { 0.354f, 0.0f, 2, 0.0f }, { 0.504f, 1.0f, 1, 0.45f }, { 0.579f, 0.5f, 0, 0.5f } } },
    { "ostral5 type 3 is shape 4",
      3,
      64,
      127,
      0,
      true,
      { { 0.429f, 0.5f, 0, 0.5f }, { 0.454f, 0.0f, 0, 0.5f }, { 0.504f, 0.5f, 0, 0.5f }, { 0.554f, 0.0f, 0, 0.5f }, { 0.579f, 0.5f, 0, 0.5f } } },
    { "ostral5 type 1 is shape 2 mid-morph",
      1,
      64,
      0,
      64,
      true,
      { { 0.2541f, 0.0039f, 0, 0.5f }, { 0.5039f, 0.5f, 1, 0.0f }, { 0.7547f, 0.0f, 0, 0.5f } } },
};

TEST (FilterDrawer, eachShapePlacesItsPointsFromCutoffResonanceAndMorph)
{
    for (const auto& c : shapeCases)
    {
        auto tree = filterTree (c.type, c.cutoff, c.resonance, c.morph);
        TKX_Filter_Drawer drawer (tree);
        if (c.ostral5)
        {
            drawer.setTypeMapper (ostral5Mapping);
            // The tree already holds the type and no change follows, so the new mapper takes
            // effect through this call.
            drawer.rebuildPoints();
        }
        drawer.setSize (200, 100);
        ASSERT_EQ (drawer.getPoints().size(), (int) c.points.size()) << c.name;
        for (size_t i = 0; i < c.points.size(); ++i)
        {
            const auto& p = *drawer.getPoints()[(int) i];
            EXPECT_NEAR (p.getPointX(), c.points[i].x, 5.0e-4f) << c.name << " point " << i;
            EXPECT_NEAR (p.getPointY(), c.points[i].y, 5.0e-4f) << c.name << " point " << i;
            EXPECT_EQ (p.getMode(), c.points[i].mode) << c.name << " point " << i;
            EXPECT_NEAR (p.getPeak(), c.points[i].peak, 1.0e-5f) << c.name << " point " << i;
        }
    }
}

TEST (FilterDrawer, anyChangeOnTheTypeNodeBuildsANewPointSetAndOtherChangesMoveTheOldOne)
{
    auto tree = filterTree (0, 64, 0, 0);
    TKX_Filter_Drawer drawer (tree);
    drawer.setSize (200, 200);
    drawer.getPoints()[0]->setPeak (7, drawer.getPoints()[0]->getPeak()); // a mark the shape leaves alone on its first point

    tree.getChild (1).setProperty ("Value", 100, nullptr);
    EXPECT_EQ (drawer.getPoints()[0]->getMode(), 7); // the same points, moved
    EXPECT_NEAR (drawer.getPoints()[1]->getPointX(), 100.0f / 127.0f, 1.0e-5f);

    tree.getChild (0).setProperty ("A-UseCount", 1, nullptr); // the node decides, not the property
    // The mark 7 is gone, and the count of three children below shows that the old points left the
    // picture with it.
    EXPECT_EQ (drawer.getPoints()[0]->getMode(), 0); // a new set
    EXPECT_EQ (drawer.getNumChildComponents(), 3);

    tree.getChild (0).setProperty ("Value", 1, nullptr);
    EXPECT_EQ (drawer.getPoints().size(), 5);
    EXPECT_EQ (drawer.getNumChildComponents(), 5);

    // 2.5 % of 200 pixels: every point is a 5 x 5 child where its point lies.
    for (auto* p : drawer.getPoints())
    {
        EXPECT_EQ (p->getWidth(), 5);
        EXPECT_EQ (p->getHeight(), 5);
    }
    // Cutoff 100 gives x = 100 / 127 = 0.7874, times 200 is 157.48, cut to 157; minus half the
    // size is 154.5, cut to 154.
    EXPECT_EQ (drawer.getPoints()[1]->getX(), (int) ((float) (int) (drawer.getPoints()[1]->getPointX() * 200.0f) - 2.5f));

    // A press on a point reaches the picture, which sets the cutoff there.
    drawer.setVisible (true);
    // getComponentAt() finds nothing in a hidden component, hence setVisible() first. The answer
    // is the picture and not the point, so the points let the mouse through.
    EXPECT_EQ (drawer.getComponentAt (drawer.getPoints()[1]->getBounds().getCentre()), &drawer);
}

TEST (FilterDrawer, hostileTypesAndMappingsStayWithinTheFiveShapes)
{
    for (const int type : { -7, 4, 1000 })
    {
        auto tree = filterTree (type, 64, 64, 64);
        TKX_Filter_Drawer drawer (tree);
        drawer.setSize (100, 50);
        // Without a mapper the type is held to 0..3, so 4 and 1000 both give 3; shape 4 takes a
        // mapper.
        EXPECT_EQ (drawer.patternIndex(), type < 0 ? 0 : 3) << type;
    }

    auto tree = filterTree (2, 64, 64, 64);
    TKX_Filter_Drawer drawer (tree);
    drawer.setSize (100, 50);
    drawer.setTypeMapper ([] (int) { return 9; }); // a mapping that points past the shapes
    tree.getChild (0).setProperty ("Value", 1, nullptr);
    EXPECT_EQ (drawer.patternIndex(), 4);
    EXPECT_EQ (drawer.getPoints().size(), 5);

    // The type's node replaced without a property change: the next update still has enough points.
    tree.removeChild (0, nullptr);
    auto type = juce::ValueTree ("FilterType");
    type.setProperty ("Value", 0, nullptr);
    tree.addChild (type, 0, nullptr);
    drawer.setTypeMapper ([] (int t) { return t; });
    // The picture last had the five points of shape 4. The update comes from the cutoff node, yet
    // type 0 now asks for shape 0, so the set must shrink to three.
    tree.getChild (1).setProperty ("Value", 30, nullptr);
    EXPECT_EQ (drawer.getPoints().size(), 3);
}

TEST (FilterDrawer, thePictureKeepsItsOwnHandleAndStopsListeningWhenDestroyed)
{
    std::unique_ptr<TKX_Filter_Drawer> drawer;
    juce::ValueTree survivor;
    {
        auto tree = filterTree (0, 20, 0, 0);
        drawer = std::make_unique<TKX_Filter_Drawer> (tree);
        // A ValueTree is a counted handle, so this copy and the picture's share the same nodes
        // after the local one is gone.
        survivor = tree;
    } // the owner's variable is gone; the picture still reads the tree
    drawer->setSize (200, 100);
    EXPECT_NEAR (drawer->getPoints()[1]->getPointX(), 20.0f / 127.0f, 1.0e-5f);

    drawer.reset();
    // A listener left registered would be called on a destroyed picture here.
    survivor.getChild (1).setProperty ("Value", 90, nullptr); // no picture left to tell
    survivor.getChild (0).setProperty ("Value", 2, nullptr);
    EXPECT_EQ (value (survivor, 1), 90);
}

TEST (FilterDrawerPictures, eachShapeIsSavedAsAPicture)
{
    for (int shape = 0; shape < 5; ++shape)
    {
        auto tree = filterTree (0, 60, 90, 40);
        TKX_Filter_Drawer drawer (tree);
        drawer.setTypeMapper ([shape] (int) { return shape; });
        drawer.rebuildPoints();
        drawer.setColour (juce::Label::backgroundColourId, juce::Colour (0xFF1C3F88));
        drawer.setColour (juce::Label::outlineColourId, juce::Colour (0xFF205A8D));
        drawer.setColour (juce::Label::textColourId, juce::Colour (0xFFF7E7DD));
        drawer.setSize (240, 120);
        const auto image = savePictureSnapshot (drawer, "filter-drawer-shape" + juce::String (shape));
        // The curve is drawn in the text colour.
        int curvePixels = 0;
        // Red above 200 tells the curve apart: the text colour has 0xF7 = 247, the background 0x1C
        // = 28 and the outline 0x20 = 32.
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                curvePixels += image.getPixelAt (x, y).getRed() > 200 ? 1 : 0;
        EXPECT_GT (curvePixels, 200) << shape;
    }
}
} // namespace
} // namespace korvane::test
