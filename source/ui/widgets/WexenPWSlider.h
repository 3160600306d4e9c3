#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A slider drawn only as a pulse-wave symbol whose duty cycle follows its value, from a needle
    at 77 to a square wave at 127: the pulse-width display of the Wexen Synth oscillator page. */
class WexenPWSlider : public juce::Slider, private juce::Slider::Listener
{
public:
    WexenPWSlider();
    ~WexenPWSlider() override;

    void paint (juce::Graphics&) override;
    void resized() override {}

    juce::Colour pulseColour{ 0xFFFFFFFF };
    /** The symbol as last painted. */
    juce::Path pulsePath;

private:
    void sliderValueChanged (juce::Slider*) override { repaint(); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenPWSlider)
};
