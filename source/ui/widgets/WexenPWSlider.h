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

    /** The symbol as last painted. */
    const juce::Path& getPulsePath() const noexcept { return pulsePath; }

    /** The symbol's colour; the page sets it. Repaints. */
    void setPulseColour (juce::Colour colour);

private:
    juce::Colour pulseColour{ 0xFFFFFFFF };
    juce::Path pulsePath;

    void sliderValueChanged (juce::Slider*) override { repaint(); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenPWSlider)
};
