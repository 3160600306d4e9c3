#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <functional>

namespace korvane::test
{
/** Writes a real audio file with JUCE's writers: "wav" or "aiff" by the file's extension.
    sample (channel, index) gives each sample; 32 bits means float samples (exact round trip). */
bool writeAudioFile (const juce::File& file, double sampleRate, int channels, int bitsPerSample, int numSamples,
                     const std::function<float (int channel, int index)>& sample);

/** The 16-bit samples of a sample data block (after its 4-byte count). */
juce::Array<int> samplesOf (const juce::MemoryBlock& sampleData);
} // namespace korvane::test
