#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace korvane::test
{
/** A look-and-feel that gives every program colour id its own colour, so a test can tell from a
    pixel which id a widget painted with. */
class DistinctColoursLookAndFeel : public juce::LookAndFeel_V4
{
public:
    DistinctColoursLookAndFeel();

    /** The colour this look-and-feel gives the program id with the given two-digit suffix. */
    static juce::Colour programColour (int suffix);
    static const juce::Colour ringOutline;
};

/** Paints the component and its children over a plain grey ground. */
juce::Image paintOver (juce::Component& component, juce::Colour ground = juce::Colour (0xFF808080));

/** Paints a button as it looks in one of its states (mouse over and held down as given). */
juce::Image paintButtonState (juce::Button& button, bool highlighted, bool down);

/** A square icon: an opaque triangle pointing up on a transparent ground. */
juce::Image triangleIcon (int size = 64);

/** A square icon filled edge to edge. */
juce::Image solidIcon (int size = 64);

/** The folder for widget gallery pictures: build-tests/snapshots/<area>. */
juce::File snapshotFolder (const juce::String& area);

/** Writes the image as PNG; true on success. */
bool savePng (const juce::Image& image, const juce::File& file);

/** Whether two colours differ by at most the tolerance in every channel. */
bool nearColour (juce::Colour a, juce::Colour b, int tolerance = 2);
} // namespace korvane::test
