#pragma once

#include "WexenRhythmMixerSection.h"

/** The kit page of the drum-machine tab: the mixer over the whole page and the kit selector
    beside it (wide) or below it (compact).

    A click on a kit button selects that kit on the instrument (a program change). Held for two
    seconds it asks the instrument to save the current kit in that slot (F0 00 21 07 66 12 02
    slot F7 and the fixed follow-up), and a light then runs over the kit buttons, one every 45 ms,
    until it reaches the current kit again. The instrument's program changes, and the other pages'
    ones, move the lit button. Every message the page receives goes to the mixer first.

    One timer serves the hold (2000 ms) and the chase (45 ms). Message thread only. */
class WexenRhythmParamSection : public WexenRhythmPage,
                                public juce::Slider::Listener,
                                public juce::Button::Listener,
                                public juce::Timer
{
public:
    static constexpr int numKits = 8, saveHoldMs = 2000, chaseStepMs = 45;
    static constexpr int noKit = -1, clearKitProgram = 127;

    explicit WexenRhythmParamSection (WexenRhythmPageLink& link);
    ~WexenRhythmParamSection() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override {}
    void resized() override;
    void sliderValueChanged (juce::Slider*) override {}
    void buttonClicked (juce::Button*) override;
    /** The save hold, then every chase step. */
    void timerCallback() override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    WexenRhythmMixerSection& getMixer() noexcept { return mixer; }
    /** The kit lit (0 to 7); noKit when the instrument has none selected. */
    int getCurrentKit() const noexcept { return currentKit; }
    /** The light runs over the kit buttons after a save. */
    bool isChaseActive() const noexcept { return chaseActive; }

private:
    WexenRhythmPageLink& tab;
    int currentKit = 0;
    int pendingSaveSlot = -1;
    bool chaseActive = false;
    int chaseIndex = 0;

    juce::Label kitLabel;
    WexenRhythmMixerSection mixer;
    juce::OwnedArray<juce::TextButton> kitButtons;
    /** Owned but given no place, so never shown, and inert. */
    juce::TextButton initButton{ "INIT" }, reloadButton{ "RELOAD" };

    void saveKit (int slot);
    void chaseStep();
    void light (int kit);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmParamSection)
};
