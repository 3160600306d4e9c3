#pragma once

#include "PianoRollComponent.h"
#include "SequencerComponent.h"
#include "StepSeqControlPanel.h"
#include "StepSeqOctaveSlider.h"
#include "StepsContainer.h"

/** The note editor of the sequencer page: the octave slider, the piano roll and the step grid
    side by side, with its control strip (which the page shows elsewhere). It passes the grid's
    note edits to the page, loads the instrument's note data into the grid and applies the
    instrument's single note edits, neither of which is reported back. */
class StepSequencerComponent : public SequencerComponent,
                               public StepSeqOctaveSlider::Listener,
                               public StepSeqControlPanel::Listener,
                               public StepsContainerMidiInterface::Listener
{
public:
    /** 8 voices a step on the Zarnel8 and Ostral8, 5 on the Ostral5. */
    explicit StepSequencerComponent (int numVoices);

    void setNumSteps (int numSteps) override;
    void setVisibleSteps (int firstStep, int numSteps) override;
    void noteDataReceived (const juce::Array<juce::uint8>& noteData) override;
    void noteMessageReceived (const juce::MidiMessage& message) override;
    juce::Component* getControlPanel() override { return &controlPanel; }
    void scrollSteps (int delta) override;
    void scrollNotes (int delta) override;
    void zoomNotes (int direction) override;

    void noteRangeChanged (int lowestNote, int numNotes) override;

    void visibleStepsChanged (int firstStep, int numSteps) override;
    void dragModeSelected() override;
    void velocityModeSelected() override;
    void drawModeChanged (bool draw) override;

    void noteChanged (int step, int note, int voice, bool on, int velocity) override;

    void resized() override;

private:
    StepSeqControlPanel controlPanel;
    StepSeqOctaveSlider octaveSlider;
    PianoRollComponent pianoRoll;
    StepsContainer stepsContainer;
    StepsContainerMidiInterface* midiInterface = nullptr;
    const int numVoices;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepSequencerComponent)
};
