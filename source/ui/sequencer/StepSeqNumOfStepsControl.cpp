/*
 * Holds the first step and length of a window and shows them as text. Both buttons go through
 * scrollBy, which tests the move and then hands the window to setVisibleSteps, which updates the
 * label and tells the listener.
 */
#include "StepSeqNumOfStepsControl.h"
#include "LayoutGrid.h"
#include "ui/shell/ControlName.h"

StepSeqNumOfStepsControl::StepSeqNumOfStepsControl()
{
    nextButton.addListener (this);
    previousButton.addListener (this);
    rangeLabel.setJustificationType (juce::Justification::centred);
    rangeLabel.setMinimumHorizontalScale (0.5f);
    rangeLabel.setText ("Step 1 - 16", juce::dontSendNotification);
    ControlName::give (nextButton, "Next Steps");
    ControlName::give (rangeLabel, "Shown Steps");
    ControlName::give (previousButton, "Previous Steps");
    addAndMakeVisible (nextButton);
    addAndMakeVisible (rangeLabel);
    addAndMakeVisible (previousButton);
}

void StepSeqNumOfStepsControl::setVisibleSteps (int first, int num, bool notify)
{
    firstStep = first;
    numSteps = num;
    // Steps count from 0 in the code and from 1 on screen: first 8 with 16 steps reads "Step 9 -
    // 24".
    rangeLabel.setText ("Step " + juce::String (first + 1) + " - " + juce::String (first + num), juce::dontSendNotification);
    if (notify && listener != nullptr)
        listener->visibleStepsChanged (first, num);
}

void StepSeqNumOfStepsControl::scrollBy (int delta)
{
    // A move that would leave the range is dropped whole, not shortened: with 16 steps shown, 48 +
    // 8 + 16 = 72 exceeds 64, so the window stays at 48, and from 4 a delta of -8 changes nothing
    // either.
    if (delta >= 1 ? firstStep + delta + numSteps <= maxSteps : firstStep + delta >= 0)
        firstStep += delta;
    setVisibleSteps (firstStep, numSteps, true);
}

void StepSeqNumOfStepsControl::buttonClicked (juce::Button* button)
{
    if (button == &nextButton)
        scrollBy (pageSteps);
    else if (button == &previousButton)
        scrollBy (-pageSteps);
}

void StepSeqNumOfStepsControl::resized()
{
    rangeLabel.setFont (juce::Font (getLookAndFeel().getLabelFont (rangeLabel).getHeight()));

    LayoutGrid layout (1, 5);
    layout.grid.columnGap = juce::Grid::Px (0);
    layout.grid.rowGap = juce::Grid::Px (0);
    layout.place (&previousButton, 0, 0, 1, 1);
    layout.place (&rangeLabel, 0, 1, 3, 1);
    layout.place (&nextButton, 0, 4, 1, 1);
    layout.grid.performLayout (getLocalBounds());
}
