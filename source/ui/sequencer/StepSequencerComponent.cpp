/*
 * Joins the octave slider, piano roll, step grid and control strip, and stands between them and
 * the page. Window and range changes come from the controls as callbacks and are passed to the
 * views from here, so the parts needn't know each other. Notes go two ways: the grid's edits
 * arrive in noteChanged and go out to the listener, while the instrument's data and single edits
 * are decoded here and written through midiInterface.
 */
#include "StepSequencerComponent.h"
#include "LayoutGrid.h"
#include "SequencerMessages.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/WexenAppLayoutHelper.h"

StepSequencerComponent::StepSequencerComponent (int voices) : stepsContainer (voices),
                                                              numVoices (voices)
{
    midiInterface = &stepsContainer.getMidiInterface();
    controlPanel.setListener (this);
    octaveSlider.setListener (this);
    midiInterface->setListener (this);

    ControlName::give (octaveSlider, "Note Range");
    ControlName::give (pianoRoll, "Piano Roll");
    ControlName::give (stepsContainer, "Step Grid");

    addAndMakeVisible (octaveSlider);
    addAndMakeVisible (pianoRoll);
    addAndMakeVisible (stepsContainer);
}

void StepSequencerComponent::resized()
{
    if (WexenAppLayoutHelper::getInstance()->compactLayout)
    {
        LayoutGrid layout (1, 8);
        layout.grid.columnGap = juce::Grid::Px (0);
        layout.grid.rowGap = juce::Grid::Px (0);
        layout.place (&octaveSlider, 0, 0, 1, 1);
        layout.place (&pianoRoll, 0, 1, 1, 1);
        layout.place (&stepsContainer, 0, 2, 6, 1);
        layout.grid.performLayout (getLocalBounds());
        return;
    }

    const int w = getWidth(), h = getHeight();
    // The grid gets eight ninths, the roll two thirds of the rest, and the slider what is left,
    // rounding included: 900 pixels split into 800, 66 and 34.
    const int gridWidth = juce::jmin (w, (int) (w * 8.0 / 9.0));
    const int rest = w - gridWidth;
    const int rollWidth = juce::jmin (rest, (int) (rest * 2.0 / 3.0));
    stepsContainer.setBounds (w - gridWidth, 0, gridWidth, h);
    pianoRoll.setBounds (rest - rollWidth, 0, rollWidth, h);
    octaveSlider.setBounds (0, 0, rest - rollWidth, h);
}

//==============================================================================
void StepSequencerComponent::setNumSteps (int numSteps)
{
    stepsContainer.setNumSteps (numSteps);
}

void StepSequencerComponent::setVisibleSteps (int firstStep, int numSteps)
{
    stepsContainer.setVisibleSteps (firstStep, numSteps);

    // Shown without a report, so a window that came from the control isn't sent back to it. A
    // window set by the page takes the same path and is reported to the listener too.
    controlPanel.showVisibleSteps (firstStep, numSteps);
    if (listener != nullptr)
        listener->visibleStepsChanged (this, firstStep, numSteps);
}

void StepSequencerComponent::noteRangeChanged (int lowestNote, int numNotes)
{
    pianoRoll.setNoteRange (lowestNote, numNotes);

    stepsContainer.setNoteRange (lowestNote, numNotes);
}

void StepSequencerComponent::scrollSteps (int delta)
{
    // The strip holds the window's position and tests the move, then calls back
    // visibleStepsChanged, which applies it to the grid.
    controlPanel.scrollSteps (delta);
}

void StepSequencerComponent::scrollNotes (int delta)
{
    octaveSlider.scrollBy (delta);
}

void StepSequencerComponent::zoomNotes (int direction)
{
    octaveSlider.zoom (direction);
}

//==============================================================================
void StepSequencerComponent::visibleStepsChanged (int firstStep, int numSteps)
{
    setVisibleSteps (firstStep, numSteps);
}

void StepSequencerComponent::dragModeSelected()
{
    stepsContainer.setVelocityMode (false);
}

void StepSequencerComponent::velocityModeSelected()
{
    stepsContainer.setVelocityMode (true);
}

void StepSequencerComponent::drawModeChanged (bool draw)
{
    stepsContainer.setDrawMode (draw);
}

void StepSequencerComponent::noteChanged (int step, int note, int voice, bool on, int velocity)
{
    if (listener != nullptr)
        listener->noteChanged (step, note, voice, on, velocity);
}

//==============================================================================
void StepSequencerComponent::noteDataReceived (const juce::Array<juce::uint8>& noteData)
{
    using namespace SequencerMessages;
    // Records marked empty are skipped below, so without this the old notes in those voices would
    // remain.
    midiInterface->clearAllFromDevice();

    for (int s = 0; s < NoteData::numSteps; ++s)
    {
        for (int v = 0; v < numVoices; ++v)
        {
            // A short block reads as note 0, velocity 0 past its end: those voices stay empty.
            const auto record = NoteData::read (noteData, numVoices, s, v);
            if (record.hasVelocity)
            {
                if (record.note != NoteData::empty && record.velocity != NoteData::empty)
                    midiInterface->setNoteFromDevice (s, record.note, record.velocity, record.velocity != 0, v);
            }
            else if (record.note != NoteData::empty)
            {
                midiInterface->setNoteFromDevice (s, record.note, 0, false, v);
            }
        }
    }
}

void StepSequencerComponent::noteMessageReceived (const juce::MidiMessage& message)
{
    if (! SequencerMessages::isCommand (message, SequencerMessages::Command::noteEdit, 10))
        return;

    // Four data bytes: a message that ends before them (its F7 where the velocity should be)
    // names no note.
    const auto* data = message.getRawData();
    // ORing the four bytes tests them at once: MIDI data bytes are at most 0x7F, so a set top bit
    // in one of them, as in 0xF7, shows in the result.
    if (((data[6] | data[7] | data[8] | data[9]) & 0x80) != 0)
        return;
    const int step = data[6], voice = data[7], note = data[8], velocity = data[9];
    constexpr int all = 0x7f;

    // The value 127 stands for all: voice 127 with step 5 clears step 5, and step 127 clears the
    // whole grid whatever the voice. Other numbers out of range, such as voice 20 in step 5, fall
    // through and change nothing.
    if (voice < numVoices && step < SequencerMessages::NoteData::numSteps)
        midiInterface->setNoteFromDevice (step, note, velocity, velocity != 0, voice);
    else if (voice == all && step < SequencerMessages::NoteData::numSteps)
        midiInterface->clearStepFromDevice (step);
    else if (step == all)
        midiInterface->clearAllFromDevice();
}
