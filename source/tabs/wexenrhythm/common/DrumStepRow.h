#pragma once

#include "ui/widgets/WexenDrumGridButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Sixteen on/off steps of one drum voice and the gestures on them, shared by the pattern
    editor's rows and the fill editor's rows.

    A press toggles the step under the pointer at once (the steps trigger on mouse-down); a drag
    paints the pressed step's new state over every other step of this row that it enters; holding
    the press still clears this row after 1.5 s and every row of the owner after 3 s, while a drag
    onto another step cancels the hold for the rest of the gesture. Every change a gesture makes
    reaches stepChanged() through the step's click, so the owner sends or stores it; setting a
    step without notification reaches nobody.

    The row is a mouse listener of itself and of its steps, so it sees their presses after their
    own handling. Message thread only. */
class DrumStepRow : public juce::Component,
                    public juce::Button::Listener,
                    public juce::Timer
{
public:
    static constexpr int numSteps = 16;
    static constexpr int holdIntervalMs = 1500;

    /** litColour: the fill of a lit step. */
    explicit DrumStepRow (juce::Colour litColour);
    ~DrumStepRow() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

    /** The hold: the first tick clears this row, the second every row of the owner. */
    void timerCallback() override;

    /** Turns every lit step off with notification, one stepChanged() for each. */
    void clearRow();

    /** The fill of every lit step; unlit steps look the same either way. */
    void setLitColour (juce::Colour colour);

    /** The step under a point given in screen pixels: the first step whose screen rectangle holds
        it (left and top edges inside, right and bottom edges outside); null for none. */
    WexenDrumGridButton* stepAtScreenPoint (juce::Point<int> screenPoint) const;

    /** The step's index 0 to 15, -1 for a button that is not one of this row's steps. */
    int indexOf (const juce::Button* button) const;

    /** False: one line of sixteen steps; true: a block of four by four (steps 0 to 3 on top).
        The owner sets it and then calls resized(). */
    void setGridLayout (bool grid) noexcept { gridLayout = grid; }
    bool isGridLayout() const noexcept { return gridLayout; }

protected:
    /** A step changed state with notification: a press, a drag, a clear. */
    virtual void stepChanged (int step, bool on) = 0;
    /** The three-second hold: every row of the owner is cleared, in row order. */
    virtual void clearEveryRow() = 0;

    /** Step i, named "STEP i + 1" (ControlName). */
    juce::OwnedArray<WexenDrumGridButton> stepButtons;

private:
    bool gridLayout = false;
    bool mouseHeld = false;
    bool holdClearedRow = false;
    WexenDrumGridButton* pressedStep = nullptr;
    WexenDrumGridButton* lastStepUnderMouse = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DrumStepRow)
};
