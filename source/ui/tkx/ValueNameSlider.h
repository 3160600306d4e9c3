#pragma once

#include "ControlSlider.h"
#include "TKX_Slider.h"

#include <utility>

/** The text-list slider of the Zarnel8, Ostral8 and Ostral5 panels, over either a plain slider
    or a TKX_Slider bound to a parameter tree.

    It never shows a number: its value row shows entry i of valueNames at the whole-number value
    i (empty text outside the list) over a filled box with an underline, and its name row the
    parameter's name. Dragging changes the value; a plain click on the left or right half steps
    it down or up by clickStep (a press that changed the value does not also step); Alt-click
    resets it to 0 (limited by the range) and does not step. A disabled slider paints its idle
    colours and takes no gesture.

    The owner sets the name through nameLabel, fills valueNames, sets the range and listens to
    the slider; a bound slider's value is the tree's. */
template <class SliderBase>
class ValueNameSlider : public ControlSlider<SliderBase>
{
public:
    template <typename... BaseArguments>
    explicit ValueNameSlider (BaseArguments&&... baseArguments)
        : ControlSlider<SliderBase> (std::forward<BaseArguments> (baseArguments)...)
    {
        buildChildren();
    }

    using ControlSlider<SliderBase>::hitArea;
    using ControlSlider<SliderBase>::hoverState;
    using ControlSlider<SliderBase>::activeState;

    void sliderValueChanged (juce::Slider*) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** Sets entry index of valueNames (an index at or past the end appends), then repaints. */
    void setValueName (int index, const juce::String& text);
    void setTextColour (juce::Colour colour);
    void setBackgroundColour (juce::Colour colour);
    void setValueOnly (bool shouldShowValueOnly);
    void setUnderlineVisible (bool shouldBeVisible);

    juce::Label nameLabel;
    juce::Label valueLabel;
    juce::Path rightHalf;
    juce::Path leftHalf;
    bool useCustomTextColour = false;
    bool useCustomBackgroundColour = false;
    juce::Colour customTextColour;
    juce::Colour customBackgroundColour;
    /** Entry i is shown at value i. */
    juce::StringArray valueNames;
    /** The name row is 1 / rowRatio of the height, the value row the rest. */
    double rowRatio = 2.0;
    int clickStep = 1;
    bool valueOnly = false;
    bool underlineVisible = true;
    /** Share of the width the underline spans. */
    float underlineWidthFactor = 1.0f;

protected:
    /** Puts the entry for the current value into valueLabel. */
    void showValueName();
    /** The entry shown is that of the value truncated toward zero instead of rounded. */
    bool truncateToEntry = false;
    /** Sets 0 (limited by the range) with the notification and shows its entry. */
    void setToZero (juce::NotificationType notification);
    void resetByAltClick() override { setToZero (juce::sendNotification); }

private:
    void buildChildren();
    int valueRowHeight() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueNameSlider)
};

extern template class ValueNameSlider<juce::Slider>;
extern template class ValueNameSlider<TKX_Slider>;
