/*
 * Keeps the names and data of numbered slots for three kinds of preset (0 patch, 1 sequence, 2 FX)
 * and answers SysEx requests for them. The constructor registers a handler per command byte, so
 * control enters there and leaves through synth.send(). A write takes two steps: the name write
 * records kind, bank, slot and name, then the data is stored with that name and acknowledged. A
 * slot absent from the maps gets content computed from kind, bank and slot. One lock guards this
 * state and is released before any message is sent.
 */
#include "SimulatedPresetMemory.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
// These three tables are indexed by kind and must stay in step: a write of kind 2 begins with 3D
// and its data with 32.
constexpr int nameCommands[] = { 0x03, 0x11, 0x31 };
constexpr int writeCommands[] = { 0x08, 0x13, 0x3d };
constexpr int dumpCommands[] = { 0x02, 0x10, 0x32 };
constexpr int patchDataBytes = 128, fxDataBytes = 22, partsPerSequence = 22;

// The parts of a sequence differ in length, as the instrument's do: the 22 messages of one
// sequence take 4318 bytes, the size of a sequence file.
constexpr int sequencePartBytes (int part) { return part < 20 ? 187 : 190; }
constexpr int sequenceDataBytes = 20 * sequencePartBytes (0) + 2 * sequencePartBytes (21);
// 20 * 187 + 2 * 190 gives 4120 data bytes. Each message adds 9 (F0, three maker bytes, model,
// command, part, slot, F7), so 4120 + 198 = 4318.
static_assert (sequenceDataBytes + partsPerSequence * 9 == 4318);
} // namespace

SimulatedPresetMemory::SimulatedPresetMemory (SimulatedInstrument& instrument, int banks, bool fx)
    : synth (instrument),
      patchBanks (banks),
      hasFx (fx)
{
    // -1 matches whatever byte 6 holds, because here it carries the bank. The command sits at byte
    // 5, after F0, maker and model.
    synth.onCommand (0x07, -1, [this] (const juce::MidiMessage& m) { answer (0, m.getRawData()[6]); });
    synth.onCommand (0x12, -1, [this] (const juce::MidiMessage& m) { answer (1, m.getRawData()[6]); });
    synth.onCommand (0x14, -1, [this] (const juce::MidiMessage& m) {
        if (! hasFx)
            ADD_FAILURE() << "FX-preset names asked of an instrument without FX presets";
        answer (2, m.getRawData()[6]);
    });
    synth.onCommand (0x15, -1, [this] (const juce::MidiMessage& m) {
        const auto* d = m.getRawData();
        const int size = m.getRawDataSize();
        // Ten bytes is a rename with an empty name: nine before the text and the closing F7, hence
        // size - 10 for the text length.
        if (size < 10)
            return (void) (ADD_FAILURE() << "short rename " << toHex (m));
        setName (d[6], d[7], d[8], juce::String::fromUTF8 ((const char*) d + 9, size - 10));
    });
    // An empty handler still counts as one: without it, this command would be an unexpected SysEx
    // and fail the test.
    synth.onCommand (0x30, -1, [] (const juce::MidiMessage&) {});

    synth.onCommand (0x17, -1, [this] (const juce::MidiMessage& m) { answerDump (0, m.getRawData()[6], m.getRawData()[7]); });
    synth.onCommand (0x1b, -1, [this] (const juce::MidiMessage& m) { answerDump (1, 0, m.getRawData()[7]); });
    synth.onCommand (0x3e, -1, [this] (const juce::MidiMessage& m) { answerDump (2, m.getRawData()[6], m.getRawData()[7]); });
    for (int kind = 0; kind < 3; ++kind)
    {
        synth.onCommand (writeCommands[kind], -1, [this, kind] (const juce::MidiMessage& m) { takeNameWrite (kind, m); });
        synth.onCommand (dumpCommands[kind], -1, [this, kind] (const juce::MidiMessage& m) { takeData (kind, m); });
    }
}

