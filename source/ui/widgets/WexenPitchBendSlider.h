#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The pitch-bend wheel of every live page: a vertical bar that springs back to 0 when released.
    The return reaches the listeners as one asynchronous change, after mouseUp has returned; a
    release at 0 sends nothing. Owners set the range and listen as to any slider. */
class WexenPitchBendSlider : public juce::Slider, private juce::Timer
{
public:
    WexenPitchBendSlider();

    void mouseUp (const juce::MouseEvent&) override;

private:
    void timerCallback() override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenPitchBendSlider)
};
