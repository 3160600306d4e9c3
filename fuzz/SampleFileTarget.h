#pragma once

// A file dropped on the drum machine's sample page, however damaged (truncated headers, absurd
// sizes and rates, wrong chunk lengths), through the page's file check and everything the upload
// reads of it before its first message goes out. How the input is decoded into a file, what is
// done with it and what must hold of what would be sent; the libFuzzer entry point and the test
// suite's replay of every kept input share it.

#include "FuzzScratchFolder.h"
#include "core/FileSender.h"
#include "core/WavFileFilter.h"

#include <cstdint>

namespace fuzzTargets
{
/** Where the files are written: one folder per process. */
inline juce::File sampleFileFolder()
{
    static const auto folder = scratchFolder ("sample-file-fuzz");
    return folder;
}

/** The page's sender, with the formats the page registers; built once, as building the format
    readers for every input would cost more than reading the file. */
inline FileSender& sampleFileSender()
{
    static FileSender* sender = [] {
        auto* s = new FileSender();
        s->formatManager.registerBasicFormats();
        return s;
    }();
    return *sender;
}

/** Byte 0: bits 0-1 the file's extension (".wav", ".aif", ".aiff", ".WAV"). Byte 1: the slot
    (0 to 69: the last six are no slot). The rest is the file. */
inline bool sampleFile (const uint8_t* data, size_t size)
{
    if (size < 2)
        return true;

    const char* extensions[] = { ".wav", ".aif", ".aiff", ".WAV" };
    const int slot = data[1] % 70;
    const auto file = writeScratchFile (sampleFileFolder(), juce::String ("sample") + extensions[data[0] & 3], data + 2, size - 2);
    if (file == juce::File())
        return true;

    const WavFileFilter filter;
    (void) filter.isFileSuitable (file);
    if (filter.isDirectorySuitable (file.getParentDirectory()))
        return false;

    auto& sender = sampleFileSender();
    juce::Array<juce::MidiMessage> sent;
    const bool armed = sender.sendSampleFile (
        file, [&sent] (const juce::MidiMessage& m) { sent.add (m); return true; }, slot);

    bool sound = true;
    if (! armed)
    {
        // A refusal sends nothing and arms nothing.
        sound = sent.isEmpty() && ! sender.readyToSend && sender.getSampleData().isEmpty();
    }
    else
    {
        // One opening message for a slot that exists, announcing what the data block holds: its
        // 32-bit count of sample bytes, then that many bytes of 16-bit samples.
        const auto& block = sender.getSampleData();
        const auto* bytes = static_cast<const juce::uint8*> (block.getData());
        const auto total = (juce::uint32) block.getSize();
        const juce::uint32 count = total >= 4 ? (juce::uint32) bytes[0] | (juce::uint32) bytes[1] << 8
                | (juce::uint32) bytes[2] << 16 | (juce::uint32) bytes[3] << 24
                                              : 0;
        sound = slot < FileSender::numSlots && sender.readyToSend && sent.size() == 1 && total >= 6
            && count == total - 4 && count % 2 == 0
            && FileSender::paddedLengthFor (total) <= FileSender::maxPaddedLength;

        if (sound)
        {
            const auto expected = FileSender::makeOpeningMessage (total, slot);
            const auto& opening = sent.getReference (0);
            sound = opening.getRawDataSize() == expected.getRawDataSize()
                && std::memcmp (opening.getRawData(), expected.getRawData(), (size_t) expected.getRawDataSize()) == 0;
            for (int i = 1; sound && i < opening.getRawDataSize() - 1; ++i)
                sound = opening.getRawData()[i] < 0x80;
        }
    }

    sender.cancelUpload();
    return sound;
}
} // namespace fuzzTargets
