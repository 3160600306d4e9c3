/*
 * Turns mouse gestures on sixteen toggle buttons into stepChanged() calls. Presses, drag strokes
 * and row clears all change a button's toggle state with notification, and the click comes back
 * through buttonClicked(), the one place that tells the owner. mouseDown() notes the pressed step
 * and starts the timer, which mouseDrag() or mouseUp() stops; left running, its first tick clears
 * the row and its second hands over to clearEveryRow().
 */
#include "DrumStepRow.h"
#include "ui/shell/ControlName.h"

DrumStepRow::DrumStepRow (juce::Colour litColour)
{
    // The true flag brings in events of the child steps too; without it a press on a step would
    // never reach mouseDown().
    addMouseListener (this, true);

    for (int i = 0; i < numSteps; ++i)
    {
        auto* step = stepButtons.add (new WexenDrumGridButton());
        step->setOnFillColour (litColour);
        step->setClickingTogglesState (true);
        step->setTriggeredOnMouseDown (true);
        step->addListener (this);
        addAndMakeVisible (step);
        ControlName::give (*step, "STEP " + juce::String (i + 1));
    }
}

DrumStepRow::~DrumStepRow()
{
    stopTimer();
    removeMouseListener (this);
}

int DrumStepRow::indexOf (const juce::Button* button) const
{
    if (button == nullptr)
        return -1;
    for (int i = 0; i < stepButtons.size(); ++i)
        if (stepButtons.getUnchecked (i) == button)
            return i;
    return -1;
}

WexenDrumGridButton* DrumStepRow::stepAtScreenPoint (juce::Point<int> screenPoint) const
{
    for (auto* step : stepButtons)
        if (step->getScreenBounds().contains (screenPoint))
            return step;
    return nullptr;
}

void DrumStepRow::buttonClicked (juce::Button* button)
{
    const int step = indexOf (button);
    if (step >= 0)
        stepChanged (step, button->getToggleState());
}

void DrumStepRow::mouseDown (const juce::MouseEvent& e)
{
    // The step under the pointer has toggled already: it triggers on mouse-down.
    mouseHeld = true;
    // Screen coordinates, because the event may come from a step and its local position would be
    // relative to that step.
    pressedStep = stepAtScreenPoint (e.getScreenPosition());
    lastStepUnderMouse = pressedStep;
    startTimer (holdIntervalMs);
}

void DrumStepRow::mouseDrag (const juce::MouseEvent& e)
{
    auto* step = stepAtScreenPoint (e.getScreenPosition());
    // Nothing to paint outside the steps, while still on the same step, or when the press itself
    // missed every step.
    if (step == nullptr || step == lastStepUnderMouse || pressedStep == nullptr)
        return;

    // A step already in this state sends nothing. After the first hold tick the pressed step is
    // off, so a later drag paints off.
    step->setToggleState (pressedStep->getToggleState(), juce::sendNotification);
    lastStepUnderMouse = step;
    stopTimer(); // a stroke is no hold
}

void DrumStepRow::mouseUp (const juce::MouseEvent&)
{
    stopTimer();
    lastStepUnderMouse = nullptr;
    holdClearedRow = false;
    mouseHeld = false;
}

void DrumStepRow::timerCallback()
{
    if (! holdClearedRow)
    {
        if (! mouseHeld)
        {
            stopTimer();
            return;
        }
        clearRow();
        // The timer keeps running, so the next tick comes 3000 ms after the press.
        holdClearedRow = true;
        return;
    }

    if (mouseHeld)
        clearEveryRow();
    holdClearedRow = false;
    stopTimer();
}

void DrumStepRow::clearRow()
{
    // Unlit steps are passed over, so the owner hears only real changes.
    for (auto* step : stepButtons)
        if (step->getToggleState())
            step->setToggleState (false, juce::sendNotification);
}

void DrumStepRow::setLitColour (juce::Colour colour)
{
    for (auto* step : stepButtons)
    {
        step->setOnFillColour (colour);
        step->repaint();
    }
}

void DrumStepRow::resized()
{
    const int w = juce::jmax (0, getWidth()), h = juce::jmax (0, getHeight());

    // Edges at the nearest pixel to k * (size / n), so the steps tile the row without gaps.
    auto edge = [] (int k, int n, int size) {
        // The last edge is the size itself, free of rounding error. With 16 steps in 100 pixels
        // the unit is 6.25: edges 0, 6, 12, 19, so widths 6, 6, 7.
        return k == n ? size : juce::roundToInt ((float) k * ((float) size / (float) n));
    };

    for (int i = 0; i < stepButtons.size(); ++i)
    {
        if (gridLayout)
        {
            const int c = i % 4, r = i / 4;
            const int x0 = edge (c, 4, w), y0 = edge (r, 4, h);
            stepButtons[i]->setBounds (x0, y0, juce::jmax (0, edge (c + 1, 4, w) - x0), juce::jmax (0, edge (r + 1, 4, h) - y0));
        }
        else
        {
            const int x0 = edge (i, numSteps, w);
            stepButtons[i]->setBounds (x0, 0, juce::jmax (0, edge (i + 1, numSteps, w) - x0), h);
        }
    }
}
