#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <unistd.h>

/** A folder of this process's own under the temporary folder, for the files the benchmarks write,
    deleted when the process ends. Named for the process, so that two runs at once (two checkouts
    on one machine) never rewrite a file that the other is reading. */
inline const juce::File& benchScratchFolder()
{
    struct Scratch
    {
        Scratch()
        {
            folder.deleteRecursively(); // left by an earlier process of the same number
            folder.createDirectory();
        }
        ~Scratch() { folder.deleteRecursively(); }

        const juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                      .getChildFile ("korvane-bench-" + juce::String ((int) ::getpid()));
    };
    static const Scratch scratch;
    return scratch.folder;
}

/** Writes a 16-bit 44.1 kHz WAV of two sines (one a channel); false when it could not. */
inline bool writeBenchWav (const juce::File& file, int channels, int samples)
{
    file.deleteFile();
    juce::WavAudioFormat wav;
    auto out = file.createOutputStream();
    if (out == nullptr)
        return false;
    std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (out.get(), 44100, (unsigned int) channels, 16, {}, 0));
    if (writer == nullptr)
        return false;
    out.release();
    juce::AudioBuffer<float> buffer (channels, samples);
    for (int ch = 0; ch < channels; ++ch)
        for (int i = 0; i < samples; ++i)
            buffer.setSample (ch, i, 0.5f * std::sin ((float) i * (ch == 0 ? 0.01f : 0.013f)));
    return writer->writeFromAudioSampleBuffer (buffer, 0, samples);
}

/** A 16-bit stereo 44.1 kHz file just under the instrument's 5,242,880 bytes, written once a
    process. */
inline const juce::File& fiveMegabyteSample()
{
    static const juce::File file = [] {
        auto f = benchScratchFolder().getChildFile ("five-megabytes.wav");
        writeBenchWav (f, 2, (5242880 - 104) / 4);
        return f;
    }();
    return file;
}
