#pragma once

#include "BoxSlider.h"
#include "ControlSlider.h"
#include "TKX_Slider.h"

#include <memory>
#include <type_traits>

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

    The owner sets the range, the caption (nameLabel) and the public members below, then calls
    resized or repaint. */
template <class SliderBase>
class ValueKnob : public ControlSlider<SliderBase>,
                  public juce::Label::Listener,
                  public juce::TextEditor::Listener
{
public:
    template <typename... BaseArguments>
    explicit ValueKnob (BaseArguments&&... baseArguments)
        : ControlSlider<SliderBase> (std::forward<BaseArguments> (baseArguments)...)
    {
        buildChildren();
    }

    ~ValueKnob() override;

    using ControlSlider<SliderBase>::hitArea;
    using ControlSlider<SliderBase>::hoverState;
    using ControlSlider<SliderBase>::activeState;

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void labelTextChanged (juce::Label*) override;
    void textEditorTextChanged (juce::TextEditor&) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    void mouseDoubleClick (const juce::MouseEvent&) override;
    /** A knob disabled while a value is typed ends the entry without taking it. */
    void enablementChanged() override;

    /** Caption under the disc. */
    std::unique_ptr<juce::Label> nameLabel;
    /** The value, centred on the disc; also shows the text being typed. */
    std::unique_ptr<juce::Label> valueLabel;
    /** Typed-entry field laid over valueLabel, fully transparent and hidden but while typing. */
    std::unique_ptr<juce::TextEditor> valueEditor;
    bool useCustomNameColour = false;
    juce::Colour customNameColour;
    bool useCustomTextColour = false;
    juce::Colour customTextColour;
    bool useCustomBackgroundColour = false;
    juce::Colour customBackgroundColour;
    /** The disc area takes (splitFactor - 1) / splitFactor of the height, the caption the rest. */
    double splitFactor = 3.0;
    /** A tag for the owner; the knob never reads it. */
    int parameterIndex = -1;
    /** Caption hidden; disc and value text fill the bounds. */
    bool valueOnly = false;

    /** The knob's text for a value: whole values without a decimal point. */
    static juce::String valueText (double value) { return juce::String (value); }

protected:
    /** 0, limited by the range. */
    void resetByAltClick() override;

private:
    static constexpr bool boundToTree = std::is_base_of_v<TKX_Slider, SliderBase>;

    void buildChildren();
    int discAreaHeight() const;
    /** Shows the range end in the value label when the number lies outside the range and
        returns the number the entry stands for. */
    double limitTypedNumber (double number);
    void commitTypedText (bool limitLabel);
    void closeEditor();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueKnob)
};

extern template class ValueKnob<BoxSlider>;
extern template class ValueKnob<TKX_Slider>;
