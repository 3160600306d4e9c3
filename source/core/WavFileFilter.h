#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

/** The file filter of the drum machine's sample browser: only WAV and AIFF files the instrument
    can take (at most 5,242,880 bytes, 16 to 32 bits, one or two channels, at least 44100 Hz),
    and no folders. Each file's header is read; the readers' formats are registered once, since
    the browser checks every file of a folder. Any thread. */
class WavFileFilter : public juce::FileFilter
{
public:
    /** Largest file the instrument's sample memory takes. */
    static constexpr juce::int64 maxFileBytes = 5242880;

    WavFileFilter();

    bool isFileSuitable (const juce::File& file) const override;
    bool isDirectorySuitable (const juce::File& folder) const override;

    /** A reader of the file from the formats, or null for a file none of them reads and for an
        AIFF file whose marker or comment chunk claims more entries than it holds: the framework's
        reader reads every entry claimed (up to 65,535) whatever the chunk holds, which takes
        seconds of a file of a hundred bytes. */
    static std::unique_ptr<juce::AudioFormatReader> createReader (juce::AudioFormatManager& formats, const juce::File& file);

private:
    juce::CriticalSection lock;
    mutable juce::AudioFormatManager formats;

    JUCE_DECLARE_NON_COPYABLE (WavFileFilter)
};
