#pragma once

#include "StepsContainerGestureInterpreter.h"
#include "StepsContainerMidiInterface.h"

#include <memory>

/** The note grid of the step sequencer: 64 steps of 128 note slots, of which a window of steps
    and a range of notes is shown. Every press, drag, release and key over the grid comes here
    once, whichever slot it is over (the steps and slots take no mouse events of their own), and
    goes to the gesture interpreter; every slot reports to the MIDI interface. */
class StepsContainer : public juce::Component,
                       public juce::KeyListener
{
public:
    explicit StepsContainer (int numVoices);
    ~StepsContainer() override;

    void mouseMove (const juce::MouseEvent&) override {}
    void mouseDoubleClick (const juce::MouseEvent&) override {}
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void modifierKeysChanged (const juce::ModifierKeys& modifiers) override;
    using juce::Component::keyPressed;
    bool keyPressed (const juce::KeyPress& key, juce::Component* originatingComponent) override;
    /** Looks the slots' colours up once for the whole grid. */
    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;
    void lookAndFeelChanged() override;

    /** The slot under the event's position (clamped to the grid), or null. */
    NoteSlotComponent* findSlot (const juce::MouseEvent& event) const;

    static constexpr int maxSteps = 64;

    /** The sequence length (limited to 0..64): steps from this one on are dimmed. */
    void setNumSteps (int count);
    int getNumSteps() const noexcept { return numSteps; }
    /** Shows count steps from the first and lays them out. */
    void setVisibleSteps (int first, int count);
    int getFirstVisibleStep() const noexcept { return firstVisibleStep; }
    int getNumVisibleSteps() const noexcept { return numVisibleSteps; }
    /** Shows count notes from the lowest in every step. */
    void setNoteRange (int lowestNote, int count);

    /** How a drag acts (see the gesture interpreter). */
    void setDrawMode (bool draw) { interpreter->setDrawMode (draw); }
    void setVelocityMode (bool on) { interpreter->setVelocityMode (on); }
    const StepsContainerGestureInterpreter& getInterpreter() const noexcept { return *interpreter; }

    /** Step 0 to 63. */
    const StepComponent& getStep (int step) const { return *steps[step]; }
    /** Between the grid and the page: what the user changes is reported through it, what the
        instrument has is applied through it. */
    StepsContainerMidiInterface& getMidiInterface() noexcept { return *midiInterface; }

private:
    int firstVisibleStep = 0;
    int numVisibleSteps = 16;
    std::unique_ptr<StepsContainerMidiInterface> midiInterface;
    std::unique_ptr<StepsContainerGestureInterpreter> interpreter;
    juce::OwnedArray<StepComponent> steps;
    juce::Point<float> dragStart, dragEnd;
    const int numVoices;
    int numSteps = 0;

    void updateDragLine (const juce::MouseEvent& event);

    NoteSlotComponent::Palette palette;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepsContainer)
};
