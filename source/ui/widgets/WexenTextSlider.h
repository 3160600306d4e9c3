#pragma once

#include "ui/widgets/TextListSlider.h"

/** The text-list slider of the Wexen Synth and Wexen Rhythm tabs (see TextListSlider): a filled
    box with a 1-pixel frame, the name above the value, both in the state's text colour; the value
    picks its entry truncated toward zero, and Alt-click is a plain click. */
class WexenTextSlider : public TextListSlider
{
public:
    WexenTextSlider();

    /** Sets the value without telling the listeners and shows its entry (values from the
        instrument or a preset). */
    void setValueAndText (double value);

    void paint (juce::Graphics&) override;

protected:
    void layOutWithName (int width, int height) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenTextSlider)
};
