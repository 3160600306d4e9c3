#pragma once

#include "tabs/wexenrhythm/common/DrumStepRow.h"
#include "ui/shell/UiSection.h"

class WexenRhythmLiveFillSection;

/** One voice of the fill editor's grid: sixteen steps with the press, drag and hold gestures.
    Every change a gesture makes is written into the fill editor's step table and marks the fill
    it shows as edited; a row never sends anything (the fill reaches the instrument when the fill
    editor plays it). Loading a fill into the row marks nothing. */
class WexenRhythmLiveRowSection : public DrumStepRow,
                                  public UiSection
{
public:
    static constexpr juce::uint32 playingColour = 0xFFF47B20, idleColour = 0x7FF47B20;
    static constexpr int firstController = 102;

    WexenRhythmLiveRowSection (WexenRhythmLiveFillSection& owner, int rowIndex);

    /** Shows the steps of a loaded fill (missing flags off) without marking anything edited:
        the fill editor's table already holds them. */
    void setSteps (const juce::Array<bool>& steps);

    /** Bright while the row's fill plays, dim otherwise. */
    void setHighlighted (bool playing);

    /** Control Change 102 + row: bit 4 clears the row through the gesture path (so the table
        hears it); otherwise step (value & 15) takes bit 6 on screen only. */
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

private:
    void stepChanged (int step, bool on) override;
    void clearEveryRow() override;

    const int rowIndex;
    WexenRhythmLiveFillSection& fillEditor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmLiveRowSection)
};
