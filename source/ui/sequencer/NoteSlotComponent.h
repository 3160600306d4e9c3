#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** One note of one step of the step grid: whether it holds a note, in which voice, at which
    velocity, and the preview marks of the gesture under way. It paints itself from those and
    has no mouse handling of its own (the grid's container takes every event). */
class NoteSlotComponent : public juce::Component
{
public:
    /** Told when the slot's note goes on or off, or a note that is on changes velocity. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void noteSlotChanged (NoteSlotComponent* slot) = 0;
        virtual void noteSlotVelocityChanged (NoteSlotComponent* slot) = 0;
    };

    /** The program's colour ids the grid paints with. */
    enum ColourIds
    {
        outlineColourId = 0x2107001A, ///< slot outline, velocity bar
        noteLowColourId = 0x2107001B, ///< a note at velocity 0
        noteHighColourId = 0x2107001C, ///< a note at velocity 127
        emptyBlackKeyColourId = 0x2107001D,
        emptyWhiteKeyColourId = 0x2107001E,
        dropFrameColourId = 0x21070020,
        highlightWhiteKeyColourId = 0x21070022,
        highlightBlackKeyColourId = 0x21070023,
        removeColourId = 0x21070024, ///< about to be removed, or no free voice
        inactiveColourId = 0x21070025 ///< mixed in half-way beyond the sequence length
    };

    /** The colours of the ids above, looked up once for many slots. */
    struct Palette
    {
        juce::Colour outline, noteLow, noteHigh, emptyBlackKey, emptyWhiteKey, dropFrame;
        juce::Colour highlightWhiteKey, highlightBlackKey, remove, inactive;

        static Palette from (const juce::LookAndFeel& lookAndFeel);
    };

    NoteSlotComponent (int stepIndex, int noteNumber);

    void paint (juce::Graphics& g) override;
    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseExit (const juce::MouseEvent&) override {}

    /** The preview and state marks a gesture and the grid set on a slot. */
    enum Mark
    {
        dropTarget,
        pendingRemove,
        warning,
        selected,
        highlighted,
        pendingAdd,
        active,
        numMarks
    };

    /** Sets a mark and repaints when it changed. */
    void setMark (Mark mark, bool value);
    bool hasMark (Mark mark) const noexcept { return marks[(size_t) mark]; }
    /** Clears the five marks a move clears together (not the warning), then repaints. */
    void clearPreviewMarks();

    /** Switches the note on in the voice (the pending-add mark goes), telling the listener unless
        it is the caller. */
    void switchOn (int newVoice, Listener* caller);
    /** Switches the note off, telling the listener (with the voice it had) unless it is the
        caller; the voice is free afterwards. */
    void switchOff (Listener* caller);
    bool isNoteOn() const noexcept { return isOn; }
    /** The voice of the step the note is in; -1 while off. */
    int getVoice() const noexcept { return voice; }

    /** Sets velocity and displayVelocity, repainting when either changed. */
    void setVelocities (int newVelocity);
    void setDisplayVelocity (int newDisplayVelocity);
    int getVelocity() const noexcept { return velocity; }
    /** The velocity shown while a gesture previews a new one. */
    int getDisplayVelocity() const noexcept { return displayVelocity; }
    /** Tells the listener that the note's velocity changed. */
    void reportVelocity();

    void setListener (Listener* newListener) noexcept { listener = newListener; }

    /** Where the colours come from: a palette the grid refreshes, or, without one, the slot's
        own look-and-feel. */
    void setPalette (const Palette* sharedPalette) noexcept { palette = sharedPalette; }

    int getStepIndex() const noexcept { return stepIndex; }
    int getNoteNumber() const noexcept { return noteNumber; }
    bool isOnWhiteKey() const noexcept { return isWhiteKey; }

private:
    const int stepIndex;
    const int noteNumber;
    const bool isWhiteKey;
    int velocity = 100;
    int displayVelocity = 100;
    int voice = -1;
    bool isOn = false;
    std::array<bool, numMarks> marks{};
    Listener* listener = nullptr;
    const Palette* palette = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NoteSlotComponent)
};
