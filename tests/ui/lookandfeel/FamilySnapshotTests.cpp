// Every drawing style paints the gallery exactly as the reference pictures beside this file show
// it. The references were painted by styles that built their typefaces and pictures as soon as
// they were made; the styles now build them when they first draw, once per process, so a face or
// picture that went missing, came from the wrong resource or was scaled differently on the way
// shows here as changed pixels.
//
// After an intended change of a style, paint new references with
//   KORVANE_RECORD_SNAPSHOTS=1 ./tests/korvane_tests --gtest_filter='FamilySnapshots*'
// and look at them before committing.
#include "support/TestSupport.h"
#include "ui/lookandfeel/LookAndFeelGallery.h"

#include "ui/shell/WexenGlobalLookAndFeel.h"

using namespace korvane::test;

namespace
{
/** The folder of the reference pictures. The compiler may have been handed this file's path
    relative to the build folder, which is two levels above the test executable. */
juce::File referenceFolder()
{
    const juce::String source (__FILE__);
    const auto buildRoot = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory().getParentDirectory();
    const auto file = juce::File::isAbsolutePath (source) ? juce::File (source) : buildRoot.getChildFile (source);
    return file.getSiblingFile ("snapshots");
}

struct Difference
{
    int pixels = 0;
    int largest = 0;
};

Difference compare (const juce::Image& a, const juce::Image& b)
{
    Difference d;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            const int channel = juce::jmax (std::abs (p.getAlpha() - q.getAlpha()), std::abs (p.getRed() - q.getRed()),
                                            std::abs (p.getGreen() - q.getGreen()), std::abs (p.getBlue() - q.getBlue()));
            if (channel > 0)
                ++d.pixels;
            d.largest = juce::jmax (d.largest, channel);
        }
    return d;
}

/** The gallery as the plug-in window shows a family: the window's own style is the default,
    which decides the face behind every font name the family does not map itself. */
juce::Image paintGallery (juce::LookAndFeel& family)
{
    WexenGlobalLookAndFeel global;
    auto& previous = juce::LookAndFeel::getDefaultLookAndFeel();
    juce::LookAndFeel::setDefaultLookAndFeel (&global);
    juce::Typeface::clearTypefaceCache();

    LookAndFeelGallery gallery;
    gallery.setLookAndFeel (&family);
    auto image = paintToImage (gallery);
    gallery.setLookAndFeel (nullptr);

    juce::LookAndFeel::setDefaultLookAndFeel (&previous);
    juce::Typeface::clearTypefaceCache();
    return image;
}

class FamilySnapshots : public ::testing::TestWithParam<LookAndFeelFamily>
{
protected:
    ScopedDefaultTextScale textScale;
};
} // namespace

TEST_P (FamilySnapshots, paintTheGalleryAsTheReferenceShowsIt)
{
    const auto& param = GetParam();
    auto family = param.create();
    const auto image = paintGallery (*family);
    family = nullptr;

    const auto reference = referenceFolder().getChildFile (juce::String (param.name) + ".png");
    if (juce::SystemStats::getEnvironmentVariable ("KORVANE_RECORD_SNAPSHOTS", {}).isNotEmpty())
    {
        reference.getParentDirectory().createDirectory();
        reference.deleteFile();
        juce::FileOutputStream out (reference);
        ASSERT_TRUE (out.openedOk()) << reference.getFullPathName();
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
        GTEST_SKIP() << "recorded " << reference.getFullPathName();
    }

    const auto expected = juce::ImageFileFormat::loadFrom (reference);
    ASSERT_TRUE (expected.isValid()) << "no reference picture at " << reference.getFullPathName();
    ASSERT_EQ (expected.getBounds(), image.getBounds());

    const auto difference = compare (image, expected.convertedToFormat (juce::Image::ARGB));
    EXPECT_EQ (difference.pixels, 0) << param.name << ": " << difference.pixels << " pixels differ, by up to " << difference.largest
                                     << " in a channel";

    if (difference.pixels > 0)
    {
        const auto file = testArtifactFolder().getChildFile (juce::String ("snapshot-changed-") + param.name + ".png");
        file.deleteFile();
        juce::FileOutputStream out (file);
        if (out.openedOk())
            juce::PNGImageFormat().writeImageToStream (image, out);
    }
}

INSTANTIATE_TEST_SUITE_P (EveryStyle, FamilySnapshots, ::testing::ValuesIn (allLookAndFeelFamilies()),
                          [] (const ::testing::TestParamInfo<LookAndFeelFamily>& info) { return std::string (info.param.name); });
