#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The least a plug-in window can be: the product's default size, one filled rectangle. The
    benchmarks open it beside the real editor to tell what the editor itself costs. */
class FloorEditor : public juce::Component
{
public:
    FloorEditor() { setSize (800, 571); }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff202428)); }
};
