#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The progress bar of an alert. Callers set progress (0 to 1) and repaint. */
class LoadingBar : public juce::Component
{
public:
    LoadingBar() = default;

    void paint (juce::Graphics& g) override;

    /** The filled width for the bar's current size and progress (progress is clamped to 0..1). */
    int getFilledWidth() const noexcept;

    double progress = 1.0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LoadingBar)
};
