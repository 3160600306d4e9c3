#pragma once

#include "TabPanel.h"

class WexenAppLayoutHelper;

/** What a slot holds until its page is built: the page's background and outline in the tab's
    colours, with the page's title. It takes every message the frame routes to it and shows
    nothing of it; it sends nothing. */
class PlaceholderPage : public TabPanel
{
public:
    PlaceholderPage (const juce::String& title, WexenAppLayoutHelper& layout);

    void paint (juce::Graphics&) override;
    void handleIncomingMidiMessage (const juce::MidiMessage&, int) override {}

    /** Draws a placeholder's face in the given font (the layout service's shared font): shared
        with the twins' own placeholder panel. */
    static void paintPlaceholder (juce::Component& page, juce::Graphics& g, juce::Font font);

private:
    WexenAppLayoutHelper& layout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlaceholderPage)
};
