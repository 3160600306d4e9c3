/*
 * Checks the resources built into the binary, both through the lookup by name and through the
 * constants that point at them directly. The lookup tests cover hits, near misses and names that
 * share a hash, and then walk the whole range of waveform names. The remaining tests hand the
 * bytes to JUCE's own image, typeface and drawing loaders and compare sizes and a few pixels, so a
 * resource that is present but damaged or swapped fails too. The tests share no state and can run
 * in any order.
 */
#include "support/TestSupport.h"

#include <BinaryData.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
struct Lookup
{
    // Points into the binary's own data, so nobody frees it; null when the name was not found.
    const char* data;
    int size;
};

// Returns the pointer and the size together, so a test can check what a miss does to both.
Lookup lookup (const char* name)
{
    int size = 12345; // the lookup must overwrite this on every call
    const char* data = BinaryData::getNamedResource (name, size);
    return { data, size };
}

// Lets JUCE recognise the format from the bytes. Data it cannot read gives a null image of width
// and height 0, which the size checks then report.
juce::Image decode (const char* data, int size)
{
    return juce::ImageFileFormat::loadFrom (data, (size_t) size);
}
} // namespace

TEST (ResourceIndex, theFactoryPatchTextIsFoundAndEndsInAZeroByte)
{
    const auto hit = lookup ("factorySynthPatches_xml");
    ASSERT_NE (hit.data, nullptr);
    // The size leaves out the closing zero byte, which is why the next check can look at the
    // position just past the counted bytes.
    EXPECT_EQ (hit.size, BinaryData::factorySynthPatches_xmlSize);
    EXPECT_EQ (hit.data[hit.size], 0);
    EXPECT_TRUE (juce::String (hit.data).startsWith ("<?xml"));
    EXPECT_EQ ((int) std::strlen (hit.data), hit.size); // loaders read up to the zero byte

    const auto rhythm = lookup ("rhythmFactoryData_xml");
    ASSERT_NE (rhythm.data, nullptr);
    EXPECT_EQ (rhythm.data[rhythm.size], 0);
}

TEST (ResourceIndex, missesReturnNullAndWriteZero)
{
    // The near misses include the file name with its dot, a wrong capital, and numbers just
    // outside the sets: position 128 of wf1, where 127 is the last, set 0 of the ws2 pictures,
    // which start at 1, and position -1 of lwf.
    for (const char* name : { (const char*) nullptr, "", "factorySynthPatches.xml", "FactorySynthPatches_xml",
                              "wf1128_png", "ws2_WF01_png", "lwf-1_png", "abc" })
    {
        const auto miss = lookup (name);
        EXPECT_EQ (miss.data, nullptr) << (name != nullptr ? name : "(null)");
        // The size starts at 12345 inside lookup, so a 0 here shows that the miss wrote it.
        EXPECT_EQ (miss.size, 0) << (name != nullptr ? name : "(null)");
    }
}

// The index compares hashes only, so a name outside the set with a member's hash selects that
// member. These pairs pin the hash down: h = h * 31 + byte, bytes read as signed values.
TEST (ResourceIndex, aNameWithAMembersHashSelectsThatMember)
{
    const auto member = lookup ("factorySynthPatches_xml");
    ASSERT_NE (member.data, nullptr);

    // 'm' * 31 + 'l' == 'n' * 31 + 'M'
    EXPECT_EQ (lookup ("factorySynthPatches_xnM").data, member.data);

    // 'm' * 31 + 'l' == 'q' * 31 + (signed) 0xF0, which holds only if 0xF0 counts as -16
    EXPECT_EQ (lookup ("factorySynthPatches_xq\xF0").data, member.data);
    // With the codes put in, 109 * 31 + 108 is 3487 and so is 113 * 31 - 16. Read as the unsigned
    // value 240, the last byte would give 3743 and miss. The characters before the last two are
    // the same and add equally to both hashes.
    EXPECT_EQ (lookup ("factorySynthPatches_xq\xF0").size, member.size);
}

