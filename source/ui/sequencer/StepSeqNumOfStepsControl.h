#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Shows which window of the 64 steps is on screen ("Step 1 - 16") and pages it by 8 steps
    with "-" and "+". */
class StepSeqNumOfStepsControl : public juce::Component,
                                 public juce::Button::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void visibleStepsChanged (int firstStep, int numSteps) = 0;
    };

    static constexpr int maxSteps = 64;
    static constexpr int pageSteps = 8;

    StepSeqNumOfStepsControl();

    /** Shows the window (not clamped); tells the listener only with notify. */
    void setVisibleSteps (int firstStep, int numSteps, bool notify);
    /** Moves the window by delta when it stays within the 64 steps, then reports it, moved or not. */
    void scrollBy (int delta);

    void setListener (Listener* newListener) { listener = newListener; }
    int getFirstStep() const { return firstStep; }
    int getNumSteps() const { return numSteps; }

    void buttonClicked (juce::Button* button) override;
    void resized() override;

private:
    int firstStep = 0;
    int numSteps = 16;
    juce::TextButton nextButton{ "+" };
    juce::Label rangeLabel;
    juce::TextButton previousButton{ "-" };
    Listener* listener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepSeqNumOfStepsControl)
};
