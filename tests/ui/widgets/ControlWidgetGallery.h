#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ui/tkx/ControlFixtures.h"
#include "ui/widgets/KorvaneSeqParamGraph.h"
#include "ui/widgets/RowGraphSection.h"
#include "ui/widgets/TrumilBoxSlider.h"
#include "ui/widgets/TrumilDetuneSlider.h"
#include "ui/widgets/TrumilTextSlider.h"
#include "ui/widgets/TrumilWaveformSlider.h"
#include "ui/widgets/WexenAHDEnvelopeGraph.h"
#include "ui/widgets/WexenBoxSlider.h"
#include "ui/widgets/WexenDetuneSlider.h"
#include "ui/widgets/WexenEnvelopeGraph.h"
#include "ui/widgets/WexenFilterGraph.h"
#include "ui/widgets/WexenSynth2WaveformSlider.h"
#include "ui/widgets/WexenTextSlider.h"
#include "ui/widgets/WexenXYPad.h"

#include <memory>

namespace korvane::test
{
/** The colours a family's pages give their graphs and pad. */
struct GraphColours
{
    juce::uint32 area, grid, line, fill;
};

/** Every value control, graph and pad of the Wexen and Trumil families with the values and
    colours a page gives them, once enabled and once disabled, on the family's page colour. */
class ControlWidgetGallery : public juce::Component
{
public:
    explicit ControlWidgetGallery (GraphColours colours);
    ~ControlWidgetGallery() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** One set of every control. */
    struct Set : public juce::Component
    {
        Set (GraphColours colours, RowGraphSection& live);
        void resized() override;

        WexenBoxSlider wexenBox, wexenBoxValueOnly;
        TrumilBoxSlider trumilBox, trumilBoxLarge, trumilBoxValueOnly;
        WexenTextSlider wexenText;
        TrumilTextSlider trumilText, trumilTextValueOnly;
        TrumilWaveformSlider oscillatorWave{ 0 }, lfoWave{ 2 };
        WexenSynth2WaveformSlider ws2Wave{ 4 };
        WexenDetuneSlider wexenDetune;
        TrumilDetuneSlider trumilDetune;

        juce::Slider attack, decay, sustain, release, hold, pan, level;
        TrumilBoxSlider cutoff, resonance, morph;
        WexenEnvelopeGraph envelope;
        WexenAHDEnvelopeGraph ahd;
        WexenFilterGraph filter;
        WexenXYPad pad;
        KorvaneSeqParamGraph steps;
    };

    /** The step graphs' owner; the gallery draws nothing into them. */
    struct IdleLivePage : public RowGraphSection
    {
        void setStepValue (int, int) override {}
    } livePage;
    std::unique_ptr<Set> enabledSet, disabledSet;
};
} // namespace korvane::test
