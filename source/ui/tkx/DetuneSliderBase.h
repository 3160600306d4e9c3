#pragma once

#include "ControlSlider.h"

#include <memory>

/** What every detune control shares: a title, a value text and an interval text, each looked up
    per step in a list of its own (the value truncated toward zero; empty text outside the list),
    over a rotary drag. The families add their lists, range, layout and face. */
class DetuneSliderBase : public ControlSlider<juce::Slider>
{
public:
    DetuneSliderBase();

    /** The title's text ("DETUNE" at first). */
    void setCaption (const juce::String& text);
    const juce::Label& getNameLabel() const noexcept { return *nameLabel; }
    const juce::Label& getValueLabel() const noexcept { return *valueLabel; }
    const juce::Label& getIntervalLabel() const noexcept { return *intervalLabel; }
    /** The texts of the value and the interval per step. */
    const juce::Array<juce::String>& getValueNames() const noexcept { return valueNames; }
    const juce::Array<juce::String>& getIntervalNames() const noexcept { return intervalNames; }
    /** Names the intervals of the steps (a family without them has none); shown from the next
        value change. */
    void setIntervalNames (const juce::Array<juce::String>& names) { intervalNames = names; }
    /** Click zones of the families that step by clicks; empty unless a family lays them out. */
    const juce::Path& getRightHalf() const noexcept { return rightHalf; }
    const juce::Path& getLeftHalf() const noexcept { return leftHalf; }

    /** The entry of the list for the whole-number part of the value, or the empty text. */
    static juce::String textOfStep (const juce::Array<juce::String>& texts, double value);

protected:
    /** The title ("Caption"), the value ("Value") and the interval ("Interval"). */
    std::unique_ptr<juce::Label> nameLabel;
    std::unique_ptr<juce::Label> valueLabel;
    std::unique_ptr<juce::Label> intervalLabel;
    /** The text of valueLabel per step. */
    juce::Array<juce::String> valueNames;
    /** The text of intervalLabel per step. */
    juce::Array<juce::String> intervalNames;
    juce::Path rightHalf, leftHalf;

    /** Puts both texts of the current value into their labels. */
    void showStepTexts();
    /** Sets the value with the notification, shows both texts and lays the control out again. */
    void setValueAndLayOut (double value, juce::NotificationType notification);
    /** After a reported change: marks it, shows both texts and lays the control out again. */
    void showChangedValue();
    /** Whether the current value has an interval text. */
    bool hasIntervalText() const { return textOfStep (intervalNames, getValue()).isNotEmpty(); }
    /** The whole bounds as hit area, and its left and right halves as click zones. */
    void layOutClickZones();
    /** A release that ends a press which changed nothing (and did not reset) steps by step on the
        half it is in; the release is not handed to the slider. */
    void stepOnRelease (const juce::MouseEvent& e, double step);

    JUCE_DECLARE_NON_COPYABLE (DetuneSliderBase)
};
