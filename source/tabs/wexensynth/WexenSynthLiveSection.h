#pragma once

#include "WexenSynthEnvelopeSection.h"
#include "WexenSynthPresetSection.h"
#include "tabs/frame/TabPanel.h"
#include "ui/widgets/WexenImageTextButton.h"
#include "ui/widgets/WexenLivePageSlider.h"
#include "ui/widgets/WexenPitchBendSlider.h"
#include "ui/widgets/WexenPresetLeds.h"
#include "ui/widgets/WexenTextSlider.h"
#include "ui/widgets/WexenViewport.h"

#include <juce_audio_utils/juce_audio_utils.h>

#include <array>
#include <memory>

/** The Wexen Synth tab's performance page: an on-screen keyboard in a scrolling viewport, the
    wheels, sustain and the modulation wheel's destination, patch stepping through the librarian
    with the patch number on four LEDs, eight knobs of two parameters each (PAGE1 / PAGE2) and an
    envelope view with sixteen envelope presets and a copy of the two envelope pages.

    Every message the page builds is on channel 1; the tab's send path and the link put the
    instrument's channel in. Knobs, envelope presets and notes go through the tab's send path
    (sender id WexenSynthSender::live), so the record and the other pages follow; the wheels,
    sustain and the destination go straight to the instrument (the page link's sendDirect). The
    page holds the tab's page link, never the tab. What the page is handed it only
    shows: nothing received is sent back. Its controls are named (ControlName) by their captions,
    the knobs by their first parameter, the octave buttons "OCT n", the patch steps "PRESET +" and
    "PRESET -", the envelope presets "EG n", the embedded pages "FEG" and "AEG", the on-screen
    keyboard "KEYS" in its "KEYS VIEWPORT". Message thread only. */
class WexenSynthLiveSection : public TabPanel,
                              public juce::Button::Listener,
                              public juce::Slider::Listener,
                              public juce::MidiKeyboardState::Listener,
                              public WexenSynthPresetSection::Listener
{
public:
    WexenSynthLiveSection (WexenSynthPageLink& tab, WexenSynthPresetSection& presetSection, int deviceIndex);
    ~WexenSynthLiveSection() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void presetSelected (int patchNumber) override;
    void handleNoteOn (juce::MidiKeyboardState*, int midiChannel, int midiNoteNumber, float velocity) override;
    void handleNoteOff (juce::MidiKeyboardState*, int midiChannel, int midiNoteNumber, float velocity) override;

    /** The knobs' parameters: names and controllers of the first and the second page. */
    struct Knob
    {
        const char* firstName;
        int firstController;
        const char* secondName;
        int secondController;
    };
    static constexpr int numKnobs = 8, numEnvelopePresets = 16;
    static const std::array<Knob, numKnobs> knobTable;
    /** Per preset: amp 26 to 29, then filter 22 to 25 and 32. */
    static const std::array<std::array<int, 9>, numEnvelopePresets> envelopePresets;
    static constexpr int envelopePresetControllers[9] = { 26, 27, 28, 29, 22, 23, 24, 25, 32 };

    /** The tab binds another device: the index the page keeps for it. */
    void setDeviceIndex (int index) noexcept { deviceIndex = index; }
    /** The WAVE knob edits oscillator 2's wave (the mix is past its middle). */
    bool isWave2Selected() const noexcept { return wave2Selected; }
    /** The notes the on-screen keyboard holds, which its keys press and release (what a key
        pressed does, a note on here does). */
    juce::MidiKeyboardState& getKeyboardState() noexcept { return keyboardState; }

private:
    WexenSynthPageLink& tab;
    WexenSynthPresetSection& presetSection;
    int deviceIndex;

    juce::MidiKeyboardState keyboardState;
    juce::MidiKeyboardComponent keyboard{ keyboardState, juce::MidiKeyboardComponent::horizontalKeyboard };
    WexenViewport keyboardViewport{ juce::String() };
    bool firstLayout = true;

    std::unique_ptr<WexenSynthFegSection> filterEnvelopePage;
    std::unique_ptr<WexenSynthAegSection> ampEnvelopePage;

    juce::TextButton sustainButton{ "SUSTAIN" };
    juce::TextButton page1Button{ "PAGE1" }, page2Button{ "PAGE2" }, envelopePresetsButton{ "EG PRESETS" },
        arpButton{ "ARP" };
    juce::TextButton presetUpButton{ "+" }, presetDownButton{ "-" };
    juce::TextButton octave3Button{ "3" }, octave2Button{ "2" }, octave1Button{ "1" };
    juce::TextButton keyboardButton{ "KEYBOARD" };
    juce::Label pitchBendLabel, modWheelLabel, modDestLabel, presetLabel, octaveLabel;

    WexenPitchBendSlider pitchBendWheel;
    juce::Slider modWheel;
    WexenTextSlider modDestSlider;
    WexenPresetLeds presetLeds;

    juce::Image wave1Image, wave2Image, scaleImage, destImage, detuneImage, shapeImage, mixImage, rateImage;
    std::array<std::unique_ptr<WexenLivePageSlider>, numKnobs> knobs;
    WexenLivePageSlider &waveKnob, &mixKnob, &rateKnob, &depthKnob, &detuneKnob, &spreadKnob, &resoKnob, &cutoffKnob;

    juce::Image editorImage;
    std::unique_ptr<WexenImageTextButton> editorButton;
    std::array<std::unique_ptr<juce::TextButton>, numEnvelopePresets> envelopePresetButtons;

    /** The channel the instrument last reported (controller 85) or had when the page was built;
        the page's own messages are built on channel 1 whatever it holds. */
    int midiChannel = 0;
    int wave1Value = 0, wave2Value = 0;
    bool wave2Selected = false;

    void applyView (juce::Button* viewButton);
    void selectWave (int mixValue);
    void sendEnvelopePreset (int index);
    void layOutKeyboard (juce::Rectangle<int> viewportCell, int scrollBarThickness);
    void sendDirect (const juce::MidiMessage& message);
    juce::Array<juce::Component*> keyboardGroup();
    void nameControls();

    WexenLivePageSlider& makeKnob (int index, const juce::Image& first, const juce::Image& second);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynthLiveSection)
};
