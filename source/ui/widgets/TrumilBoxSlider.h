#pragma once

#include "ui/widgets/ValueBox.h"

/** The value box of the Trumil and WS2 pages (see ValueBox): a filled box with a small ring and
    value arc around its digits (0.25 of its height, 0.4 after setLargeText) and a 2-pixel frame,
    or in value-only mode two edge lines. Alt-click sets 0 and steps nothing. */
class TrumilBoxSlider : public ValueBox
{
public:
    TrumilBoxSlider();

    /** Digits 0.4 of the height from now on, also after the next layout; the caption keeps its
        font. The modulation pages call it. */
    void setLargeText();

    /** Lays out as every value box does; the value stays inside the ring. */
    void resized() override;

protected:
    void layOutWithCaption (int width, int height) override;
    void paintFace (juce::Graphics&, juce::Colour textColour) override;

private:
    /** The box the ring fits. */
    juce::Rectangle<int> knobBox() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilBoxSlider)
};
