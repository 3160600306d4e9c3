#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A toggling icon inside a ring, in colours of its own: the wave-shape choices of the Wexen
    Synth LFO and oscillator panels. */
class WexenCircleImageButton : public juce::Button
{
public:
    explicit WexenCircleImageButton (const juce::Image& image);

    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** The fill while off, under the mouse and on. */
    void setFillColours (juce::Colour off, juce::Colour highlight, juce::Colour on);
    /** The ring's and the icon's colour while off, under the mouse and on. */
    void setSymbolColours (juce::Colour off, juce::Colour highlight, juce::Colour on);
    juce::Colour getOffSymbolColour() const noexcept { return offSymbolColour; }

    /** Draws the icon mirrored top to bottom (an inverted wave); repaints. */
    void setFlippedVertically (bool shouldFlip);
    bool isFlippedVertically() const noexcept { return flipVertically; }

private:
    bool flipVertically = false;
    juce::Image image;
    juce::Colour offFillColour{ 0xFF04283D }, highlightFillColour{ 0xFF001C2D }, onFillColour{ 0xFFFFFFFF };
    juce::Colour offSymbolColour{ 0xFFFFFFFF }, highlightSymbolColour{ 0xFFFFFFFF }, onSymbolColour{ 0xFF04283D };
    juce::Colour frameColour{ 0xFF005586 };
    float ringThickness = 2.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenCircleImageButton)
};
