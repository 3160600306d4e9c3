/*
 * Draws one row per note upward from the bottom edge, using the two values that setNoteRange
 * stores. A note's pitch class decides between a black key, a dividing line or neither, and a C
 * also gets its name in the strip right of the keys.
 */
#include "PianoRollComponent.h"
#include "StepSeqOctaveSlider.h"

#include <cmath>

void PianoRollComponent::setNoteRange (double lowestNote, double noteCount)
{
    firstNote = lowestNote;
    numNotes = noteCount;
    repaint();
}

void PianoRollComponent::paint (juce::Graphics& g)
{
    const float w = (float) getWidth(), h = (float) getHeight();
    const float keyW = juce::jmin (0.75f * w, w);

    g.fillAll (findColour (backgroundColourId));
    g.setColour (findColour (lineColourId));
    g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, w, h), 1.0f);
    // An empty range still gets its background and frame; returning here keeps the division below
    // from meeting zero.
    if (numNotes <= 0.0)
        return;

    const float rowH = (float) (h / numNotes);
    const int lowest = (int) firstNote;
    const float nameWidth = juce::jmax (w - keyW - 2.0f, 0.0f);
    auto font = getLookAndFeel().getPopupMenuFont();
    font.setHeight (0.5f * nameWidth);

    float bottom = h;
    // The count may be fractional: with 245 pixels and 24.5 notes the rows are 10 high, and a 25th
    // row gets the 5 pixels left over.
    for (int i = 0; i < numNotes; ++i)
    {
        const float rh = juce::jmin (bottom, rowH);
        const float top = bottom - rh;
        const int note = lowest + i;
        const int pitchClass = note % 12;

        g.setColour (findColour (lineColourId));
        // Bits 1, 3, 6, 8 and 10 of the mask mark the black keys: note 25 gives pitch class 1,
        // whose bit is set.
        if (((0x54A >> pitchClass) & 1) != 0) // C#, D#, F#, G#, A#
        {
            g.fillRect (juce::Rectangle<float> (0.0f, top, keyW, rh));
            g.drawRect (juce::Rectangle<float> (0.0f, top, keyW, rh), 1.5f);
            const float y = (float) (int) (top + rh / 2.0f);
            g.drawLine ((float) (int) keyW, y, (float) (int) w, y, 1.5f);
        }
        else if (pitchClass == 0 || pitchClass == 5) // C and F: the line below them
        {
            g.drawLine (0.0f, (float) (int) (top + rh), w, (float) (int) (top + rh), 1.5f);
        }
        else if (pitchClass == 4 || pitchClass == 11) // E and B: the line above them
        {
            g.drawLine (0.0f, (float) (int) top, w, (float) (int) top, 1.5f);
        }

        if (pitchClass == 0)
        {
            auto roundEven = [] (float v) { return (int) std::nearbyint (v); };
            g.setColour (findColour (nameColourId));
            g.setFont (font);
            g.drawFittedText (StepSeqOctaveSlider::noteName (note),
                              { roundEven (keyW + 1.0f), roundEven (top - rh / 4.0f + 1.0f), roundEven (nameWidth),
                                roundEven (juce::jmax (rh - 2.0f, 0.0f)) },
                              juce::Justification::centred, 1, 0.0f);
        }
        bottom = top;
    }
}
