// The drum machine's sample page as the user browses: listing a folder of 2,000 sample files
// (each file opened to check it is one the instrument takes) beside listing the same folder's
// names alone; showing the waveform of a 5 MB file, from the click to the painted picture; and
// what a click costs the message thread while a preview plays: on another file (the preview and
// the waveform change files) and on a folder (the preview stops). A stop with no audio output
// running is timed beside the framework transport's own stop, which waits for an output.
#include <benchmark/benchmark.h>
#include "FixedIterations.h"
#include "SampleFiles.h"
#include "ui/widgets/AudioFilePlayer.h"
#include "core/WavFileFilter.h"
#include "ui/widgets/WexenFileBrowser.h"
#include "ui/widgets/WexenWaveformGraph.h"

#include <atomic>
#include <thread>

namespace
{
/** 2,000 short one-shots (a tenth of a second each), written once a process. */
const juce::File& twoThousandSamples()
{
    static const juce::File folder = [] {
        auto f = benchScratchFolder().getChildFile ("two-thousand");
        f.createDirectory();
        for (int i = 0; i < 2000; ++i)
            writeBenchWav (f.getChildFile ("hit " + juce::String (i).paddedLeft ('0', 4) + ".wav"), 1, 4410);
        return f;
    }();
    return folder;
}

void waitUntil (const std::function<bool()>& done)
{
    while (! done())
        std::this_thread::yield();
}

//==============================================================================
void SampleFolderListing_Floor (benchmark::State& state)
{
    size_t names = 0;
    for (auto _ : state)
    {
        juce::StringArray found;
        for (const auto& entry : juce::RangedDirectoryIterator (twoThousandSamples(), false, "*", juce::File::findFilesAndDirectories))
            found.add (entry.getFile().getFileName());
        names = (size_t) found.size();
        benchmark::DoNotOptimize (found.begin());
    }
    state.counters["rows"] = (double) names;
}
BENCHMARK (SampleFolderListing_Floor)->Name ("SampleFolderListing<NamesFloor>")->Unit (benchmark::kMillisecond)->UseRealTime();

/** The framework's contents list on its own thread, with no file check: what the browser's list
    costs before it opens a single file. */
void SampleFolderListing_ContentsList (benchmark::State& state)
{
    juce::TimeSliceThread thread ("listing");
    thread.startThread (juce::Thread::Priority::normal);
    juce::DirectoryContentsList list (nullptr, thread);
    list.setDirectory (twoThousandSamples(), true, true);
    waitUntil ([&] { return ! list.isStillLoading(); });

    for (auto _ : state)
    {
        list.refresh();
        waitUntil ([&] { return ! list.isStillLoading(); });
    }
    state.counters["rows"] = list.getNumFiles();
}
BENCHMARK (SampleFolderListing_ContentsList)->Name ("SampleFolderListing<JuceContentsListUnfiltered>")->Unit (benchmark::kMillisecond)->UseRealTime();

void SampleFolderListing_Browser (benchmark::State& state)
{
    WavFileFilter filter;
    WexenFileBrowser browser (&filter, nullptr, benchScratchFolder().getChildFile ("browser-directory.xml"));
    browser.setRoot (twoThousandSamples());
    waitUntil ([&] { return ! browser.isStillLoading(); });

    for (auto _ : state)
    {
        browser.refresh();
        waitUntil ([&] { return ! browser.isStillLoading(); });
    }
    state.counters["rows"] = browser.getDisplay().getModel()->getNumRows();
}
BENCHMARK (SampleFolderListing_Browser)->Name ("SampleFolderListing<WexenFileBrowser>")->Unit (benchmark::kMillisecond)->UseRealTime();

//==============================================================================
void SampleWaveform_FiveMegabytes (benchmark::State& state)
{
    WexenWaveformGraph graph;
    graph.setSize (400, 82);
    juce::Image image (juce::Image::ARGB, 400, 82, true);
    const auto& file = fiveMegabyteSample();

    for (auto _ : state)
    {
        // Each round reads the file anew, as the first look at it does.
        graph.forgetReadFiles();
        graph.showFile (file);
        waitUntil ([&] { return graph.getThumbnail().isFullyLoaded(); });
        juce::Graphics g (image);
        graph.paintEntireComponent (g, true);
        benchmark::ClobberMemory();
    }
    state.counters["file_MB"] = (double) file.getSize() / (1024.0 * 1024.0);
}
BENCHMARK (SampleWaveform_FiveMegabytes)->Name ("SampleWaveform<FiveMegabytes>")->Unit (benchmark::kMillisecond)->UseRealTime();

//==============================================================================
/** A preview playing, pulled by an audio output of 512-sample blocks at 44.1 kHz. */
struct PlayingPreview
{
    PlayingPreview()
    {
        player.prepareToPlay (512, 44100);
        audio = std::thread ([this] {
            juce::AudioBuffer<float> buffer (2, 512);
            while (running)
            {
                player.getNextAudioBlock (juce::AudioSourceChannelInfo (buffer));
                std::this_thread::sleep_for (std::chrono::microseconds (11610));
            }
        });
    }

