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

    void visibleStepsChanged (int firstStep, int numSteps) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    StepSeqNumOfStepsControl stepsControl;
    Listener* listener = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AnimationControlPanel)
};