// Counts upward from a start set by kind, bank and slot: patch bank 1, slot 2 starts at 17 + 14 =
// 31. The mask wraps values to 0..127, the range of a SysEx data byte.
juce::Array<juce::uint8> SimulatedPresetMemory::initialData (int kind, int bank, int slot)
{
    const int size = kind == 0 ? patchDataBytes : kind == 1 ? sequenceDataBytes
                                                            : fxDataBytes;
    juce::Array<juce::uint8> bytes;
    for (int i = 0; i < size; ++i)
        bytes.add ((juce::uint8) ((kind * 31 + bank * 17 + slot * 7 + i) & 0x7f));
    return bytes;
}

juce::Array<juce::uint8> SimulatedPresetMemory::data (int kind, int bank, int slot) const
{
    const juce::ScopedLock sl (lock);
    const auto found = stored.find ({ kind, bank, slot });
    return found != stored.end() ? found->second : initialData (kind, bank, slot);
}

juce::Array<juce::MidiMessage> SimulatedPresetMemory::dump (int kind, int bank, int slot) const
{
    const auto bytes = data (kind, bank, slot);
    const int model = synth.getModelCode();
    juce::Array<juce::MidiMessage> messages;
    if (kind == 1)
    {
        // The increment adds the length of the part just built and only then advances part, so
        // part 1 starts at 187 and part 20 at 3740.
        for (int part = 0, start = 0; part < partsPerSequence; start += sequencePartBytes (part++))
        {
            juce::Array<juce::uint8> body{ (juce::uint8) 0x10, (juce::uint8) part, (juce::uint8) slot };
            body.addArray (bytes.getRawDataPointer() + start, sequencePartBytes (part));
            messages.add (SimulatedInstrument::makerSysEx (model, body));
        }
        return messages;
    }

    juce::Array<juce::uint8> body{ (juce::uint8) dumpCommands[kind] };
    // Only a patch dump carries its bank, so its data starts at byte 8, against byte 7 for an FX
    // preset; takeData() uses the same offsets.
    if (kind == 0)
        body.add ((juce::uint8) bank);
    body.add ((juce::uint8) slot);
    body.addArray (bytes);
    messages.add (SimulatedInstrument::makerSysEx (model, body));
    return messages;
}

void SimulatedPresetMemory::stopAnsweringTransfersAfter (int acknowledgedWrites)
{
    // With 2, two writes are acknowledged and bring the count to 0; a third is still stored and
    // logged, but gets no acknowledgement. Dump requests do not use up the count, and -1 is never
    // counted down.
    const juce::ScopedLock sl (lock);
    acksLeft = acknowledgedWrites;
}

juce::StringArray SimulatedPresetMemory::writes() const
{
    const juce::ScopedLock sl (lock);
    return writeLog;
}

bool SimulatedPresetMemory::transfersAnswered()
{
    const juce::ScopedLock sl (lock);
    return acksLeft != 0;
}

void SimulatedPresetMemory::answerDump (int kind, int bank, int slot)
{
    if (bank > 0x7f || slot > 0x7f)
        ADD_FAILURE() << "dump request with a byte above 7F";
    if (slot >= 100 || (kind == 0 && bank >= patchBanks) || (kind != 0 && bank != 0))
        return (void) (ADD_FAILURE() << "dump of kind " << kind << " bank " << bank << " slot " << slot
                                     << " asked of an instrument that has no such slot");
    if (! transfersAnswered())
        return;
    for (const auto& m : dump (kind, bank, slot))
        synth.send (m);
}

void SimulatedPresetMemory::takeNameWrite (int kind, const juce::MidiMessage& m)
{
    const auto* d = m.getRawData();
    const int size = m.getRawDataSize();
    if (size < 10 || d[6] != 0x01)
        return (void) (ADD_FAILURE() << "malformed name write " << toHex (m));
    if (d[8] >= 100 || (kind == 0 && d[7] >= patchBanks) || (kind != 0 && d[7] != 0))
        return (void) (ADD_FAILURE() << "name write to a slot the instrument has not: " << toHex (m));

    // Nothing reaches the slot until the data arrives. A later name write replaces an unfinished
    // one, and clearing the parts keeps the old sequence messages out of the new data.
    const juce::ScopedLock sl (lock);
    writeKind = kind;
    writeBank = d[7];
    writeSlot = d[8];
    writeName = juce::String::fromUTF8 ((const char*) d + 9, size - 10);
    sequenceParts.clear();
}