// Asks for 3 * 128 plus 9 * 128 names, 1536 in all. The misses are counted and checked once for
// each family's run, so a lost set gives one number instead of a failure for each picture.
TEST (ResourceIndex, everyWaveformPictureIsFoundUnderItsName)
{
    int missing = 0;
    // Prefix and position are joined without a separator, and positions count from 0: position 0
    // of wf1 is wf10_png and position 127 is wf1127_png.
    for (const char* prefix : { "wf1", "wf2", "lwf" })
        for (int i = 0; i < 128; ++i)
            if (lookup ((prefix + juce::String (i) + "_png").toRawUTF8()).data == nullptr)
                ++missing;
    // Here both the set and the value count from 1. The set is a single digit, so ws2_WF1128_png
    // can only be set 1, value 128.
    for (int set = 1; set <= 9; ++set)
        for (int value = 1; value <= 128; ++value)
            if (lookup (("ws2_WF" + juce::String (set) + juce::String (value) + "_png").toRawUTF8()).data == nullptr)
                ++missing;
    EXPECT_EQ (missing, 0);
}

TEST (ResourceIndex, waveformPicturesDecodeAtTheirDrawingSize)
{
    struct Case
    {
        const char* name;
        int width, height;
    };
    // Samples both ends and the middle of the ranges. ws2_WF312_png, for instance, is value 12 of
    // set 3.
    for (const auto& c : { Case{ "wf10_png", 1134, 680 }, Case{ "wf1127_png", 1134, 680 }, Case{ "wf264_png", 1134, 680 },
                           Case{ "lwf127_png", 1134, 680 }, Case{ "ws2_WF11_png", 256, 256 }, Case{ "ws2_WF9128_png", 256, 256 },
                           Case{ "ws2_WF312_png", 256, 256 } })
    {
        const auto hit = lookup (c.name);
        // Stops the test on a miss, before the decoder is handed a null pointer.
        ASSERT_NE (hit.data, nullptr) << c.name;
        const auto image = decode (hit.data, hit.size);
        EXPECT_EQ (image.getWidth(), c.width) << c.name;
        EXPECT_EQ (image.getHeight(), c.height) << c.name;
        EXPECT_TRUE (image.hasAlphaChannel()) << c.name;
    }

    // Position 0 of wave set 0 is a sine: its line crosses the middle of the picture half-way
    // across, and the corners stay clear.
    const auto sine = lookup ("wf10_png");
    // The picture is 1134 by 680, so the pixel at 567, 340 is its centre, and the two others lie
    // two pixels in from the top left and bottom right corners.
    const auto sineImage = decode (sine.data, sine.size);
    EXPECT_GT (sineImage.getPixelAt (567, 340).getAlpha(), 200);
    EXPECT_EQ (sineImage.getPixelAt (2, 2).getAlpha(), 0);
    EXPECT_EQ (sineImage.getPixelAt (1131, 677).getAlpha(), 0);

    // Neighbouring positions show different shapes.
    const auto a = lookup ("ws2_WF11_png"), b = lookup ("ws2_WF1128_png");
    // The sizes are compared first, so the bytes are compared only when both pictures are equally
    // long and neither is read past its end.
    EXPECT_FALSE (a.size == b.size && std::memcmp (a.data, b.data, (size_t) a.size) == 0);
}

