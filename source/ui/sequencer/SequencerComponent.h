#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

/** The base of the sequencer page's five editors (the note editor and four animation lanes),
    through which the page drives them alike and they report back. It also turns wheel and
    pinch gestures into scrolling and zooming steps, carrying what stays below a step over to
    the next event. */
class SequencerComponent : public juce::Component
{
public:
    /** Implemented by the page. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        /** The window of steps changed; the page passes it to every other editor. */
        virtual void visibleStepsChanged (SequencerComponent* source, int firstStep, int numSteps) = 0;
        /** A lane's destination changed (source null: it came from the instrument). */
        virtual void destinationChanged (SequencerComponent* source, int laneIndex, int destination, int previousDestination) = 0;
        virtual void stepValueChanged (int laneIndex, int step, int value) = 0;
        /** One note of the grid went on, off, or changed velocity (0 when off). */
        virtual void noteChanged (int step, int note, int voice, bool on, int velocity) = 0;
    };

    void setListener (Listener* newListener) { listener = newListener; }
    /** What the vertical wheel moved short of a whole step so far. */
    double getWheelAccumY() const { return wheelAccumY; }

    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void mouseMagnify (const juce::MouseEvent& event, float scaleFactor) override;

    virtual void toggleStateChanged (bool) {}
    /** The sequence length: steps from this one on are drawn dimmed. */
    virtual void setNumSteps (int numSteps) = 0;
    virtual void setVisibleSteps (int firstStep, int numSteps) = 0;
    virtual void setSequencerMode (int) {}
    virtual void setDestination (int) {}
    virtual void destinationInUseChanged (int, int) {}
    virtual int getDestination() { return -1; }
    virtual void noteDataReceived (const juce::Array<juce::uint8>&) {}
    virtual void noteMessageReceived (const juce::MidiMessage&) {}
    virtual void laneDataReceived (const juce::Array<juce::uint8>&) {}
    virtual void setStepValue (int, int) {}
    virtual void setAllStepValues (int) {}
    /** The editor's own control strip, which the page shows outside the editor. */
    virtual juce::Component* getControlPanel() = 0;
    virtual void scrollSteps (int delta) = 0;
    virtual void scrollNotes (int) {}
    virtual void zoomNotes (int) {}

protected:
    Listener* listener = nullptr;

private:
    double wheelAccumY = 0.0;
    double wheelAccumX = 0.0;
    double magnifyAccum = 1.0;
};
