#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace korvane::test
{
/** Counts what a control tells its owner through the slider interface. */
struct SliderReports : public juce::Slider::Listener
{
    void sliderValueChanged (juce::Slider* s) override
    {
        ++changes;
        lastValue = s->getValue();
    }
    void sliderDragStarted (juce::Slider*) override { ++dragStarts; }

    int changes = 0, dragStarts = 0;
    double lastValue = 0.0;
};

/** Gives the control distinct colours for its three states and its caption, so a test can tell
    which one it painted. */
void giveDistinctStateColours (juce::Component& control);

/** The distinct colours of giveDistinctStateColours, by colour identifier. */
juce::Colour distinctColourFor (int colourId);

/** Paints the control as the framework would and returns the picture. */
juce::Image paintControl (juce::Component& control);

/** True when some pixel of the picture has exactly this colour. */
bool pictureContains (const juce::Image& image, juce::Colour colour);
} // namespace korvane::test
