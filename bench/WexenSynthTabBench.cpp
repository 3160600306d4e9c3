// The Wexen Synth tab with its instrument connected (a simulated one on in-process ports), each
// beside a floor built for the same device:
//  - opening the editor, from its construction to the first painted frame of the tab, against the
//    same with the placeholder frame as the device's tab;
//  - the 32 patch controllers coming from the instrument, handed from the tab's inbox to every
//    page in one tick, against the same tick into a tab whose handler does nothing;
//  - the librarian sending a local patch through the tab's send path (record, mirrors, the live
//    page), against the same 32 controllers written through the tab's link alone.
#include <benchmark/benchmark.h>
#include "FixedIterations.h"
#include "ConnectedInstrument.h"
#include "plugin/KorvanePluginAudioProcessor.h"
#include "core/MidiDevice.h"
#include "core/devices/WexenSynthRecord.h"
#include "support/TestSupport.h"
#include "support/sim/SimulatedInstrument.h"
#include "ui/shell/DeviceTabFactory.h"
#include "ui/shell/DeviceUiTab.h"
#include "plugin/EditorTabLink.h"
#include "plugin/KorvanePluginAudioProcessorEditor.h"
#include "ui/shell/PlaceholderDeviceTab.h"
#include "tabs/wexensynth/WexenSynthSection.h"
#include "library/LibraryTables.h"

#include <memory>

namespace
{
constexpr int wexenSynth = DeviceModel::wexenSynth;

/** A processor connected to a simulated Wexen Synth, identified: its record exists. */
struct ConnectedSynth : ConnectedInstrument
{
    ConnectedSynth()
        : ConnectedInstrument (wexenSynth, [] (const MidiDevice& device) { return device.wexenSynthRecord != nullptr; })
    {
    }
};

/** The floor of the dispatch: a tab that takes every message and does nothing with it. */
class IdleTab : public DeviceUiTab
{
public:
    using DeviceUiTab::DeviceUiTab;
    void showFirmwareVersion (const juce::String&, const juce::String&, bool) override {}
    void handleIncomingMidiMessage (const juce::MidiMessage&, int) override {}
    void setDevice (juce::WeakReference<MidiDevice>) override {}
    void storeControllerValue (const juce::MidiMessage&) override {}
};

enum class TabKind
{
    wexenSynth,
    placeholder,
    idle
};

std::unique_ptr<DeviceUiTab> makeTab (TabKind kind, KorvanePluginAudioProcessorEditor& editor, ConnectedSynth& c)
{
    auto link = std::make_unique<EditorTabLink> (editor, c.processor, c.device(), wexenSynth);
    switch (kind)
    {
        case TabKind::wexenSynth:
        {
            DeviceTabFactory::Context context{ c.processor, editor, c.device(), std::move (link), wexenSynth, {} };
            return findDeviceTabFactory (wexenSynth)->make (context);
        }
        case TabKind::placeholder:
            return std::make_unique<PlaceholderDeviceTab> (editor, wexenSynth, c.device().inputName, juce::String(),
                                                           std::move (link));
        case TabKind::idle: return std::make_unique<IdleTab> (editor, std::move (link));
    }
    return {};
}

std::unique_ptr<KorvanePluginAudioProcessorEditor> openEditorWith (TabKind kind, ConnectedSynth& c)
{
    auto editor = c.openEditorWith ([&] (KorvanePluginAudioProcessorEditor& e) { return makeTab (kind, e, c); });
    editor->showDeviceTab (0);
    return editor;
}

/** The editor's tab as ConnectedInstrument::ownTab takes it, if it is still of this kind: a
    rebuild would have put the model's own tab in place of a floor. */
DeviceUiTab* ownTabOfKind (TabKind kind, ConnectedSynth& c, KorvanePluginAudioProcessorEditor& editor)
{
    auto* tab = c.ownTab (editor);
    const bool ofKind = kind == TabKind::wexenSynth ? dynamic_cast<WexenSynthSection*> (tab) != nullptr
        : kind == TabKind::placeholder              ? dynamic_cast<PlaceholderDeviceTab*> (tab) != nullptr
                                                    : dynamic_cast<IdleTab*> (tab) != nullptr;
    return ofKind ? tab : nullptr;
}

void openEditorToFirstFrame (benchmark::State& state, TabKind kind)
{
    ConnectedSynth c;
    if (! c.connected)
    {
        state.SkipWithError ("the simulated instrument did not connect");
        return;
    }

    for (auto _ : state)
    {
        auto editor = openEditorWith (kind, c);
        if (editor->getDeviceTabs().isEmpty() || editor->getDeviceTabs()[0]->getContent() == nullptr || ! editor->getDeviceTabs()[0]->getContent()->isVisible())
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
        c.device().setTabSink (nullptr);
        editor = nullptr;
        c.settle();
        state.ResumeTiming();
    }
}

void deliverPatchControllers (benchmark::State& state, TabKind kind)
{
    ConnectedSynth c;
    if (! c.connected)
    {
        state.SkipWithError ("the simulated instrument did not connect");
        return;
    }
    auto editor = openEditorWith (kind, c);
    c.settle();
    auto* tab = ownTabOfKind (kind, c, *editor);
    if (tab == nullptr)
    {
        state.SkipWithError ("the tab asked for is not open");
        return;
    }

    // Two patches in turn: a control handed the value it already shows does no work.
    juce::Array<juce::MidiMessage> patches[2];
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < WexenSynthRecord::numValues; ++i)
            patches[p].add (juce::MidiMessage::controllerEvent (1, libraryTables::synthPatchControllers[i],
                                                                (i * 37 + p * 64) % 128));
    int next = 0;

