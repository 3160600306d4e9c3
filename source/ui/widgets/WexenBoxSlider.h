#pragma once

#include "ui/widgets/ValueBox.h"

/** The value box of the Wexen Synth and Wexen Rhythm panels (see ValueBox): a filled box with a
    1-pixel frame, its caption in the state's text colour, digits 0.4 of its height. Alt-click is a
    plain click, and the editor of typed entry keeps its pop-up menu. The owner sets the range, the
    caption (nameLabel) and valueOnly, listens to the slider and sets values with setValueAndText. */
class WexenBoxSlider : public ValueBox
{
public:
    WexenBoxSlider();

protected:
    void layOutWithCaption (int width, int height) override;
    void paintFace (juce::Graphics&, juce::Colour textColour) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenBoxSlider)
};
