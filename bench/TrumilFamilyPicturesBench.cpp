// The Trumil and WS2 tabs with their instrument connected (a simulated one on in-process ports):
// the first paint of the whole editor after a patch dump that changes every wave picture the
// tab shows (both oscillators and both LFO shapes; on the WS2 the oscillator banks too), beside
// painting it unchanged:
//  - unchanged: the tab painted again with nothing new (the floor of the ratio);
//  - warm: two dumps in turn, each picture already decoded at its size once before;
//  - cold: the picture cache emptied before each dump and the tab's waveform sliders made to
//    prepare their pictures again, as they do when the tab opens; the dump comes once that is
//    done (the counter says how long it took, on the cache's own threads);
//  - unprepared: the cache emptied and nothing prepared, so that each picture is decoded in the
//    paint itself (up to four PNG decodes): a dump that comes before the preparation is done.
// The dump is delivered outside the timing; only the paint is measured.
#include <benchmark/benchmark.h>
#include "FixedIterations.h"
#include "ConnectedInstrument.h"
#include "core/devices/PatchMaps.h"
#include "support/OffscreenWindow.h"
#include "support/sim/InstrumentDumps.h"
#include "ui/widgets/WaveformPictureCache.h"
#include "ui/widgets/WaveformPictureSlider.h"

#include <memory>

namespace
{
struct Connected : ConnectedInstrument
{
    explicit Connected (int modelCode)
        : ConnectedInstrument (modelCode, [] (const MidiDevice& device) { return device.hasDeviceObject(); })
    {
    }
};

/** A dump of the model whose picture controllers all hold values of their own for this seed. */
juce::MidiMessage pictureDump (int modelCode, int seed)
{
    const bool trumil = modelCode == 120;
    const auto base = korvane::test::InstrumentContent::makeRealistic (modelCode, 7).patchDump();
    juce::Array<juce::uint8> bytes (base.getRawData(), base.getRawDataSize());
    const auto* map = trumil ? PatchMaps::trumil : PatchMaps::ws2;
    const int count = trumil ? PatchMaps::trumilPatchSize : PatchMaps::ws2PatchSize;

    const std::pair<int, int> pictures[] = {
        { 16, 10 + seed * 40 },
        { 17, 20 + seed * 40 },
        { 39, 5 + seed * 60 },
        { 50, 15 + seed * 60 },
        { 37, trumil ? 63 : seed * 32 },
        { 48, trumil ? 63 : 16 + seed * 32 },
    };
    for (int i = 0; i < count; ++i)
        for (auto [controller, value] : pictures)
            if (map[i] == controller)
                bytes.set (8 + i, (juce::uint8) (value & 0x7f));
    return juce::MidiMessage (bytes.getRawDataPointer(), bytes.size());
}

void collectWaveSliders (juce::Component& parent, juce::Array<WaveformPictureSlider*>& found)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* slider = dynamic_cast<WaveformPictureSlider*> (child))
            found.add (slider);
        collectWaveSliders (*child, found);
    }
}

void paintOnce (KorvanePluginAudioProcessorEditor& editor, juce::Image& frame)
{
    juce::Graphics g (frame);
    editor.paintEntireComponent (g, true);
}

/** mode 0: unchanged; 1: warm; 2: cold; 3: unprepared. */
void firstPaintAfterPictureDump (benchmark::State& state, int modelCode, int mode)
{
    Connected c (modelCode);
    if (! c.connected || c.processor.midiDevices[0] == nullptr)
    {
        state.SkipWithError ("the simulated instrument did not connect");
        return;
    }
    auto editor = std::make_unique<KorvanePluginAudioProcessorEditor> (c.processor);
    // On the screen, as a user has it: the sliders prepare their pictures only there.
    korvane::test::OffscreenWindow window (editor->getLocalBounds());
    window.addAndMakeVisible (*editor);
    if (c.showOwnTab (*editor) == nullptr)
    {
        state.SkipWithError ("no tab was opened");
        return;
    }
    auto* device = c.processor.midiDevices[0];
    juce::SharedResourcePointer<WaveformPictureCache> pictures;
    juce::Image frame (juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true);

    // A dump may rebuild the tabs once the editor takes it: the tab is taken again before each.
    const juce::MidiMessage dumps[] = { pictureDump (modelCode, 0), pictureDump (modelCode, 1) };
    auto deliver = [&] (const juce::MidiMessage& dump) {
        auto* tab = c.ownTab (*editor);
        if (tab == nullptr)
            return false;
        device->handleIncomingMidiMessage (nullptr, dump);
        device->handleAsyncUpdate();
        tab->getInbox()->deliver();
        return true;
    };
    // Both patches painted once, so that the warm pictures are in the cache at their sizes.
    for (const auto& dump : dumps)
    {
        if (! deliver (dump))
        {
            state.SkipWithError ("no tab to hand the dump to");
            return;
        }
        paintOnce (*editor, frame);
    }
    size_t next = 0;
    double preparingMs = 0.0;
    int prepared = 0;

    for (auto _ : state)
    {
        state.PauseTiming();
        if (mode >= 2)
            pictures->clear();
        if (mode == 2)
        {
            // The sliders of the tab as it is now: the last dump may have rebuilt it.
            if (c.ownTab (*editor) == nullptr)
            {
                state.SkipWithError ("no tab to prepare");
                break;
            }
            juce::Array<WaveformPictureSlider*> waveSliders;
            collectWaveSliders (*editor, waveSliders);
            const auto start = juce::Time::getMillisecondCounterHiRes();
            for (auto* slider : waveSliders)
                slider->resized();
            juce::MessageManager::getInstance()->runDispatchLoopUntil (2);
            pictures->waitUntilPrepared (120000);
            preparingMs += juce::Time::getMillisecondCounterHiRes() - start;
            ++prepared;
        }
        if (mode != 0)
        {
            if (! deliver (dumps[next]))
            {
                state.SkipWithError ("no tab to hand the dump to");
                break;
            }
            next = 1 - next;
        }
        state.ResumeTiming();

        paintOnce (*editor, frame);
        benchmark::DoNotOptimize (frame.getPixelAt (frame.getWidth() / 2, frame.getHeight() / 2));
    }
    if (prepared > 0)
        state.counters["prepare ms"] = preparingMs / prepared;
    state.counters["heldKiB"] = (double) pictures->bytesHeld() / 1024.0;
}
} // namespace

#define KORVANE_PICTURE_BENCH(name, code)                                     \
    BENCHMARK_CAPTURE (firstPaintAfterPictureDump, name##Unchanged, code, 0)  \
        ->Name ("pictureDumpPaint" #name "<Floor: unchanged>")                \
        ->Unit (benchmark::kMillisecond);                                     \
    BENCHMARK_CAPTURE (firstPaintAfterPictureDump, name##Warm, code, 1)       \
        ->Name ("pictureDumpPaint" #name "<warm>")                            \
        ->Unit (benchmark::kMillisecond);                                     \
    BENCHMARK_CAPTURE (firstPaintAfterPictureDump, name##Cold, code, 2)       \
        ->Name ("pictureDumpPaint" #name "<cold>")                            \
        ->Unit (benchmark::kMillisecond)                                      \
        ->Iterations (fixedIterations (4));                                   \
    BENCHMARK_CAPTURE (firstPaintAfterPictureDump, name##Unprepared, code, 3) \
        ->Name ("pictureDumpPaint" #name "<unprepared>")                      \
        ->Unit (benchmark::kMillisecond)

KORVANE_PICTURE_BENCH (Trumil, 120);
KORVANE_PICTURE_BENCH (WS2, 104);