    for (auto _ : state)
    {
        state.PauseTiming();
        for (const auto& m : patches[next])
            tab->postMidiMessage (m, 3);
        next = 1 - next;
        state.ResumeTiming();

        tab->getInbox()->deliver();
    }

    c.device().setTabSink (nullptr);
}
void sendLocalPatch (benchmark::State& state, bool throughTab)
{
    ConnectedSynth c;
    if (! c.connected)
    {
        state.SkipWithError ("the simulated instrument did not connect");
        return;
    }
    auto editor = openEditorWith (TabKind::wexenSynth, c);
    c.settle();
    auto* tab = dynamic_cast<WexenSynthSection*> (ownTabOfKind (TabKind::wexenSynth, c, *editor));
    if (tab == nullptr)
    {
        state.SkipWithError ("no Wexen Synth tab");
        return;
    }

    int next = 0;
    for (auto _ : state)
    {
        if (throughTab)
        {
            tab->page<WexenSynthPageSlot::librarian>().sendLocalPatch (0, next);
        }
        else
        {
            for (int i = 0; i < WexenSynthRecord::numValues; ++i)
                tab->getLink()->send (WexenSynthSender::librarian,
                                      juce::MidiMessage::controllerEvent (1, libraryTables::synthPatchControllers[i],
                                                                          (i * 37 + next * 64) % 128));
        }
        next = 1 - next;

        state.PauseTiming();
        tab->getInbox()->deliver();
        c.settle();
        tab = dynamic_cast<WexenSynthSection*> (ownTabOfKind (TabKind::wexenSynth, c, *editor));
        if (tab == nullptr)
        {
            state.SkipWithError ("the Wexen Synth tab went");
            break;
        }
        state.ResumeTiming();
    }
    c.device().setTabSink (nullptr);
}
} // namespace

BENCHMARK_CAPTURE (openEditorToFirstFrame, floor, TabKind::placeholder)
    ->Name ("openTab<Floor:WexenSynth placeholder>")
    ->Unit (benchmark::kMillisecond)
    ->Iterations (fixedIterations (30));
BENCHMARK_CAPTURE (openEditorToFirstFrame, wexenSynth, TabKind::wexenSynth)
    ->Name ("openTab<WexenSynth>")
    ->Unit (benchmark::kMillisecond)
    ->Iterations (fixedIterations (30));

BENCHMARK_CAPTURE (deliverPatchControllers, floor, TabKind::idle)
    ->Name ("patchControllers<Floor:idle tab>")
    ->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (deliverPatchControllers, wexenSynth, TabKind::wexenSynth)
    ->Name ("patchControllers<WexenSynth>")
    ->Unit (benchmark::kMillisecond);

BENCHMARK_CAPTURE (sendLocalPatch, floor, false)->Name ("sendLocalPatch<Floor:link writes>")->Unit (benchmark::kMicrosecond)->Iterations (fixedIterations (200));
BENCHMARK_CAPTURE (sendLocalPatch, wexenSynth, true)->Name ("sendLocalPatch<WexenSynth>")->Unit (benchmark::kMicrosecond)->Iterations (fixedIterations (200));
