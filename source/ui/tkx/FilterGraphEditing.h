#pragma once

#include "BoxSlider.h"

#include <functional>

/** The edits every filter graph makes to its knobs, whatever its curve and whichever page it
    hands them to. */
namespace tkx
{
/** The mouse edit of one filter value: the proportion (limited to 0..1) through the knob's range
    to a whole value of 0..127. When that differs from the stored value, it is stored, handed to
    the page (handOn, which has it written to the instrument) and then shown on the knob without
    notification, so that the page does not hear it a second time. True when the value changed. */
bool editFilterValue (BoxSlider& knob, int& stored, double proportion, const std::function<void (int value)>& handOn);

/** One wheel event moves the knob by exactly one step towards where the wheel points, whatever
    the wheel's speed, with notification so that the page hears of it. True when the knob moved. */
bool stepByWheel (BoxSlider& knob, const juce::MouseWheelDetails& wheel);
} // namespace tkx
