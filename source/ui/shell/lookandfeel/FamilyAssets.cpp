#include "ui/shell/lookandfeel/FamilyAssets.h"
#include "ui/shell/EmbeddedResources.h"

#include <array>

namespace korvane::lookandfeel::assets
{
namespace
{
const char* resourceOf (EmbeddedFace face)
{
    switch (face)
    {
        case EmbeddedFace::display: return "PlayBold_ttf";
        case EmbeddedFace::condensed: return "RobotoCondensedBold_ttf";
        case EmbeddedFace::light: break;
    }
    return "CantarellLight_otf";
}

juce::Typeface::Ptr loadFace (EmbeddedFace face)
{
    const auto bytes = embeddedBytes (resourceOf (face));
    if (! bytes.isEmpty())
        return juce::Typeface::createSystemTypefaceFor (bytes.data, (size_t) bytes.size);
    return {};
}

juce::Typeface::Ptr orDefaultFace (juce::Typeface::Ptr face)
{
    if (face != nullptr)
        return face;

    // The framework's own sans-serif face keeps every text drawable without the resource.
    return juce::Font::getDefaultTypefaceForFont (juce::Font (juce::Font::getDefaultSansSerifFontName(), 15.0f,
                                                              juce::Font::plain));
}

/** The process's one copy of each embedded face, released with the framework's other singletons. */
class SharedFaces : public juce::DeletedAtShutdown
{
public:
    ~SharedFaces() override { clearSingletonInstance(); }

    juce::Typeface::Ptr get (EmbeddedFace face)
    {
        auto& slot = faces[(size_t) face];
        if (slot == nullptr)
            slot = loadFace (face);
        return slot;
    }

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (SharedFaces)

private:
    std::array<juce::Typeface::Ptr, 3> faces;
};

JUCE_IMPLEMENT_SINGLETON (SharedFaces)

juce::Image imageFrom (const char* resourceName, juce::Image (*fallback)())
{
    auto image = embeddedImage (resourceName);
    return image.isValid() ? image : fallback();
}

/** Keeps one drawn picture per kind in the framework's image cache, so every look-and-feel
    shares it as it would share a decoded resource. */
juce::Image cachedDrawing (juce::int64 hashCode, juce::Image (*draw)())
{
    auto image = juce::ImageCache::getFromHashCode (hashCode);

    if (! image.isValid())
    {
        image = draw();
        juce::ImageCache::addImageToCache (image, hashCode);
    }

    return image;
}

juce::Image renderKeyboard()
{
    // The keyboard is laid out in units of the full-size picture (75 white keys 50 units apart,
    // 3-unit lines, black keys 30 units wide over the top 150 of 239 rows), drawn at a fifth.
    constexpr float scale = 0.2f;
    constexpr int whiteKeys = 75;
    constexpr float keyPitch = 50.0f, lineWidth = 3.0f, blackWidth = 30.0f, blackDepth = 150.0f;
    constexpr float fullWidth = whiteKeys * keyPitch - 7.0f, fullHeight = 239.0f;

    juce::Image image (juce::Image::ARGB, juce::roundToInt (fullWidth * scale),
                       juce::roundToInt (fullHeight * scale), true);
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (scale));
    g.setColour (juce::Colours::black);

    g.fillRect (0.0f, 0.0f, fullWidth, lineWidth);
    g.fillRect (0.0f, fullHeight - lineWidth, fullWidth, lineWidth);

    for (int key = 0; key <= whiteKeys; ++key)
        g.fillRect (juce::jmin (key * keyPitch, fullWidth - lineWidth), 0.0f, lineWidth, fullHeight);

    // Black keys sit after C, D, F, G and A of every octave; the last octave ends on G.
    static constexpr bool hasBlackAfter[7] = { true, true, false, true, true, true, false };

    for (int key = 0; key < whiteKeys - 1; ++key)
        if (hasBlackAfter[key % 7])
            g.fillRect ((key + 1) * keyPitch + lineWidth * 0.5f - blackWidth * 0.5f, 0.0f, blackWidth, blackDepth);

    return image;
}

juce::Image renderFolder()
{
    juce::Image image (juce::Image::ARGB, 96, 79, true);
    juce::Graphics g (image);
    g.setColour (juce::Colours::black);
    g.drawRect (juce::Rectangle<float> (8.0f, 6.0f, 52.0f, 52.0f), 6.0f);
    g.drawRect (juce::Rectangle<float> (34.0f, 21.0f, 52.0f, 52.0f), 6.0f);
    return image;
}

juce::Image renderFile()
{
    juce::Image image (juce::Image::ARGB, 96, 79, true);
    juce::Graphics g (image);
    g.setColour (juce::Colours::black);
    const float heights[] = { 40.0f, 70.0f, 52.0f, 28.0f };

    for (int i = 0; i < 4; ++i)
        g.fillRoundedRectangle (14.0f + (float) i * 20.0f, (79.0f - heights[i]) * 0.5f, 10.0f, heights[i], 5.0f);

    return image;
}
} // namespace

juce::Typeface::Ptr createDisplayTypeface() { return orDefaultFace (loadFace (EmbeddedFace::display)); }
juce::Typeface::Ptr createCondensedTypeface() { return orDefaultFace (loadFace (EmbeddedFace::condensed)); }
juce::Typeface::Ptr createLightTypeface() { return orDefaultFace (loadFace (EmbeddedFace::light)); }

juce::Typeface::Ptr embeddedTypeface (EmbeddedFace face) { return SharedFaces::getInstance()->get (face); }
juce::Typeface::Ptr sharedDisplayTypeface() { return orDefaultFace (embeddedTypeface (EmbeddedFace::display)); }
juce::Typeface::Ptr sharedCondensedTypeface() { return orDefaultFace (embeddedTypeface (EmbeddedFace::condensed)); }
juce::Typeface::Ptr sharedLightTypeface() { return orDefaultFace (embeddedTypeface (EmbeddedFace::light)); }

juce::Image drawnKeyboardPicture() { return cachedDrawing (0x4b7f0001, renderKeyboard); }
juce::Image drawnFolderIcon() { return cachedDrawing (0x4b7f0002, renderFolder); }
juce::Image drawnFileIcon() { return cachedDrawing (0x4b7f0003, renderFile); }

juce::Image keyboardPicture()
{
    return imageFrom ("keyboardStrip_png", drawnKeyboardPicture);
}

juce::Image folderIcon() { return imageFrom ("folderIcon_png", drawnFolderIcon); }
juce::Image fileIcon() { return imageFrom ("fileIcon_png", drawnFileIcon); }
} // namespace korvane::lookandfeel::assets
