#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The sample page's memory gauge: a vertical bar filled to the sample memory's level, the
    percentage in its text box. The instrument reports no level of its own accord, so the gauge
    starts with none: no number and no filled bar (nor the line at the bar's top) until a level
    is shown. Message thread only. */
class SampleMemoryGauge : public juce::Slider
{
public:
    SampleMemoryGauge();

    /** Fills the bar to this level (0 to 100) and shows its number, from now on. */
    void showLevel (int percent);

    bool hasLevel() const noexcept { return levelKnown; }

    juce::String getTextFromValue (double value) override;

private:
    bool levelKnown = false;
};
