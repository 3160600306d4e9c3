/*
 * Turns mouse positions and wheel events on a filter graph into knob values, and reports through
 * the return value whether anything changed.
 */
#include "FilterGraphEditing.h"

namespace tkx
{
bool editFilterValue (BoxSlider& knob, int& stored, double proportion, const std::function<void (int value)>& handOn)
{
    const double limited = juce::jlimit (0.0, 1.0, proportion);
    const int value = juce::jlimit (0, 127, juce::roundToInt (knob.proportionOfLengthToValue (limited)));
    if (value == stored)
        return false;

    // Stored before handOn, so that a call coming back with the same value ends at the comparison
    // above.
    stored = value;
    handOn (value);
    knob.setValueAndText (value, juce::dontSendNotification);
    return true;
}

bool stepByWheel (BoxSlider& knob, const juce::MouseWheelDetails& wheel)
{
    const double current = knob.getValue();
    float delta = std::abs (wheel.deltaX) > std::abs (wheel.deltaY) ? -wheel.deltaX : wheel.deltaY;
    if (wheel.isReversed)
        delta = -delta;

    // The proportion only decides the direction. At the top of the range it is limited to 1,
    // target equals current and the knob stays.
    const double proportion = juce::jlimit (0.0, 1.0, knob.valueToProportionOfLength (current) + delta * 0.15f);
    const double target = knob.proportionOfLengthToValue (proportion);
    if (target == current)
        return false;

    knob.setValueAndText (target > current ? current + 1.0 : current - 1.0, juce::sendNotification);
    return true;
}
} // namespace tkx
