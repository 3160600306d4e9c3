#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A momentary round pad with a centred text. Only the disc reacts to the mouse; the corners of
    its bounds belong to whatever lies beneath. */
class WexenTouchPad : public juce::Button
{
public:
    WexenTouchPad();

    bool hitTest (int x, int y) override;
    void resized() override;
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** The pad's text. */
    void setText (const juce::String& text);
    /** The text as shown, in the colour of the pad's state. */
    const juce::Label& getTextLabel() const noexcept { return label; }
    /** Font height as a share of the label height; owners call resized() after changing it. */
    void setTextHeightFactor (float factor) noexcept { textHeightFactor = factor; }
    /** The ring (and the text while released), the glow under the pointer and while held, and
        the text while held; repaints. */
    void setColours (juce::Colour ring, juce::Colour glow, juce::Colour activeText);
    juce::Colour getRingColour() const noexcept { return ringColour; }
    juce::Colour getActiveTextColour() const noexcept { return activeTextColour; }

private:
    juce::Label label;
    float textHeightFactor = 0.15f;
    juce::Colour ringColour{ 0xFFFFFFFF }, glowColour{ 0x10FFFFFF }, activeTextColour{ 0xFF04283D };
    /** The clickable disc. */
    juce::Path hitPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenTouchPad)
};
