#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A knob with the value name written in its middle and the parameter name below it: the
    text-list slider in knob form. The knob shows entry i of valueNames at the whole-number value
    i (empty text outside the list); it is changed by dragging only. Alt-click resets it to 0
    (limited by the range). A disabled knob paints its idle colours, draws no arc and takes no
    gesture. */
class ZarnelRotaryTextSlider : public juce::Slider,
                               public juce::Slider::Listener
{
public:
    ZarnelRotaryTextSlider();
    ~ZarnelRotaryTextSlider() override;

    /** Sets the value (limited and snapped by the range) and shows its entry. */
    void setValue (double value, juce::NotificationType notification);

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override {}
    void sliderDragEnded (juce::Slider*) override {}

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    juce::Label nameLabel;
    juce::Label valueLabel;
    /** The knob circle. */
    juce::Path hitArea;
    double hoverState = 0.0;
    double activeState = 0.0;
    bool useCustomTextColour = false;
    juce::Colour customTextColour;
    juce::StringArray valueNames;
    /** The name row is 1 / rowRatio of the height, the knob row the rest. */
    double rowRatio = 3.0;
    /** A tag for the owner; the knob never reads it. */
    int parameterIndex = -1;

private:
    int knobRowHeight() const;
    void showValueName();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelRotaryTextSlider)
};
