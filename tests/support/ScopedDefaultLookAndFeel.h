#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace korvane::test
{
/** Makes a look-and-feel the process's default while it lives, then puts back the default it
    found: the plug-in window's own style, which every test starts with. */
class ScopedDefaultLookAndFeel
{
public:
    explicit ScopedDefaultLookAndFeel (juce::LookAndFeel& lookAndFeel) { juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel); }
    ~ScopedDefaultLookAndFeel() { juce::LookAndFeel::setDefaultLookAndFeel (&previous); }

private:
    juce::LookAndFeel& previous = juce::LookAndFeel::getDefaultLookAndFeel();

    JUCE_DECLARE_NON_COPYABLE (ScopedDefaultLookAndFeel)
};
} // namespace korvane::test
