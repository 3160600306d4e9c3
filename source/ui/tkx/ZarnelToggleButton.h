#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A box showing a state word ("Off" or "On", as the owner gives them) above a caption; it
    toggles on every click of the box. While pressed it shows the state the click will give.
    The caption row does not react to the mouse. */
class ZarnelToggleButton : public juce::Button
{
public:
    ZarnelToggleButton (const juce::String& caption, const juce::String& offText, const juce::String& onText);

    bool hitTest (int x, int y) override;
    void resized() override;
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** The caption ("Caption") and the state word ("State"). */
    const juce::Label& getCaptionLabel() const noexcept { return captionLabel; }
    const juce::Label& getStateLabel() const noexcept { return stateLabel; }

private:
    juce::Label captionLabel;
    juce::Label stateLabel;
    juce::String caption, offText, onText;
    /** The box row takes (rowRatio - 1) / rowRatio of the height, the caption the rest. */
    double rowRatio = 2.0;
    /** Share of the width the underline spans. */
    float underlineWidthFactor = 1.0f;

    int boxRowHeight() const;

    juce::Path hitPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelToggleButton)
};
