#pragma once

// The controls of the twins' panels as the tests reach them: found by the names the panels give
// them (their nodes, or their captions), never by a panel's members.

#include "tabs/ostral5/Ostral5XYPad.h"
#include "support/PresetStripParts.h"
#include "tabs/twinsynth/panels/TwinSynthDepthPanel.h"
#include "tabs/twinsynth/panels/TwinSynthJoystickPanel.h"
#include "tabs/frame/TimedMessageLabel.h"
#include "tabs/twinsynth/NamedControls.h"
#include "ui/tkx/OstralWaveformSlider.h"
#include "ui/tkx/WaveformPreviewSlider.h"
#include "ui/tkx/ZarnelButton.h"
#include "ui/tkx/ZarnelDetuneSlider.h"
#include "ui/tkx/ZarnelEnvelopeGraph.h"
#include "ui/tkx/ZarnelJoystickGraph.h"
#include "ui/tkx/ZarnelLedButton.h"
#include "ui/tkx/ZarnelRotarySlider.h"
#include "ui/tkx/ZarnelRotaryTextSlider.h"
#include "ui/tkx/ZarnelTextSlider.h"
#include "ui/tkx/ZarnelToggleButton.h"
#include "ui/tkx/ZarnelWaveformSlider.h"
#include "ui/widgets/WexenViewport.h"

#include <juce_audio_utils/juce_audio_utils.h>

#include <array>

namespace korvane::test
{
/** The live page's controls. */
struct LiveControls
{
    explicit LiveControls (juce::Component& page)
        : keyboard (control<juce::MidiKeyboardComponent> (page, "Keyboard")),
          keyboardViewport (control<WexenViewport> (page, "Keyboard View")),
          octaveSlider (control<ZarnelTextSlider> (page, "Octave")),
          pitchBendSlider (control<juce::Slider> (page, "Pitch Bend")),
          modWheelSlider (control<juce::Slider> (page, "Mod Wheel")),
          arpToggle (control<ZarnelToggleButton> (page, "Arp")),
          divisionSlider (control<ZarnelTextSlider> (page, "Division")),
          directionSlider (control<ZarnelTextSlider> (page, "Direction")),
          gateSlider (control<ZarnelTextSlider> (page, "Gate")),
          swingSlider (control<ZarnelTextSlider> (page, "Swing")),
          transposeSlider (control<ZarnelTextSlider> (page, "Transpose")),
          chordLatchToggle (control<ZarnelToggleButton> (page, "Chord Latch")),
          chordInvertSlider (control<ZarnelTextSlider> (page, "Chord Invert")),
          arpPatternButton (control<ZarnelButton> (page, "Arp Pattern")),
          arpRestButton (control<ZarnelButton> (page, "Arp Rest")),
          chordSetButton (control<ZarnelButton> (page, "Chord Set")),
          sustainButton (control<ZarnelButton> (page, "Sustain")),
          zoomButtons (controlRow<juce::TextButton, 3> (page, "Zoom "))
    {
    }

    juce::MidiKeyboardComponent& keyboard;
    WexenViewport& keyboardViewport;
    ZarnelTextSlider& octaveSlider;
    juce::Slider &pitchBendSlider, &modWheelSlider;
    ZarnelToggleButton& arpToggle;
    ZarnelTextSlider &divisionSlider, &directionSlider, &gateSlider, &swingSlider, &transposeSlider;
    ZarnelToggleButton& chordLatchToggle;
    ZarnelTextSlider& chordInvertSlider;
    ZarnelButton &arpPatternButton, &arpRestButton, &chordSetButton, &sustainButton;
    ControlRow<juce::TextButton, 3> zoomButtons;
};

/** The three-slot FX panel's controls: the bound ones by their nodes, the slots' types and times
    by theirs. The Distortion knob is the Zarnel8's alone (null on the Ostral8). */
struct FxControls
{
    explicit FxControls (juce::Component& panel)
        : presetEditor (control<PresetEditor> (panel, "FX Preset")),
          presetStrip (presetEditor),
          delayModeSelector (control<ZarnelTextSlider> (panel, "DelayMode")),
          distortionKnob (findOptionalControl<ZarnelRotarySlider> (panel, "Distortion")),
          fxLevelKnob (control<ZarnelRotarySlider> (panel, "FxLevel")),
          audioInKnob (control<ZarnelRotarySlider> (panel, "AudioIn")),
          slotTitles (controlRow<juce::Label, 3> (panel, "FX-")),
          typeSelectors (controlRow<ZarnelTextSlider, 3> (panel, "Type")),
          timeKnobs (controlRow<ZarnelRotaryTextSlider, 3> (panel, "Time")),
          errorLabel (control<juce::Label> (panel, "FX Error"))
    {
        for (size_t s = 0; s < 3; ++s)
            for (size_t k = 0; k < 6; ++k)
                parameterKnobs[s].entries[k] = &control<ZarnelRotarySlider> (panel, "Fx" + juce::String ((int) s + 1) + juce::String::charToString ((juce::juce_wchar) ('A' + k)));
    }

