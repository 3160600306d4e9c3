// The step grid at the tab's wide size (800 x 571) with all 64 steps and 128 notes shown and
// every voice of every step used: painting it whole, and applying a full sequence dump to it,
// each beside a floor that paints a component of that size filling itself once.
#include <benchmark/benchmark.h>
#include "ui/sequencer/StepSequencerComponent.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace
{
constexpr int tabWidth = 800, tabHeight = 571, voices = 8;

juce::Array<juce::uint8> fullDump()
{
    juce::Array<juce::uint8> block;
    for (int s = 0; s < 64; ++s)
        for (int v = 0; v < voices; ++v)
            for (int b : { 16 * v + (s % 16), 1 + (s * 13 + v * 29) % 127, 0, 0, 0, 0 })
                block.add ((juce::uint8) b);
    return block;
}

/** The slider of the lowest note shown, by the name the note editor's octave strip gives it. */
juce::Slider& lowestNoteSlider (juce::Component& root)
{
    std::function<juce::Slider*(juce::Component&)> find = [&] (juce::Component& c) -> juce::Slider* {
        if (auto* slider = dynamic_cast<juce::Slider*> (&c); slider != nullptr && ControlName::of (c) == "Lowest Note")
            return slider;
        for (auto* child : c.getChildren())
            if (auto* found = find (*child))
                return found;
        return nullptr;
    };
    auto* slider = find (root);
    if (slider == nullptr)
    {
        std::fputs ("the note editor has no slider named Lowest Note\n", stderr);
        std::fflush (stderr);
        std::abort();
    }
    return *slider;
}

/** A note editor showing the whole grid, in the Zarnel look. */
struct WholeGrid
{
    WholeGrid()
    {
        view.setLookAndFeel (&WexenAppLayoutHelper::getInstance()->zarnelLookAndFeel);
        view.setBounds (0, 0, tabWidth, tabHeight);
        lowestNoteSlider (view).setRange (0.0, 127.0, 1.0);
        view.noteRangeChanged (0, 128);
        view.setVisibleSteps (0, 64);
        view.setNumSteps (48);
        view.noteDataReceived (fullDump());
    }
    ~WholeGrid() { view.setLookAndFeel (nullptr); }

    StepSequencerComponent view{ voices };
};

struct Filled : juce::Component
{
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff5d7080)); }
};

void paintFloor (benchmark::State& state)
{
    Filled empty;
    empty.setBounds (0, 0, tabWidth, tabHeight);
    juce::Image image (juce::Image::ARGB, tabWidth, tabHeight, true);
    for (auto _ : state)
    {
        juce::Graphics g (image);
        empty.paintEntireComponent (g, true);
        benchmark::ClobberMemory();
    }
}

void paintWholeGrid (benchmark::State& state)
{
    WholeGrid grid;
    juce::Image image (juce::Image::ARGB, tabWidth, tabHeight, true);
    for (auto _ : state)
    {
        juce::Graphics g (image);
        grid.view.paintEntireComponent (g, true);
        benchmark::ClobberMemory();
    }
}

void applyFullDump (benchmark::State& state)
{
    WholeGrid grid;
    const auto dump = fullDump();
    for (auto _ : state)
    {
        grid.view.noteDataReceived (dump);
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK (paintFloor)->Name ("stepGrid<Floor>")->Unit (benchmark::kMillisecond);
BENCHMARK (paintWholeGrid)->Name ("stepGrid<PaintAllSteps>")->Unit (benchmark::kMillisecond);
BENCHMARK (applyFullDump)->Name ("stepGrid<ApplyFullDump>")->Unit (benchmark::kMillisecond);
