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
