#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A toggling icon inside a ring, in colours of its own: the wave-shape choices of the Wexen
    Synth LFO and oscillator panels. */
class WexenCircleImageButton : public juce::Button
{
public:
    explicit WexenCircleImageButton (const juce::Image& image);

    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    juce::Image image;
    juce::Colour offFillColour{ 0xFF04283D }, highlightFillColour{ 0xFF001C2D }, onFillColour{ 0xFFFFFFFF };
    /** Ring and icon colours. */
    juce::Colour offSymbolColour{ 0xFFFFFFFF }, highlightSymbolColour{ 0xFFFFFFFF }, onSymbolColour{ 0xFF04283D };
    juce::Colour frameColour{ 0xFF005586 };
    float ringThickness = 2.0f;
    /** Draws the icon mirrored top to bottom (an inverted wave). Owners repaint after changing it. */
    bool flipVertically = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenCircleImageButton)
};
