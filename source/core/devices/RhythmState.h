#pragma once

#include <juce_core/juce_core.h>

/** What the program knows of a connected Wexen Rhythm's edited pattern, kit and settings: the
    one state block of the drum machine, made when the instrument identifies itself and deleted
    with its port wrapper.

    The tab writes it from every Control Change it sends or receives, the pattern page reloads its
    rows from it when a fill ends, and the librarian and the kit transfer read and write whole
    blocks of it. The librarian's COMPARE keeps a second copy of the steps and of the animation;
    compareActive chooses the copy that edits go into and that the pages show.

    A plain block, message thread only. The accessors below check their indexes, so a report
    from the instrument can never write outside it. */
struct RhythmState
{
    static constexpr int numVoices = 8;
    static constexpr int numSteps = 16;
    static constexpr int numStepFlags = numVoices * numSteps;
    static constexpr int valuesPerVoice = 19;
    static constexpr int numKitValues = numVoices * valuesPerVoice;
    static constexpr int animationSize = 80;
    static constexpr int numSampleSlots = 64;

    /** Step flags (0 or 1), row-major: row r, step s at r * 16 + s. */
    juce::uint8 patternSteps[numStepFlags]{};
    juce::uint8 compareSteps[numStepFlags]{};
    /** The instrument's current pattern (0 to 15) and kit (0 to 7), as last sent or reported. */
    juce::uint8 patternNumber = 0;
    juce::uint8 kitNumber = 0;
    bool compareActive = false;
    /** Value i of voice v at v * 19 + i. */
    juce::uint8 kitValues[numKitValues]{};
    juce::uint8 animation[animationSize]{};
    juce::uint8 compareAnimation[animationSize]{};
    /** The value of the last Control Change 95 stored, whatever it was. */
    juce::uint8 selectedVoice = 0;
    bool dynamicProcessing = false;
    bool inputMetronome = false;
    /** Set while the librarian receives a bank of names from the instrument. */
    bool rhythmBankReceive = false;
    /** One entry per sample slot from 0, non-zero when the slot holds a sample; slots past the
        end count as free. */
    juce::Array<juce::uint8> slotOccupied;
    /** The sample memory's fill level; 240 is full. */
    juce::uint8 memoryLevel = 0;

    /** Sample slots whose state the sample page has seen the instrument confirm (an upload
        received, a delete confirmed), one bit per slot. A slot not confirmed may hold a sample
        whatever slotOccupied says, so nothing is written to it unasked. */
    juce::uint64 slotsConfirmed = 0;
    /** Whether memoryLevel came from the instrument; the gauge shows no level before. */
    bool memoryLevelKnown = false;

    /** Records what the instrument confirmed of a slot (0 to 63; others change nothing). */
    void confirmSlot (int slot, bool occupied);
    bool isSlotConfirmed (int slot) const noexcept;
    bool isSlotOccupied (int slot) const noexcept;

    /** The step copy that edits go into and the pages show. */
    juce::uint8* currentSteps() noexcept { return compareActive ? compareSteps : patternSteps; }
    const juce::uint8* currentSteps() const noexcept { return compareActive ? compareSteps : patternSteps; }
    /** The animation copy in use. */
    juce::uint8* currentAnimation() noexcept { return compareActive ? compareAnimation : animation; }
    const juce::uint8* currentAnimation() const noexcept { return compareActive ? compareAnimation : animation; }

    /** Sets one step of the copy in use; a row or step out of range changes nothing. */
    void setStep (int row, int step, bool on) noexcept;
    /** Sets value i of a voice; out of range changes nothing. */
    void setKitValue (int voice, int index, juce::uint8 value) noexcept;
    juce::uint8 getKitValue (int voice, int index) const noexcept;

    /** The kit value index (0 to 18) that a controller carries, or -1 for a controller that
        carries none: 9-16, 17-24, 25-32, 44-51 and 52-59 are values 0 to 4 of their own voice,
        70-83 values 5 to 18 of the selected voice. */
    static int kitValueIndexOf (int controller) noexcept;
    /** The voice a per-voice controller (9-32, 44-59) names, or -1 for the others. */
    static int voiceOf (int controller) noexcept;
    /** The controller of value i of a voice: the inverse of the two above (0 when out of range). */
    static int controllerOf (int voice, int index) noexcept;

    /** The controllers whose order or address matters, which the device link hands over in
        arrival order instead of coalescing: the voice select 95, the selected-voice values
        70-83 it addresses and every voice's own values, the step edits 102-109, mute and solo
        118 and the step report 119. */
    static bool keepsArrivalOrder (int controller) noexcept;
};
