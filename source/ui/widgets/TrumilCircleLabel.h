#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A round badge with a short text ("FILT", "AMP") beside the controls of the Trumil and WS2
    envelope and LFO pages. It takes no clicks: they reach what lies beneath. */
class TrumilCircleLabel : public juce::Component
{
public:
    explicit TrumilCircleLabel (const juce::String& text);

    void paint (juce::Graphics&) override;
    void resized() override;

    /** The badge's text as shown. */
    const juce::Label& getLabel() const noexcept { return label; }
    /** The text takes the whole circle, squeezed to 0.6 of its width where it must be (a small
        circle). */
    void fitTextToCircle();

private:
    juce::Label label;
    /** Font height as a share of the badge height. */
    float textHeightFactor = 0.4f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilCircleLabel)
};
