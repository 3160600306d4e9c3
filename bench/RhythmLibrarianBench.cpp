// The drum machine's pattern librarian with a simulated Wexen Rhythm connected:
//  - one pattern shown in the editor (showPatternSteps: 128 step messages handed to the pattern
//    page, each under the message-manager lock), beside building the same 128 messages without
//    handing them on (the floor);
//  - a bank send of sixteen local patterns to the instrument's port (each slot read from the
//    library, its pattern message, animation dump, lane follow-up and store request sent and the
//    pages fed), beside reading the same entries and building the same pattern, animation and
//    store messages without handing them on (the floor).
#include <benchmark/benchmark.h>
#include "ConnectedInstrument.h"
#include "core/devices/RhythmState.h"
#include "library/LocalRhythmFileManager.h"
#include "tabs/firstgen/FirstGenLibrarian.h"
#include "tabs/wexenrhythm/presets/RhythmLibraryEntries.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"
#include "tabs/wexenrhythm/presets/WexenRhythmPresetPageSection.h"
#include "tabs/wexenrhythm/WexenRhythmSection.h"

namespace
{
constexpr int rhythmModel = 102;

struct LibrarianRhythmTab
{
    LibrarianRhythmTab() : c (rhythmModel, [] (const MidiDevice& d) { return d.rhythmState != nullptr; }),
                           editor (c.processor)
    {
        take (c.showOwnTab (editor));
    }

    /** Lets the simulated instrument take what was written and takes the tab again after it. */
    void settle()
    {
        c.settle();
        take (c.ownTab (editor));
    }

    bool ready() const { return c.connected && page != nullptr && tab->getRhythmLibrary() != nullptr; }

    ConnectedInstrument c;
    KorvanePluginAudioProcessorEditor editor;
    WexenRhythmSection* tab = nullptr;
    WexenRhythmPresetPageSection* page = nullptr;

private:
    void take (DeviceUiTab* shown)
    {
        tab = dynamic_cast<WexenRhythmSection*> (shown);
        page = tab != nullptr ? dynamic_cast<WexenRhythmPresetPageSection*> (tab->getPage (RhythmPage::presetManager)) : nullptr;
    }
};

void showPatternSteps (benchmark::State& state, bool floor)
{
    LibrarianRhythmTab t;
    if (! t.ready())
    {
        state.SkipWithError ("the drum machine's tab did not open");
        return;
    }
    juce::uint8 steps[128]{};
    for (int i = 0; i < 128; i += 3)
        steps[i] = 1;

    for (auto _ : state)
    {
        if (floor)
        {
            for (int row = 0; row < 8; ++row)
                for (int step = 0; step < 16; ++step)
                {
                    auto m = juce::MidiMessage::controllerEvent (1, 102 + row, step + (steps[row * 16 + step] != 0 ? 64 : 0));
                    benchmark::DoNotOptimize (m.getRawData());
                }
        }
        else
            t.tab->showPatternSteps (steps);
    }
}

void bankSend (benchmark::State& state, bool floor)
{
    LibrarianRhythmTab t;
    if (! t.ready())
    {
        state.SkipWithError ("the drum machine's tab did not open");
        return;
    }
    int iteration = 0;

    for (auto _ : state)
    {
        // Looked up from the tab at each use: settling may have rebuilt it.
        auto& librarian = t.page->getLibrarian (0);
        auto* document = t.tab->getRhythmLibrary()->patternDoc.get();
        for (int slot = 0; slot < 16; ++slot)
        {
            if (! floor)
            {
                librarian.storeLocalEntry (0, slot);
                continue;
            }
            auto result = RhythmLibraryEntries::Result::done;
            auto* entry = RhythmLibraryEntries::findEntry (document, 0, slot, false, result);
            juce::uint8 steps[128], animation[80];
            if (entry == nullptr || RhythmLibraryEntries::readPattern (*entry, steps, animation) != RhythmLibraryEntries::Result::done)
            {
                state.SkipWithError ("the factory bank has a damaged pattern");
                return;
            }
            auto pattern = RhythmMessages::pattern (slot, steps);
            auto dump = RhythmMessages::animationDump (animation);
            juce::Array<juce::uint8> body{ 0x11, 0x01, (juce::uint8) slot };
            body.addArray (FirstGenLibrarian::storeNameBytes (entry->getStringAttribute ("name"), 16));
            auto store = RhythmMessages::sysEx (body);
            benchmark::DoNotOptimize (pattern.getRawData());
            benchmark::DoNotOptimize (dump.getRawData());
            benchmark::DoNotOptimize (store.getRawData());
        }

        // The simulated instrument takes what was written outside the timing.
        if (++iteration % 10 == 0)
        {
            state.PauseTiming();
            t.settle();
            if (! t.ready())
            {
                state.SkipWithError ("the drum machine's tab went");
                break;
            }
            state.ResumeTiming();
        }
    }
}
} // namespace

BENCHMARK_CAPTURE (showPatternSteps, floor, true)->Name ("showPatternSteps<Floor:128 step messages built>")->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (showPatternSteps, pages, false)->Name ("showPatternSteps<128 messages to the pattern page>")->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (bankSend, floor, true)->Name ("rhythmBankSend<Floor:16 patterns read and built>")->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (bankSend, port, false)->Name ("rhythmBankSend<16 patterns to the instrument>")->Unit (benchmark::kMillisecond);
