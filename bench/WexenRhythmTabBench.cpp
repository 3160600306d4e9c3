// The drum-machine tab with a simulated Wexen Rhythm connected:
//  - opening the editor, from its construction to the first painted frame of the tab, beside the
//    same editor given the model's PlaceholderDeviceTab that the bench builds and binds (the floor);
//  - one step report (Control Change 119), parsed by the port wrapper beforehand, from the tab's
//    inbox to every page that follows it, one page painted after it (the pattern page, the tempo
//    page's step labels, the live page's step labels, the fill editor's playing column), beside
//    one controller that only the kit page follows, that page painted after it (the floor);
//  - a sample-slot reply recolouring the live page's 64 pads, the page painted after it, beside
//    painting the live page unchanged (the floor);
//  - the kit page's INIT with ALL on (144 controllers sent through the tab, each shown on its voice
//    panel and stored), beside the same 144 controllers written through the port wrapper alone
//    (the floor);
//  - the animation page's full refresh: four lanes reloaded from the state block.
#include <benchmark/benchmark.h>
#include "FixedIterations.h"
#include "ConnectedInstrument.h"
#include "NamedControl.h"
#include "core/devices/RhythmState.h"
#include "library/LibraryTables.h"
#include "tabs/wexenrhythm/live/WexenRhythmLiveSection.h"
#include "tabs/wexenrhythm/WexenRhythmSection.h"
#include "plugin/EditorTabLink.h"
#include "plugin/KorvanePluginAudioProcessorEditor.h"
#include "ui/shell/PlaceholderDeviceTab.h"

#include <array>
#include <memory>

