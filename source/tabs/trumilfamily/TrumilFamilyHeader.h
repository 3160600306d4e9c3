#pragma once

#include "TrumilFamilyModel.h"
#include "ui/widgets/TrumilTextSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

/** The header controls of a Trumil or WS2 tab: volume, the patch (and Trumil sequence) numbers,
    names and steppers, INIT, RAND, SAVE and EXIT, the view buttons, ARP and SUSTAIN (and the WS2's
    PROGRAM), the arpeggiator sliders (Trumil) or note and scale selectors (WS2), the clock-sync
    toggles and the modulation views. Every control a model may have is a member; the model's
    creation order says which of them the tab adds, and where in its z-order. This class builds
    and styles them; the tab is their parent and listener. */
class TrumilFamilyHeader
{
public:
    explicit TrumilFamilyHeader (const TrumilFamily::TabModel& model);

    /** Registers the tab as the listener of every control the model builds. */
    void listen (juce::Slider::Listener& sliders, juce::Button::Listener& buttons, juce::Label::Listener& labels);

    /** The component of a control. */
    juce::Component& get (TrumilFamily::Control control) noexcept;
    /** The control a component is, or nothing when it is none of the header's. */
    std::optional<TrumilFamily::Control> find (const juce::Component* component) const noexcept;

    /** The scale selector's entries: "1 - name" to "8 - name" (an empty name past the list). */
    void setScaleNames (const juce::StringArray& names);

    static constexpr float labelFontHeight = 8.0f;

    juce::TextButton assignButton{ "ASSIGN" }, muteButton{ "MUTE" }, depthsButton{ "DEPTHS" };
    TrumilTextSlider arpDivisionSlider, arpDirectionSlider, arpOctaveSlider, noteSlider, scaleSlider;
    juce::Label syncLabel;
    juce::TextButton lfo1SyncButton{ "LFO1" }, lfo2SyncButton{ "LFO2" }, delaySyncButton{ "DELAY" };
    juce::Slider volumeSlider;
    juce::Label volumeLabel;
    juce::TextButton arpButton{ "ARP" }, sustainButton{ "SUSTAIN" }, programButton{ "PROGRAM" };
    juce::TextButton editorButton{ "EDITOR" }, controllerButton, sequencerButton{ "SEQUENCER" },
        settingsButton{ "SETTINGS" };
    juce::TextButton patchNameButton;
    juce::Label patchNumberLabel, patchNameLabel;
    juce::TextButton sequenceNameButton;
    juce::Label sequenceNumberLabel, sequenceNameLabel;
    juce::TextButton clearSequenceButton{ "CLEAR SEQ" }, sequenceDownButton{ "-" }, sequenceUpButton{ "+" };
    juce::TextButton initButton{ "INIT" }, randomButton{ "RAND" }, exitButton{ "EXIT" };
    juce::TextButton patchDownButton{ "-" }, patchUpButton{ "+" }, saveButton{ "SAVE" };
    juce::TextButton patchModeButton{ "PATCH" }, sequenceModeButton{ "SEQ" };

private:
    const TrumilFamily::TabModel& model;
    std::array<juce::Component*, TrumilFamily::numControls> components;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilFamilyHeader)
};
