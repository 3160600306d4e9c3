/*
 * Draws a step cell as a fill inside a one-pixel frame, with both colours chosen by the toggle
 * state.
 */
#include "ui/widgets/WexenDrumGridButton.h"

WexenDrumGridButton::WexenDrumGridButton() : juce::Button ("WexenDrumGridButton")
{
    setClickingTogglesState (true);
}

void WexenDrumGridButton::setOnFillColour (juce::Colour colour)
{
    onFillColour = colour;
    repaint();
}

void WexenDrumGridButton::paintButton (juce::Graphics& g, bool, bool)
{
    // The outermost pixel is left to the frame, so a translucent fill never lies under it.
    const auto inside = getLocalBounds().reduced (1);
    const bool on = getToggleState();

    if (on)
    {
        g.setColour (juce::Colour (0xFF1A1A1A));
        g.fillRect (inside);
    }

    g.setColour (on ? onFillColour : offFillColour);
    g.fillRect (inside);
    g.setColour (on ? onFrameColour : offFrameColour);
    g.drawRect (getLocalBounds().toFloat(), 1.0f);
}
