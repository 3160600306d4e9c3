/*
 * Paints two widget galleries once per look-and-feel family, saves the pictures as PNG files and
 * checks a few pixels. A parameter carries a name and a factory; the test creates the style, gives
 * it to the gallery, takes a snapshot and detaches the style again before either object is
 * destroyed. The name serves both as test suffix and as file name, so it has to be unique within
 * its suite.
 */
#include <gtest/gtest.h>

#include "ui/lookandfeel/LookAndFeelGallery.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/WexenGlobalLookAndFeel.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"
#include "ui/shell/lookandfeel/TrumilLookAndFeel.h"
#include "ui/shell/lookandfeel/WexenLookAndFeel.h"
#include "ui/shell/lookandfeel/WexenRhythmLookAndFeel.h"
#include "ui/shell/lookandfeel/WexenSynth2LookAndFeel.h"
#include "ui/widgets/ControlWidgetGallery.h"
#include "ui/widgets/WidgetGallery.h"
#include "ui/widgets/WidgetTestSupport.h"

using namespace korvane::test;

namespace
{
/** The family styles, and the window's own style that draws the device button bar. */
std::vector<LookAndFeelFamily> galleryFamilies()
{
    auto families = allLookAndFeelFamilies();
    families.push_back ({ "Global", [] { return std::unique_ptr<juce::LookAndFeel> (std::make_unique<WexenGlobalLookAndFeel>()); } });
    return families;
}

class WidgetGalleryPictures : public ::testing::TestWithParam<LookAndFeelFamily>
{
};

TEST_P (WidgetGalleryPictures, everyWidgetIsDrawnInTheFamilyStyleAndSaved)
{
    // The layout helper is a singleton shared with the rest of the process, so its two values are
    // saved here and put back at the end. The checks between are EXPECT, which carry on after a
    // failure; an ASSERT would return early and leave the changed values in place.
    auto& layout = *WexenAppLayoutHelper::getInstance();
    const auto oldSpacing = layout.sectionSpacing, oldUnit = layout.sectionUnit;
    layout.sectionSpacing = 2.0f;
    layout.sectionUnit = 20.0f;

    // Created outside the inner block so that it outlives the gallery that points to it.
    auto lookAndFeel = GetParam().create();
    {
        ScopedDefaultTextScale textScale;
        WidgetGallery gallery;
        gallery.setLookAndFeel (lookAndFeel.get());
        gallery.applyButtonStates();

        // At scale 1 an image pixel is a gallery pixel, which lets the checks below use component
        // coordinates directly.
        const auto image = gallery.createComponentSnapshot (gallery.getLocalBounds(), true, 1.0f);
        EXPECT_TRUE (savePng (image, snapshotFolder ("widgets").getChildFile (juce::String (GetParam().name) + ".png")));

        // The family's own colours reach the widgets that read them.
        const auto frame = lookAndFeel->findColour (WexenColourIds::frame);
        // imageOff is 60 by 60 at (10, 10), so this is pixel (10, 40), halfway down its left edge.
        EXPECT_EQ (image.getPixelAt (gallery.imageOff.getX(), gallery.imageOff.getY() + 30), frame);
        EXPECT_GT (countDistinctColours (image), 20);
        gallery.setLookAndFeel (nullptr);
    }

    layout.sectionSpacing = oldSpacing;
    layout.sectionUnit = oldUnit;
}

// GoogleTest accepts only letters, digits and underscores in these suffixes, so a family name must
// not contain spaces or dashes.
INSTANTIATE_TEST_SUITE_P (EveryFamily, WidgetGalleryPictures, ::testing::ValuesIn (galleryFamilies()),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace

namespace
{
/** The four looks the Wexen and Trumil controls are drawn in, with the graph colours each family's
    pages set. */
struct ControlFamily
{
    const char* name;
    std::function<std::unique_ptr<juce::LookAndFeel>()> create;
    GraphColours graphs;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ControlFamily. Without it a failure would print the parameter as raw bytes.
void PrintTo (const ControlFamily& f, std::ostream* os) { *os << f.name; }

// Gives a factory, not an object, so each test gets a fresh style, created when the test runs.
template <class LookAndFeelType>
std::function<std::unique_ptr<juce::LookAndFeel>()> make()
{
    return [] { return std::unique_ptr<juce::LookAndFeel> (std::make_unique<LookAndFeelType>()); };
}

const ControlFamily controlFamilies[] = {
    { "Trumil", make<TrumilLookAndFeel>(), { 0xFF373737, 0xFF474747, 0xFFF47B20, 0x30F47B20 } },
    { "WS2", make<WexenSynth2LookAndFeel>(), { 0xFF373737, 0xFF474747, 0xFF1B8CCC, 0x301B8CCC } },
    { "Wexen", make<WexenLookAndFeel>(), { 0x00000000, 0xFF005586, 0xFFFFFFFF, 0x10FFFFFF } },
    { "WexenRhythm", make<WexenRhythmLookAndFeel>(), { 0xFF1A1A1A, 0xFF505050, 0xFFF47B20, 0x30F47B20 } },
};

class ControlGalleryPictures : public ::testing::TestWithParam<ControlFamily>
{
};

TEST_P (ControlGalleryPictures, everyValueControlGraphAndPadIsDrawnEnabledAndDisabledAndSaved)
{
    auto lookAndFeel = GetParam().create();
    {
        ControlWidgetGallery gallery (GetParam().graphs);
        gallery.setLookAndFeel (lookAndFeel.get());

        const auto image = gallery.createComponentSnapshot (gallery.getLocalBounds(), true, 1.0f);
        // The prefix keeps these files apart from the other suite's pictures, which go to the same
        // folder under the bare family name.
        EXPECT_TRUE (savePng (image, snapshotFolder ("widgets").getChildFile ("controls-" + juce::String (GetParam().name) + ".png")));

        // The value boxes fill in the family's idle colour, enabled or not.
        const auto idle = lookAndFeel->findColour (0x21070010);
        for (auto* set : { gallery.enabledSet.get(), gallery.disabledSet.get() })
        {
            const auto& box = set->wexenBox;
            // The box's position is relative to its set, so both offsets are added. Four pixels in
            // from the left and bottom edges lands on the fill and not on the border.
            EXPECT_EQ (image.getPixelAt (set->getX() + box.getX() + 4, set->getY() + box.getBottom() - 4), idle);
        }
        EXPECT_GT (countDistinctColours (image), 20);
        gallery.setLookAndFeel (nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P (EveryFamily, ControlGalleryPictures, ::testing::ValuesIn (controlFamilies),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
