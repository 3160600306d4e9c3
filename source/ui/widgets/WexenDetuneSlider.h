#pragma once

#include "ui/tkx/DetuneSliderBase.h"

/** The detune control of the Wexen Synth oscillator panel: a flat box without a knob, the title on
    top, a signed number (or around the middle an interval word alone) in the middle and an
    interval word below, over 128 values that fall into 32 detune steps of four values each. A
    click on the left or right half steps by 4 within the range; Alt-click is a plain click; a
    disabled control takes no gesture. Its colours are its own members. The owner sets the range
    (0 to 127) and the values, with setValueAndText. */
class WexenDetuneSlider : public DetuneSliderBase
{
public:
    WexenDetuneSlider();

    /** Sets the value without telling the listeners and shows both texts. The value label's font
        and place follow at the next layout or the next reported change. */
    void setValueAndText (double value);

    void sliderValueChanged (juce::Slider*) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    static constexpr int clickStep = 4;

    /** The slider's own colours: the body and the text idle, under the mouse and while dragged,
        and the outline. */
    struct Palette
    {
        juce::Colour body{ 0xFF04283D }, bodyHover{ 0xFF001C2D }, bodyActive{ 0xFFFFFFFF };
        juce::Colour text{ 0xFFFFFFFF }, textHover{ 0xFFFFFFFF }, textActive{ 0xFF04283D };
        juce::Colour outline{ 0xFF005586 };
    };
    const Palette& getPalette() const noexcept { return palette; }

protected:
    void resetByAltClick() override {}

private:
    /** The value label's font and bounds for the current value: a word alone is smaller, and the
        number rises when an interval word goes below it. */
    void layOutValueLabel();

    Palette palette;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenDetuneSlider)
};
