#pragma once

#include "TwinSynthPanel.h"
#include "ui/sequencer/SequencerSubTab.h"

/** The sequencer page in its slot of the synth tabs' frame. The frame places, shows and hides it
    as it does its panels; the page inside fills it, takes the tab's sequencer queue and registers
    itself as the queue's input listener, through which the frame hands it what the instrument
    reports (the frame's compact pages choose its view the same way). */
class TwinSynthSequencerPage : public TwinSynthPanel
{
public:
    TwinSynthSequencerPage (SequencerInterface* sequencerInterface, int modelCode, int numVoices);

    void resized() override;
    /** A controller or SysEx for the sequencer, should one come this way too. */
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

private:
    /** Named "Sequencer". */
    SequencerSubTab page;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinSynthSequencerPage)
};
