#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The base of the value knobs and value boxes: a slider whose owner can set a value and have
    the control's own value text follow at once, usually silently because the value came from
    the instrument or a preset. */
class BoxSlider : public juce::Slider
{
public:
    BoxSlider() = default;

    /** Sets the value and shows the value the slider now holds (limited and snapped by its range)
        as the control's text. Returns false and changes nothing when the value equals the current
        one exactly. */
    virtual bool setValueAndText (double value, juce::NotificationType notification) = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BoxSlider)
};
