#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A round LED with a text beside it (layoutMode 1) or below it (layoutMode 2) that toggles on
    every click; with ledOnly the bare LED. Only the LED's square and the text react to the
    mouse. */
class ZarnelLedButton : public juce::Button
{
public:
    explicit ZarnelLedButton (const juce::String& buttonText);

    bool hitTest (int x, int y) override;
    void resized() override;
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    juce::Label label;
    /** The LED ring; transparent black (0) selects the look-and-feel's frame colour. */
    juce::Colour ringColour;
    /** LED size as a share of the button height. */
    float ledSizeFactor = 0.65f;
    /** Hides the text: only the LED is drawn and clickable. Call resized after changing it. */
    bool ledOnly = false;
    /** 1: LED centred, text to its right; 2: LED in the upper two thirds, text in the lower half. */
    int layoutMode = 1;
    /** The LED disc, rebuilt on every paint. */
    juce::Path ledPath;

private:
    juce::Path hitPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelLedButton)
};