void SimulatedPresetMemory::takeData (int kind, const juce::MidiMessage& m)
{
    const auto* d = m.getRawData();
    const int size = m.getRawDataSize();
    juce::MidiMessage ack;
    {
        const juce::ScopedLock sl (lock);
        // The kinds must match, and writeKind is -1 after a completed write, so each name write
        // admits one set of data.
        if (writeKind != kind)
            return (void) (ADD_FAILURE() << "preset data without its name write " << toHex (m));

        juce::Array<juce::uint8> bytes;
        if (kind == 1)
        {
            if (d[6] != 0x02)
                ADD_FAILURE() << "a stored sequence message carries " << (int) d[6] << " in position 6";
            // Parts are joined in order of arrival once the 22nd is in; until then writeKind stays
            // set and nothing is acknowledged.
            sequenceParts.add (m);
            if (sequenceParts.size() < partsPerSequence)
                return;
            for (const auto& part : sequenceParts)
                bytes.addArray (part.getRawData() + 8, part.getRawDataSize() - 9);
        }
        else
        {
            // A patch message of 137 bytes gives 137 - 8 - 1 = 128 data bytes, the last 1 being
            // the F7.
            const int start = kind == 0 ? 8 : 7;
            bytes.addArray (d + start, size - start - 1);
        }

        stored[{ kind, writeBank, writeSlot }] = bytes;
        renamed[{ kind, writeBank, writeSlot }] = writeName;
        writeLog.add (juce::String (kind) + " " + juce::String (writeBank) + " " + juce::String (writeSlot) + " " + writeName);
        ack = SimulatedInstrument::makerSysEx (synth.getModelCode(), { writeCommands[kind], 0x02, writeBank, writeSlot });
        // Reset before the acknowledgement count is looked at, so an unanswered write is finished
        // too and the next one needs its own name write.
        writeKind = -1;
        sequenceParts.clear();
        if (acksLeft == 0)
            return;
        if (acksLeft > 0)
            --acksLeft;
    }
    synth.send (ack);
}

juce::String SimulatedPresetMemory::initialName (int kind, int bank, int slot)
{
    if (kind == 1)
        return "Seq " + juce::String (slot);
    if (kind == 2)
        return "FX " + juce::String (slot);
    return "P" + juce::String (bank) + "-" + juce::String (slot);
}

juce::MidiMessage SimulatedPresetMemory::nameReport (int model, int kind, int bank, int slot, const juce::String& name)
{
    juce::Array<juce::uint8> body{ (juce::uint8) nameCommands[kind], (juce::uint8) bank, (juce::uint8) slot, 0 };
    for (auto c : name)
        body.add ((juce::uint8) c);
    return SimulatedInstrument::makerSysEx (model, body);
}

juce::String SimulatedPresetMemory::name (int kind, int bank, int slot) const
{
    const juce::ScopedLock sl (lock);
    const auto found = renamed.find ({ kind, bank, slot });
    return found != renamed.end() ? found->second : initialName (kind, bank, slot);
}

void SimulatedPresetMemory::setName (int kind, int bank, int slot, const juce::String& newName)
{
    const juce::ScopedLock sl (lock);
    renamed[{ kind, bank, slot }] = newName;
}

void SimulatedPresetMemory::setAnswering (bool shouldAnswer)
{
    const juce::ScopedLock sl (lock);
    answering = shouldAnswer;
}

juce::StringArray SimulatedPresetMemory::requests() const
{
    const juce::ScopedLock sl (lock);
    return requestLog;
}

void SimulatedPresetMemory::answer (int kind, int bank)
{
    {
        // Logged before any check, so requests() also shows those left unanswered or refused.
        const juce::ScopedLock sl (lock);
        requestLog.add (juce::String (kind) + " " + juce::String (bank));
        if (! answering)
            return;
    }

    if (kind == 0 && bank >= patchBanks)
        return (void) (ADD_FAILURE() << "names of patch bank " << bank << " asked of an instrument with " << patchBanks);

    for (int slot = 0; slot < 100; ++slot)
        synth.send (nameReport (synth.getModelCode(), kind, kind == 0 ? bank : 0, slot, name (kind, bank, slot)));
}
} // namespace korvane::test
