#pragma once

#include "TwinSynthSoundPanel.h"
#include "tabs/frame/ControlBinding.h"
#include "ui/tkx/ZarnelEnvelopeGraph.h"
#include "ui/tkx/ZarnelLedButton.h"
#include "ui/tkx/ZarnelRotarySlider.h"

#include <array>

namespace TwinSynth
{
/** What one envelope panel of one model is: its controllers, its texts and its drawing. */
struct EnvelopeSpec
{
    const char* title;
    /** The line written when the maker's SysEx reaches the panel; null: such a message is ignored
        without a word. */
    const char* sysExLine;
    /** Attack, decay, sustain and release; the instrument also reaches them as 84 to 87. */
    std::array<int, 4> stageControllers;
    int depthController;
    int curveController;
    int senderCode;
    /** The depth runs from -63 to 64 and goes out as depth + 63; the graph is drawn upside down
        while it is negative. Otherwise it runs from 0 to 127 as it is sent. */
    bool bipolarDepth;
    /** When upside down, the release ends at the bottom edge. */
    bool releaseToBottom;
    bool titleBottomLeft;
    PanelStyle style;
};

namespace Envelopes
{
extern const EnvelopeSpec zarnelAeg, zarnelFeg, zarnelMeg;
extern const EnvelopeSpec ostralAeg, ostralFeg, ostralMeg;
extern const EnvelopeSpec ostral5Aeg, ostral5Feg, ostral5Meg;
} // namespace Envelopes
} // namespace TwinSynth

/** The amp, filter and modulation envelope panels of the three synth tabs: four stage knobs, a
    depth knob, the curve selector and the graph drawn from the stage knobs. Each edit is one
    Control Change; the instrument's Control Changes set the controls without sending. Every
    control is bound both ways through the panel's ControlBinding. */
class TwinSynthEnvelopePanel : public TwinSynthSoundPanel
{
public:
    TwinSynthEnvelopePanel (DeviceTabLink& tabLink, int index, const TwinSynth::EnvelopeSpec& spec);
    ~TwinSynthEnvelopePanel() override;

    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void resized() override;

    static constexpr int numCurves = 8;
    static const char* const curveNames[numCurves];

    const TwinSynth::EnvelopeSpec& getSpec() const noexcept { return spec; }

private:
    const TwinSynth::EnvelopeSpec& spec;
    juce::ComboBox curveSelector;
    ZarnelRotarySlider attackKnob, decayKnob, sustainKnob, releaseKnob, depthKnob;
    /** The curve buttons the instrument's panels carry but never show; nothing reaches them. */
    ZarnelLedButton linButton{ "Lin" }, expButton{ "Exp" };
    ZarnelEnvelopeGraph envelopeGraph;

    std::array<ZarnelRotarySlider*, 4> stageKnobs() noexcept { return { &attackKnob, &decayKnob, &sustainKnob, &releaseKnob }; }
    void bindControls();
    void nodeChanged (const juce::String& node, int value, bool fromInstrument);
    void followDepthSign (bool negative);

    void layOutCompact();
    void layOutWideProportional();
    void layOutWideGrid();

    ControlBinding binding;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinSynthEnvelopePanel)
};

using ZarnelAegSection = TwinSynthPanelOf<TwinSynthEnvelopePanel, TwinSynth::Envelopes::zarnelAeg>;
using ZarnelFegSection = TwinSynthPanelOf<TwinSynthEnvelopePanel, TwinSynth::Envelopes::zarnelFeg>;
using ZarnelMegSection = TwinSynthPanelOf<TwinSynthEnvelopePanel, TwinSynth::Envelopes::zarnelMeg>;
using OstralAegSection = TwinSynthPanelOf<TwinSynthEnvelopePanel, TwinSynth::Envelopes::ostralAeg>;
using OstralFegSection = TwinSynthPanelOf<TwinSynthEnvelopePanel, TwinSynth::Envelopes::ostralFeg>;
using OstralMegSection = TwinSynthPanelOf<TwinSynthEnvelopePanel, TwinSynth::Envelopes::ostralMeg>;
using Ostral5AegSection = TwinSynthPanelOf<TwinSynthEnvelopePanel, TwinSynth::Envelopes::ostral5Aeg>;
using Ostral5FegSection = TwinSynthPanelOf<TwinSynthEnvelopePanel, TwinSynth::Envelopes::ostral5Feg>;
using Ostral5MegSection = TwinSynthPanelOf<TwinSynthEnvelopePanel, TwinSynth::Envelopes::ostral5Meg>;
