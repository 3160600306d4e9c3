#pragma once

#include "StepComponent.h"

#include <functional>
#include <vector>

/** A slot as it was before a preview touched it. */
struct SavedSlotState
{
    NoteSlotComponent* slot = nullptr;
    bool isOn = false, isSelected = false, isHighlighted = false, isDropTarget = false, isPendingRemove = false,
         isWarning = false;
    int velocity = 100, displayVelocity = 100;
};

/** Turns the presses, drags and releases over the step grid into edits.

    Two independent modes: draw ("Draw": a stroke adds notes along one row, or erases a rectangle
    when it starts on a note) or edit ("Edit": a rectangle selects, a selected note drags the
    selection to move it, or with Alt held to copy it); and velocity ("Velo": vertical movement
    sets the velocity of what is drawn or selected) or drag ("Drag"). A gesture previews its
    result on the slots' marks and keeps what it changed until the next drag step or the release
    restores it.

    A move or copy is all or nothing: when one of its notes would leave the grid or land in a
    step without a free voice, nothing moves, nothing is sent and the preview shows the targets
    as refused. Room is counted after every moved note has left its place, so a whole chord can
    move within its own step.

    Every edit reaches the slots' listener at once, through the step operations with no caller. */
class StepsContainerGestureInterpreter
{
public:
    using SlotFinder = std::function<NoteSlotComponent*(const juce::MouseEvent&)>;
    using DragLineUpdater = std::function<void (const juce::MouseEvent&)>;

    enum ModeFlags
    {
        velocityModeFlag = 1,
        drawModeFlag = 2
    };

    StepsContainerGestureInterpreter (juce::OwnedArray<StepComponent>& steps, SlotFinder findSlot,
                                      DragLineUpdater updateDragLine, int numStepsBound, int numNotesBound);

    void mouseDown (const juce::MouseEvent& event);
    void mouseDrag (const juce::MouseEvent& event);
    void mouseUp (const juce::MouseEvent& event);
    /** Backspace without modifiers deletes the selected notes; true when the key was used. */
    bool keyPressed (int keyCode, int modifiers);
    /** Alt switches a move into a copy and back, previewing it again at once. */
    void altKeyChanged (bool down);
    /** Clears the selection, then switches draw mode. */
    void setDrawMode (bool draw);
    void setVelocityMode (bool on);

    bool isDrawMode() const noexcept { return (modeFlags & drawModeFlag) != 0; }
    bool isVelocityMode() const noexcept { return (modeFlags & velocityModeFlag) != 0; }

    /** The container's local bounds, whose height scales a velocity drag. */
    void setArea (juce::Rectangle<int> area) noexcept { bounds = area; }
    /** The selected notes. */
    const juce::Array<NoteSlotComponent*>& getSelection() const noexcept { return selection; }

private:
    bool copyMode = false;
    juce::OwnedArray<StepComponent>* steps;
    SlotFinder findSlot;
    DragLineUpdater updateDragLine;
    juce::Rectangle<int> bounds;
    NoteSlotComponent* anchorSlot = nullptr;
    NoteSlotComponent* lastSlot = nullptr;
    NoteSlotComponent* releaseSlot = nullptr;
    juce::Array<NoteSlotComponent*> selection;
    juce::Array<NoteSlotComponent*> swept;
    std::vector<SavedSlotState> savedStates;
    int modeFlags = drawModeFlag;
    const int numStepsBound, numNotesBound;

    StepComponent& stepOf (const NoteSlotComponent* slot) const;
    NoteSlotComponent* targetOf (const NoteSlotComponent* source, int stepOffset, int noteOffset) const;
    bool isMoveGesture() const;

    void save (NoteSlotComponent* slot);
    void restoreSavedStates();
    void clearSelection();
    void markForAdding (NoteSlotComponent* slot);
    void highlightNotes (NoteSlotComponent* slot, const juce::MouseEvent& event);
    /** Whether every selected note finds a place at the offset (see the class note). */
    bool moveFits (int stepOffset, int noteOffset) const;
    void previewMove (NoteSlotComponent* slot);

    void commitStroke();
    void commitMove (int stepOffset, int noteOffset);
    void commitSelectionVelocities();
    void takeRectangleAsSelection();
    void finish();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepsContainerGestureInterpreter)
};