// Goes through the constants instead of the index, so it covers pictures that code names directly
// and would notice two of them exchanged if their sizes differ.
TEST (ResourceIndex, picturesUsedByConstantDecodeAtTheSizeTheirUsersLayOut)
{
    struct Case
    {
        const char* what;
        const char* data;
        int size;
        int width, height;
    };
    const Case cases[] = {
        { "keyboard strip", BinaryData::keyboardStrip_png, BinaryData::keyboardStrip_pngSize, 3743, 239 },
        { "folder icon", BinaryData::folderIcon_png, BinaryData::folderIcon_pngSize, 96, 79 },
        { "file icon", BinaryData::fileIcon_png, BinaryData::fileIcon_pngSize, 96, 79 },
        { "alert logo", BinaryData::alertLogo_png, BinaryData::alertLogo_pngSize, 400, 400 },
        { "logo", BinaryData::logo_png, BinaryData::logo_pngSize, 451, 439 },
        { "VST badge", BinaryData::vstBadge_png, BinaryData::vstBadge_pngSize, 474, 443 },
        { "keyboard icon", BinaryData::keyboardIcon_png, BinaryData::keyboardIcon_pngSize, 96, 79 },
        { "drum icon", BinaryData::drumIcon_png, BinaryData::drumIcon_pngSize, 96, 79 },
        { "rhythm arrow", BinaryData::downArrow_png, BinaryData::downArrow_pngSize, 96, 79 },
        { "settings icon", BinaryData::settingsIcon_png, BinaryData::settingsIcon_pngSize, 96, 79 },
        { "page icon", BinaryData::pageModMatrix_png, BinaryData::pageModMatrix_pngSize, 100, 100 },
        { "wave button", BinaryData::waveNoise_png, BinaryData::waveNoise_pngSize, 100, 100 },
        { "knob face", BinaryData::knobRate_png, BinaryData::knobRate_pngSize, 400, 400 },
    };
    for (const auto& c : cases)
    {
        const auto image = decode (c.data, c.size);
        EXPECT_EQ (image.getWidth(), c.width) << c.what;
        EXPECT_EQ (image.getHeight(), c.height) << c.what;
    }

    // The keyboard strip is drawn in its alpha channel: a white key's middle is clear, a black
    // key's top is opaque, and the bottom edge line is opaque.
    const auto strip = decode (BinaryData::keyboardStrip_png, BinaryData::keyboardStrip_pngSize);
    // The same column is read at row 200 and again at 238, the last of the 239 rows, so the edge
    // line is told apart from the key above it.
    EXPECT_EQ (strip.getPixelAt (25, 200).getAlpha(), 0);
    EXPECT_EQ (strip.getPixelAt (50, 50).getAlpha(), 255);
    EXPECT_EQ (strip.getPixelAt (25, 238).getAlpha(), 255);
}

TEST (ResourceIndex, typefacesAndDrawingsLoad)
{
    struct Face
    {
        const char* data;
        int size;
        // The first four bytes of the font data. Two of the values contain zero bytes, so they are
        // compared by length; a string comparison would stop at the first zero.
        const char* magic;
    };
    for (const auto& f : { Face{ BinaryData::PlayBold_ttf, BinaryData::PlayBold_ttfSize, "\x00\x01\x00\x00" },
                           Face{ BinaryData::RobotoCondensedBold_ttf, BinaryData::RobotoCondensedBold_ttfSize, "\x00\x01\x00\x00" },
                           Face{ BinaryData::CantarellLight_otf, BinaryData::CantarellLight_otfSize, "OTTO" } })
    {
        EXPECT_EQ (std::memcmp (f.data, f.magic, 4), 0);
        auto face = juce::Typeface::createSystemTypefaceFor (f.data, (size_t) f.size);
        ASSERT_NE (face, nullptr);
        // A width above zero shows that the typeface has glyphs for the letters and was not merely
        // accepted.
        EXPECT_GT (face->getStringWidth ("KORVANE"), 0.0f);
    }

    for (const auto& svg : { std::pair (BinaryData::trumilLogo_svg, BinaryData::trumilLogo_svgSize),
                             std::pair (BinaryData::ws2Title_svg, BinaryData::ws2Title_svgSize) })
    {
        auto drawable = juce::Drawable::createFromImageData (svg.first, (size_t) svg.second);
        ASSERT_NE (drawable, nullptr);
        // A drawing can load and still hold nothing to draw, so its bounds are checked as well.
        EXPECT_FALSE (drawable->getDrawableBounds().isEmpty());
    }
}
