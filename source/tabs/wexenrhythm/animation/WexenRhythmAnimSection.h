#pragma once

#include "WexenRhythmAnimRowSection.h"

/** The animation page of the drum-machine tab: the four lanes over the pattern page, with a
    frame round every four steps, and in the compact layout one lane at a time chosen by its
    button.

    Built, its lanes show the state block's current animation. It passes the instrument's
    animation messages to the lanes they name and reloads all four from the block on a full
    refresh (1C 7F); an instrument's full dump is written into the block first. It sends nothing
    itself. Message thread only. */
class WexenRhythmAnimSection : public WexenRhythmPage,
                               public juce::Slider::Listener,
                               public juce::Button::Listener
{
public:
    static constexpr int numLanes = 4, fullRefresh = 0x7f, firstLaneRefresh = 0x3f;

    explicit WexenRhythmAnimSection (WexenRhythmPageLink& link);
    ~WexenRhythmAnimSection() override;

    void paint (juce::Graphics&) override {}
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override {}
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** Reloads lane k (or every lane) from the state block's current animation. */
    void reloadLane (int lane);
    void reloadLanes();

    WexenRhythmAnimRowSection& getLane (int lane) const noexcept { return *lanes[lane]; }
    /** Every lane but `lane`. */
    void stopRecordingBut (const WexenRhythmAnimRowSection& lane);

private:
    WexenRhythmPageLink& tab;
    juce::OwnedArray<juce::Label> beatFrames;
    juce::OwnedArray<WexenRhythmAnimRowSection> lanes;
    juce::OwnedArray<juce::TextButton> laneButtons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmAnimSection)
};
