/*
 * Builds the sequencer's outgoing messages and reads single values out of received data blocks.
 * Controllers and NRPNs are made as channel messages, while the SysEx builders put a shared header
 * before a command byte and its data. Values are masked to seven bits on the way out, and the
 * block readers check offsets and return 0 for bytes the block does not hold.
 */
#include "SequencerMessages.h"
#include "core/SysExHeader.h"
#include "parameters/NrpnMap.h"

#include <cstring>
#include <string>

namespace SequencerMessages
{
namespace
{
// MIDI data bytes must have the top bit clear. Larger values wrap rather than stop at the limit:
// 200 becomes 72.
juce::uint8 dataByte (int value) noexcept { return (juce::uint8) (value & 0x7f); }

juce::MidiMessage makerSysEx (int modelCode, std::initializer_list<int> body)
{
    juce::Array<juce::uint8> bytes;
    writeSysExHeader (bytes, modelCode);
    for (int b : body)
        bytes.add (dataByte (b));
    // JUCE adds the F0 and F7 itself, so the array must hold only what lies between them.
    return juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size());
}

// There are 95 printable ASCII characters, and leaving out these eight gives 87. The order in the
// string does not matter, as it is only searched.
static_assert (std::char_traits<char>::length (Preset::nameCharacters) == 87,
               "every printable ASCII character but \" $ % / \\ ^ ` |");
} // namespace

juce::MidiMessage controller (int number, int value)
{
    return juce::MidiMessage::controllerEvent (1, number & 0x7f, dataByte (value));
}

NrpnMessages nrpn (int parameterMsb, int parameterLsb, int dataMsb, int dataLsb)
{
    const auto buffer = NrpnMap::layOut (parameterMsb, parameterLsb, (dataByte (dataMsb) << 7) | dataByte (dataLsb), 0xb0);
    NrpnMessages messages;
    size_t next = 0;
    // Each call fills the next slot, so the visitor must not be called more often than the array
    // has places, which is four.
    NrpnMap::forEachInWireOrder (buffer.data(), [&] (const juce::uint8* bytes, int size) { messages[next++] = juce::MidiMessage (bytes, size); });
    return messages;
}

NrpnMessages sequenceSetting (int selector, int value)
{
    return nrpn (Nrpn::sequenceParameter, Nrpn::sequenceSetting, selector, value);
}

NrpnMessages laneStep (int lane, int step, int value)
{
    return nrpn (Nrpn::laneParameter, lane, step, value);
}

NrpnMessages laneDestination (int lane, int destination)
{
    // Only the high part is shifted here; nrpn() masks the low part. Destination 300 is sent as 2
    // and 44, since 2 * 128 + 44 = 300.
    return nrpn (Nrpn::laneParameter, Nrpn::laneDestinationBase + lane, destination >> 7, destination);
}

NrpnMessages sequenceSelect (int bank, int slot)
{
    return nrpn (Nrpn::sequenceParameter, Nrpn::sequenceSelect, bank, slot);
}

juce::MidiMessage noteEdit (int modelCode, int step, int voice, int note, int velocity)
{
    return makerSysEx (modelCode, { Command::noteEdit, step, voice, note, velocity });
}

bool isCommand (const juce::MidiMessage& message, int command, int minimumSize)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    // The size is tested first and is at least 6, so reading byte 5 stays in bounds even if the
    // caller asks for a smaller minimum.
    return size >= juce::jmax (6, minimumSize) && data[0] == 0xf0 && data[5] == command;
}

bool isNoteEdit (const juce::MidiMessage& message)
{
    return isCommand (message, Command::noteEdit, 6);
}

//==============================================================================
NoteData::Record NoteData::read (const juce::Array<juce::uint8>& block, int numVoices, int step, int voice)
{
    // With 8 voices, step 2 and voice 3 give record 19, so the note is at byte 114 and the
    // velocity at 115.
    const int offset = (step * numVoices + voice) * recordSize;
    Record record;
    if (offset >= 0 && offset < block.size())
        record.note = block.getUnchecked (offset);
    // Checked separately from the note because a block may end between the two; hasVelocity then
    // tells a missing velocity from a stored 0.
    if (offset >= 0 && offset + 1 < block.size())
    {
        record.velocity = block.getUnchecked (offset + 1);
        record.hasVelocity = true;
    }
    return record;
}

int Settings::byteAt (const juce::Array<juce::uint8>& block, int index)
{
    return juce::isPositiveAndBelow (index, block.size()) ? (int) block.getUnchecked (index) : 0;
}

//==============================================================================
juce::String Preset::storableName (const juce::String& name)
{
    juce::String kept;
    for (auto character : name)
    {
        if (kept.length() >= maxNameLength)
            break;
        // Zero has to be ruled out before strchr(), which would otherwise match the string's
        // terminator. Rejected characters are dropped and do not count towards the limit:
        // "Lead/Pad $1" becomes "LeadPad 1".
        if (character > 0 && character < 0x80 && std::strchr (nameCharacters, (int) character) != nullptr)
            kept += juce::String::charToString (character);
    }
    return kept;
}

juce::MidiMessage Preset::store (int modelCode, int saveCommand, int bank, int slot, const juce::String& name)
{
    juce::Array<juce::uint8> bytes;
    writeSysExHeader (bytes, modelCode);
    bytes.add (dataByte (saveCommand));
    bytes.add (0x41);
    bytes.add (dataByte (bank));
    bytes.add (dataByte (slot));
    // These characters need no mask, because storableName() lets through only values below 0x80.
    // An empty result ends the message after the slot.
    for (auto character : storableName (name))
        bytes.add ((juce::uint8) character);
    return juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size());
}

juce::MidiMessage Preset::init (int modelCode, int kind)
{
    return makerSysEx (modelCode, { Command::presetInit, kind });
}

juce::MidiMessage Preset::fxSelect (int modelCode, int slot)
{
    return makerSysEx (modelCode, { Command::fxPresetSelect, slot });
}
} // namespace SequencerMessages
