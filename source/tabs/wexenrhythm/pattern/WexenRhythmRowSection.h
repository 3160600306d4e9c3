#pragma once

#include "tabs/wexenrhythm/common/DrumStepRow.h"
#include "tabs/wexenrhythm/common/WexenRhythmPageLink.h"

class WexenRhythmPatternSection;

/** One track of the pattern editor: the sixteen steps of one drum voice, each change sent to the
    instrument at once as Control Change 102 + row (step number, plus 64 when on) through the
    tab's send path. The instrument's step messages set a step without sending; its clear message
    turns every lit step off through the same road as a press, so the instrument and the state
    block hear a step-off for each. */
class WexenRhythmRowSection : public DrumStepRow,
                              public juce::Slider::Listener,
                              public UiSection
{
public:
    static constexpr int firstController = 102;
    static constexpr juce::uint32 audibleColour = 0xFFF47B20, silencedColour = 0x7FF47B20;

    WexenRhythmRowSection (WexenRhythmPageLink& link, WexenRhythmPatternSection& owner, int rowIndex);
    ~WexenRhythmRowSection() override;

    void sliderValueChanged (juce::Slider*) override {}

    /** Acts on Control Change 102 + row only: bit 4 of the value clears the row; otherwise step
        (value & 15) takes bit 6. */
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** Sets the steps from a list without sending; steps past the list's end are turned off. */
    void setSteps (const juce::Array<bool>& steps);

    /** Dims the lit steps (false) for a muted track, or one that another track's solo silences. */
    void setAudible (bool audible);

    /** The list last given by setSteps, kept up to date by the instrument's step messages:
        always 16 entries. */
    const juce::Array<bool>& getStepStates() const noexcept { return stepStates; }

    int getRowIndex() const noexcept { return rowIndex; }

private:
    void stepChanged (int step, bool on) override;
    void clearEveryRow() override;

    const int rowIndex;
    WexenRhythmPageLink& link;
    WexenRhythmPatternSection& owner;
    juce::Array<bool> stepStates;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmRowSection)
};
