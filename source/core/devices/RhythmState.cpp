/*
 * Guards the drum machine's step, kit and sample-slot state with range checks, and translates
 * between controller numbers and kit positions. kitValueIndexOf() is the base of the translation:
 * voiceOf() builds on it, and keepsArrivalOrder() on voiceOf(). The controller layout comes from
 * libraryTables. Arguments out of range write nothing.
 */
#include "core/devices/RhythmState.h"
#include "library/LibraryTables.h"

namespace
{
/** The first controller of each per-voice value, voice 0; the next seven voices follow it. */
constexpr auto& perVoiceFirst = libraryTables::rhythmVoiceFirstControllers;
constexpr int numPerVoiceValues = libraryTables::numRhythmOwnValues;
constexpr int firstSharedController = libraryTables::rhythmSharedControllers[0];
constexpr int lastSharedController = libraryTables::rhythmSharedControllers[std::size (libraryTables::rhythmSharedControllers) - 1];

// With controllers 70 to 83 shared, this is 5 + 14 = 19; a table change that breaks the sum stops
// the build.
static_assert (numPerVoiceValues + (lastSharedController - firstSharedController + 1) == RhythmState::valuesPerVoice,
               "every kit value has one controller");
} // namespace

void RhythmState::setStep (int row, int step, bool on) noexcept
{
    // currentSteps() picks the copy, so during COMPARE the pattern's own steps stay untouched.
    if (juce::isPositiveAndBelow (row, numVoices) && juce::isPositiveAndBelow (step, numSteps))
        currentSteps()[row * numSteps + step] = on ? 1 : 0;
}

void RhythmState::setKitValue (int voice, int index, juce::uint8 value) noexcept
{
    if (juce::isPositiveAndBelow (voice, numVoices) && juce::isPositiveAndBelow (index, valuesPerVoice))
        kitValues[voice * valuesPerVoice + index] = value;
}

juce::uint8 RhythmState::getKitValue (int voice, int index) const noexcept
{
    if (juce::isPositiveAndBelow (voice, numVoices) && juce::isPositiveAndBelow (index, valuesPerVoice))
        return kitValues[voice * valuesPerVoice + index];
    return 0;
}

int RhythmState::kitValueIndexOf (int controller) noexcept
{
    // Each value owns eight consecutive controllers, one per voice: 26 lies in 25 to 32, so it is
    // value 2.
    for (int i = 0; i < numPerVoiceValues; ++i)
        if (controller >= perVoiceFirst[i] && controller < perVoiceFirst[i] + numVoices)
            return i;

    // Shared values follow the per-voice ones: 70 - (70 - 5) = 5, and 83 gives 18.
    if (controller >= firstSharedController && controller <= lastSharedController)
        return controller - (firstSharedController - numPerVoiceValues);

    return -1;
}

int RhythmState::voiceOf (int controller) noexcept
{
    const int index = kitValueIndexOf (controller);
    // The check keeps both -1 and the shared indexes from 5 up out of perVoiceFirst. Controller 26
    // gives 26 - 25 = voice 1.
    return juce::isPositiveAndBelow (index, numPerVoiceValues) ? controller - perVoiceFirst[index] : -1;
}

int RhythmState::controllerOf (int voice, int index) noexcept
{
    if (! juce::isPositiveAndBelow (voice, numVoices) || ! juce::isPositiveAndBelow (index, valuesPerVoice))
        return 0;
    return libraryTables::rhythmKitController (voice, index);
}

bool RhythmState::keepsArrivalOrder (int controller) noexcept
{
    // A voice's own values too: after an all-voices select (95 = 127) the tab shows them on
    // every voice, before it on their own voice only.
    return controller == 95 || (controller >= firstSharedController && controller <= lastSharedController)
        || voiceOf (controller) >= 0 || (controller >= 102 && controller <= 109) || controller == 118 || controller == 119;
}

void RhythmState::confirmSlot (int slot, bool occupied)
{
    if (! juce::isPositiveAndBelow (slot, numSampleSlots))
        return;
    // Fills the gap with free slots, so the set() below always finds its entry: slot 5 on an empty
    // array grows it to six.
    while (slotOccupied.size() <= slot)
        slotOccupied.add (0);
    slotOccupied.set (slot, occupied ? 1 : 0);
    // The 1 must be 64 bits wide before the shift, or slots from 32 up would overflow an int. The
    // bit is set for a free slot too, as it records knowledge, not content.
    slotsConfirmed |= juce::uint64 (1) << slot;
}

bool RhythmState::isSlotConfirmed (int slot) const noexcept
{
    // The range test must come first, since shifting by 64 or more is undefined.
    return juce::isPositiveAndBelow (slot, numSampleSlots) && (slotsConfirmed & (juce::uint64 (1) << slot)) != 0;
}

bool RhythmState::isSlotOccupied (int slot) const noexcept
{
    return juce::isPositiveAndBelow (slot, numSampleSlots) && slot < slotOccupied.size() && slotOccupied[slot] != 0;
}