    ~PlayingPreview()
    {
        running = false;
        audio.join();
        player.releaseResources();
    }

    AudioFilePlayer player{ false };
    std::atomic<bool> running{ true };
    std::thread audio;
};

void PreviewClick_AnotherFile (benchmark::State& state)
{
    const juce::File files[] = { twoThousandSamples().getChildFile ("hit 0001.wav"), fiveMegabyteSample() };
    PlayingPreview preview;
    WexenWaveformGraph graph;
    preview.player.loadAndPlay (files[0]);

    int next = 1;
    for (auto _ : state)
    {
        // What the page does for a click on a sample file.
        preview.player.loadAndPlay (files[next]);
        graph.showFile (files[next]);
        next = 1 - next;
    }
}
BENCHMARK (PreviewClick_AnotherFile)->Name ("PreviewClick<AnotherFile>")->Unit (benchmark::kMicrosecond)->UseRealTime();

void PreviewClick_FolderWhilePlaying (benchmark::State& state)
{
    PlayingPreview preview;
    const auto file = fiveMegabyteSample();
    for (auto _ : state)
    {
        state.PauseTiming();
        preview.player.loadAndPlay (file);
        while (preview.player.getState() != AudioFilePlayer::playing)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        state.ResumeTiming();

        // A click on a folder stops the preview; with an output running the stop returns once
        // the next block has faded out.
        preview.player.stopIfPlaying();
    }
}
BENCHMARK (PreviewClick_FolderWhilePlaying)->Name ("PreviewClick<FolderWhilePlaying>")->Unit (benchmark::kMillisecond)->UseRealTime();

void PreviewStopWithoutOutput_Player (benchmark::State& state)
{
    AudioFilePlayer player (false);
    const auto file = fiveMegabyteSample();
    for (auto _ : state)
    {
        state.PauseTiming();
        player.loadAndPlay (file);
        while (player.getState() != AudioFilePlayer::playing)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        state.ResumeTiming();
        player.stopIfPlaying();
    }
}
BENCHMARK (PreviewStopWithoutOutput_Player)->Name ("PreviewStopWithoutOutput<AudioFilePlayer>")->Unit (benchmark::kMillisecond)->UseRealTime();

/** The framework transport's stop with nothing pulling audio: the wait the player avoids. */
void PreviewStopWithoutOutput_TransportStop (benchmark::State& state)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    juce::AudioFormatReaderSource source (formats.createReaderFor (fiveMegabyteSample()), true);
    juce::AudioTransportSource transport;
    transport.setSource (&source, 0, nullptr, 44100);
    for (auto _ : state)
    {
        transport.start();
        transport.stop();
    }
    transport.setSource (nullptr);
}
BENCHMARK (PreviewStopWithoutOutput_TransportStop)->Name ("PreviewStopWithoutOutput<JuceTransportStop>")->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (fixedIterations (3));
} // namespace
