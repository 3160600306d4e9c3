#include "WavFileFilter.h"

WavFileFilter::WavFileFilter() : juce::FileFilter (".Wav Filter") { formats.registerBasicFormats(); }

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
    const std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));
    if (reader == nullptr)
        return false;

    return reader->bitsPerSample >= 16 && reader->bitsPerSample <= 32
        && reader->numChannels >= 1 && reader->numChannels <= 2
        && reader->sampleRate >= 44100.0;
}
