#pragma once

#include "RhythmTempo.h"
#include "WexenRhythmGrooveRowSection.h"
#include "tabs/wexenrhythm/common/WexenRhythmPageLink.h"
#include "tabs/frame/ControlBinding.h"

/** The tempo and groove page ("GLOBAL") of the drum-machine tab: coarse and fine tempo with the
    typed tempo and TAP, RESTART, the division (1/16, 1/8, 1/4), swing, volume, and the groove
    selector (OFF and eight grooves, each with a row drawing its step timing), with sixteen step
    labels that follow the instrument's play position.

    Every edit goes to the instrument at once through the tab's send path (volume and coarse tempo
    as the voice sender, the rest as the groove sender); volume, division and swing or groove are
    bound both ways, one binding a sender, and the tempo's two controllers are the page's own.
    What the instrument reports (tempo, division, swing or groove, volume, the running step and an
    external tempo source) sets the page without sending anything back. The rows only display:
    they let the mouse through. */
class WexenRhythmRhythmSection : public WexenRhythmPage,
                                 public juce::Slider::Listener,
                                 public juce::Button::Listener,
                                 public juce::Label::Listener
{
public:
    static constexpr int numSteps = 16, numGrooves = 8;
    static constexpr int volumeController = 7, divisionController = 91, grooveController = 92;
    static constexpr int tempoController = 93, tempoFineController = 94;
    static constexpr int stepReportController = 119, clockSourceController = 126;
    static constexpr int maxTypedCharacters = 5;

    /** The step lengths of the eight grooves, in ticks of a 96-tick bar. */
    static const std::array<std::array<int, numSteps>, numGrooves> grooves;

    explicit WexenRhythmRhythmSection (WexenRhythmPageLink& link);
    ~WexenRhythmRhythmSection() override;

    void paint (juce::Graphics&) override {}
    void resized() override;
    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void labelTextChanged (juce::Label*) override;
    void editorShown (juce::Label*, juce::TextEditor&) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** Sends the fine slider's tempo as Control Changes 93 and 94. */
    void sendTempo();

    /** The even whole-number tempo the fine controller 94 counts from. */
    int getTempoBase() const noexcept { return tempoBase; }
    /** The step the instrument reported last (also one past the last step). */
    int getCurrentStep() const noexcept { return currentStep; }
    /** The millisecond counter TAP is timed with (the system's by default). */
    void setTapClock (std::function<juce::uint32()> clock) { tapTempo.setClock (std::move (clock)); }

private:
    void bindControls();
    void showFineValue();
    void send (int sender, int controller, int value);
    void showStep (int step);
    void setExternalClock (bool external);
    void layOutWide();
    void layOutCompact();

    int tempoBase = 0;
    int currentStep = 0;
    juce::Array<bool> stepLit;
    RhythmTapTempo tapTempo;

    juce::Label swingLabel, tempoLabel, grooveLabel, tempoValueLabel, divisionLabel, volumeLabel;
    juce::OwnedArray<juce::Label> stepLabels;
    juce::OwnedArray<juce::TextButton> grooveButtons;
    juce::OwnedArray<WexenRhythmGrooveRowSection> grooveRows;
    juce::TextButton restartButton{ "RESTART" };
    juce::Slider tempoSlider, tempoFineSlider, swingSlider, volumeSlider;
    juce::TextButton tapButton{ "TAP" }, division16Button{ "1/16" }, division8Button{ "1/8" }, division4Button{ "1/4" };
    juce::TextButton grooveOffButton{ "OFF" };

    WexenRhythmPageLink& link;
    ControlBinding voiceBinding{ link, RhythmSender::voice, 0xb0 }, grooveBinding{ link, RhythmSender::groove, 0xb0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmRhythmSection)
};
