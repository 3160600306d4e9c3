#pragma once

#include "SequencerTestSupport.h"
#include "ui/sequencer/StepSequencerComponent.h"

#include <memory>

namespace korvane::test::sequencer
{
/** A note editor laid out wide at 900 x 400: the grid is 800 x 400, 16 steps of 50 pixels and
    notes 48 to 63 of 25 pixels. Gestures are synthetic mouse events on the grid's container,
    where the grid receives every event. */
class StepGrid
{
public:
    explicit StepGrid (int numVoices = 8) : view (std::make_unique<StepSequencerComponent> (numVoices))
    {
        view->setListener (&page);
        view->setBounds (0, 0, 900, 400);
        view->noteRangeChanged (lowestNote, visibleNotes);
        view->setNumSteps (64);
        page.windows.clear();
    }

    StepsContainer& grid() { return stepGridOf (*view); }
    StepSeqOctaveSlider& octave() { return control<StepSeqOctaveSlider> (*view, "Note Range"); }
    PianoRollComponent& pianoRoll() { return control<PianoRollComponent> (*view, "Piano Roll"); }
    /** The strip the page shows for the editor. */
    juce::Component& strip() { return *view->getControlPanel(); }
    const NoteSlotComponent& slot (int step, int note) { return *grid().getStep (step).getSlot (note); }

    /** The centre of a slot in the grid's coordinates, as it is laid out now. */
    juce::Point<float> at (int step, int note)
    {
        const auto& stepComponent = grid().getStep (step);
        return (stepComponent.getPosition() + stepComponent.getSlot (note)->getBounds().getCentre()).toFloat();
    }

    void press (juce::Point<float> where, juce::ModifierKeys mods = {})
    {
        downAt = where;
        downTime = juce::Time::getCurrentTime();
        grid().mouseDown (event (where, mods, false));
    }
    void press (int step, int note) { press (at (step, note)); }
    void dragTo (juce::Point<float> where) { grid().mouseDrag (event (where, {}, true)); }
    void dragTo (int step, int note) { dragTo (at (step, note)); }
    void release (juce::Point<float> where) { grid().mouseUp (event (where, {}, true)); }
    void release (int step, int note) { release (at (step, note)); }

    /** A press and release on one slot. */
    void click (int step, int note)
    {
        press (step, note);
        release (step, note);
    }
    /** A whole stroke from one slot to another. */
    void stroke (int fromStep, int fromNote, int toStep, int toNote)
    {
        press (fromStep, fromNote);
        dragTo (toStep, toNote);
        release (toStep, toNote);
    }

    void holdAlt (bool down)
    {
        grid().modifierKeysChanged (down ? juce::ModifierKeys (juce::ModifierKeys::altModifier) : juce::ModifierKeys());
    }

    /** Notes the instrument already has (not reported). */
    void noteFromDevice (int step, int note, int voice, int velocity = 100)
    {
        grid().getMidiInterface().setNoteFromDevice (step, note, velocity, true, voice);
    }

    /** Every note that is on, as (step, note, voice, velocity). */
    std::vector<NoteReport> notesOn() { return sequencer::notesOn (grid()); }

    static constexpr int lowestNote = 48, visibleNotes = 16;

    RecordingPage page;
    std::unique_ptr<StepSequencerComponent> view;

private:
    juce::MouseEvent event (juce::Point<float> where, juce::ModifierKeys mods, bool dragged)
    {
        auto* component = &grid();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), where, mods, 1.0f, 0.0f, 0.0f, 0.0f,
                                 0.0f, component, component, juce::Time::getCurrentTime(), downAt, downTime, 1, dragged);
    }

    juce::Point<float> downAt;
    juce::Time downTime;
};
} // namespace korvane::test::sequencer
