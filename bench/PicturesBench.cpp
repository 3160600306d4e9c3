// The live pictures as a knob turn redraws them: one waveform preview (200 x 120) recomputed for a
// new value and repainted, and one filter picture (300 x 150) rebuilt for a new cutoff and
// repainted, each beside the floor of painting an empty component of the same size. Painting goes
// into an image with the software renderer, on this one thread. Also the one-off cost of making a
// wave-table set, which the pictures pay the first time they show it.
#include <benchmark/benchmark.h>
#include "ui/tkx/Ostral5WaveformSlider.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/tkx/TKX_Filter_Drawer.h"
#include "ui/tkx/TKX_Filter_Plotter.h"
#include "ui/tkx/TKX_Wave_Table_Sets.h"

#include <vector>

namespace
{
void paintInto (juce::Component& component, juce::Image& image)
{
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
}

void emptyComponentFloor (benchmark::State& state, int width, int height)
{
    juce::Component empty;
    empty.setSize (width, height);
    juce::Image image (juce::Image::ARGB, width, height, true);
    for (auto _ : state)
    {
        paintInto (empty, image);
        benchmark::ClobberMemory();
    }
}

void wavePreviewFloor (benchmark::State& state) { emptyComponentFloor (state, 200, 120); }

/** A wave control under its family's look, its preview in the given mode, turned by one step a
    redraw as a drag would. */
template <typename Slider>
void wavePreview (benchmark::State& state, int mode, int waveIndex, int tableIndex)
{
    auto* helper = WexenAppLayoutHelper::getInstance();
    Slider slider (0);
    slider.setLookAndFeel (&helper->ostralLookAndFeel);
    slider.setRange (0.0, 127.0, 1.0);
    slider.setSize (200, 120);
    slider.preview->mode = mode;
    slider.preview->waveIndex = waveIndex;
    slider.preview->tableSource.tableIndex = tableIndex;
    slider.preview->tableSource.shape = 13;
    TKX_Wave_Shape_Generator::loadWaveTableSet (slider.preview->tableSource);
    juce::Image image (juce::Image::ARGB, 200, 120, true);
    int value = 0;
    for (auto _ : state)
    {
        value = (value + 1) % 128;
        slider.setValue ((double) value, juce::sendNotificationSync, 0);
        paintInto (slider, image);
        benchmark::ClobberMemory();
    }
    slider.setLookAndFeel (nullptr);
}

void wavePreviewTableBlend (benchmark::State& state) { wavePreview<Ostral5WaveformSlider> (state, 0, 0, 30); }
void wavePreviewComputedWave (benchmark::State& state) { wavePreview<Ostral5WaveformSlider> (state, 1, 34, 0); }
void wavePreviewNoiseMorph (benchmark::State& state) { wavePreview<Ostral5WaveformSlider> (state, 6, 0, 0); }

void filterPictureFloor (benchmark::State& state) { emptyComponentFloor (state, 300, 150); }

juce::ValueTree filterTree (int type)
{
    juce::ValueTree root ("Filter");
    for (const auto* name : { "FilterType", "Cutoff", "Resonance", "Morph" })
        root.appendChild (juce::ValueTree (name, { { "Value", 64 } }), nullptr);
    root.getChild (0).setProperty ("Value", type, nullptr);
    return root;
}

template <typename Picture>
void filterPicture (benchmark::State& state, int type)
{
    auto tree = filterTree (type);
    Picture picture (tree);
    picture.setColour (juce::Label::backgroundColourId, juce::Colour (0xFF272727));
    picture.setColour (juce::Label::textColourId, juce::Colours::white);
    picture.setSize (300, 150);
    juce::Image image (juce::Image::ARGB, 300, 150, true);
    int cutoff = 0;
    for (auto _ : state)
    {
        cutoff = (cutoff + 1) % 128;
        tree.getChild (1).setProperty ("Value", cutoff, nullptr);
        paintInto (picture, image);
        benchmark::ClobberMemory();
    }
}

void filterPicturePlotter (benchmark::State& state) { filterPicture<TKX_Filter_Plotter> (state, 24); }
void filterPictureDrawer (benchmark::State& state) { filterPicture<TKX_Filter_Drawer> (state, 1); }

void waveTableSetMadeOnFirstUse (benchmark::State& state)
{
    std::vector<float> frames ((size_t) (tkxFrameLength * tkxFramesPerSet));
    int set = 0;
    for (auto _ : state)
    {
        set = (set + 1) % TKX_Wave_Table_Sets::numSets;
        TKX_Wave_Table_Sets::compute (set, frames.data());
        benchmark::DoNotOptimize (frames.data());
    }
}
} // namespace

BENCHMARK (wavePreviewFloor)->Name ("wavePreview<Floor>")->Unit (benchmark::kMicrosecond);
BENCHMARK (wavePreviewTableBlend)->Name ("wavePreview<Ostral5WaveformSlider mode 0, shaped set>")->Unit (benchmark::kMicrosecond);
BENCHMARK (wavePreviewComputedWave)->Name ("wavePreview<Ostral5WaveformSlider mode 1, filtered noise>")->Unit (benchmark::kMicrosecond);
BENCHMARK (wavePreviewNoiseMorph)->Name ("wavePreview<Ostral5WaveformSlider mode 6>")->Unit (benchmark::kMicrosecond);
BENCHMARK (filterPictureFloor)->Name ("filterPicture<Floor>")->Unit (benchmark::kMicrosecond);
BENCHMARK (filterPicturePlotter)->Name ("filterPicture<TKX_Filter_Plotter>")->Unit (benchmark::kMicrosecond);
BENCHMARK (filterPictureDrawer)->Name ("filterPicture<TKX_Filter_Drawer>")->Unit (benchmark::kMicrosecond);
BENCHMARK (waveTableSetMadeOnFirstUse)->Name ("waveTableSet<compute one of 36>")->Unit (benchmark::kMicrosecond);
