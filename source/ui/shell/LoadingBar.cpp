#include "LoadingBar.h"

void LoadingBar::setProgress (double newProgress)
{
    progress = newProgress;
    repaint();
}

int LoadingBar::getFilledWidth() const noexcept
{
    // Callers compute progress from step counts; a stray value must not paint outside the bar.
    const auto clamped = std::isfinite (progress) ? juce::jlimit (0.0, 1.0, progress) : 0.0;
    return (int) (clamped * (double) juce::jmax (getWidth() - 8, 0));
}

void LoadingBar::paint (juce::Graphics& g)
{
    const auto w = getWidth(), h = getHeight();

    g.setColour (juce::Colours::white);
    g.drawRect (1, 1, juce::jmax (w - 2, 0), juce::jmax (h - 2, 0), 2);
    g.fillRect (4, 4, getFilledWidth(), juce::jmax (h - 8, 0));
}
