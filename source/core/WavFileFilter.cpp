#include "WavFileFilter.h"

#include <cstring>

namespace
{
/** Whether every marker and comment chunk of an AIFF file holds the entries it claims (each of
    them takes 8 bytes at least). Only the chunks' heads are read. A file that is no AIFF passes:
    it is its reader's to refuse. */
bool aiffChunksHoldTheirEntries (const juce::File& file)
{
    juce::FileInputStream in (file);
    char form[4]{}, kind[4]{};
    if (! in.openedOk() || in.read (form, 4) != 4)
        return true;
    const auto formLength = (juce::int64) (juce::uint32) in.readIntBigEndian();
    if (in.read (kind, 4) != 4 || std::memcmp (form, "FORM", 4) != 0
        || (std::memcmp (kind, "AIFF", 4) != 0 && std::memcmp (kind, "AIFC", 4) != 0))
        return true;

    constexpr juce::int64 smallestEntry = 8;
    // Chunk by chunk as the reader walks them: while a chunk starts before the form's end, as
    // its length claims, whatever the file holds.
    const auto size = in.getTotalLength();
    const auto formEnd = 8 + formLength;
    for (juce::int64 pos = 12; pos < formEnd;)
    {
        char tag[4]{};
        if (! in.setPosition (pos) || in.read (tag, 4) != 4)
            break;
        const auto length = (juce::int64) (juce::uint32) in.readIntBigEndian();
        const auto body = pos + 8;
        if (std::memcmp (tag, "MARK", 4) == 0 || std::memcmp (tag, "COMT", 4) == 0)
        {
            const auto held = juce::jmin (length, size - body);
            const auto claimed = held >= 2 ? (juce::int64) (juce::uint16) in.readShortBigEndian() : 0;
            if (claimed * smallestEntry > held - 2)
                return false;
        }
        const auto chunkEnd = body + length;
        pos = chunkEnd + (chunkEnd & 1);
    }
    return true;
}
} // namespace

WavFileFilter::WavFileFilter() : juce::FileFilter (".Wav Filter") { formats.registerBasicFormats(); }

std::unique_ptr<juce::AudioFormatReader> WavFileFilter::createReader (juce::AudioFormatManager& formats, const juce::File& file)
{
    if (! aiffChunksHoldTheirEntries (file))
        return nullptr;
    return std::unique_ptr<juce::AudioFormatReader> (formats.createReaderFor (file));
}

bool WavFileFilter::isDirectorySuitable (const juce::File&) const { return false; }

bool WavFileFilter::isFileSuitable (const juce::File& file) const
{
    if (file.isDirectory() || ! file.existsAsFile())
        return false;
    if (file.getSize() > maxFileBytes)
        return false;
    if (! file.hasFileExtension (".wav;.aif;.aiff"))
        return false;

    // The browser's thread and the message thread both ask.
    const juce::ScopedLock sl (lock);
    const auto reader = createReader (formats, file);
    if (reader == nullptr)
        return false;

    return reader->bitsPerSample >= 16 && reader->bitsPerSample <= 32
        && reader->numChannels >= 1 && reader->numChannels <= 2
        && reader->sampleRate >= 44100.0;
}