    PresetEditor& presetEditor;
    PresetStripParts presetStrip;
    ZarnelTextSlider& delayModeSelector;
    ZarnelRotarySlider* distortionKnob;
    ZarnelRotarySlider &fxLevelKnob, &audioInKnob;
    ControlRow<juce::Label, 3> slotTitles;
    ControlRow<ZarnelTextSlider, 3> typeSelectors;
    std::array<ControlRow<ZarnelRotarySlider, 6>, 3> parameterKnobs;
    ControlRow<ZarnelRotaryTextSlider, 3> timeKnobs;
    juce::Label& errorLabel;
};

/** The Ostral5's effects page: its knobs and switches by their nodes, its captions and pad by what
    they show. */
struct Ostral5FxControls
{
    explicit Ostral5FxControls (juce::Component& panel)
        : chorusLabel (control<juce::Label> (panel, "Chorus")),
          delayLabel (control<juce::Label> (panel, "Delay")),
          chorusSliders (controlsNamed<ZarnelRotarySlider, 4> (panel, { "ChorusDepth", "ChorusRate", "ChorusFeedback", "ChorusMix" })),
          delaySliders (controlsNamed<ZarnelRotarySlider, 4> (panel, { "DelayTime", "DelayFeedback", "DelayFilter", "DelayMix" })),
          delayTypeSelector (control<juce::ComboBox> (panel, "DelayType")),
          clockSyncButton (control<ZarnelLedButton> (panel, "ClockSync")),
          xyPad (control<Ostral5XYPad> (panel, "XY Pad"))
    {
    }

    juce::Label &chorusLabel, &delayLabel;
    ControlRow<ZarnelRotarySlider, 4> chorusSliders, delaySliders;
    juce::ComboBox& delayTypeSelector;
    ZarnelLedButton& clockSyncButton;
    Ostral5XYPad& xyPad;
};

/** One oscillator (1 or 2) of the Zarnel8's oscillator panel, by the nodes its controls edit. */
struct ZarnelOscillatorControls
{
    ZarnelOscillatorControls (juce::Component& panel, int n)
        : preview (control<ZarnelWaveformSlider> (panel, "ShapeA" + juce::String (n))),
          bank (control<ZarnelTextSlider> (panel, "Wave" + juce::String (n))),
          wavMod (control<ZarnelTextSlider> (panel, "WavMod" + juce::String (n))),
          tune (control<ZarnelDetuneSlider> (panel, "Tune" + juce::String (n))),
          fine (control<ZarnelRotarySlider> (panel, "Fine" + juce::String (n)))
    {
    }

    ZarnelWaveformSlider& preview;
    ZarnelTextSlider &bank, &wavMod;
    ZarnelDetuneSlider& tune;
    ZarnelRotarySlider& fine;
};

/** The Zarnel8's oscillator panel. */
struct ZarnelOscControls
{
    explicit ZarnelOscControls (juce::Component& panel)
        : osc1 (panel, 1),
          osc2 (panel, 2),
          mixKnob (control<ZarnelRotarySlider> (panel, "Mix")),
          modAmountKnob (control<ZarnelRotarySlider> (panel, "ModAmount")),
          spreadKnob (control<ZarnelRotarySlider> (panel, "Spread")),
          modModeSelector (control<ZarnelTextSlider> (panel, "ModMode")),
          percentButton (control<ZarnelLedButton> (panel, "TuneMode")),
          freeButton (control<ZarnelLedButton> (panel, "FreeRun"))
    {
    }

