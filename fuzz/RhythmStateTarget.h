#pragma once

// The drum machine's state block filled from what the program is handed from outside: a pattern
// or kit entry of a local rhythm library file, which may have been edited by hand, read into the
// block and sent on as the instrument's pattern, kit and animation messages; and the sample
// slots' replies, read into the block's slot record. How the input is decoded, what is done with
// it and what must hold; the libFuzzer entry point and the test suite's replay of every kept
// input share it.

#include "FuzzScratchFolder.h"
#include "core/SysExHeader.h"
#include "core/XmlTextFile.h"
#include "core/devices/RhythmState.h"
#include "tabs/wexenrhythm/presets/RhythmLibraryEntries.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"
#include "tabs/wexenrhythm/samples/SampleSlotMessages.h"

#include <cstdint>
#include <cstring>

namespace fuzzTargets
{
/** Where the library files are written: one folder per process. */
inline juce::File rhythmLibraryFolder()
{
    static const auto folder = scratchFolder ("rhythm-library-fuzz");
    return folder;
}

/** A message the program sends the instrument: F0, the maker's header with model 102, the given
    command, only data bytes, F7, of exactly the given size. */
inline bool isRhythmMessage (const juce::MidiMessage& m, int command, int size)
{
    const auto* d = m.getRawData();
    if (m.getRawDataSize() != size || ! hasMakerHeader (d, size) || d[4] != DeviceModel::wexenRhythm || d[5] != command
        || d[size - 1] != 0xf7)
        return false;
    for (int i = 1; i < size - 1; ++i)
        if (d[i] >= 0x80)
            return false;
    return true;
}

/** A library document read into the block: the entry at (bank, slot) as a pattern or a kit, the
    messages it becomes, and the entry written back, which must read as the same block. */
inline bool rhythmLibraryEntry (RhythmState& state, const juce::File& file, int bank, int slot, bool kit)
{
    juce::String error;
    const auto document = XmlTextFile::parse (file, error);
    if (document == nullptr)
        return true;

    RhythmLibraryEntries::Result found;
    auto* entry = RhythmLibraryEntries::findEntry (document.get(), bank, slot, kit, found);
    if ((entry != nullptr) != (found == RhythmLibraryEntries::Result::done))
        return false;
    if (entry == nullptr)
        return true;

    if (kit)
    {
        if (RhythmLibraryEntries::readKit (*entry, state.kitValues) != RhythmLibraryEntries::Result::done)
            return true;
        if (! isRhythmMessage (RhythmMessages::kit (slot, state.kitValues), 0x0d, 160))
            return false;

        auto written = RhythmLibraryEntries::makeKitEntry (slot, entry->getStringAttribute ("name"), state.kitValues);
        juce::uint8 again[RhythmState::numKitValues]{};
        return RhythmLibraryEntries::readKit (*written, again) == RhythmLibraryEntries::Result::done
            && std::memcmp (again, state.kitValues, sizeof (again)) == 0;
    }

    if (RhythmLibraryEntries::readPattern (*entry, state.currentSteps(), state.currentAnimation()) != RhythmLibraryEntries::Result::done)
        return true;
    for (int i = 0; i < RhythmState::numStepFlags; ++i)
        if (state.currentSteps()[i] > 1)
            return false;
    if (! isRhythmMessage (RhythmMessages::pattern (slot, state.currentSteps()), 0x0b, 40)
        || ! isRhythmMessage (RhythmMessages::animationDump (state.currentAnimation()), 0x1c, 88))
        return false;

    auto written = RhythmLibraryEntries::makePatternEntry (slot, entry->getStringAttribute ("name"), state.currentSteps(),
                                                           state.currentAnimation());
    juce::uint8 steps[RhythmState::numStepFlags]{}, animation[RhythmState::animationSize]{};
    return RhythmLibraryEntries::readPattern (*written, steps, animation) == RhythmLibraryEntries::Result::done
        && std::memcmp (steps, state.currentSteps(), sizeof (steps)) == 0
        && std::memcmp (animation, state.currentAnimation(), sizeof (animation)) == 0
        && RhythmLibraryEntries::replaceEntry (document.get(), bank, slot, std::move (written)) == RhythmLibraryEntries::Result::done;
}

/** A series of sample-slot replies (each chunk up to an F7, given the header F0 00 21 07 66, its
    other bytes made data bytes as a port delivers a SysEx) read into the block's slot record as
    the sample page reads them. */
inline bool rhythmSlotReplies (RhythmState& state, const uint8_t* data, size_t size)
{
    juce::Array<juce::uint8> bytes;
    bool sound = true;
    auto flush = [&] {
        if (bytes.isEmpty())
            return;
        juce::Array<juce::uint8> message{ 0xf0, 0x00, 0x21, 0x07, (juce::uint8) DeviceModel::wexenRhythm };
        message.addArray (bytes);
        bytes.clearQuick();
        const juce::MidiMessage m (message.getRawDataPointer(), message.size());
        const auto reply = SampleSlotMessages::parseReply (m);
        if (! reply)
            return;
        // Only a whole reply is read: it ends at its F7, and its numbers are 7-bit data bytes.
        const auto* d = m.getRawData();
        sound = sound && d[m.getRawDataSize() - 1] == 0xf7 && reply->slot >= 0 && reply->slot < 128
            && reply->block >= 0 && reply->block < 256 && reply->reason >= 0 && reply->reason < 256;
        if (reply->kind == SampleSlotMessages::ReplyKind::deleteConfirmed)
            state.confirmSlot (reply->slot, false);
        else if (reply->kind == SampleSlotMessages::ReplyKind::optimiseProgress)
            state.confirmSlot (reply->slot, true);
    };
    for (size_t i = 0; i < size; ++i)
    {
        bytes.add (data[i] == 0xf7 ? data[i] : (juce::uint8) (data[i] & 0x7f));
        if (data[i] == 0xf7)
            flush();
    }
    flush();

    for (int slot = -2; slot < RhythmState::numSampleSlots + 2; ++slot)
        if (state.isSlotOccupied (slot) && ! state.isSlotConfirmed (slot))
            sound = false;
    return sound && state.slotOccupied.size() <= RhythmState::numSampleSlots;
}

/** Byte 0: bit 0 the sample-slot replies (else a library file), bit 1 a kit entry (else a
    pattern), bit 2 the block comparing. Byte 1: the bank (bits 4-6) and the slot (bits 0-3) of
    the entry. The rest is the library file, read as the libraries read theirs, or the replies. */
inline bool rhythmState (const uint8_t* data, size_t size)
{
    if (size < 2)
        return true;

    RhythmState state;
    state.compareActive = (data[0] & 4) != 0;
    if ((data[0] & 1) != 0)
        return rhythmSlotReplies (state, data + 2, size - 2);

    const auto file = writeScratchFile (rhythmLibraryFolder(), "localRhythmPatterns.xml", data + 2, size - 2);
    if (file == juce::File())
        return true;
    return rhythmLibraryEntry (state, file, (data[1] >> 4) & 7, data[1] & 15, (data[0] & 2) != 0);
}
} // namespace fuzzTargets
