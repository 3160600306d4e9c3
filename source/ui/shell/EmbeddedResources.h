#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** Pictures and fonts built into the plug-in, by resource name (the name BinaryData gives a file:
    the file name with its dot as an underscore, "logo_png"). A name the plug-in does not carry
    gives no bytes, an invalid image or no drawable; nothing is written anywhere. */

/** A resource's bytes where the plug-in keeps them, for the whole process. */
struct EmbeddedBytes
{
    const char* data = nullptr;
    int size = 0;

    bool isEmpty() const noexcept { return data == nullptr || size <= 0; }
};

/** The bytes of the resource; empty when the plug-in carries none of that name. */
EmbeddedBytes embeddedBytes (const char* resourceName);

/** The picture, decoded once and then shared through the framework's image cache. */
juce::Image embeddedImage (const char* resourceName);

/** A drawable of the picture or vector file; null when there is none or it does not decode. */
std::unique_ptr<juce::Drawable> embeddedDrawable (const char* resourceName);
