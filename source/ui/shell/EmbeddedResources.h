#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** Pictures built into the plug-in, by resource name (the name BinaryData gives a file: the file
    name with its dot as an underscore, "logo_png"). A name the plug-in does not carry gives an
    invalid image or no drawable; nothing is written anywhere. */

/** The picture, decoded once and then shared through the framework's image cache. */
juce::Image embeddedImage (const char* resourceName);

/** A drawable of the picture or vector file; null when there is none or it does not decode. */
std::unique_ptr<juce::Drawable> embeddedDrawable (const char* resourceName);
