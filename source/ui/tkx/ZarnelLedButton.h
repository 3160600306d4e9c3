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

    /** The text beside or below the LED ("Label"). */
    const juce::Label& getLabel() const noexcept { return label; }
    void setLabelJustification (juce::Justification justification) { label.setJustificationType (justification); }
    /** The LED ring; transparent black (0) selects the look-and-feel's frame colour. */
    void setRingColour (juce::Colour colour) noexcept { ringColour = colour; }
    /** Hides the text: only the LED is drawn and clickable. Call resized after changing it. */
    void setLedOnly (bool only) noexcept { ledOnly = only; }
    bool isLedOnly() const noexcept { return ledOnly; }
    /** 1: LED centred, text to its right; 2: LED in the upper two thirds, text in the lower half. */
    void setLayoutMode (int mode) noexcept { layoutMode = mode; }
    int getLayoutMode() const noexcept { return layoutMode; }
    /** The LED disc, rebuilt on every paint. */
    const juce::Path& getLedPath() const noexcept { return ledPath; }

private:
    juce::Label label;
    juce::Colour ringColour;
    /** LED size as a share of the button height. */
    float ledSizeFactor = 0.65f;
    bool ledOnly = false;
    int layoutMode = 1;
    juce::Path ledPath;
    juce::Path hitPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelLedButton)
};
