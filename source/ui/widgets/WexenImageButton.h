#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A momentary button that shows one icon, drawn as a mask in the look-and-feel's text colour
    for its state, inside a frame. The window's top bar and the Wexen tabs use it. */
class WexenImageButton : public juce::Button
{
public:
    explicit WexenImageButton (const juce::Image& image);

    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** The icon; repaints. */
    void setImage (const juce::Image& newImage);
    const juce::Image& getImage() const noexcept { return image; }
    /** Pixels taken off each side of the icon area. */
    void setImageInset (float inset) noexcept { imageInset = inset; }
    float getImageInset() const noexcept { return imageInset; }

private:
    juce::Image image;
    float imageInset = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenImageButton)
};
