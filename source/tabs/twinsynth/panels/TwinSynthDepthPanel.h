#pragma once

#include "TwinSynthSoundPanel.h"
#include "tabs/frame/ControlBinding.h"
#include "ui/tkx/ZarnelRotarySlider.h"

#include <array>

namespace TwinSynth
{
/** The modulation sources of the depth panel, in the order the panel builds its knobs. */
enum DepthSource
{
    velocity,
    aftertouch,
    note,
    expression, // the Ostral5's joystick Z
    xMinus,
    xPlus,
    yMinus,
    yPlus,
    numDepthSources
};

/** One model's depth panel: the data-entry MSB that names each source on the instrument. */
struct DepthSpec
{
    const char* expressionCaption;
    std::array<int, numDepthSources> sourceNumbers;
    /** The knobs run from -63 to this. */
    int maximum;
    PanelStyle style;
};

namespace Depths
{
extern const DepthSpec zarnel, ostral, ostral5;
} // namespace Depths
} // namespace TwinSynth

/** The modulation depths of the three synth tabs: eight bipolar knobs on one NRPN, 32/12, whose
    data-entry MSB names the source and whose LSB carries the depth + 63. Each knob is a row of
    the panel's ControlBinding on that NRPN, whose rule tells its source. */
class TwinSynthDepthPanel : public TwinSynthSoundPanel
{
public:
    static constexpr int senderCode = 0x8000;

    TwinSynthDepthPanel (DeviceTabLink& tabLink, int index, const TwinSynth::DepthSpec& spec);
    ~TwinSynthDepthPanel() override;

    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void handleIncomingNrpn (const juce::MidiRPNMessage& nrpn) override;
    void resized() override;

    const TwinSynth::DepthSpec& getSpec() const noexcept { return spec; }

private:
    ZarnelRotarySlider& knob (TwinSynth::DepthSource source) { return knobs[(size_t) source]; }

    const TwinSynth::DepthSpec& spec;
    std::array<ZarnelRotarySlider, TwinSynth::numDepthSources> knobs;

    ControlBinding binding;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinSynthDepthPanel)
};

using ZarnelDepthSection = TwinSynthPanelOf<TwinSynthDepthPanel, TwinSynth::Depths::zarnel>;
using OstralDepthSection = TwinSynthPanelOf<TwinSynthDepthPanel, TwinSynth::Depths::ostral>;
using Ostral5DepthSection = TwinSynthPanelOf<TwinSynthDepthPanel, TwinSynth::Depths::ostral5>;
