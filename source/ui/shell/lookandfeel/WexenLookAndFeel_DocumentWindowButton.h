#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A round title-bar button of the Wexen style: a disc in the window's background colour with
    a ring and a symbol in a colour contrasted against it. */
class WexenLookAndFeel_DocumentWindowButton : public juce::Button
{
public:
    /** The shapes are in their own coordinates; they are fitted into the disc when painted. */
    WexenLookAndFeel_DocumentWindowButton (const juce::String& name, juce::Colour colour,
                                           juce::Path normalShape, juce::Path toggledShape);

    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    const juce::Colour colour;
    const juce::Path normalShape, toggledShape;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenLookAndFeel_DocumentWindowButton)
};
