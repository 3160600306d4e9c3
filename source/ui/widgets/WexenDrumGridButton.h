#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One step cell of the drum machine's pattern grid and live page: a toggling square whose look
    follows only its toggle state. */
class WexenDrumGridButton : public juce::Button
{
public:
    WexenDrumGridButton();

    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** The on colour is painted over a dark base, so a translucent one shows at part strength;
        the page sets it. Repaints. */
    void setOnFillColour (juce::Colour colour);
    juce::Colour getOnFillColour() const noexcept { return onFillColour; }

private:
    juce::Colour onFillColour{ 0xFFF47B20 };
    juce::Colour offFillColour{ 0xFF000000 };
    juce::Colour offFrameColour{ 0xFF202020 }, onFrameColour{ 0xFF202020 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenDrumGridButton)
};
