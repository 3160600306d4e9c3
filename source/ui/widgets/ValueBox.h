#pragma once

#include "ui/tkx/ValueEntrySlider.h"

/** What the Wexen and Trumil value boxes share (WexenBoxSlider, TrumilBoxSlider): a rectangular
    value control with its caption in the upper part and its value in large digits below.

    Dragging changes the value; a plain click on the upper left or upper right part (the top 30 %)
    steps it down or up by 1 within the range, unless the press changed the value; a double-click
    on the lower 70 % opens typed entry (see ValueEntrySlider), in which a number above the range
    shows the maximum at once and one below it only when the entry is taken. In value-only mode
    the caption is hidden, the click zones are the two halves of the whole box and there is no
    typed entry. A disabled box takes no gesture.

    Colours are the look-and-feel's, by the program's state colour identifiers; a colour set on
    the box itself does not count. The families differ in their layout and face. */
class ValueBox : public ValueEntrySlider<BoxSlider>
{
public:
    bool setValueAndText (double value, juce::NotificationType notification) override;

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** Caption hidden, the digits and click zones fill the box; owners set it and call resized. */
    void setValueOnly (bool shouldShowValueOnly) noexcept { valueOnly = shouldShowValueOnly; }
    bool isValueOnly() const noexcept { return valueOnly; }

protected:
    bool valueOnly = false;

    struct Style
    {
        double textHeightFactor;
        bool editorPopupMenu;
        /** Alt-click sets 0. */
        bool altResets;
        /** The release is handed on to the slider, which ends its drag there. */
        bool releaseToSlider;
    };

    explicit ValueBox (const Style& style);

    /** Places the caption, value and editor when the caption shows, and sets the caption's font. */
    virtual void layOutWithCaption (int width, int height) = 0;
    /** Paints what the family adds over the filled box (caption colour, knob, frame). */
    virtual void paintFace (juce::Graphics& g, juce::Colour textColour) = 0;

    const juce::Path& typedEntryArea() const override { return editArea; }
    void resetByAltClick() override;

    /** Gives the value label and the editor fonts of height × textHeightFactor. */
    void applyValueFont();

    /** The value digits' height as a share of the box's height; a family may change it as it is
        built. */
    double textHeightFactor;

private:
    const bool releaseToSlider;
    /** Right click zone: a click there steps up by 1. */
    juce::Path rightHalf;
    /** Left click zone: a click there steps down by 1. */
    juce::Path leftHalf;
    /** Where a double-click opens typed entry. */
    juce::Path editArea;

    JUCE_DECLARE_NON_COPYABLE (ValueBox)
};
