#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A toggling box with a title and a state word, in the look-and-feel's colours: the Wexen
    Synth LFO panel's "MIDI SYNC" switch. While pressed it shows the word a release would give. */
class WexenBoxButton : public juce::Button
{
public:
    WexenBoxButton (const juce::String& onText, const juce::String& offText);

    void resized() override;
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** Shows the title above the state word. */
    void setTitle (const juce::String& title) { titleLabel.setText (title, juce::dontSendNotification); }

    /** The title and the state word (which paintButton keeps up to date). */
    const juce::Label& getTitleLabel() const noexcept { return titleLabel; }
    const juce::Label& getStateLabel() const noexcept { return stateLabel; }

private:
    juce::Label titleLabel, stateLabel;
    juce::String onText, offText;
    /** Font height of the state word as a share of the button height. */
    double stateTextHeightFactor = 0.3;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenBoxButton)
};
