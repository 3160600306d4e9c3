#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ui/tkx/TKX_Path_Drawer.h"

/** The wave control of the oscillator and LFO panels: a slider without a knob of its own, whose
    face is a live TKX_Path_Drawer picture of the selected wave with a caption beside it. Dragging
    over the picture changes the value like a rotary knob, and the value is handed to the picture
    as its first wave parameter, so the curve follows it.

    This is the one implementation behind ZarnelWaveformSlider, OstralWaveformSlider and
    Ostral5WaveformSlider. The twins differ in data (which shared look-and-feel colours the curve,
    where the side caption goes) and in three small hooks (the value text, and whether a press
    shows it and a release hides it); each offers its own members' names to its owners.

    A disabled slider edits nothing: drags and the wheel are refused by the slider itself, and an
    Alt-click does not reset it. */
class WaveformPreviewSlider : public juce::Slider, public juce::Slider::Listener
{
public:
    /** Where a side caption goes in the wide layout. */
    enum class SideCaption
    {
        rightHalf, ///< the right half of the caption band
        waveNameBand ///< from a quarter of the width, 1.75 times as far as the band's middle
    };

    /** What tells the twins apart as data. */
    struct Style
    {
        /** The shared look-and-feel whose colour draws the curve: the Ostral one, else the Zarnel one. */
        bool ostralCurve = false;
        int curveColourId = 0;
        SideCaption sideCaption = SideCaption::rightHalf;
    };

    /** Rectangles of the layout, computed apart from painting. */
    struct Layout
    {
        juce::Rectangle<int> caption, picture, preview;
    };

    /** The layout of a slider of the given size: splitFactor shares the height between picture
        and caption, textAbove puts the caption on top, and side (in the wide layout only) moves
        the caption to the side given by the style. */
    static Layout layoutFor (int width, int height, double splitFactor, bool textAbove, bool side, bool compactLayout,
                             SideCaption geometry) noexcept;

    WaveformPreviewSlider (const Style& style, int variant);
    ~WaveformPreviewSlider() override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    /** Ends a press: the caption returns. The release is not handed to the slider base. */
    void mouseUp (const juce::MouseEvent&) override;
    /** Only the picture takes the mouse; the caption band lets clicks through to the panel. */
    bool hitTest (int x, int y) override;
    /** Draws nothing itself; it colours the labels for the hover and change states. */
    void paint (juce::Graphics&) override;
    void resized() override;

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override {}
    void sliderDragEnded (juce::Slider*) override {}

    /** The caption's text. */
    void setCaption (const juce::String& text);
    const juce::Label& getNameLabel() const noexcept { return *nameLabel; }
    const juce::Label& getValueLabel() const noexcept { return *valueLabel; }
    /** The picture, whose mode, wave and table its owner chooses. */
    TKX_Path_Drawer& getPreview() noexcept { return *preview; }
    const TKX_Path_Drawer& getPreview() const noexcept { return *preview; }
    /** The picture's rectangle, where the slider takes the mouse. */
    const juce::Path& getHitArea() const noexcept { return hitArea; }
    /** 1 while the pointer is over the slider. */
    double getHoverState() const noexcept { return hoverState; }
    /** 1 after a notified value change; cleared on enter, exit, press and release. */
    double getActiveState() const noexcept { return activeState; }
    /** The value text in this colour instead of its state's. */
    void setCustomTextColour (juce::Colour colour);

    /** Kept for the owner (its wave selection); the slider never reads it. */
    int getVariant() const noexcept { return variant; }
    void setVariant (int newVariant) noexcept { variant = newVariant; }

    /** The layout flags; each takes effect at the next resized, which the owner calls. The
        picture takes (splitFactor - 1) / splitFactor of the height (at least 1 is used). */
    void setSplitFactor (double factor) noexcept { splitFactor = factor; }
    double getSplitFactor() const noexcept { return splitFactor; }
    /** The caption above the picture instead of under it. */
    void setTextAbove (bool above) noexcept { textAbove = above; }
    bool isTextAbove() const noexcept { return textAbove; }
    /** In the wide layout, the caption moves to the side. */
    void setSideCaption (bool side) noexcept { sideCaption = side; }
    bool hasSideCaption() const noexcept { return sideCaption; }

protected:
    /** Sets the value (parameterIndex 0) and hands the requested value, not the one the range
        allowed, to the preview's parameter 0; any other index only sets the preview's parameter
        1. Then rewrites the value text. */
    void setValueAndPreview (double value, juce::NotificationType, int parameterIndex);
    void updateValueText();

    virtual juce::String valueText() const = 0;
    virtual bool pressShowsValue() const = 0;
    virtual bool releaseHidesValue() const = 0;

    std::unique_ptr<juce::Label> nameLabel;
    std::unique_ptr<TKX_Path_Drawer> preview;
    std::unique_ptr<juce::Label> valueLabel;

private:
    void configureLabel (juce::Label&);

    juce::Path hitArea;
    double hoverState = 0.0;
    double activeState = 0.0;
    bool useCustomTextColour = false;
    juce::Colour customTextColour;
    int variant = 0;
    double splitFactor = 4.0;
    bool textAbove = false;
    bool sideCaption = false;

    const Style style;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveformPreviewSlider)
};
