/*
 * Translates host tempo, transport and MIDI into what an instrument receives. Tempo is split into
 * two controller values and can be joined again, while the model table decides whether a model
 * takes tempo and which start or stop bytes it gets. Host messages are filtered by their status
 * byte, and channel messages can be moved to another channel. The message overloads hand their raw
 * bytes to the pointer versions, which hold the rules.
 */
#include "HostSync.h"
#include "ModelTable.h"

#include <cstring>

namespace HostSync
{
TempoControllers tempoToControllers (double bpm)
{
    // The instruments decode exactly this split, so the float arithmetic is part of the format.
    const float tempo = juce::jlimit (40.0f, 295.0f, (float) bpm);
    const int base = ((int) tempo) & ~1;
    const double rest = (double) tempo - base;
    const int odd = rest >= 1.0 ? 1 : 0;
    // The small bias keeps exact multiples of 0.05 (120.5) from truncating one step low.
    const int steps = juce::jlimit (0, 19, (int) ((rest - odd) / 0.05 + 1.0e-9));
    // For 121.5 bpm, base is 120, odd is 1 and steps is 10, giving coarse 40 and fine 84.
    return { (base - 40) / 2, 64 * odd + 2 * steps };
}

double controllersToTempo (int coarse, int fine)
{
    // Halving fine and taking it modulo 32 strips the odd-bpm bit: 84 gives 42, then 10, so 0.5
    // bpm.
    return 40 + 2 * coarse + (fine / 64) + ((fine / 2) % 32) * 0.05;
}

FilterResult filterHostMessage (const juce::MidiMessage& m, juce::uint8 mask, bool offline)
{
    return filterHostMessage (m.getRawData(), m.getRawDataSize(), mask, offline);
}

FilterResult filterHostMessage (const juce::uint8* data, int size, juce::uint8 mask, bool offline) noexcept
{
    if (data == nullptr || size < 1 || data[0] < 0x80 || data[0] >= 0xF0)
        return {};

    auto blocked = [mask] (juce::uint8 bit) { return (mask & bit) != 0; };

    switch (data[0] & 0xF0)
    {
        case 0x80:
        case 0x90:
            return { ! blocked (blockNotes) && ! offline, false };

        case 0xB0:
        {
            // A Control Change cut short gets -1, which falls outside the basic group, so
            // blockControllers decides it.
            const int controller = size > 1 ? data[1] : -1;
            const bool basic = controller == 0 || controller == 1 || controller == 11 || controller == 64;
            if (basic)
            {
                const bool passes = ! blocked (blockBasicControllers);
                return { passes, passes && controller == 64 };
            }
            const bool passes = ! blocked (blockControllers);
            return { passes, passes };
        }

        case 0xC0: return { ! blocked (blockProgramChanges), false };
        case 0xA0:
        case 0xD0: return { ! blocked (blockPressure), false };
        case 0xE0: return { ! blocked (blockPitchBend), false };
        default: return {};
    }
}

bool modelTakesTempo (int modelCode)
{
    return ModelTable::get (modelCode).takesTempo;
}

int makeTransportMessage (int modelCode, bool start, juce::uint8* bytes)
{
    switch (ModelTable::get (modelCode).transport)
    {
        case ModelTable::Transport::startStopSysEx:
        {
            const juce::uint8 message[] = { 0xF0, 0x00, 0x21, 0x07, (juce::uint8) modelCode, 0x24,
                                            (juce::uint8) (start ? 1 : 0), 0xF7 };
            std::memcpy (bytes, message, sizeof (message));
            return (int) sizeof (message);
        }
        case ModelTable::Transport::realtimeStartStop:
            bytes[0] = start ? 0xFA : 0xFC;
            return 1;
        case ModelTable::Transport::none:
            break;
    }
    return 0;
}

void rechannelInPlace (juce::uint8* bytes, int size, int midiChannel, bool useAlternateChannel, int alternateChannel) noexcept
{
    if (bytes == nullptr || size < 1 || bytes[0] < 0x80 || bytes[0] >= 0xF0)
        return;

    const int status = bytes[0] & 0xF0;
    int channel = midiChannel;

    if (useAlternateChannel)
    {
        // Notes, pressure, pitch bend and controller 74 keep the channel they arrived on.
        const bool moves = status == 0xC0 || (status == 0xB0 && size > 1 && bytes[1] != 74);
        if (! moves)
            return;
        channel = alternateChannel;
    }

    // Channel 3 turns 0xB0 into 0xB2. Without the limit, channel 0 would become -1 and turn the
    // status byte into 0xFF.
    bytes[0] = (juce::uint8) (status | (juce::jlimit (1, 16, channel) - 1));
}

juce::MidiMessage rechannel (const juce::MidiMessage& message, int midiChannel, bool useAlternateChannel, int alternateChannel)
{
    const int size = message.getRawDataSize();
    // Channel messages have at most three bytes, so longer ones can go back untouched and the
    // fixed buffer suffices.
    if (size < 1 || size > 3)
        return message;

    juce::uint8 bytes[3]{};
    std::memcpy (bytes, message.getRawData(), (size_t) size);
    rechannelInPlace (bytes, size, midiChannel, useAlternateChannel, alternateChannel);
    return juce::MidiMessage (bytes, size, message.getTimeStamp());
}
} // namespace HostSync
