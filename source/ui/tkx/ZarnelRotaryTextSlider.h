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

    /** The parameter's name, below the knob. */
    void setCaption (const juce::String& text);
    const juce::Label& getNameLabel() const noexcept { return nameLabel; }
    const juce::Label& getValueLabel() const noexcept { return valueLabel; }
    /** The value name in this colour instead of its state's; repaints. */
    void setTextColour (juce::Colour colour);
    /** Entry i is shown at value i; a change of the list shows at the next value change. */
    const juce::StringArray& getValueNames() const noexcept { return valueNames; }
    void setValueNames (const juce::StringArray& names) { valueNames = names; }
    void addValueName (const juce::String& text) { valueNames.add (text); }
    /** Sets entry index (an index at or past the end appends). */
    void setValueName (int index, const juce::String& text) { valueNames.set (index, text); }
    /** The name row is 1 / rowRatio of the height, the knob row the rest; the owner lays the
        knob out again. */
    void setRowRatio (double ratio) noexcept { rowRatio = ratio; }
    double getRowRatio() const noexcept { return rowRatio; }
    /** A tag for the owner; the knob never reads it. */
    void setParameterIndex (int index) noexcept { parameterIndex = index; }
    int getParameterIndex() const noexcept { return parameterIndex; }

protected:
    void resetByAltClick() override;

private:
    /** The name ("Caption") and the value name ("Value"). */
    juce::Label nameLabel;
    juce::Label valueLabel;
    bool useCustomTextColour = false;
    juce::Colour customTextColour;
    juce::StringArray valueNames;
    double rowRatio = 3.0;
    int parameterIndex = -1;

    int knobRowHeight() const;
    void showValueName();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelRotaryTextSlider)
};
