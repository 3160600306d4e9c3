#pragma once

#include "RadioGroup.h"
#include "StepSeqNumOfStepsControl.h"

/** The step grid's own strip: how a drag acts ("Drag" moves, "Velo" sets velocities), whether
    a click edits or draws ("Edit", "Draw"), and the window of steps. The note editor owns it
    and applies the choices; the page shows it. */
class StepSeqControlPanel : public juce::Component,
                            public StepSeqNumOfStepsControl::Listener,
                            public RadioGroup::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void visibleStepsChanged (int firstStep, int numSteps) = 0;
        virtual void dragModeSelected() = 0;
        virtual void velocityModeSelected() = 0;
        virtual void drawModeChanged (bool draw) = 0;
    };

    StepSeqControlPanel();

    void setListener (Listener* newListener) { listener = newListener; }
    /** Shows the window of steps without a report. */
    void showVisibleSteps (int firstStep, int numSteps);
    /** Moves the window by delta within the 64 steps and reports it. */
    void scrollSteps (int delta);

    void visibleStepsChanged (int firstStep, int numSteps) override;
    void radioGroupChanged (RadioGroup* group, int index) override;
    void resized() override;
    void paint (juce::Graphics& g) override;

private:
    juce::TextButton* dragButton = nullptr;
    juce::TextButton* velocityButton = nullptr;
    RadioGroup modeGroup;
    juce::TextButton* editButton = nullptr;
    juce::TextButton* drawButton = nullptr;
    RadioGroup editGroup;
    StepSeqNumOfStepsControl stepsControl;
    Listener* listener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepSeqControlPanel)
};
