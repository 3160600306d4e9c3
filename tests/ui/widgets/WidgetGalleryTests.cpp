#include <gtest/gtest.h>

#include "ui/lookandfeel/LookAndFeelGallery.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/WexenGlobalLookAndFeel.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"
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
    auto& layout = *WexenAppLayoutHelper::getInstance();
    const auto oldSpacing = layout.sectionSpacing, oldUnit = layout.sectionUnit;
    layout.sectionSpacing = 2.0f;
    layout.sectionUnit = 20.0f;

    auto lookAndFeel = GetParam().create();
    {
        ScopedDefaultTextScale textScale;
        WidgetGallery gallery;
        gallery.setLookAndFeel (lookAndFeel.get());
        gallery.applyButtonStates();

        const auto image = gallery.createComponentSnapshot (gallery.getLocalBounds(), true, 1.0f);
        EXPECT_TRUE (savePng (image, snapshotFolder ("widgets").getChildFile (juce::String (GetParam().name) + ".png")));

        // The family's own colours reach the widgets that read them.
        const auto frame = lookAndFeel->findColour (WexenColourIds::frame);
        EXPECT_EQ (image.getPixelAt (gallery.imageOff.getX(), gallery.imageOff.getY() + 30), frame);
        EXPECT_GT (countDistinctColours (image), 20);
        gallery.setLookAndFeel (nullptr);
    }

    layout.sectionSpacing = oldSpacing;
    layout.sectionUnit = oldUnit;
}

INSTANTIATE_TEST_SUITE_P (EveryFamily, WidgetGalleryPictures, ::testing::ValuesIn (galleryFamilies()),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
