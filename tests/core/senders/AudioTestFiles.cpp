#include "AudioTestFiles.h"

namespace korvane::test
{
bool writeAudioFile (const juce::File& file, double sampleRate, int channels, int bitsPerSample, int numSamples,
                     const std::function<float (int, int)>& sample)
{
    std::unique_ptr<juce::AudioFormat> format;
    if (file.hasFileExtension (".wav"))
        format = std::make_unique<juce::WavAudioFormat>();
    else
        format = std::make_unique<juce::AiffAudioFormat>();

    file.deleteFile();
    auto stream = file.createOutputStream();
    if (stream == nullptr)
        return false;

    std::unique_ptr<juce::AudioFormatWriter> writer (format->createWriterFor (stream.get(), sampleRate, (unsigned int) channels,
                                                                              bitsPerSample, {}, 0));
    if (writer == nullptr)
        return false;
    stream.release(); // the writer owns it now

    juce::AudioBuffer<float> buffer (channels, juce::jmax (1, numSamples));
    for (int ch = 0; ch < channels; ++ch)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (ch, i, sample (ch, i));
    return writer->writeFromAudioSampleBuffer (buffer, 0, numSamples);
}

juce::Array<int> samplesOf (const juce::MemoryBlock& sampleData)
{
    juce::Array<int> samples;
    const auto* bytes = static_cast<const juce::uint8*> (sampleData.getData());
    for (size_t i = 4; i + 1 < sampleData.getSize(); i += 2)
        samples.add ((juce::int16) (juce::uint16) (bytes[i] | (bytes[i + 1] << 8)));
    return samples;
}
} // namespace korvane::test
