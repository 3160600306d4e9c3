#pragma once

#include "AnimationControlPanel.h"
#include "AnimationLaneDisplay.h"
#include "AnimationLaneMidiInterface.h"
#include "AnimationLaneSideBar.h"
#include "SequencerComponent.h"

#include <memory>

/** One of the sequencer page's four animation lanes: 128 step values (0 to 127) that the
    instrument plays back as a modulation of the lane's destination.

    The lane owns its steps, its drawing area, its destination chooser, its relay and its control
    strip, and is the only part of it the page talks to. It builds no message itself: the user's
    edits go to the page (which sends them), and what the page hands it from the instrument is
    shown without being reported back. Switching between "Realtime" (a window of all active
    steps, drawn as slopes) and "Step Seq" (a page of 8 or 16 of the first 64 steps, drawn as a
    staircase) clears the lane's values. */
class AnimationLaneComponent : public SequencerComponent,
                               public AnimationControlPanel::Listener,
                               public AnimationLaneSideBar::Listener,
                               public AnimationLaneMidiInterface::Listener
{
public:
    static constexpr int numLaneSteps = 128;
    /** The lane's block in the sequence-settings block: destination, 128 values, two more. */
    static constexpr int blockSize = numLaneSteps + 3;

    AnimationLaneComponent (int laneIndex, int modelCode);
    ~AnimationLaneComponent() override;

    void resized() override;

    void setNumSteps (int numSteps) override;
    void setVisibleSteps (int firstStep, int numSteps) override;
    void setSequencerMode (int mode) override;
    /** Shows a destination (selected without a report); 254 also clears the values. */
    void setDestination (int destination) override;
    /** Another lane moved from the previous destination to the new one. */
    void destinationInUseChanged (int newDestination, int previousDestination) override;
    int getDestination() override;
    void laneDataReceived (const juce::Array<juce::uint8>& settings) override;
    void setStepValue (int step, int value) override;
    void setAllStepValues (int value) override;
    juce::Component* getControlPanel() override { return &controlPanel; }
    void scrollSteps (int delta) override;

    void visibleStepsChanged (int firstStep, int numSteps) override;
    void animationValueChanged (int laneIndex, int stepIndex, int value) override;
    void destinationSelected (int newDestination, int previousDestination) override;

private:
    int sequencerMode = 0;
    const int laneIndex;
    const int stepCount = numLaneSteps;
    juce::OwnedArray<AnimationLaneSlider> steps;
    std::unique_ptr<AnimationLaneMidiInterface> relay;
    AnimationControlPanel controlPanel;
    AnimationLaneSideBar sideBar;
    std::unique_ptr<AnimationLaneDisplay> display;

    /** A value from the instrument: stored and drawn, never sent. */
    void showValue (AnimationLaneSlider& step, int value);
    void clearValues();
    void setItemEnabled (int destination, bool enabled);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AnimationLaneComponent)
};
