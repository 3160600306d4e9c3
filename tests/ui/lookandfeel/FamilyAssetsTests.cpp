/*
 * Checks the pictures and the fonts that the look-and-feel families share. The pictures are tested
 * for size and for having both empty and solid areas, the drawn substitutes for the latter only.
 * The font test loads three embedded faces to learn their names, then asks the style of each
 * listed family for a typeface and compares names.
 */
#include "support/TestSupport.h"
#include "ui/lookandfeel/LookAndFeelGallery.h"

#include "ui/shell/lookandfeel/FamilyAssets.h"

#include <BinaryData.h>

namespace assets = korvane::lookandfeel::assets;
using namespace korvane::test;

namespace
{
// Gives an empty string when the data yields no typeface, which the font test asserts against
// before it compares anything.
juce::String faceName (const void* data, int size)
{
    auto face = juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
    return face != nullptr ? face->getName() : juce::String();
}

// Samples every third pixel in both directions and needs one of alpha 0 and one of alpha 255, so a
// blank picture and a solid one both fail.
bool hasClearAndOpaquePixels (const juce::Image& image)
{
    bool clear = false, opaque = false;
    for (int y = 0; y < image.getHeight(); y += 3)
        for (int x = 0; x < image.getWidth(); x += 3)
        {
            const auto alpha = image.getPixelAt (x, y).getAlpha();
            clear |= alpha == 0;
            opaque |= alpha == 255;
        }
    return clear && opaque;
}
} // namespace

TEST (FamilyAssets, picturesComeFromTheEmbeddedResourcesAtTheirDrawingSizes)
{
    const std::tuple<juce::Image, int, int, const char*> pictures[] = {
        { assets::keyboardPicture(), 3743, 239, "keyboard" },
        { assets::folderIcon(), 96, 79, "folder" },
        { assets::fileIcon(), 96, 79, "file" },
    };

    for (auto& [image, width, height, name] : pictures)
    {
        EXPECT_EQ (image.getWidth(), width) << name;
        EXPECT_EQ (image.getHeight(), height) << name;
        EXPECT_TRUE (hasClearAndOpaquePixels (image)) << name << ": only the alpha channel draws";
    }
}

TEST (FamilyAssets, theDrawnStandInsAreMasksToo)
{
    for (auto& image : { assets::drawnKeyboardPicture(), assets::drawnFolderIcon(), assets::drawnFileIcon() })
        EXPECT_TRUE (image.isValid() && hasClearAndOpaquePixels (image));
}

TEST (FamilyAssets, eachFamilyDrawsEveryTextInItsOwnEmbeddedFace)
{
    const auto display = faceName (BinaryData::PlayBold_ttf, BinaryData::PlayBold_ttfSize);
    const auto condensed = faceName (BinaryData::RobotoCondensedBold_ttf, BinaryData::RobotoCondensedBold_ttfSize);
    const auto light = faceName (BinaryData::CantarellLight_otf, BinaryData::CantarellLight_otfSize);
    ASSERT_TRUE (display.isNotEmpty() && condensed.isNotEmpty() && light.isNotEmpty());
    // If two faces shared a name, a family using the wrong one of them would still pass.
    ASSERT_TRUE (display != condensed && condensed != light && display != light);

    const std::map<std::string, juce::String> expected{
        { "Wexen", display },
        { "WexenRhythm", display },
        { "Trumil", condensed },
        { "WexenSynth2", condensed },
        { "Zarnel", light },
        { "Ostral", light },
        { "ZarnelLive", light },
        { "OstralLive", light },
        { "Ostral5Live", light },
    };

    for (auto& family : allLookAndFeelFamilies())
    {
        auto lf = family.create();
        // The same font name is requested from every family, so a differing answer can only come
        // from the family itself.
        auto face = lf->getTypefaceForFont (juce::Font ("OstralFont", 15.0f, juce::Font::bold));
        ASSERT_NE (face, nullptr) << family.name;
        // A family absent from the map makes at() throw, so a newly listed family needs a row
        // there.
        EXPECT_EQ (face->getName(), expected.at (family.name)) << family.name;
    }
}