    ZarnelOscillatorControls osc1, osc2;
    ZarnelRotarySlider &mixKnob, &modAmountKnob, &spreadKnob;
    ZarnelTextSlider& modModeSelector;
    ZarnelLedButton &percentButton, &freeButton;
};

/** One oscillator (1 or 2) of the Ostral8's or Ostral5's oscillator panel: its preview and knob A
    both edit shape A. */
struct TwinOscillatorControls
{
    TwinOscillatorControls (juce::Component& panel, int n)
        : preview (&control<OstralWaveformSlider> (panel, "ShapeA" + juce::String (n))),
          shapeA (control<ZarnelRotarySlider> (panel, "ShapeA" + juce::String (n))),
          shapeB (control<ZarnelRotarySlider> (panel, "ShapeB" + juce::String (n))),
          fine (control<ZarnelRotarySlider> (panel, "Fine" + juce::String (n))),
          tune (control<ZarnelDetuneSlider> (panel, "Tune" + juce::String (n))),
          wave (control<ZarnelTextSlider> (panel, "Wave" + juce::String (n)))
    {
    }

    OstralWaveformSlider* preview;
    ZarnelRotarySlider &shapeA, &shapeB, &fine;
    ZarnelDetuneSlider& tune;
    ZarnelTextSlider& wave;
};

/** An envelope panel: its knobs and selector by their nodes, the graph and the hidden curve
    buttons by what they are. */
struct EnvelopeControls
{
    explicit EnvelopeControls (juce::Component& panel)
        : curveSelector (control<juce::ComboBox> (panel, "Curve")),
          attackKnob (control<ZarnelRotarySlider> (panel, "Attack")),
          decayKnob (control<ZarnelRotarySlider> (panel, "Decay")),
          sustainKnob (control<ZarnelRotarySlider> (panel, "Sustain")),
          releaseKnob (control<ZarnelRotarySlider> (panel, "Release")),
          depthKnob (control<ZarnelRotarySlider> (panel, "Depth")),
          linButton (control<ZarnelLedButton> (panel, "Lin")),
          expButton (control<ZarnelLedButton> (panel, "Exp")),
          envelopeGraph (control<ZarnelEnvelopeGraph> (panel, "Envelope"))
    {
    }

    juce::ComboBox& curveSelector;
    ZarnelRotarySlider &attackKnob, &decayKnob, &sustainKnob, &releaseKnob, &depthKnob;
    ZarnelLedButton &linButton, &expButton;
    ZarnelEnvelopeGraph& envelopeGraph;
};

/** A joystick panel: the axes, the lock, the switches by their texts, the selectors by their captions. The
    Ostral8 keeps "PitchB" and "Range" on the companion; what a model lacks is null. */
struct JoystickControls
{
    explicit JoystickControls (TwinSynthJoystickPanel& panel)
        : xSlider (control<juce::Slider> (panel, "X")),
          ySlider (control<juce::Slider> (panel, "Y")),
          zSlider (findOptionalControl<juce::Slider> (panel, "Z")),
          lockButton (control<ZarnelButton> (panel, "Lock")),
          pitchBendButton (findOptionalControl<ZarnelButton> (settings (panel), "PitchB")),
          modWheelButton (findOptionalControl<ZarnelButton> (panel, "ModW")),
          patchModeSlider (findOptionalControl<ZarnelTextSlider> (panel, "Patch Mode")),
          rangeSelector (control<ZarnelTextSlider> (settings (panel), "Range")),
          joystickGraph (control<ZarnelJoystickGraph> (panel, "Joystick"))
    {
    }

    /** Where the settings beside the joystick lie: the companion, or the panel itself. */
    static juce::Component& settings (TwinSynthJoystickPanel& panel)
    {
        auto* companion = panel.getCompanion();
        return companion != nullptr ? *companion : panel;
    }

    juce::Slider &xSlider, &ySlider;
    juce::Slider* zSlider;
    ZarnelButton& lockButton;
    ZarnelButton *pitchBendButton, *modWheelButton;
    ZarnelTextSlider* patchModeSlider;
    ZarnelTextSlider& rangeSelector;
    ZarnelJoystickGraph& joystickGraph;
};

/** The keyboard panel: every control by its node; a control the model does not show is null. */
struct KeyboardControls
{
    explicit KeyboardControls (juce::Component& panel)
        : voiceModeSelector (findOptionalControl<juce::ComboBox> (panel, "Voice")),
          voiceModeSlider (findOptionalControl<ZarnelTextSlider> (panel, "Voice")),
          widthSlider (findOptionalControl<ZarnelTextSlider> (panel, "Width")),
          driftKnob (findOptionalControl<ZarnelRotarySlider> (panel, "Drift")),
          glideKnob (findOptionalControl<ZarnelRotarySlider> (panel, "Glide")),
          vintageKnob (findOptionalControl<ZarnelRotarySlider> (panel, "Vintage")),
          arpButton (findOptionalControl<juce::TextButton> (panel, "Arp")),
          arpToggle (findOptionalControl<ZarnelToggleButton> (panel, "Arp"))
    {
    }

