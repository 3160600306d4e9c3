#pragma once

#include "ui/tkx/DetuneSliderBase.h"

/** The detune control of the Trumil and WS2 oscillator pages: a box with a small knob whose arc
    runs from the middle step, for 49 steps 0 to 48 shown as a number from -4 to 4 and one of six
    interval words; the middle step 24 (no detune) shows "0" alone, filling the knob. A click on
    the left or right half steps by 1; Alt-click returns to 24 and steps nothing; a disabled
    control takes no gesture and draws no arc. Colours are the look-and-feel's. */
class TrumilDetuneSlider : public DetuneSliderBase
{
public:
    TrumilDetuneSlider();

    /** Sets the value with the given notification, shows both texts and lays the labels out. */
    void setValueAndText (double value, juce::NotificationType notification);

    void sliderValueChanged (juce::Slider*) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    static constexpr int middleStep = 24;

protected:
    void resetByAltClick() override;

private:
    juce::Rectangle<int> knobBox() const;

    /** The six interval words of each number, in step order. */
    juce::StringArray intervalSteps;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilDetuneSlider)
};
