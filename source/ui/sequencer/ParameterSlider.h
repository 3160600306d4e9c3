#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A value control without dial or track: its value as text in the upper half, the parameter's
    name in the lower half, a short bar between them. Dragging anywhere on it changes the value
    (right or up raises it). The owner gives the value text through textFromValueFunction. */
class ParameterSlider : public juce::Slider
{
public:
    explicit ParameterSlider (const juce::String& name);
    ~ParameterSlider() override;

    /** Shows a value the instrument reported: sets it without telling the listeners and shows
        the text of the value given, even where the range limits the slider itself. */
    void setValueSilently (double value);

    void valueChanged() override;
    void resized() override;
    void paintOverChildren (juce::Graphics& g) override;

    enum ColourIds
    {
        separatorColourId = 0x21070009,
        valueTextColourId = 0x21070013,
        nameTextColourId = 0x21070016
    };

    const juce::Label& getNameLabel() const { return nameLabel; }
    const juce::Label& getValueLabel() const { return valueLabel; }

private:
    juce::Label nameLabel;
    juce::Label valueLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterSlider)
};
