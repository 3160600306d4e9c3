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

    /** The caption; owners may change its text at any time. */
    juce::Label label;
    juce::Image image;
    /** Pixels taken off each side of the icon area. */
    float imageInset = 0.0f;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenImageTextButton)
};
