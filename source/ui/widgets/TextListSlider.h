#pragma once

#include "ui/tkx/ValueNameSlider.h"

/** What the Wexen and Trumil text-list sliders and the waveform sliders share over the kit's
    ValueNameSlider: the value's name (entry i of valueNames) in a value label whose font is a
    share of the height (textHeightFactor), the control's name above it, the whole bounds taking
    the mouse, and a click on the left or right half stepping by clickStep within the range when
    the press changed no value. A disabled slider takes no gesture.

    The families differ in data (how the value picks its entry, whether Alt-click resets to 0,
    whether the release is handed on to the slider) and in their layout and face. */
class TextListSlider : public ValueNameSlider<juce::Slider>
{
public:
    void mouseUp (const juce::MouseEvent&) override;
    /** Value-only: the name hidden, the value over the whole control; otherwise the family's
        layout. The whole bounds take the mouse either way. */
    void resized() override;

    /** Stores the factor and gives the value label a font of factor × height (at least 0.1);
        every later layout applies the stored factor again. */
    void setTextHeightFactor (double factor);

    /** The value label's font height as a share of the control's height. */
    double getTextHeightFactor() const noexcept { return textHeightFactor; }

protected:
    struct Style
    {
        double textHeightFactor;
        /** The entry is that of the value truncated toward zero instead of rounded. */
        bool truncateToEntry;
        bool altResets;
        /** The release is handed on to the slider, which ends its drag there. */
        bool releaseToSlider;
    };

    explicit TextListSlider (const Style& style);

    /** Sets the value with the given notification and shows its entry. */
    void setValueShowingName (double value, juce::NotificationType notification);
    /** The value label's font, from the stored factor. */
    void applyValueFont();
    /** Places the name and value labels, and sets the name's font, when the name shows. */
    virtual void layOutWithName (int width, int height) = 0;

private:
    double textHeightFactor;
    const bool releaseToSlider;

    JUCE_DECLARE_NON_COPYABLE (TextListSlider)
};
