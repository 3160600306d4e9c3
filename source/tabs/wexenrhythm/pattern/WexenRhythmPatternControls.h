#pragma once

#include "WexenRhythmPatternLayout.h"
#include "WexenRhythmRowSection.h"
#include "ui/widgets/WexenImageButton.h"

class WexenRhythmPatternSection;

/** The controls of the step-pattern page and where a layout puts them. The page reacts to them
    and keeps the state; this builds them (the page listens to each) and applies the rectangles
    of RhythmPatternLayout. Message thread only. */
struct WexenRhythmPatternControls
{
    juce::Label trackLabel, patternLabel;
    juce::OwnedArray<juce::Label> stepNumberLabels, trackHighlights, stepHighlights;
    juce::OwnedArray<WexenRhythmRowSection> rows;
    juce::OwnedArray<juce::TextButton> trackButtons, patternButtons, padButtons;
    juce::TextButton zoomButton{ "ZOOM+" }, trackNumberButton{ "1" };
    /** By Mode: TRIGGER, INPUT, SOLO, MUTE, KIT, FILL. */
    juce::OwnedArray<juce::TextButton> modeButtons;
    juce::Image downArrowImage, upArrowImage;
    std::unique_ptr<WexenImageButton> nextTrackButton, previousTrackButton;
    juce::OwnedArray<juce::Label> beatFrames;

    /** Every child, added to the page in this order so that later ones lie above earlier ones. */
    void build (WexenRhythmPatternSection& page, WexenRhythmPageLink& link);
    /** Places and shows the children as the layout says; the selected track's highlight shows
        only in the compact grid. */
    void apply (const RhythmPatternLayout::Layout& layout, int selectedTrack);

private:
    /** Every child by its caption or role (ControlName): "PAD 3", "ROW 1", "ZOOM". */
    void giveNames();
    static void showOnly (juce::Component& c, bool placed, juce::Rectangle<int> bounds);
};
