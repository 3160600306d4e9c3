#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace korvane::test
{
/** The component's class, as the compiler names it. */
juce::String typeName (const juce::Component& c);

/** "<class>(<name>) > ..." from the root's child down to the component, for naming it in a report. */
juce::String pathOf (const juce::Component& c, const juce::Component& root);

/** Whether the component and every parent up to the root is visible and has an area; the root
    itself need not be on the screen. */
bool isShownUnder (const juce::Component& c, const juce::Component& root);
} // namespace korvane::test
