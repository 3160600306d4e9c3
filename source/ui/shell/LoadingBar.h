#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The progress bar of an alert, filled by its progress (0 to 1). */
class LoadingBar : public juce::Component
{
public:
    LoadingBar() = default;

    void paint (juce::Graphics& g) override;

    /** The filled width for the bar's current size and progress (progress is clamped to 0..1). */
    int getFilledWidth() const noexcept;

    double getProgress() const noexcept { return progress; }
    /** Sets the progress and repaints. */
    void setProgress (double newProgress);

private:
    double progress = 1.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LoadingBar)
};
