#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** The fixed pictures of the plug-in: logos, icons, the keyboard strip and the knob faces.
    All are drawn as black or white shapes on a transparent ground; the look-and-feels use
    most of them only through their alpha channel. */
class IconArt
{
public:
    struct Icon
    {
        juce::String fileName;
        juce::Image image;
    };

    /** @param resourcesFolder where the committed typefaces live (used for lettering). */
    explicit IconArt (const juce::File& resourcesFolder);

    std::vector<Icon> allIcons() const;

private:
    juce::Font displayFont (float height) const;

    juce::Typeface::Ptr display;
};