namespace
{
void paintWhole (juce::Component& c)
{
    juce::Image frame (juce::Image::ARGB, juce::jmax (1, c.getWidth()), juce::jmax (1, c.getHeight()), true);
    {
        juce::Graphics g (frame);
        c.paintEntireComponent (g, true);
    }
    benchmark::DoNotOptimize (frame.getPixelAt (frame.getWidth() / 2, frame.getHeight() / 2));
}

constexpr int rhythmModel = 102;

/** A processor connected to a simulated drum machine, its state block made. */
struct ConnectedRhythm : ConnectedInstrument
{
    ConnectedRhythm()
        : ConnectedInstrument (rhythmModel, [] (const MidiDevice& device) { return device.rhythmState != nullptr; })
    {
    }
};

/** The editor on the connection with the placeholder tab for the drum machine in place of its own. */
std::unique_ptr<KorvanePluginAudioProcessorEditor> openEditorWithPlaceholder (ConnectedRhythm& c)
{
    return c.openEditorWith ([&] (KorvanePluginAudioProcessorEditor& editor) -> std::unique_ptr<DeviceUiTab> {
        return std::make_unique<PlaceholderDeviceTab> (editor, rhythmModel, c.device().inputName, juce::String(),
                                                       std::make_unique<EditorTabLink> (editor, c.processor, c.device(), rhythmModel));
    });
}

void openRhythmEditor (benchmark::State& state, bool placeholderFloor)
{
    ConnectedRhythm c;
    if (! c.connected)
    {
        state.SkipWithError ("the simulated instrument did not connect");
        return;
    }

    for (auto _ : state)
    {
        // The floor: the same window over the same connected instrument with the placeholder tab
        // for the model, built and bound as the editor binds a tab.
        auto editor = placeholderFloor ? openEditorWithPlaceholder (c)
                                       : std::make_unique<KorvanePluginAudioProcessorEditor> (c.processor);
        editor->showDeviceTab (0);
        if (editor->getDeviceTabs().isEmpty() || editor->getDeviceTabs()[0]->getContent() == nullptr || ! editor->getDeviceTabs()[0]->getContent()->isVisible()
            || (dynamic_cast<PlaceholderDeviceTab*> (editor->getDeviceTabs()[0]) != nullptr) != placeholderFloor)
        {
            state.SkipWithError ("the tab asked for was not opened");
            break;
        }
        paintWhole (*editor);

        state.PauseTiming();
        editor = nullptr;
        c.settle();
        state.ResumeTiming();
    }
}

/** A controller reaching the tab: the wrapper's handling outside the timing, the hand-over from
    the inbox and the painting of the page that shows it inside. */
/** What a page shows while the step reports arrive. */
enum class Showing
{
    page,
    fillPlaying
};

void deliverController (benchmark::State& state, int controller, RhythmPage shownOn, Showing showing = Showing::page)
{
    ConnectedRhythm c;
    KorvanePluginAudioProcessorEditor editor (c.processor);
    auto* device = c.processor.midiDevices[0];
    auto* tab = dynamic_cast<WexenRhythmSection*> (c.showOwnTab (editor));
    if (! c.connected || device == nullptr || tab == nullptr || device->getTabSink() != tab->getInbox())
    {
        state.SkipWithError ("the drum machine's messages do not reach its tab");
        return;
    }
    auto& page = *tab->getPage (shownOn);
    page.setVisible (true);
    juce::Component* painted = &page;
    WexenRhythmLiveFillSection* fills = nullptr;
    if (showing == Showing::fillPlaying)
    {
        auto* live = dynamic_cast<WexenRhythmLiveSection*> (&page);
        if (live == nullptr)
        {
            state.SkipWithError ("no live page");
            return;
        }
        live->modeButton (WexenRhythmLiveSection::Mode::editFills).setToggleState (true, juce::sendNotification);
        fills = &live->getFillEditor();
        painted = fills;
    }
    int value = 0;

    for (auto _ : state)
    {
        state.PauseTiming();
        // The play position moves on as it does while the instrument plays.
        value = (value + 1) & 15;
        // A fill plays for one bar: the next one starts where it ends.
        if (fills != nullptr && ! fills->isFillPlaying())
            fills->playFill (1);
        device->handleIncomingMidiMessage (nullptr, juce::MidiMessage::controllerEvent (1, controller, value));
        device->handleAsyncUpdate();
        state.ResumeTiming();

        tab->getInbox()->deliver();
        paintWhole (*painted);
    }
}

/** The live page painted, after a sample-slot reply recoloured its pads (or unchanged). */
void slotReply (benchmark::State& state, bool reply)
{
    ConnectedRhythm c;
    KorvanePluginAudioProcessorEditor editor (c.processor);
    auto* tab = dynamic_cast<WexenRhythmSection*> (c.showOwnTab (editor));
    auto* live = tab != nullptr ? dynamic_cast<WexenRhythmLiveSection*> (tab->getPage (RhythmPage::live)) : nullptr;
    auto* record = tab != nullptr ? tab->getRhythmState() : nullptr;
    if (live == nullptr || record == nullptr)
    {
        state.SkipWithError ("no live page on a connected drum machine");
        return;
    }
    live->setVisible (true);
    const juce::uint8 bytes[] = { 0x00, 0x21, 0x07, 0x66, 0x18 };
    const auto message = juce::MidiMessage::createSysExMessage (bytes, (int) sizeof (bytes));
    int round = 0;

    for (auto _ : state)
    {
        state.PauseTiming();
        // Every reply changes what half the slots hold, so every pad takes new colours.
        ++round;
        record->slotOccupied.clearQuick();
        for (int n = 0; n < 64; ++n)
            record->slotOccupied.add ((juce::uint8) ((n + round) % 2));
        state.ResumeTiming();

        if (reply)
            tab->handleIncomingMidiMessage (message, message.getRawDataSize());
        paintWhole (*live);
    }
}
/** The editor open on the drum machine's tab, for the kit and animation benches. */
struct OpenRhythmTab
{
    OpenRhythmTab() : editor (c.processor)
    {
        device = c.processor.midiDevices[0];
        tab = dynamic_cast<WexenRhythmSection*> (c.showOwnTab (editor));
    }

    /** Lets the simulated instrument take what was written and takes the tab again after it. */
    void settle()
    {
        c.settle();
        tab = dynamic_cast<WexenRhythmSection*> (c.ownTab (editor));
    }

    bool ready() const { return c.connected && device != nullptr && tab != nullptr && tab->getPage (RhythmPage::kit) != nullptr; }

