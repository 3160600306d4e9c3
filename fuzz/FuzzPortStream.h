#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstdint>

namespace fuzzTargets
{
/** The input as the bytes a port delivers; with `withHeader`, every F0 is followed by the maker's
    header and the model, so that the fuzzer spends its time past the header check. */
inline juce::MemoryBlock wireBytes (const uint8_t* data, size_t size, int model, bool withHeader)
{
    juce::MemoryOutputStream out;
    for (size_t i = 0; i < size; ++i)
    {
        out.writeByte ((char) data[i]);
        if (withHeader && data[i] == 0xf0)
            for (int b : { 0x00, 0x21, 0x07, model })
                out.writeByte ((char) b);
    }
    return out.getMemoryBlock();
}

/** Splits a byte stream into messages by the framework's parser, as an input port delivers them:
    running status, a data byte without a status before it dropped, a SysEx cut short at the next
    status byte. */
template <typename Callback>
void forEachPortMessage (const juce::MemoryBlock& wire, Callback&& callback)
{
    const auto* bytes = static_cast<const juce::uint8*> (wire.getData());
    const int total = (int) wire.getSize();
    juce::uint8 lastStatus = 0;

    for (int pos = 0; pos < total;)
    {
        if (bytes[pos] < 0x80 && lastStatus == 0)
        {
            ++pos;
            continue;
        }

        int used = 0;
        const juce::MidiMessage m (bytes + pos, total - pos, used, lastStatus, 0.0, false);
        pos += juce::jmax (1, used);
        if (m.getRawDataSize() < 1)
            continue;

        const auto status = m.getRawData()[0];
        if (status < 0xf0)
            lastStatus = status;
        else if (status < 0xf8)
            lastStatus = 0; // system common messages end running status

        callback (m);
    }
}
} // namespace fuzzTargets
