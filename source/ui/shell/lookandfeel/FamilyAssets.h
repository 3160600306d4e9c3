#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The typefaces and pictures that the family look-and-feels draw with, taken from the
    resources built into the plug-in. Each getter falls back to something drawable when its
    resource is missing or does not decode, so that a look-and-feel can always be built. */
namespace korvane::lookandfeel::assets
{
/** The wide, squared display face. Like the two below, a new typeface object on every call, and
    the framework's default sans-serif face when the resource is missing or does not load. */
juce::Typeface::Ptr createDisplayTypeface();
/** The condensed bold face. */
juce::Typeface::Ptr createCondensedTypeface();
/** The light face. */
juce::Typeface::Ptr createLightTypeface();

enum class EmbeddedFace
{
    display,
    condensed,
    light
};

/** The face built into the plug-in, one object for the whole process, parsed from the resource on
    the first call (and again after the framework has shut down); null when it does not load.
    Every style that draws in a face shares it, and a style that never draws parses nothing.
    Message thread. */
juce::Typeface::Ptr embeddedTypeface (EmbeddedFace face);

/** The three shared faces with the fallback of the create functions above. */
juce::Typeface::Ptr sharedDisplayTypeface();
juce::Typeface::Ptr sharedCondensedTypeface();
juce::Typeface::Ptr sharedLightTypeface();
/** A shared face's getter, for styles that fetch their face when they first draw text. */
using TypefaceSource = juce::Typeface::Ptr (*)();

/** The picture of the 128-note keyboard: black keys and key outlines opaque, white keys clear. */
juce::Image keyboardPicture();
/** Directory icon for file-browser rows (only its alpha channel is used). */
juce::Image folderIcon();
/** Sound-file icon for file-browser rows (only its alpha channel is used). */
juce::Image fileIcon();

/** Drawn stand-ins for the pictures above, used when a resource is missing. */
juce::Image drawnKeyboardPicture();
juce::Image drawnFolderIcon();
juce::Image drawnFileIcon();
} // namespace korvane::lookandfeel::assets
