#pragma once

#include "ui/tkx/ControlLook.h"
#include "ui/widgets/TextListSlider.h"

/** The text-list slider of the Trumil and WS2 tabs (see TextListSlider): a filled box with a small
    ring and value arc behind the value name and a 2-pixel frame, or in value-only mode the name
    alone between two edge lines. The value picks its entry rounded; Alt-click sets 0 and steps
    nothing. A custom text colour (setTextColour) replaces the state's text colour. */
class TrumilTextSlider : public TextListSlider
{
public:
    TrumilTextSlider();

    /** Sets the value with the given notification and shows its entry; the pages pass
        juce::dontSendNotification for values from the instrument. */
    void setValueAndText (double value, juce::NotificationType notification);

    void paint (juce::Graphics&) override;
    /** Lays out as every text-list slider does; the value stays inside the ring. */
    void resized() override;

protected:
    explicit TrumilTextSlider (const Style& style);

    void layOutWithName (int width, int height) override;

    /** Background and text colours of the state; a disabled slider shows the idle ones. */
    tkx::StateColourIds stateColours() const;
    /** The fill, and the label colours: the value in the text colour, the name in 0x21070016. */
    juce::Colour paintFillAndLabels (juce::Graphics& g);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilTextSlider)
};
