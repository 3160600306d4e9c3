#pragma once

#include "WexenRhythmChannelSection.h"
#include "ui/widgets/WexenImageButton.h"

/** The voice area of the kit page: the eight voice panels, one shown at a time, the voice
    buttons with "ALL", the arrows and voice number of the compact layout, INIT and the voice
    polyphony.

    It routes voice values both ways. Outgoing, a voice button sends the voice select (Control
    Change 95) and INIT the default values, through the tab's send path (sender voice). Incoming,
    a voice's own controllers go to its panel and 70 to 83 to the shown voice's panel, or to every
    panel while the instrument has all voices selected. "ALL" links the panels' edits and widens
    INIT; the instrument's own all-voices select (95 = 127) also widens the routing.

    Message thread only. */
class WexenRhythmMixerSection : public TabPanel,
                                public juce::Button::Listener,
                                public juce::Slider::Listener
{
public:
    static constexpr int numVoices = 8, allVoicesButton = 8, allVoicesValue = 127;
    static constexpr int numInitValues = 19;
    static constexpr int voiceSelectController = 95, polyphonyController = 116, muteSoloController = 118;
    /** Which voice a controller belongs to: 0-7 its own, 8 the selected voice (70-83), -1 none. */
    static constexpr int selectedVoiceEntry = 8;

    WexenRhythmMixerSection (WexenRhythmPageLink& link);
    ~WexenRhythmMixerSection() override;

    void paint (juce::Graphics&) override {}
    void resized() override;
    void sliderValueChanged (juce::Slider*) override {}
    void buttonClicked (juce::Button*) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** Shows a Control Change on one voice's panel without sending it; any other message or
        voice does nothing. */
    void forwardToChannel (int voice, const juce::MidiMessage& message);

    /** The voice a controller belongs to (see selectedVoiceEntry). */
    static int voiceOfController (int controller) noexcept;

    /** The voice whose panel shows (0 to 7). */
    int shownVoice() const noexcept { return currentVoice < numVoices ? currentVoice : 0; }
    bool allButtonOn() const { return voiceButtons[allVoicesButton]->getToggleState(); }
    /** The shown voice 0-7; above 7 (only from the instrument's 95 = 127) all voices. */
    int getCurrentVoice() const noexcept { return currentVoice; }
    /** Voice v's panel (0 to 7). */
    WexenRhythmChannelSection& getVoiceSection (int voice) const noexcept { return *voiceSections[voice]; }

    /** TRIGGER is one setting for every voice: every panel shows it. */
    void showTriggerOnEveryVoice (bool on);

private:
    WexenRhythmPageLink& tab;
    int currentVoice = 0;
    int polyphony = 8;

    juce::Label trackLabel, polyphonyLabel;
    juce::OwnedArray<WexenRhythmChannelSection> voiceSections;
    juce::OwnedArray<juce::TextButton> voiceButtons;
    juce::TextButton voiceNumberButton{ "1" }, copyButton{ "COPY" }, pasteButton{ "PASTE" }, initButton{ "INIT" };
    juce::Image downArrowImage, upArrowImage;
    std::unique_ptr<WexenImageButton> nextVoiceButton, previousVoiceButton;

    void selectVoice (int voice);
    void stepVoice (int direction);
    void showOnly (int voice);
    void sendInit();
    void setLinked (bool linked);
    void showPolyphony();
    void deliverTo (int voice, const juce::MidiMessage& message, int numBytes);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmMixerSection)
};
