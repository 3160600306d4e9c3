#pragma once

#include "StepSeqNumOfStepsControl.h"

/** A lane's control strip, which the page shows in its selection bar while the lane is shown:
    the step-window control, visible only in "Step Seq" mode. */
class AnimationControlPanel : public juce::Component,
                              public StepSeqNumOfStepsControl::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void visibleStepsChanged (int firstStep, int numSteps) = 0;
    };

    static constexpr int outlineColourId = 0x21070009;

    AnimationControlPanel();

    void setListener (Listener* newListener) { listener = newListener; }

    /** Shows or hides the step-window control, and lays the strip out again. */
    void showStepsControl (bool shown);
    /** Shows the window without a report. */
    void showVisibleSteps (int firstStep, int numSteps);
    /** Moves the window as the control's own buttons do, with a report. */
    void scrollSteps (int delta);

    void visibleStepsChanged (int firstStep, int numSteps) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    StepSeqNumOfStepsControl stepsControl;
    Listener* listener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AnimationControlPanel)
};
