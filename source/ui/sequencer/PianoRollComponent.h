#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The keyboard beside the step grid, for the range of notes the grid shows, lowest at the
    bottom, with the octave's name on every C. */
class PianoRollComponent : public juce::Component
{
public:
    enum ColourIds
    {
        lineColourId = 0x21070009, ///< frame, lines, black keys
        backgroundColourId = 0x21070010,
        nameColourId = 0x21070016
    };

    /** The notes the grid shows, from the lowest; repaints. */
    void setNoteRange (double lowestNote, double noteCount);
    double getFirstNote() const noexcept { return firstNote; }
    double getNumNotes() const noexcept { return numNotes; }

    void paint (juce::Graphics& g) override;

private:
    double firstNote = 24.0;
    double numNotes = 24.0;
};
