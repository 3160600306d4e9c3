#pragma once

#include "ControlSlider.h"

/** A knob with the value name written in its middle and the parameter name below it: the
    text-list slider in knob form. The knob shows entry i of valueNames at the whole-number value
    i (empty text outside the list); it is changed by dragging only. Alt-click resets it to 0
    (limited by the range). A disabled knob paints its idle colours, draws no arc and takes no
    gesture. */
class ZarnelRotaryTextSlider : public ControlSlider<juce::Slider>
{
public:
    ZarnelRotaryTextSlider();

    /** Sets the value (limited and snapped by the range) and shows its entry. */
    void setValue (double value, juce::NotificationType notification);

    void sliderValueChanged (juce::Slider*) override;

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::Label nameLabel;
    juce::Label valueLabel;
    bool useCustomTextColour = false;
    juce::Colour customTextColour;
    juce::StringArray valueNames;
    /** The name row is 1 / rowRatio of the height, the knob row the rest. */
    double rowRatio = 3.0;
    /** A tag for the owner; the knob never reads it. */
    int parameterIndex = -1;

protected:
    void resetByAltClick() override;

private:
    int knobRowHeight() const;
    void showValueName();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelRotaryTextSlider)
};
