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

    The owner sets the name (setCaption), fills the list of value names, sets the range and
    listens to the slider; a bound slider's value is the tree's. */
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

    void sliderValueChanged (juce::Slider*) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** The parameter's name, in the name row. */
    void setCaption (const juce::String& text);
    const juce::Label& getNameLabel() const noexcept { return nameLabel; }
    const juce::Label& getValueLabel() const noexcept { return valueLabel; }

    /** Entry i is shown at value i; a change of the list shows at the next value change. */
    const juce::StringArray& getValueNames() const noexcept { return valueNames; }
    /** Replaces the list, then repaints. */
    void setValueNames (const juce::StringArray& names);
    /** Appends an entry, then repaints. */
    void addValueName (const juce::String& text);
    /** Sets entry index of valueNames (an index at or past the end appends), then repaints. */
    void setValueName (int index, const juce::String& text);

    /** The value text and the box in the owner's colours instead of the state colours; each
        repaints. */
    void setTextColour (juce::Colour colour);
    void setBackgroundColour (juce::Colour colour);
    bool hasCustomTextColour() const noexcept { return useCustomTextColour; }
    juce::Colour getCustomTextColour() const noexcept { return customTextColour; }
    /** Only the value row: the name row is hidden. Lays the slider out again. */
    void setValueOnly (bool shouldShowValueOnly);
    bool isValueOnly() const noexcept { return valueOnly; }
    void setUnderlineVisible (bool shouldBeVisible);
    bool isUnderlineVisible() const noexcept { return underlineVisible; }
    /** The name row is 1 / rowRatio of the height, the value row the rest; the owner lays the
        slider out again. */
    void setRowRatio (double ratio) noexcept { rowRatio = ratio; }
    double getRowRatio() const noexcept { return rowRatio; }
    /** What a click on a half steps by. */
    void setClickStep (int step) noexcept { clickStep = step; }
    int getClickStep() const noexcept { return clickStep; }
    /** The click zones of the right and left half. */
    const juce::Path& getRightHalf() const noexcept { return rightHalf; }
    const juce::Path& getLeftHalf() const noexcept { return leftHalf; }

protected:
    using ControlSlider<SliderBase>::hitArea;
    using ControlSlider<SliderBase>::hoverState;
    using ControlSlider<SliderBase>::activeState;

    /** Puts the entry for the current value into valueLabel. */
    void showValueName();
    /** The entry shown is that of the value truncated toward zero instead of rounded. */
    bool truncateToEntry = false;
    /** Sets 0 (limited by the range) with the notification and shows its entry. */
    void setToZero (juce::NotificationType notification);
    void resetByAltClick() override { setToZero (juce::sendNotification); }

    /** The name ("Caption") and the value ("Value"). */
    juce::Label nameLabel;
    juce::Label valueLabel;
    juce::Path rightHalf;
    juce::Path leftHalf;
    juce::StringArray valueNames;
    double rowRatio = 2.0;
    int clickStep = 1;
    bool valueOnly = false;
    /** The owner's colours, once set, in place of the state colours. */
    bool useCustomTextColour = false;
    bool useCustomBackgroundColour = false;
    juce::Colour customTextColour;
    juce::Colour customBackgroundColour;

private:
    void buildChildren();
    int valueRowHeight() const;

    bool underlineVisible = true;
    /** Share of the width the underline spans. */
    float underlineWidthFactor = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueNameSlider)
};

extern template class ValueNameSlider<juce::Slider>;
extern template class ValueNameSlider<TKX_Slider>;