    /** The "Arp" control the model shows. */
    juce::Button& arp() const { return arpToggle != nullptr ? static_cast<juce::Button&> (*arpToggle) : *arpButton; }

    juce::ComboBox* voiceModeSelector;
    ZarnelTextSlider *voiceModeSlider, *widthSlider;
    ZarnelRotarySlider *driftKnob, *glideKnob, *vintageKnob;
    juce::TextButton* arpButton;
    ZarnelToggleButton* arpToggle;
};

/** The depth panel's knob of a source, by its node. */
inline ZarnelRotarySlider& depthKnob (juce::Component& panel, TwinSynth::DepthSource source)
{
    static constexpr const char* nodes[] = { "Velo", "AftT", "Note", "Expr", "X-", "X+", "Y-", "Y+" };
    static_assert (std::size (nodes) == TwinSynth::numDepthSources);
    return control<ZarnelRotarySlider> (panel, nodes[(size_t) source]);
}

/** Every knob of the depth panel, in source order. */
inline ControlRow<ZarnelRotarySlider, TwinSynth::numDepthSources> depthKnobs (juce::Component& panel)
{
    ControlRow<ZarnelRotarySlider, TwinSynth::numDepthSources> knobs;
    for (size_t i = 0; i < knobs.entries.size(); ++i)
        knobs.entries[i] = &depthKnob (panel, (TwinSynth::DepthSource) i);
    return knobs;
}

/** An LFO panel: the rate by its caption, the rest by their nodes; the Zarnel8's mode is three
    buttons ("Mode=0" to "Mode=2"), the others' a box (the other is null). */
struct LfoControls
{
    explicit LfoControls (juce::Component& panel)
        : shapeSlider (&control<WaveformPreviewSlider> (panel, "Shape")),
          rateSlider (control<ZarnelRotaryTextSlider> (panel, "Rate")),
          depthSlider (control<ZarnelRotarySlider> (panel, "Depth")),
          modeBox (findOptionalControl<juce::ComboBox> (panel, "Mode"))
    {
        for (size_t i = 0; i < modeButtons.size(); ++i)
            modeButtons[i] = findOptionalControl<ZarnelLedButton> (panel, "Mode=" + juce::String ((int) i));
    }

    WaveformPreviewSlider* shapeSlider;
    ZarnelRotaryTextSlider& rateSlider;
    ZarnelRotarySlider& depthSlider;
    juce::ComboBox* modeBox;
    std::array<ZarnelLedButton*, 3> modeButtons{};
};

/** The modulation matrix: each slot's boxes and switch by their slot, the depths and the fixed
    amounts by their nodes (the eight depths, then the four amounts). */
struct ModControls
{
    explicit ModControls (juce::Component& panel)
        : errorLabel (control<TimedMessageLabel> (panel, "Mod Error"))
    {
        for (int i = 0; i < 8; ++i)
        {
            const juce::String slot (i + 1);
            sourceBoxes[(size_t) i] = &control<juce::ComboBox> (panel, "Source" + slot);
            destinationBoxes[(size_t) i] = &control<juce::ComboBox> (panel, "Destination" + slot);
            slotButtons[(size_t) i] = &control<ZarnelLedButton> (panel, "Slot" + slot);
            amountKnobs[(size_t) i] = &control<ZarnelRotarySlider> (panel, "Depth" + slot);
        }
        size_t k = 8;
        for (auto* node : { "NoteCutoff", "YPlusLfo1Depth", "AftTCutoff", "VeloAegDepth" })
            amountKnobs[k++] = &control<ZarnelRotarySlider> (panel, node);
    }

    std::array<juce::ComboBox*, 8> sourceBoxes{}, destinationBoxes{};
    std::array<ZarnelRotarySlider*, 12> amountKnobs{};
    std::array<ZarnelLedButton*, 8> slotButtons{};
    TimedMessageLabel& errorLabel;
};
} // namespace korvane::test
