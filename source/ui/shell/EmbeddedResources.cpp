#include "EmbeddedResources.h"

#include <BinaryData.h>

EmbeddedBytes embeddedBytes (const char* resourceName)
{
    EmbeddedBytes bytes;
    bytes.data = BinaryData::getNamedResource (resourceName, bytes.size);
    return bytes;
}

juce::Image embeddedImage (const char* resourceName)
{
    const auto bytes = embeddedBytes (resourceName);
    return bytes.data != nullptr ? juce::ImageCache::getFromMemory (bytes.data, bytes.size) : juce::Image();
}

std::unique_ptr<juce::Drawable> embeddedDrawable (const char* resourceName)
{
    const auto bytes = embeddedBytes (resourceName);
    return bytes.data != nullptr ? juce::Drawable::createFromImageData (bytes.data, (size_t) bytes.size) : nullptr;
}
