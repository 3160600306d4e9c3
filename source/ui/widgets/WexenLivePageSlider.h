#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A knob of the Wexen Synth live page that carries two parameters, each with its own name, icon
    and stored value, and shows and edits one of them at a time. Both value arcs are always drawn,
    the shown one brighter. Switching the shown parameter never changes a stored value and calls
    no listener. */
class WexenLivePageSlider : public juce::Slider, private juce::Slider::Listener
{
public:
    WexenLivePageSlider (const juce::String& firstName, const juce::String& secondName, const juce::Image& firstImage,
                         const juce::Image& secondImage);
    ~WexenLivePageSlider() override;

    /** Stores the first parameter's value and shows it when that parameter is shown, without
        telling any listener. */
    void setFirstValue (double value);
    /** The same for the second parameter. */
    void setSecondValue (double value);
    /** Shows the second parameter when non-zero, else the first. */
    void setSecondShown (int shown);

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    /** The stored values of the two parameters. */
    double getFirstValue() const noexcept { return firstValue; }
    double getSecondValue() const noexcept { return secondValue; }
    /** Whether the value changed since the last mouse event. */
    bool isValueChanging() const noexcept { return valueChanging; }
    /** The value as the knob shows it. */
    const juce::Label& getValueLabel() const noexcept { return valueLabel; }

    /** The body's fill while idle, under the mouse and while dragged. */
    void setBackgroundColours (juce::Colour normal, juce::Colour hover, juce::Colour active);
    juce::Colour getBackgroundColour() const noexcept { return backgroundColour; }
    juce::Colour getHoverBackgroundColour() const noexcept { return hoverBackgroundColour; }
    juce::Colour getActiveBackgroundColour() const noexcept { return activeBackgroundColour; }

    /** Renames the first parameter and changes its picture (the page does as the instrument's
        wave changes); the caption follows while the first parameter is shown. */
    void setFirstParameter (const juce::String& name, const juce::Image& image);
    bool isSecondShown() const noexcept { return secondShown; }
    /** The shown parameter's name. */
    const juce::Label& getNameLabel() const noexcept { return nameLabel; }

private:
    juce::String firstName, secondName;
    juce::Image firstImage, secondImage;
    bool secondShown = false;
    juce::Label nameLabel;
    double firstValue = 0.0, secondValue = 0.0;
    juce::Label valueLabel;
    double valueTextHeightFactor = 0.15;
    bool mouseOver = false;
    bool valueChanging = false;

    juce::Colour backgroundColour{ 0xFF04283D }, hoverBackgroundColour{ 0xFF001C2D }, activeBackgroundColour{ 0xFF001C2D };
    juce::Colour foregroundColour{ 0xFFFFFFFF }, hoverForegroundColour{ 0xFFFFFFFF }, activeForegroundColour{ 0xFFFFFFFF };
    /** The arc of the parameter that is not shown. */
    juce::Colour inactiveArcColour{ 0x50FFFFFF };
    juce::Colour frameColour{ 0xFF005586 };

    void sliderValueChanged (juce::Slider*) override;
    void showValue (double value);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenLivePageSlider)
};
