#include "ui/widgets/WaveformPictureCache.h"

#include <BinaryData.h>

namespace
{
size_t bytesOf (const juce::Image& image)
{
    return image.isValid() ? (size_t) image.getWidth() * (size_t) image.getHeight() : 0u;
}

/** The picture's alpha channel at the target size. Halving first keeps a line several times
    thinner than a pixel of the target from breaking up when a large picture is drawn small. */
juce::Image shrunkAlpha (juce::Image picture, int width, int height)
{
    while (picture.getWidth() >= 2 * width && picture.getHeight() >= 2 * height)
        picture = picture.rescaled (picture.getWidth() / 2, picture.getHeight() / 2, juce::Graphics::highResamplingQuality);

    if (picture.getWidth() != width || picture.getHeight() != height)
        picture = picture.rescaled (width, height, juce::Graphics::highResamplingQuality);

    return picture.convertedToFormat (juce::Image::SingleChannel);
}
} // namespace

juce::Image WaveformPictureCache::decodeScaled (const juce::String& resourceName, juce::Rectangle<int> area,
                                                juce::RectanglePlacement placement, juce::Point<int>& position)
{
    int size = 0;
    const char* data = BinaryData::getNamedResource (resourceName.toRawUTF8(), size);
    if (data == nullptr || size <= 0)
        return {};

    const auto picture = juce::ImageFileFormat::loadFrom (data, (size_t) size);
    if (! picture.isValid())
        return {};

    const auto placed = placement.appliedTo (picture.getBounds().toDouble(), area.toDouble()).getSmallestIntegerContainer();
    if (placed.isEmpty())
        return {};

    position = placed.getPosition();
    return shrunkAlpha (picture, placed.getWidth(), placed.getHeight());
}

WaveformPictureCache::Placed WaveformPictureCache::get (const juce::String& resourceName, juce::Rectangle<int> area,
                                                        juce::RectanglePlacement placement)
{
    if (resourceName.isEmpty() || area.isEmpty())
        return {};

    const auto key = resourceName + "@" + area.toString() + "/" + juce::String (placement.getFlags());
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->key == key)
        {
            entries.splice (entries.begin(), entries, it);
            return entries.front().picture;
        }

    // A name that does not decode is remembered as an empty picture, so it is not looked up on
    // every paint.
    Placed picture;
    picture.image = decodeScaled (resourceName, area, placement, picture.position);

    const size_t bytes = bytesOf (picture.image);
    entries.push_front ({ key, picture, bytes });
    heldBytes += bytes;

    while ((heldBytes > budgetBytes || (int) entries.size() > maxPictures) && entries.size() > 1)
    {
        heldBytes -= entries.back().bytes;
        entries.pop_back();
    }

    return picture;
}

void WaveformPictureCache::clear()
{
    entries.clear();
    heldBytes = 0;
}
