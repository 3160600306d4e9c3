#pragma once

#include "ParameterSlider.h"
#include "PresetEditor.h"
#include "RadioGroup.h"

#include <functional>

/** The sequencer page's settings strip: the sequence preset strip, the mode ("Realtime" or
    "Step Seq") and six values, "Steps", "Step Length", "Playback Mode" and "Overdub Mode" in
    step-sequencer mode, "Length" and "Quantise" in realtime mode. It sends nothing itself: it
    reports to the page, with send set only for the user's own changes. */
class SequencerControlPanel : public juce::Component,
                              public juce::Slider::Listener,
                              public RadioGroup::Listener,
                              public PresetEditor::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void sendPresetMessage (const juce::MidiMessage& message) = 0;
        virtual void sequencerModeChanged (int mode, bool send) = 0;
        virtual void stepLengthChanged (int value, bool send) = 0;
        virtual void playbackModeChanged (int value, bool send) = 0;
        virtual void overdubModeChanged (int value, bool send) = 0;
        virtual void lengthChanged (int value, bool send) = 0;
        virtual void quantiseChanged (int value, bool send) = 0;
        virtual void numStepsChanged (int numSteps, bool send) = 0;
    };

    /** Slider indices. */
    enum SliderIndex
    {
        stepsSlider = 0,
        stepLengthSlider,
        playbackModeSlider,
        overdubModeSlider,
        lengthSlider,
        quantiseSlider,
        numSliders
    };

    enum Mode
    {
        realtimeMode = 0,
        stepSeqMode = 1
    };

    /** The value texts, one per slider in slider order. */
    static juce::String stepsText (double value);
    static juce::String stepLengthText (double value);
    static juce::String playbackText (double value);
    static juce::String overdubText (double value);
    static juce::String lengthText (double value);
    static juce::String quantiseText (double value);
    /** The steps a realtime "Length" covers: 16, 32, 64 or 128. */
    static int barSteps (int length);

    /** The slider's caption ("Steps", "Step Length", ...), by which it is also named. */
    static juce::String sliderName (int index);

    explicit SequencerControlPanel (int modelCode);

    void setListener (Listener* newListener) { listener = newListener; }
    /** The mode the instrument reported: shown without a report of the user's kind. */
    void setSequencerMode (int mode);
    /** The index of the first mode button that is on ("Realtime" 0, "Step Seq" 1), -1 if none. */
    int getShownMode() const;
    /** A value the instrument reported, shown without a report. */
    void setSliderSilently (int index, int value);
    double getSliderValue (int index) const;
    /** The sequence the instrument loaded, in the preset strip. */
    void showLoadedPreset (const juce::String& name, int bank, int slot);

    void radioGroupChanged (RadioGroup* group, int index) override;
    void sliderValueChanged (juce::Slider* slider) override;
    void sendPresetMessage (const juce::MidiMessage& message) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void showModeSliders (int mode);

    PresetEditor presetEditor;
    RadioGroup modeGroup;
    /** "Realtime", "Step Seq"; owned by the group. */
    std::array<juce::Button*, 2> modeButtons{};
    std::array<std::function<juce::String (double)>, numSliders> textFromValueFunctions;
    juce::OwnedArray<ParameterSlider> sliders;
    Listener* listener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SequencerControlPanel)
};
