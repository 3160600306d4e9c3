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

    /** The pad's text; owners set it. */
    juce::Label label;
    /** Font height as a share of the label height; owners call resized() after changing it. */
    float textHeightFactor = 0.15f;
    juce::Colour ringColour{ 0xFFFFFFFF }, glowColour{ 0x10FFFFFF }, activeTextColour{ 0xFF04283D };

private:
    /** The clickable disc. */
    juce::Path hitPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenTouchPad)
};
