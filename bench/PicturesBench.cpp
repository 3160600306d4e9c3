// The live pictures as a knob turn redraws them: one waveform preview (200 x 120) recomputed for a
// new value and repainted, and one filter picture (300 x 150) rebuilt for a new cutoff and
// repainted, each beside the floor of painting an empty component of the same size. Painting goes
// into an image with the software renderer, on this one thread. Also the one-off cost of making a
// wave-table set, which the pictures pay the first time they show it.
//
// The Trumil and WS2 waveform sliders (180 x 180) turned to a wave whose picture was drawn before
// (warm) and to one never shown (cold: the embedded PNG decoded and shrunk to the knob), with the
// picture memory held after a sweep over all 128 waves; and one drag step of the Wexen filter
// graph (300 x 150): the edit sent, the knob shown, the curve rebuilt and repainted.
#include <benchmark/benchmark.h>
#include "ui/tkx/Ostral5WaveformSlider.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/tkx/TKX_Filter_Drawer.h"
#include "ui/tkx/TKX_Filter_Plotter.h"
#include "ui/shell/lookandfeel/TrumilLookAndFeel.h"
#include "ui/tkx/TKX_Wave_Table_Sets.h"
#include "ui/widgets/TrumilBoxSlider.h"
#include "ui/widgets/TrumilWaveformSlider.h"
#include "ui/widgets/WaveformPictureCache.h"
#include "ui/widgets/WexenFilterGraph.h"
#include "ui/widgets/WexenSynth2WaveformSlider.h"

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
    slider.getPreview().setMode (mode);
    slider.getPreview().setWaveIndex (waveIndex);
    slider.getPreview().loadWaveTableSet (tableIndex, 13);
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
constexpr int waveformSide = 180;

void waveformFloor (benchmark::State& state) { emptyComponentFloor (state, waveformSide, waveformSide); }

/** A waveform slider under its family's look, turned one wave further each step. Warm: every
    picture was drawn once before. Cold: the pictures are dropped before each step, so each one is
    decoded from its resource again. */
template <typename Slider>
void waveformSlider (benchmark::State& state, int waveSet, bool cold)
{
    TrumilLookAndFeel lookAndFeel;
    Slider slider (waveSet);
    slider.setLookAndFeel (&lookAndFeel);
    slider.setRange (0.0, 127.0, 1.0);
    slider.setSize (waveformSide, waveformSide);
    juce::SharedResourcePointer<WaveformPictureCache> pictures;
    pictures->clear();

    juce::Image image (juce::Image::ARGB, waveformSide, waveformSide, true);
    for (int value = 0; value < 128; ++value)
    {
        slider.setValue ((double) value, juce::sendNotificationSync);
        paintInto (slider, image);
    }
    state.counters["heldKiB after 128 waves"] = (double) pictures->bytesHeld() / 1024.0;

    int value = 0;
    for (auto _ : state)
    {
        if (cold)
            pictures->clear();
        value = (value + 1) % 128;
        slider.setValue ((double) value, juce::sendNotificationSync);
        paintInto (slider, image);
        benchmark::ClobberMemory();
    }
    slider.setLookAndFeel (nullptr);
}

void trumilWaveWarm (benchmark::State& state) { waveformSlider<TrumilWaveformSlider> (state, 0, false); }
void trumilWaveCold (benchmark::State& state) { waveformSlider<TrumilWaveformSlider> (state, 0, true); }
void lfoWaveWarm (benchmark::State& state) { waveformSlider<TrumilWaveformSlider> (state, 2, false); }
void ws2WaveWarm (benchmark::State& state) { waveformSlider<WexenSynth2WaveformSlider> (state, 4, false); }
void ws2WaveCold (benchmark::State& state) { waveformSlider<WexenSynth2WaveformSlider> (state, 4, true); }

void filterDragFloor (benchmark::State& state) { emptyComponentFloor (state, 300, 150); }

