#pragma once

#include "ValueEntrySlider.h"

#include <type_traits>
#include <utility>

/** The parameter knob of the Zarnel8, Ostral8 and Ostral5 tabs, over either slider base: a
    BoxSlider whose owner sets values with setValueAndText, or a TKX_Slider whose value lives in
    a parameter tree.

    It draws a filled disc with a value arc and a pointer dot, shows the value as centred text on
    the disc and a caption below it, and offers typed entry: a double-click on the disc opens an
    invisible field of up to three characters of "1234567890.-" whose text the value label
    shows while it is typed; out-of-range text shows as the nearest range end and text that is
    not a number reads as 0. Alt-click sets 0 (limited by the range); dragging and the wheel are
    the slider's own. A disabled knob draws no arc and takes no gesture: no reset, no typed entry,
    no drag.

    The owner sets the range, the caption and the layout, then calls resized or repaint. */
template <class SliderBase>
class ValueKnob : public ValueEntrySlider<SliderBase>
{
public:
    template <typename... BaseArguments>
    explicit ValueKnob (BaseArguments&&... baseArguments)
        : ValueEntrySlider<SliderBase> (typename ValueEntrySlider<SliderBase>::EntryRules{},
                                        std::forward<BaseArguments> (baseArguments)...)
    {
    }

    void paint (juce::Graphics&) override;
    void resized() override;

    /** The caption, the value text and the disc in the owner's colours instead of the
        look-and-feel's; each repaints. */
    void setNameColour (juce::Colour colour);
    void setTextColour (juce::Colour colour);
    void setBackgroundColour (juce::Colour colour);

    /** The disc area takes (splitFactor - 1) / splitFactor of the height, the caption the rest;
        the owner lays the knob out again. */
    void setSplitFactor (double factor) noexcept { splitFactor = factor; }
    double getSplitFactor() const noexcept { return splitFactor; }
    /** Caption hidden; disc and value text fill the bounds. Lays the knob out again. */
    void setValueOnly (bool shouldShowValueOnly);
    bool isValueOnly() const noexcept { return valueOnly; }
    /** A tag for the owner; the knob never reads it. */
    void setParameterIndex (int index) noexcept { parameterIndex = index; }
    int getParameterIndex() const noexcept { return parameterIndex; }

protected:
    using ValueEntrySlider<SliderBase>::hitArea;
    using ValueEntrySlider<SliderBase>::hoverState;
    using ValueEntrySlider<SliderBase>::activeState;
    using ValueEntrySlider<SliderBase>::nameLabel;
    using ValueEntrySlider<SliderBase>::valueLabel;
    using ValueEntrySlider<SliderBase>::valueEditor;

    /** 0, limited by the range. */
    void resetByAltClick() override;

private:
    static constexpr bool boundToTree = std::is_base_of_v<TKX_Slider, SliderBase>;

    bool useCustomNameColour = false;
    juce::Colour customNameColour;
    bool useCustomTextColour = false;
    juce::Colour customTextColour;
    bool useCustomBackgroundColour = false;
    juce::Colour customBackgroundColour;
    double splitFactor = 3.0;
    int parameterIndex = -1;
    bool valueOnly = false;

    int discAreaHeight() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueKnob)
};

extern template class ValueKnob<BoxSlider>;
extern template class ValueKnob<TKX_Slider>;
