// The Zarnel8, Ostral8 and Ostral5 tabs with their instrument connected (a simulated one on
// in-process ports), beside the Trumil, whose tab is still the placeholder frame, as the floor:
//  - opening the editor, from its construction to the first painted frame of the tab (the
//    editor at its default size, painted whole into an image);
//  - a full patch dump, parsed by the port wrapper beforehand, handed from the tab's inbox to the
//    tab in one tick, applied to every panel the tab has.
#include <benchmark/benchmark.h>
#include "ConnectedInstrument.h"
#include "core/KorvanePluginAudioProcessor.h"
#include "core/MidiDevice.h"
#include "support/TestSupport.h"
#include "support/sim/InstrumentDumps.h"
#include "support/sim/SimulatedInstrument.h"
#include "ui/shell/DeviceUiTab.h"
#include "ui/shell/KorvanePluginAudioProcessorEditor.h"

#include <memory>

namespace
{
void openEditorToFirstFrame (benchmark::State& state, int modelCode)
{
    ConnectedInstrument c (modelCode);
    if (! c.connected)
    {
        state.SkipWithError ("the simulated instrument did not connect");
        return;
    }

    for (auto _ : state)
    {
        auto editor = std::make_unique<KorvanePluginAudioProcessorEditor> (c.processor);
        editor->showDeviceTab (0);
        if (editor->tabs.isEmpty() || editor->tabs[0]->content == nullptr || ! editor->tabs[0]->content->isVisible())
        {
            state.SkipWithError ("no tab was opened");
            break;
        }
        juce::Image frame (juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true);
        {
            juce::Graphics g (frame);
            editor->paintEntireComponent (g, true);
        }
        benchmark::DoNotOptimize (frame.getPixelAt (editor->getWidth() / 2, editor->getHeight() / 2));

        state.PauseTiming();
        editor = nullptr;
        c.settle();
        state.ResumeTiming();
    }
}

void applyFullPatchDump (benchmark::State& state, int modelCode)
{
    ConnectedInstrument c (modelCode);
    KorvanePluginAudioProcessorEditor editor (c.processor);
    editor.showDeviceTab (0);
    c.settle();
    auto* device = c.processor.midiDevices[0];
    if (! c.connected || device == nullptr || editor.tabs.isEmpty())
    {
        state.SkipWithError ("the simulated instrument did not connect");
        return;
    }
    auto& tab = *editor.tabs[0];
    tab.stopTimer(); // the bench empties the inbox itself, once per iteration
    if (device->getTabSink() != tab.getInbox())
    {
        state.SkipWithError ("the instrument's messages do not reach the tab");
        return;
    }
    // Two patches in turn: a control that is handed the value it already shows does no work, so
    // the same dump twice would measure nothing but the dispatch.
    const juce::MidiMessage dumps[] = { korvane::test::InstrumentContent::makeRealistic (modelCode, 7).patchDump(),
                                        korvane::test::InstrumentContent::makeRealistic (modelCode, 8).patchDump() };
    size_t next = 0;

    for (auto _ : state)
    {
        state.PauseTiming();
        device->handleIncomingMidiMessage (nullptr, dumps[next]);
        next = 1 - next;
        device->handleAsyncUpdate();
        state.ResumeTiming();

        tab.getInbox()->deliver();
    }
}
} // namespace

BENCHMARK_CAPTURE (openEditorToFirstFrame, floor, 120)->Name ("openTab<Floor:Trumil placeholder>")->Unit (benchmark::kMillisecond)->Iterations (30);
BENCHMARK_CAPTURE (openEditorToFirstFrame, zarnel8, 24)->Name ("openTab<Zarnel8>")->Unit (benchmark::kMillisecond)->Iterations (30);
BENCHMARK_CAPTURE (openEditorToFirstFrame, ostral8, 25)->Name ("openTab<Ostral8>")->Unit (benchmark::kMillisecond)->Iterations (30);
BENCHMARK_CAPTURE (openEditorToFirstFrame, ostral5, 26)->Name ("openTab<Ostral5>")->Unit (benchmark::kMillisecond)->Iterations (30);

BENCHMARK_CAPTURE (applyFullPatchDump, floor, 120)->Name ("patchDump<Floor:Trumil placeholder>")->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (applyFullPatchDump, zarnel8, 24)->Name ("patchDump<Zarnel8>")->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (applyFullPatchDump, ostral8, 25)->Name ("patchDump<Ostral8>")->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (applyFullPatchDump, ostral5, 26)->Name ("patchDump<Ostral5>")->Unit (benchmark::kMillisecond);
