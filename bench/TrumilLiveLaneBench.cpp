// One lane of the Trumil's live page at the tab's wide size (a graph of 800 x 160 with 64 steps):
// one drag event across it (the step stored, the repaint asked for, the four NRPN controllers
// built and handed to the tab), the same with the lane painted, and a full reload of the four
// lanes from the device object's lane block, each beside a floor that paints an empty component
// of the lane's size once.
#include <benchmark/benchmark.h>

#include "NamedControl.h"
#include "core/devices/Trumil.h"
#include "support/RecordingPageLink.h"
#include "support/RecordingTabLink.h"
#include "support/SyntheticMouse.h"
#include "tabs/trumilfamily/live/TrumilLiveSection.h"
#include "ui/shell/WexenAppLayoutHelper.h"

namespace
{
constexpr int laneWidth = 800, laneHeight = 160;

/** The tab as the page sees it, keeping nothing of what is sent: it counts the controllers. */
struct CountingTab : korvane::test::RecordingPageLink
{
    // An NRPN reaches this as its four controllers, one by one.
    void sendMidiMessage (int, const juce::MidiMessage& message) override { sent += message.getRawDataSize() > 0 ? 1 : 0; }
    long sent = 0;
};

/** The page in sequencer mode with its first lane at 64 steps and a device object whose lane
    block is full. */
struct LanePage
{
    LanePage()
    {
        link.connected = true;
        link.trumilFamily = trumil = new Trumil (nullptr, nullptr, "TRUMIL");
        for (int i = 0; i < 271; ++i)
            trumil->liveStepData.add ((juce::uint8) (i == 268 ? 0x60 : (i * 7) % 128));
        auto& service = *WexenAppLayoutHelper::getInstance();
        service.compactLayout = false;
        page = std::make_unique<TrumilLiveSection> (TrumilFamily::PageContext{ { link, 0, service, nullptr }, TrumilFamily::trumilModel(), tab });
        page->setBounds (0, 0, 1100, 600);
        page->setSequencerMode (true);
        named<juce::Button> (*page, "Bar4").setToggleState (true, juce::sendNotificationSync);
    }

    KorvaneSeqParamGraph& lane() { return named<KorvaneSeqParamGraph> (*page, "LaneGraph1"); }

    korvane::test::RecordingTabLink link{ 120 };
    CountingTab tab;
    Trumil* trumil = nullptr;
    std::unique_ptr<TrumilLiveSection> page;
};

struct Empty : juce::Component
{
    void paint (juce::Graphics&) override {}
};

void paintFloor (benchmark::State& state)
{
    Empty empty;
    empty.setBounds (0, 0, laneWidth, laneHeight);
    juce::Image image (juce::Image::ARGB, laneWidth, laneHeight, true);
    for (auto _ : state)
    {
        juce::Graphics g (image);
        empty.paintEntireComponent (g, true);
        benchmark::ClobberMemory();
    }
}

/** Drags back and forth across all 64 columns, one event an iteration. */
void drag (benchmark::State& state, bool paint)
{
    LanePage p;
    auto& lane = p.lane();
    korvane::test::SyntheticMouse mouse (lane);
    mouse.press (2, 80);
    juce::Image image (juce::Image::ARGB, laneWidth, laneHeight, true);
    int step = 0, direction = 1;
    for (auto _ : state)
    {
        step += direction;
        if (step == 63 || step == 0)
            direction = -direction;
        mouse.drag ((float) (step * laneWidth / 64 + 6), (float) (20 + (step * 37) % 120));
        if (paint)
        {
            juce::Graphics g (image);
            lane.paintEntireComponent (g, true);
        }
        benchmark::ClobberMemory();
    }
    mouse.release();
    state.counters["controllers per event"] = benchmark::Counter ((double) p.tab.sent / (double) state.iterations());
}

void dragEvent (benchmark::State& state) { drag (state, false); }
void dragEventPainted (benchmark::State& state) { drag (state, true); }

void reloadLanes (benchmark::State& state)
{
    LanePage p;
    for (auto _ : state)
    {
        p.page->getLanes().reloadLanes();
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK (paintFloor)->Name ("trumilLane<Floor>")->Unit (benchmark::kMicrosecond);
BENCHMARK (dragEvent)->Name ("trumilLane<DragEvent>")->Unit (benchmark::kMicrosecond);
BENCHMARK (dragEventPainted)->Name ("trumilLane<DragEventPainted>")->Unit (benchmark::kMicrosecond);
BENCHMARK (reloadLanes)->Name ("trumilLane<ReloadFourLanes>")->Unit (benchmark::kMicrosecond);
