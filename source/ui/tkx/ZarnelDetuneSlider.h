#pragma once

#include "DetuneSliderBase.h"

/** The detune knob of the oscillator panels: 49 steps, 0 to 48, the middle step 24 meaning no
    detune. The arc runs from the middle position to the value; the step shows as a signed
    number over the knob (-24 through 0 to +24) and the title below it. Alt-click returns to
    step 24. A disabled knob draws no arc and takes no gesture. */
class ZarnelDetuneSlider : public DetuneSliderBase
{
public:
    ZarnelDetuneSlider();

    /** Sets the value and shows the texts for the step it now holds, then lays the labels out. */
    void setValue (double newValue, juce::NotificationType notification);

    void sliderValueChanged (juce::Slider*) override;

    void paint (juce::Graphics&) override;
    void resized() override;

    static constexpr int middleStep = 24;
    static constexpr int numSteps = 2 * middleStep + 1;

    /** The knob area takes (splitFactor - 1) / splitFactor of the height, the title the rest;
        the owner lays the knob out again. */
    void setSplitFactor (double factor) noexcept { splitFactor = factor; }
    double getSplitFactor() const noexcept { return splitFactor; }

protected:
    void resetByAltClick() override;

private:
    double splitFactor = 3.0;

    juce::Rectangle<int> knobArea() const;
    int knobBottom() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelDetuneSlider)
};
