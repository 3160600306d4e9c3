#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A round badge with four LEDs on which the Wexen Synth live page shows the selected preset's
    number as a four-bit pattern. Only the disc takes clicks. */
class WexenPresetLeds : public juce::Component
{
public:
    WexenPresetLeds() = default;

    bool hitTest (int x, int y) override;
    void resized() override;
    void paint (juce::Graphics&) override;

    /** Bit 0 lights the top LED, bit 1 the right, bit 2 the bottom, bit 3 the left; higher bits
        are ignored; repaints. */
    void setLedMask (int mask);
    int getLedMask() const noexcept { return ledMask; }

private:
    int ledMask = 0;
    juce::Path hitPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenPresetLeds)
};
