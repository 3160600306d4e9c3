// The Zarnel8, Ostral8, Ostral5, Trumil and WS2 tabs with their instrument connected (a
// simulated one on in-process ports), each beside its floor: the placeholder tab built for the
// same model by the bench itself, in the same editor on the same connection:
//  - opening the editor, from its construction to the first painted frame of the tab (the
//    editor at its default size, painted whole into an image);
//  - a full patch dump, queued as the MIDI input thread queues it, then the port wrapper's pass
//    that parses it and hands it to the tab (a system-exclusive message at once, controllers in
//    the inbox's tick), applied to every panel the tab has.
#include <benchmark/benchmark.h>
#include "FixedIterations.h"
#include "ConnectedInstrument.h"
#include "plugin/KorvanePluginAudioProcessor.h"
#include "core/MidiDevice.h"
#include "support/TestSupport.h"
#include "support/sim/InstrumentDumps.h"
#include "support/sim/SimulatedInstrument.h"
#include "ui/shell/DeviceUiTab.h"
#include "plugin/EditorTabLink.h"
#include "plugin/KorvanePluginAudioProcessorEditor.h"
#include "ui/shell/PlaceholderDeviceTab.h"

#include <memory>

namespace
{
/** A processor connected to one simulated instrument of a model, its device object filled. */
struct Connected : ConnectedInstrument
{
    explicit Connected (int modelCode)
        : ConnectedInstrument (modelCode, [] (const MidiDevice& device) { return device.hasDeviceObject(); })
    {
    }
};

/** The editor on the connection with the placeholder tab for the instrument's model in place of
    the model's own. */
std::unique_ptr<KorvanePluginAudioProcessorEditor> openEditorWithPlaceholder (Connected& c, int modelCode)
{
    return c.openEditorWith ([&] (KorvanePluginAudioProcessorEditor& editor) -> std::unique_ptr<DeviceUiTab> {
        return std::make_unique<PlaceholderDeviceTab> (editor, modelCode, c.device().inputName, juce::String(),
                                                       std::make_unique<EditorTabLink> (editor, c.processor, c.device(), modelCode));
    });
}

void openEditorToFirstFrame (benchmark::State& state, int modelCode, bool floor)
{
    Connected c (modelCode);
    if (! c.connected)
    {
        state.SkipWithError ("the simulated instrument did not connect");
        return;
    }

    for (auto _ : state)
    {
        auto editor = floor ? openEditorWithPlaceholder (c, modelCode)
                            : std::make_unique<KorvanePluginAudioProcessorEditor> (c.processor);
        editor->showDeviceTab (0);
        if (editor->getDeviceTabs().isEmpty() || editor->getDeviceTabs()[0]->getContent() == nullptr || ! editor->getDeviceTabs()[0]->getContent()->isVisible()
            || (dynamic_cast<PlaceholderDeviceTab*> (editor->getDeviceTabs()[0]) != nullptr) != floor)
        {
            state.SkipWithError ("the tab asked for was not opened");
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

void applyFullPatchDump (benchmark::State& state, int modelCode, bool floor)
{
    Connected c (modelCode);
    if (! c.connected || c.processor.midiDevices[0] == nullptr)
    {
        state.SkipWithError ("the simulated instrument did not connect");
        return;
    }
    auto editorHolder = floor ? openEditorWithPlaceholder (c, modelCode)
                              : std::make_unique<KorvanePluginAudioProcessorEditor> (c.processor);
    auto& editor = *editorHolder;
    editor.showDeviceTab (0);
    c.settle();
    auto* device = c.processor.midiDevices[0];
    // Taken once the editor has settled, and still the floor's placeholder where one was put in.
    // Nothing below runs the message loop, so the editor rebuilds no tab under the bench: a dump
    // only marks the device list changed, for the editor's timer to take.
    auto* tab = c.ownTab (editor);
    if (tab == nullptr || (dynamic_cast<PlaceholderDeviceTab*> (tab) != nullptr) != floor)
    {
        state.SkipWithError ("the tab asked for is not open");
        return;
    }
    if (device->getTabSink() != tab->getInbox())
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
        state.ResumeTiming();

        // The wrapper's pass parses the dump and posts it to the tab's inbox, which on the message
        // thread hands a system-exclusive message over at once; the tick hands over the rest.
        device->handleAsyncUpdate();
        tab->getInbox()->deliver();
    }
}
} // namespace

// Each model beside its floor: the placeholder tab in the same editor on the same connection.
#define KORVANE_TAB_BENCH(name, code)                                   \
    BENCHMARK_CAPTURE (openEditorToFirstFrame, name##Floor, code, true) \
        ->Name ("openTab<Floor:" #name " placeholder>")                 \
        ->Unit (benchmark::kMillisecond)                                \
        ->Iterations (fixedIterations (30));                            \
    BENCHMARK_CAPTURE (openEditorToFirstFrame, name, code, false)       \
        ->Name ("openTab<" #name ">")                                   \
        ->Unit (benchmark::kMillisecond)                                \
        ->Iterations (fixedIterations (30));                            \
    BENCHMARK_CAPTURE (applyFullPatchDump, name##Floor, code, true)     \
        ->Name ("patchDump<Floor:" #name " placeholder>")               \
        ->Unit (benchmark::kMillisecond);                               \
    BENCHMARK_CAPTURE (applyFullPatchDump, name, code, false)->Name ("patchDump<" #name ">")->Unit (benchmark::kMillisecond)

KORVANE_TAB_BENCH (Zarnel8, 24);
KORVANE_TAB_BENCH (Ostral8, 25);
KORVANE_TAB_BENCH (Ostral5, 26);
KORVANE_TAB_BENCH (Trumil, 120);
KORVANE_TAB_BENCH (WS2, 104);
