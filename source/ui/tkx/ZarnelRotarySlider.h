#pragma once

#include "ValueKnob.h"

/** The standard parameter knob of the Zarnel8, Ostral8 and Ostral5 panels (see ValueKnob). The
    owner sets values from the instrument or a preset with setValueAndText and
    juce::dontSendNotification; a textFromValueFunction the owner installs gives the text shown
    after every reported value change. */
class ZarnelRotarySlider : public ValueKnob<BoxSlider>
{
public:
    ZarnelRotarySlider() = default;

    bool setValueAndText (double value, juce::NotificationType notification) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelRotarySlider)
};
