#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** An icon with a caption under it: the logo and page buttons of every device tab and of the
    window's device button bar. Clicking toggles it unless the owner turns that off. With an
    empty caption the icon takes the larger centre area. */
class WexenImageTextButton : public juce::Button
{
public:
    WexenImageTextButton (const juce::String& caption, const juce::Image& image);

    void resized() override;
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** The caption, which may change at any time; an empty one gives the icon the centre. */
    void setCaption (const juce::String& caption);
    juce::String getCaption() const { return label.getText(); }
    /** The caption as shown (named "Caption"). */
    const juce::Label& getCaptionLabel() const noexcept { return label; }
    /** The icon; repaints. */
    void setImage (const juce::Image& newImage);
    const juce::Image& getImage() const noexcept { return image; }
    /** Pixels taken off each side of the icon area. */
    void setImageInset (float inset) noexcept { imageInset = inset; }
    float getImageInset() const noexcept { return imageInset; }

private:
    juce::Label label;
    juce::Image image;
    float imageInset = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenImageTextButton)
};
