#pragma once

#include <juce_graphics/juce_graphics.h>

namespace korvane::test
{
/** Laying out a combo box in some styles changes the process-wide minimum horizontal text
    scale on purpose; tests put it back so that they do not change what later tests see. A
    fixture whose window, tab or panel lays out such a box holds one, declared ahead of them. */
class ScopedDefaultTextScale
{
public:
    ScopedDefaultTextScale() : saved (juce::Font::getDefaultMinimumHorizontalScaleFactor()) {}
    ~ScopedDefaultTextScale() { juce::Font::setDefaultMinimumHorizontalScaleFactor (saved); }

private:
    const float saved;

    JUCE_DECLARE_NON_COPYABLE (ScopedDefaultTextScale)
};
} // namespace korvane::test
