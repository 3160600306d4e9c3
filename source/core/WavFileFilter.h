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

private:
    juce::CriticalSection lock;
    mutable juce::AudioFormatManager formats;

    JUCE_DECLARE_NON_COPYABLE (WavFileFilter)
};
