#pragma once

#include "ui/tkx/AttachedSlider.h"
#include "ui/widgets/WexenGraphStyle.h"

/** A two-dimensional pad bound to two sliders of a rhythm voice page: the handle's horizontal
    position shows and sets the X slider (a pan of -63 to 63, the centre line at 0), its vertical
    position the Y slider (a level of 0 to 127, 127 at the top). A cross-hair runs through the
    handle, the area below the handle's height is filled like a level meter, and a ring shows
    around the handle under the mouse.

    The pad sends nothing: a press or drag sets the sliders with asynchronous notification and the
    page that owns them sends their values. Like the graphs beside it, it has a 20-pixel margin that
    passes clicks on and its own four colours. With a slider missing the picture is not rebuilt and
    that axis is skipped; a pad with no area takes no edit; a disabled pad takes no gesture.
    Message thread only. */
class WexenXYPad : public juce::Component, public WexenGraphColours, private juce::Slider::Listener
{
public:
    WexenXYPad();
    ~WexenXYPad() override;

    void setXSlider (juce::Slider* slider);
    void setYSlider (juce::Slider* slider);

    /** Rebuilds the picture's paths from the sliders; does not repaint. */
    void updateFromSliders();

    /** Where the handle is for the sliders' values. */
    juce::Point<float> handlePosition() const;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** The attached X slider; null before one is attached and once it is gone. */
    juce::Slider* getXSlider() const noexcept { return xSlider.get(); }
    /** The filled level below the handle and the handle's dot, as last rebuilt. */
    const juce::Path& getLevelPath() const noexcept { return levelPath; }
    const juce::Path& getDotPath() const noexcept { return dotPath; }
    /** Whether the pointer is over the handle. */
    bool isHandleHovered() const noexcept { return handleHovered; }

private:
    AttachedSlider<juce::Slider> xSlider{ *this }, ySlider{ *this };
    juce::Rectangle<float> graphArea;
    juce::Path crosshairPath, levelPath, ringPath, innerRingPath, dotPath;
    bool mouseIsDown = false, handleHovered = false;

    void sliderValueChanged (juce::Slider*) override;
    void setSlidersFrom (juce::Point<int> position);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenXYPad)
};
