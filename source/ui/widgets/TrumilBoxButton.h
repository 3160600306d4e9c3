#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A toggling box with a title on top and the state word in a ring below it: the switches of
    the Trumil and WS2 live pages ("CHORD", "OFF"/"ON"). */
class TrumilBoxButton : public juce::Button
{
public:
    TrumilBoxButton (const juce::String& offText, const juce::String& onText);

    void resized() override;
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** The state word (which paintButton keeps up to date). */
    const juce::Label& getStateLabel() const noexcept { return stateLabel; }

    /** The title above the state word. */
    void setTitle (const juce::String& title);
    const juce::Label& getTitleLabel() const noexcept { return titleLabel; }

private:
    juce::Label titleLabel;
    juce::Label stateLabel;
    juce::String offText, onText;
    /** Font height of the state word as a share of the button height. */
    double stateTextHeightFactor = 0.25;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilBoxButton)
};
