/*
 * Gives a simulated Trumil or WS2 a memory of names, patches and sequences, driven by the SysEx
 * that reaches the instrument. The constructor registers the command handlers for the model, and
 * requests are answered from the stored maps or, for a slot with no entry, from values computed
 * out of its number. A librarian write takes two steps: takeNameWrite parks the number and name,
 * then takePatchData or takeSequencePacket stores them with the data. The maps, the logs and the
 * parked write share one lock, which is released before a reply is sent.
 */
#include "SimulatedTrumilFamilyMemory.h"
#include "InstrumentDumps.h"
#include "core/SevenBitPacking.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane::test
{
namespace
{
constexpr int trumilCode = 120;
constexpr int patchNames = 0x07, sequenceNames = 0x12;
constexpr int patchNameReport = 0x03, sequenceNameReport = 0x11;
// The byte after the command separates two uses: 41 keeps a name at once (takeSave), 01 parks a
// name until its data arrives (takeNameWrite).
constexpr int patchSave = 0x08, sequenceSave = 0x13;

int valuesOf (int model) { return model == trumilCode ? 81 : 71; }
} // namespace

// The handlers capture this, so the object has to live as long as the instrument can deliver
// commands to it. perBank is fixed here and converts between bank and slot and the single number
// used as map key.
SimulatedTrumilFamilyMemory::SimulatedTrumilFamilyMemory (SimulatedInstrument& instrument)
    : synth (instrument),
      perBank (instrument.getModelCode() == trumilCode ? 16 : 8)
{
    const bool isTrumil = synth.getModelCode() == trumilCode;

    synth.onCommand (patchNames, -1, [this] (const juce::MidiMessage& m) { answer (false, m.getRawData()[6]); });
    synth.onCommand (patchSave, 0x41, [this] (const juce::MidiMessage& m) { takeSave (false, m); });
    if (isTrumil)
    {
        synth.onCommand (sequenceNames, -1, [this] (const juce::MidiMessage& m) { answer (true, m.getRawData()[6]); });
        synth.onCommand (sequenceSave, 0x41, [this] (const juce::MidiMessage& m) { takeSave (true, m); });
    }

    // The librarian's transfers.
    synth.onCommand (0x17, -1, [this] (const juce::MidiMessage& m) {
        const auto* d = m.getRawData();
        // Nine bytes are the least that hold the bank at 6, the slot at 7 and the closing F7. Bank
        // 2 slot 5 becomes 37 on the Trumil (2 * 16 + 5) and 21 on the WS2 (2 * 8 + 5).
        if (m.getRawDataSize() >= 9)
            answerRequest (false, d[6] * perBank + d[7]);
    });
    synth.onCommand (patchSave, 0x01, [this] (const juce::MidiMessage& m) { takeNameWrite (false, m); });
    synth.onCommand (0x02, -1, [this] (const juce::MidiMessage& m) { takePatchData (m); });
    if (isTrumil)
    {
        synth.onCommand (0x1b, -1, [this] (const juce::MidiMessage& m) {
            // The number stands at byte 7, after a byte that is not read; a shorter request is
            // dropped without a log entry.
            if (m.getRawDataSize() >= 9)
                answerRequest (true, m.getRawData()[7]);
        });
        synth.onCommand (sequenceSave, 0x01, [this] (const juce::MidiMessage& m) { takeNameWrite (true, m); });
        synth.onCommand (0x10, 0x02, [this] (const juce::MidiMessage& m) { takeSequencePacket (m); });
    }

    // The live page's play state (Trumil) and scale slots and custom notes (WS2): kept for the
    // test to read, not answered.
    synth.onCommand (0x24, -1, [this] (const juce::MidiMessage& m) { keepLive (m); });
    // 25 is a live message on the WS2 only. On the Trumil the same command is one of the settings
    // registered below, so it must not be logged here for both.
    if (! isTrumil)
        synth.onCommand (0x25, -1, [this] (const juce::MidiMessage& m) { keepLive (m); });

    // Initialise, clear the sequence, randomise, the program toggle: the instrument acts on them
    // by itself.
    for (int command : { 0x1c, 0x64, 0x1a })
        synth.onCommand (command, -1, [] (const juce::MidiMessage&) {});

    // The global settings the settings page writes: channel, filter bit, routing, and the rest
    // one value each. The instrument keeps them without a reply.
    const auto settings = isTrumil ? std::vector<int>{ 0x0a, 0x0d, 0x0f, 0x21, 0x22, 0x23, 0x25, 0x26, 0x27,
                                                       0x28, 0x29, 0x2a, 0x2b, 0x2c, 0x2e }
                                   : std::vector<int>{ 0x0a, 0x0d, 0x0f, 0x22, 0x23, 0x26, 0x27, 0x28, 0x29,
                                                       0x2a };
    for (int command : settings)
        synth.onCommand (command, -1, [] (const juce::MidiMessage&) {});
}

void SimulatedTrumilFamilyMemory::keepLive (const juce::MidiMessage& m)
{
    const juce::ScopedLock sl (lock);
    liveLog.add (toHex (m));
}

juce::StringArray SimulatedTrumilFamilyMemory::liveMessages() const
{
    // The returned copy is made while the lock is held, so a test can read it while the port's
    // thread goes on logging. The other log getters work the same way.
    const juce::ScopedLock sl (lock);
    return liveLog;
}

void SimulatedTrumilFamilyMemory::answerSelections()
{
    // The program number is used directly as the patch number; the first argument is ignored.
    synth.onProgramChange ([this] (int, int program) { load (program); });
}

juce::String SimulatedTrumilFamilyMemory::initialName (bool sequence, int number)
{
    return (sequence ? "S" : "P") + juce::String (number);
}

juce::String SimulatedTrumilFamilyMemory::name (bool sequence, int number) const
{
    const juce::ScopedLock sl (lock);
    // The map holds only names that were set or written. The kind is part of the key, so patch 5
    // and sequence 5 are separate entries, starting as "P5" and "S5".
    const auto found = renamed.find ({ sequence, number });
    return found != renamed.end() ? found->second : initialName (sequence, number);
}

void SimulatedTrumilFamilyMemory::setName (bool sequence, int number, const juce::String& newName)
{
    const juce::ScopedLock sl (lock);
    renamed[{ sequence, number }] = newName;
}

void SimulatedTrumilFamilyMemory::setAnswering (bool shouldAnswer)
{
    const juce::ScopedLock sl (lock);
    answering = shouldAnswer;
}

juce::StringArray SimulatedTrumilFamilyMemory::requests() const
{
    const juce::ScopedLock sl (lock);
    return requestLog;
}

juce::StringArray SimulatedTrumilFamilyMemory::saves() const
{
    const juce::ScopedLock sl (lock);
    return saveLog;
}

juce::MidiMessage SimulatedTrumilFamilyMemory::nameReport (int model, bool sequence, int number, const juce::String& name)
{
    juce::Array<juce::uint8> body{ (juce::uint8) number, 0 };
    // SysEx data bytes have seven bits, so a character above 7F loses its upper bits here.
    for (auto c : name)
        body.add ((juce::uint8) (c & 0x7f));
    return makerMessage (model, sequence ? sequenceNameReport : patchNameReport, body);
}

juce::Array<juce::uint8> SimulatedTrumilFamilyMemory::patchValues (int model, int number)
{
    juce::Array<juce::uint8> values;
    // Neighbouring patches differ in each value, so a test can tell which one it received: patch 1
    // starts 13, 18, 23. The mask keeps the values valid as SysEx data, and makes patch 128 equal
    // to patch 0.
    for (int i = 0; i < valuesOf (model); ++i)
        values.add ((juce::uint8) ((number * 13 + i * 5) & 0x7f));
    return values;
}

void SimulatedTrumilFamilyMemory::answer (bool sequence, int bank)
{
    juce::Array<juce::MidiMessage> replies;
    {
        const juce::ScopedLock sl (lock);
        requestLog.add ((sequence ? "sequences " : "patches ") + juce::String (bank));
        // The request is logged before this check, so a test can see that it arrived even when no
        // answer follows.
        if (! answering)
            return;
    }

    for (int slot = 0; slot < perBank; ++slot)
    {
        // Bank 3 covers 48 to 63 on the Trumil and 24 to 31 on the WS2.
        const int number = bank * perBank + slot;
        replies.add (nameReport (synth.getModelCode(), sequence, number, name (sequence, number)));
    }
    for (const auto& reply : replies)
        synth.send (reply);
}

void SimulatedTrumilFamilyMemory::load (int number)
{
    const int model = synth.getModelCode();
    // Splits the number back into bank and slot: 37 on the Trumil gives 2 and 5.
    juce::Array<juce::uint8> dump{ (juce::uint8) (number / perBank), (juce::uint8) (number % perBank) };
    dump.addArray (patchValues (model, number));
    synth.send (makerMessage (model, 0x02, dump));
    synth.send (nameReport (model, false, number, name (false, number)));
}

void SimulatedTrumilFamilyMemory::takeSave (bool sequence, const juce::MidiMessage& m)
{
    const auto* d = m.getRawData();
    const int size = m.getRawDataSize();
    // Eight bytes come before the name and F7 after it, so nine bytes carry an empty name.
    // Anything shorter would make the length below negative, which fromUTF8 takes as "read up to a
    // terminating zero".
    if (size < 9)
        return (void) (ADD_FAILURE() << "short save " << toHex (m));

    const int number = d[7];
    const auto saved = juce::String::fromUTF8 ((const char*) d + 8, size - 9);
    setName (sequence, number, saved);

    const juce::ScopedLock sl (lock);
    saveLog.add ((sequence ? "sequence " : "patch ") + juce::String (number) + " " + saved);
}

//==============================================================================
juce::Array<juce::uint8> SimulatedTrumilFamilyMemory::sequenceValues (int number)
{
    juce::Array<juce::uint8> values;
    // 1806 is the 1536 and 270 bytes that answerRequest sends as two parts. The values use all
    // eight bits (sequence 0 reaches 129 at byte 43), so a transfer that loses the top bit shows
    // up.
    for (int i = 0; i < 1806; ++i)
        values.add ((juce::uint8) ((number * 7 + i * 3) & 0xff));
    return values;
}

juce::Array<juce::uint8> SimulatedTrumilFamilyMemory::item (bool sequence, int number) const
{
    const juce::ScopedLock sl (lock);
    const auto found = items.find ({ sequence, number });
    if (found != items.end())
        return found->second;
    return sequence ? sequenceValues (number) : patchValues (synth.getModelCode(), number);
}

// A sequence must have at least 1806 bytes, because answerRequest copies 1536 and then 270 from
// its raw pointer.
void SimulatedTrumilFamilyMemory::setItem (bool sequence, int number, const juce::Array<juce::uint8>& data)
{
    const juce::ScopedLock sl (lock);
    items[{ sequence, number }] = data;
}

void SimulatedTrumilFamilyMemory::setAnsweringTransfers (bool shouldAnswer)
{
    const juce::ScopedLock sl (lock);
    answeringTransfers = shouldAnswer;
}

// Counts requests and name writes, not data messages. A negative count sets no limit. Once the
// count has run out, setAnsweringTransfers (true) alone does not resume the answers; a new count
// is needed too.
void SimulatedTrumilFamilyMemory::stopAnsweringTransfersAfter (int count)
{
    const juce::ScopedLock sl (lock);
    transfersLeft = count;
}

// The caller must hold the lock. With a count of 2, two calls return true and leave 0; the third
// finds 0, switches the answers off and returns false.
bool SimulatedTrumilFamilyMemory::takeTransfer()
{
    // Switching off waits for the next transfer instead of happening when the count reaches 0, so
    // the patch data belonging to the last permitted name write is still accepted.
    if (transfersLeft == 0)
        answeringTransfers = false;
    if (! answeringTransfers)
        return false;
    if (transfersLeft > 0)
        --transfersLeft;
    return true;
}

juce::StringArray SimulatedTrumilFamilyMemory::writes() const
{
    const juce::ScopedLock sl (lock);
    return writeLog;
}

juce::StringArray SimulatedTrumilFamilyMemory::auditions() const
{
    const juce::ScopedLock sl (lock);
    return auditionLog;
}

juce::StringArray SimulatedTrumilFamilyMemory::transferLog() const
{
    const juce::ScopedLock sl (lock);
    return protocolLog;
}

// Logs the request whether or not it is answered, then sends the name report ahead of the data.
// The lock covers only the log and the count; name and item take it again for themselves.
void SimulatedTrumilFamilyMemory::answerRequest (bool sequence, int number)
{
    {
        const juce::ScopedLock sl (lock);
        protocolLog.add ("request " + juce::String (number));
        if (! takeTransfer())
            return;
    }
    const int model = synth.getModelCode();
    synth.send (nameReport (model, sequence, number, name (sequence, number)));
    const auto values = item (sequence, number);
    if (! sequence)
    {
        juce::Array<juce::uint8> dump{ (juce::uint8) (number / perBank), (juce::uint8) (number % perBank) };
        dump.addArray (values);
        synth.send (makerMessage (model, 0x02, dump));
        return;
    }

    // The device link keeps 1540 step bytes and 271 lane bytes: the 1536 and 270 of the sequence
    // and what the instrument adds after them.
    InstrumentContent content;
    content.modelCode = model;
    content.sequenceData.addArray (values.getRawDataPointer(), 1536);
    content.sequenceData.addArray ({ 0x11, 0x22, 0x33, 0x44 });
    content.liveSteps.addArray (values.getRawDataPointer() + 1536, 270);
    content.liveSteps.add (0x55);
    for (int part : { 0, 1 })
        for (const auto& packet : content.sequenceDump (part))
            synth.send (packet);
}

void SimulatedTrumilFamilyMemory::takeNameWrite (bool sequence, const juce::MidiMessage& m)
{
    const auto* d = m.getRawData();
    const int size = m.getRawDataSize();
    if (size < 9)
        return (void) (ADD_FAILURE() << "short name write " << toHex (m));
    const auto written = juce::String::fromUTF8 ((const char*) d + 8, size - 9);
    {
        const juce::ScopedLock sl (lock);
        protocolLog.add ("name " + juce::String (d[7]) + " " + written);
        if (! takeTransfer())
            return;
        // One place per kind: a second name write before the data replaces the first, while a
        // patch and a sequence can wait side by side.
        writeNumber[sequence ? 1 : 0] = d[7];
        writeName[sequence ? 1 : 0] = written;
    }
    // A patch gets its acknowledgement from takePatchData instead, once its data is stored.
    if (sequence)
        synth.send (makerMessage (synth.getModelCode(), sequenceSave, { 0x02 }));
}

void SimulatedTrumilFamilyMemory::takePatchData (const juce::MidiMessage& m)
{
    const auto* d = m.getRawData();
    const int size = m.getRawDataSize();
    const int values = valuesOf (synth.getModelCode());
    // Six bytes up to the command, two for the location, the values and F7: 90 bytes on the
    // Trumil, 80 on the WS2.
    if (size != 8 + values + 1)
        return (void) (ADD_FAILURE() << "patch data of " << size << " bytes");

    const bool isTrumil = synth.getModelCode() == trumilCode;
    // Patch 37 on the Trumil arrives as 05 02, slot first; patch 21 on the WS2 arrives as 02 05.
    const int bank = isTrumil ? d[7] : d[6], slot = isTrumil ? d[6] : d[7];
    juce::Array<juce::uint8> data (d + 8, values);
    {
        const juce::ScopedLock sl (lock);
        protocolLog.add ("data");
        if (! answeringTransfers)
            return;
        const int number = writeNumber[0];
        // Cleared before the data is judged, so one name write covers one dump and the next dump
        // without a name counts as an audition.
        writeNumber[0] = -1;
        if (number < 0)
        {
            // No name write before it: the patch the instrument plays, heard, not stored.
            auditionLog.add ("patch " + juce::String (d[6]) + " " + juce::String (d[7]));
            return;
        }
        // A mismatch fails the test but does not stop the write: the data is stored under the
        // number the name gave.
        if (number != bank * perBank + slot)
            ADD_FAILURE() << "the name went to " << number << ", the data to " << bank << " " << slot;
        items[{ false, number }] = data;
        renamed[{ false, number }] = writeName[0];
        writeLog.add ("patch " + juce::String (number) + " " + writeName[0]);
    }
    synth.send (makerMessage (synth.getModelCode(), patchSave, { 0x02 }));
}

// Collects the payloads of eleven packets and handles them as one block. Nothing is sent back,
// since the name write was already acknowledged.
void SimulatedTrumilFamilyMemory::takeSequencePacket (const juce::MidiMessage& m)
{
    const auto* d = m.getRawData();
    const int size = m.getRawDataSize();
    if (size < 10)
        return (void) (ADD_FAILURE() << "short sequence packet " << toHex (m));

    const juce::ScopedLock sl (lock);
    protocolLog.add ("packet");
    packets.addArray (d + 8, size - 9);
    // Unpacking waits for the eleventh packet and runs over the joined bytes, so the packing need
    // not line up with packet borders.
    if (++packetCount < 11)
        return;

    juce::Array<juce::uint8> block;
    sevenBitPacking::unpack (packets, block);
    // Cuts surplus bytes or fills up with zeros, so a stored sequence has the length answerRequest
    // reads.
    block.resize (1806);
    packets.clearQuick();
    packetCount = 0;

    const int location = d[7];
    const int number = writeNumber[1];
    writeNumber[1] = -1;
    // The location comes from the eleventh packet. With no parked name the number is -1, which no
    // byte equals, so the block is an audition; a name parked for another location ends the same
    // way and is dropped.
    if (number != location)
    {
        auditionLog.add ("sequence " + juce::String (location));
        return;
    }
    items[{ true, number }] = block;
    renamed[{ true, number }] = writeName[1];
    writeLog.add ("sequence " + juce::String (number) + " " + writeName[1]);
}
} // namespace korvane::test
