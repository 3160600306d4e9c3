#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

/** Chooses the range of notes the step grid shows: a vertical slider for the lowest note, the
    names of the lowest and highest note, and "+" / "-" to show fewer or more notes (7 to 36). */
class StepSeqOctaveSlider : public juce::Component,
                            public juce::Slider::Listener,
                            public juce::Button::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void noteRangeChanged (int lowestNote, int numNotes) = 0;
    };

    StepSeqOctaveSlider();

    /** "C-1" for 0, "C4" for 60, "G9" for 127. */
    static juce::String noteName (int noteNumber);

    void setListener (Listener* newListener) { listener = newListener; }
    /** Number of visible notes minus one. */
    int getNoteSpan() const { return noteSpan; }
    /** Moves the lowest note by delta, reported once the message loop runs. */
    void scrollBy (int delta);
    /** As "+" (1) or "-" (otherwise) would, once the message loop runs. */
    void zoom (int direction);

    void sliderValueChanged (juce::Slider* slider) override;
    void buttonClicked (juce::Button* button) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    int noteSpan = 23;
    juce::Label topLabel;
    juce::Slider slider;
    juce::Label bottomLabel;
    juce::TextButton zoomInButton{ "+" };
    juce::TextButton zoomOutButton{ "-" };
    Listener* listener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepSeqOctaveSlider)
};