void filterGraphDragStep (benchmark::State& state)
{
    TrumilBoxSlider cutoff, resonance, morph;
    for (auto* knob : { &cutoff, &resonance, &morph })
        knob->setRange (0.0, 127.0, 1.0);
    morph.setValueAndText (40.0, juce::dontSendNotification);

    WexenFilterGraph graph;
    graph.setOnEdit ([] (WexenFilterGraph::Value, int value) { benchmark::DoNotOptimize (value); });
    graph.setCutoffSlider (&cutoff);
    graph.setResonanceSlider (&resonance);
    graph.setMorphSlider (&morph);
    graph.setLineColours (juce::Colour (0xFFF47B20), juce::Colour (0x30F47B20));
    graph.setSize (300, 150);
    juce::Image image (juce::Image::ARGB, 300, 150, true);

    const juce::Point<float> start (10.0f, 30.0f);
    const auto now = juce::Time::getCurrentTime();
    auto event = [&] (juce::Point<float> at) {
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), at,
                                 juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                 &graph, &graph, now, start, now, 1, true);
    };
    graph.mouseDown (event (start));

    int step = 0;
    for (auto _ : state)
    {
        // Across the width and up through the resonance half, so every step changes both values.
        step = (step + 1) % 100;
        graph.mouseDrag (event ({ 10.0f + 2.8f * (float) step, 70.0f - 0.5f * (float) step }));
        paintInto (graph, image);
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK (waveformFloor)->Name ("waveformSlider<Floor 180x180>")->Unit (benchmark::kMicrosecond);
BENCHMARK (trumilWaveWarm)->Name ("waveformSlider<TrumilWaveformSlider set 0, warm>")->Unit (benchmark::kMicrosecond);
BENCHMARK (lfoWaveWarm)->Name ("waveformSlider<TrumilWaveformSlider set 2, warm>")->Unit (benchmark::kMicrosecond);
BENCHMARK (ws2WaveWarm)->Name ("waveformSlider<WexenSynth2WaveformSlider, warm>")->Unit (benchmark::kMicrosecond);
BENCHMARK (trumilWaveCold)->Name ("waveformSlider<TrumilWaveformSlider set 0, cold>")->Unit (benchmark::kMicrosecond);
BENCHMARK (ws2WaveCold)->Name ("waveformSlider<WexenSynth2WaveformSlider, cold>")->Unit (benchmark::kMicrosecond);
BENCHMARK (filterDragFloor)->Name ("filterGraphDrag<Floor 300x150>")->Unit (benchmark::kMicrosecond);
BENCHMARK (filterGraphDragStep)->Name ("filterGraphDrag<WexenFilterGraph step>")->Unit (benchmark::kMicrosecond);
BENCHMARK (wavePreviewFloor)->Name ("wavePreview<Floor>")->Unit (benchmark::kMicrosecond);
BENCHMARK (wavePreviewTableBlend)->Name ("wavePreview<Ostral5WaveformSlider mode 0, shaped set>")->Unit (benchmark::kMicrosecond);
BENCHMARK (wavePreviewComputedWave)->Name ("wavePreview<Ostral5WaveformSlider mode 1, filtered noise>")->Unit (benchmark::kMicrosecond);
BENCHMARK (wavePreviewNoiseMorph)->Name ("wavePreview<Ostral5WaveformSlider mode 6>")->Unit (benchmark::kMicrosecond);
BENCHMARK (filterPictureFloor)->Name ("filterPicture<Floor>")->Unit (benchmark::kMicrosecond);
BENCHMARK (filterPicturePlotter)->Name ("filterPicture<TKX_Filter_Plotter>")->Unit (benchmark::kMicrosecond);
BENCHMARK (filterPictureDrawer)->Name ("filterPicture<TKX_Filter_Drawer>")->Unit (benchmark::kMicrosecond);
BENCHMARK (waveTableSetMadeOnFirstUse)->Name ("waveTableSet<compute one of 36>")->Unit (benchmark::kMicrosecond);
