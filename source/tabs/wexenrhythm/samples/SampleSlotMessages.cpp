/*
 * Builds the sample page's messages and turns incoming ones into a Reply. Outgoing SysEx goes
 * through one helper that adds the header; incoming bytes are matched against a table that gives
 * each reply its command, its subcommand and the length it needs. The rest looks up the alert
 * texts and fills in the overwrite questions.
 */
#include "SampleSlotMessages.h"
#include "core/SysExHeader.h"

namespace SampleSlotMessages
{
namespace
{
static_assert (alerts.size() == 10);

constexpr int headerLength = 5; // F0 00 21 07 66

// JUCE adds the F0 and F7 itself, so only the bytes between them are gathered here. Extra values
// are cut to 7 bits, as a set top bit would make them status bytes.
juce::MidiMessage sysEx (std::initializer_list<juce::uint8> command, const juce::Array<int>& extra = {})
{
    juce::Array<juce::uint8> bytes;
    writeSysExHeader (bytes, DeviceModel::wexenRhythm);
    for (auto b : command)
        bytes.add (b);
    for (auto b : extra)
        bytes.add ((juce::uint8) (b & 0x7f));
    return juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size());
}

/** The bytes each reply reads, past the command byte, and so the length it must have. */
struct ReplyRow
{
    int command, subCommand;
    ReplyKind kind;
    int lastByteRead;
};

// A subCommand of -1 accepts whatever follows the command. The lastByteRead index counts from the
// F0 at 0.
constexpr ReplyRow replyRows[] = {
    { .command = 0x18, .subCommand = -1, .kind = ReplyKind::slotReport, .lastByteRead = 5 },
    { .command = 0x19, .subCommand = 0x02, .kind = ReplyKind::optimiseProgress, .lastByteRead = 9 },
    { .command = 0x19, .subCommand = 0x03, .kind = ReplyKind::optimiseComplete, .lastByteRead = 6 },
    { .command = 0x1b, .subCommand = 0x02, .kind = ReplyKind::deleteConfirmed, .lastByteRead = 7 },
    { .command = 0x64, .subCommand = 0x02, .kind = ReplyKind::uploadAccepted, .lastByteRead = 6 },
    { .command = 0x64, .subCommand = 0x05, .kind = ReplyKind::uploadReceived, .lastByteRead = 6 },
    { .command = 0x64, .subCommand = 0x06, .kind = ReplyKind::uploadFailed, .lastByteRead = 7 },
};
} // namespace

std::optional<Reply> parseReply (const juce::MidiMessage& message)
{
    const auto* d = message.getRawData();
    const int size = message.getRawDataSize();
    if (size < headerLength + 2 || ! hasMakerHeader (d, size) || d[4] != DeviceModel::wexenRhythm
        || d[size - 1] != 0xf7)
        return std::nullopt;

    for (const auto& row : replyRows)
    {
        // In a 7-byte message d[6] is the closing F7, so a subcommand is compared only from 8
        // bytes on.
        if (d[5] != row.command || (row.subCommand >= 0 && (size < 8 || d[6] != row.subCommand)))
            continue;
        // The F7 follows the last byte the reply is read to.
        if (size < row.lastByteRead + 2)
            return std::nullopt;

        Reply reply{ row.kind };
        switch (row.kind)
        {
            case ReplyKind::optimiseProgress:
                // Bytes 1 and 5 give 133; the mask keeps the result within 0 to 255.
                reply.block = (d[7] * 128 + d[8]) & 0xff;
                reply.slot = d[9];
                break;
            case ReplyKind::deleteConfirmed: reply.slot = d[7]; break;
            case ReplyKind::uploadFailed: reply.reason = d[7]; break;
            default: break;
        }
        return reply;
    }
    return std::nullopt;
}

// Slots must lie within 0 to 63: a single 127 would form the same bytes as deleteAllSlots.
juce::MidiMessage deleteSlots (const juce::Array<int>& slots) { return sysEx ({ 0x1b, 0x01 }, slots); }
juce::MidiMessage deleteAllSlots() { return sysEx ({ 0x1b, 0x01, allSlots }); }
juce::MidiMessage optimiseMemory() { return sysEx ({ 0x19, 0x01 }); }
juce::MidiMessage slotPressed (int slot) { return juce::MidiMessage::controllerEvent (1, slotPressController, slot & 0x7f); }

// Searches by id, so the table's order matters only for the fallback, its last entry.
const AlertText& alertFor (AlertId id) noexcept
{
    for (const auto& a : alerts)
        if (a.id == id)
            return a;
    return alerts.back();
}

juce::String overwriteSlotMessage (int slotNumber, const juce::String& fileName)
{
    return "Are you sure you want to overwrite slot " + juce::String (slotNumber) + " with\n\"" + fileName + "\" ?";
}

juce::String overwriteSlotsMessage (int firstSlotNumber, int lastSlotNumber)
{
    return "This will overwrite slots:\n" + juce::String (firstSlotNumber) + " - " + juce::String (lastSlotNumber)
        + "\n Do you wish to continue?";
}
} // namespace SampleSlotMessages
