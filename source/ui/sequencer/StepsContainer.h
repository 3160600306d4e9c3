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

    int firstVisibleStep = 0;
    int numVisibleSteps = 16;
    std::unique_ptr<StepsContainerMidiInterface> midiInterface;
    std::unique_ptr<StepsContainerGestureInterpreter> interpreter;
    juce::OwnedArray<StepComponent> steps;
    juce::Point<float> dragStart, dragEnd;
    const int numVoices;
    const int maxSteps = 64;
    int numSteps = 0;

private:
    void updateDragLine (const juce::MouseEvent& event);

    NoteSlotComponent::Palette palette;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepsContainer)
};
