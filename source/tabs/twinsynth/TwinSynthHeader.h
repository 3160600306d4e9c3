#pragma once

#include "TwinSynthTabModel.h"
#include "ui/tkx/ZarnelTextSlider.h"

#include <array>

/** The header strip of a twin-synthesizer tab: patch number and name with the name button under
    it, "-" and "+", Init, Rand, Save and Exit, Play, Record, the tempo bar with its label and Tap,
    the linked sequence, patch gain and volume bars with their labels, and the six page buttons of
    the wide layout. The controls are the tab's own children; this class builds, styles and shows
    them, and lets the tab's incoming dispatch set them without sending anything. */
class TwinSynthHeader
{
public:
    explicit TwinSynthHeader (const TwinSynth::TabModel& model);

    /** Adds every control to the tab in its construction order (the Exit button hidden, the
        Modulation page button on) and registers the tab as their listener and as the tempo bar's
        mouse listener. The tab has its look-and-feel already: the colours come from it. */
    void addTo (juce::Component& tab, juce::Slider::Listener& sliders, juce::Button::Listener& buttons,
                juce::Label::Listener& labels);

    /** The header labels' font height and the name label's side border, at every layout. */
    void setLabelFonts (float height, int nameBorder);

    /** "Muted" in the warning colour, or "Volume" in the look-and-feel's label colour. */
    void updateVolumeLabel (bool muted);
    /** The instrument's volume, from any of the ways it reports it: the slider and its label. */
    void showVolume (int value);
    /** The tempo bar and its label ("121 bpm"), set without notification. */
    void showTempo (int bpm);
    /** The preset number label: bank digit and two program digits ("312"). */
    void showPresetNumber (int bank, int program);
    /** The linked-sequence control at an instrument value: 0 to 99 is that sequence, above it none. */
    void showLinkedSequence (int value);

    static constexpr juce::uint32 mutedColour = 0xCFFF473A;

    juce::Slider volumeSlider, patchGainSlider, tempoSlider;
    juce::Label volumeLabel, patchGainLabel, tempoLabel, presetNumberLabel, presetNameLabel;
    ZarnelTextSlider linkedSeqSlider;
    juce::TextButton playButton{ "Play" }, recordButton{ "Record" }, tapButton{ "Tap" };
    juce::TextButton presetManagerButton, modulationButton, fxButton, sequencerButton, keyboardButton, settingsButton;
    juce::TextButton presetNameButton, initButton{ "Init" }, randButton{ "Rand" }, exitButton{ "Exit" };
    juce::TextButton minusButton{ "-" }, plusButton{ "+" }, saveButton{ "Save" };

    /** The six page buttons of the wide layout, in page order. */
    const std::array<juce::TextButton*, 6> pageButtons{ &presetManagerButton, &modulationButton, &fxButton,
                                                        &sequencerButton, &keyboardButton, &settingsButton };

private:
    void applyStyle (juce::Component& tab);

    const TwinSynth::TabModel& model;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinSynthHeader)
};
