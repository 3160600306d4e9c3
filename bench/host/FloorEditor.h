#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstddef>

/** The least a plug-in window can be: the product's default size, one filled rectangle. The
    benchmarks open it beside the real editor to tell what the editor itself costs. */
class FloorEditor : public juce::Component
{
public:
    FloorEditor() { setSize (800, 571); }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff202428)); }
};

/** The least a plug-in window that draws text can be: the floor's rectangle and one label in a
    typeface made from the bytes it is given, as a window with a face of its own makes it. The
    framework's font services start with the first typeface, so a window with any text pays them
    and the text-free floor does not. */
class TextFloorEditor : public FloorEditor
{
public:
    TextFloorEditor (const void* typefaceData, size_t typefaceSize)
    {
        label.setFont (juce::Font (juce::Typeface::createSystemTypefaceFor (typefaceData, typefaceSize)).withHeight (15.0f));
        label.setText ("KORVANE FLOOR", juce::dontSendNotification);
        label.setJustificationType (juce::Justification::centred);
        label.setColour (juce::Label::textColourId, juce::Colours::white);
        addAndMakeVisible (label);
        resized();
    }

    void resized() override { label.setBounds (getLocalBounds().withSizeKeepingCentre (300, 30)); }

private:
    juce::Label label;
};