    ConnectedRhythm c;
    KorvanePluginAudioProcessorEditor editor;
    MidiDevice* device = nullptr;
    WexenRhythmSection* tab = nullptr;
};

void kitInit (benchmark::State& state, bool portFloor)
{
    OpenRhythmTab t;
    if (! t.ready())
    {
        state.SkipWithError ("the drum machine's tab did not open");
        return;
    }
    // The mixer of the tab as it is now, its ALL on: taken again after each settling.
    WexenRhythmMixerSection* mixer = nullptr;
    juce::Button* initButton = nullptr;
    auto takeMixer = [&] {
        mixer = &dynamic_cast<WexenRhythmParamSection&> (*t.tab->getPage (RhythmPage::kit)).getMixer();
        named<juce::Button> (*mixer, "ALL").setToggleState (true, juce::sendNotificationSync);
        initButton = &named<juce::Button> (*mixer, "INIT");
    };
    takeMixer();

    juce::Array<juce::MidiMessage> messages;
    for (int v = 0; v < 8; ++v)
        for (int i = 0; i < 19; ++i)
            if (i != 5)
                messages.add (juce::MidiMessage::controllerEvent (1, libraryTables::rhythmKitController (v, i), 0));
    int iteration = 0;

    for (auto _ : state)
    {
        if (portFloor)
            for (const auto& m : messages)
                t.device->sendMessage (m);
        else
            mixer->buttonClicked (initButton);

        // The simulated instrument takes what was written outside the timing.
        if (++iteration % 20 == 0)
        {
            state.PauseTiming();
            t.settle();
            if (! t.ready())
            {
                state.SkipWithError ("the drum machine's tab went");
                break;
            }
            takeMixer();
            state.ResumeTiming();
        }
    }
}

void animationRefresh (benchmark::State& state)
{
    OpenRhythmTab t;
    if (! t.ready() || t.tab->getRhythmState() == nullptr)
    {
        state.SkipWithError ("the drum machine's tab did not open");
        return;
    }
    auto* block = t.tab->getRhythmState()->currentAnimation();
    for (int i = 0; i < 80; ++i)
        block[i] = (juce::uint8) (i < 64 ? (i * 7) & 0x7f : (i < 68 ? i - 60 : (i < 72 ? i - 68 : 1)));
    const auto refresh = juce::MidiMessage::createSysExMessage (std::array<juce::uint8, 6>{ 0x00, 0x21, 0x07, 0x66, 0x1c, 0x7f }.data(), 6);

    for (auto _ : state)
        t.tab->getPage (RhythmPage::animation)->handleIncomingMidiMessage (refresh, refresh.getRawDataSize());
}
} // namespace

BENCHMARK_CAPTURE (kitInit, floor, true)->Name ("kitInitAllVoices<Floor:144 controllers through the port wrapper>")->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (kitInit, mixer, false)->Name ("kitInitAllVoices<INIT with ALL>")->Unit (benchmark::kMicrosecond);
BENCHMARK (animationRefresh)->Name ("animationFullRefresh<four lanes>")->Unit (benchmark::kMicrosecond);

BENCHMARK_CAPTURE (openRhythmEditor, floor, true)->Name ("openRhythmTab<Floor:placeholder tab>")->Unit (benchmark::kMillisecond)->Iterations (fixedIterations (30));
BENCHMARK_CAPTURE (openRhythmEditor, rhythm, false)->Name ("openRhythmTab<Wexen Rhythm>")->Unit (benchmark::kMillisecond)->Iterations (fixedIterations (30));

// Control Change 1 goes to the kit page only, where it sets one box of the shown voice: the least a
// page does with a controller, now that every page that follows controllers is built.
BENCHMARK_CAPTURE (deliverController, floor, 1, RhythmPage::kit)->Name ("rhythmMessage<Floor:controller to the kit page>")->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (deliverController, stepReport, 119, RhythmPage::pattern)->Name ("rhythmMessage<step report>")->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (deliverController, tempoLabels, 119, RhythmPage::rhythm)->Name ("rhythmMessage<step report, tempo page>")->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (deliverController, liveLabels, 119, RhythmPage::live)->Name ("rhythmMessage<step report, live page>")->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (deliverController, fillColumn, 119, RhythmPage::live, Showing::fillPlaying)->Name ("rhythmMessage<step report, playing fill column>")->Unit (benchmark::kMicrosecond);

BENCHMARK_CAPTURE (slotReply, floor, false)->Name ("rhythmSlotReply<Floor:live page painted unchanged>")->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (slotReply, recolour, true)->Name ("rhythmSlotReply<64 pads recoloured>")->Unit (benchmark::kMicrosecond);
