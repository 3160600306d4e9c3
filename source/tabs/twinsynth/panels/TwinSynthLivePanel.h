#pragma once

#include "TwinSynthPanel.h"
#include "ui/tkx/ZarnelButton.h"
#include "ui/tkx/ZarnelTextSlider.h"
#include "ui/tkx/ZarnelToggleButton.h"
#include "ui/widgets/WexenPitchBendSlider.h"
#include "ui/widgets/WexenViewport.h"

#include <juce_audio_utils/juce_audio_utils.h>

#include <array>

class DeviceTabLink;

/** The performance page of the Zarnel8, Ostral8 and Ostral5: an on-screen keyboard over all 128
    notes in a sideways scrolling viewport, pitch bend and mod wheel, sustain, the arpeggiator
    (on/off, division, direction with its octave range, gate, swing, pattern, rest), the chord
    controls, octave and transpose.

    Every edit is one message (or one NRPN) through the tab link with the live page's sender code;
    notes and the mod wheel go out only while the tab has an instrument. Reported controllers set
    the controls back without sending anything. "Direction" is one selector over mode and octave
    range, sent as two controllers: the octave range (CC 59) only when it changes, then the mode
    (CC 60). In the compact layout the page shows one half at a time: the keyboard half (view 0)
    or the arpeggiator half (view 1), which lies over the keyboard panel. */
class TwinSynthLivePanel : public TwinSynthPanel,
                           private juce::Slider::Listener,
                           private juce::Button::Listener,
                           private juce::MidiKeyboardState::Listener
{
public:
    struct Descriptor
    {
        /** From this firmware on the long arpeggiator list (null: one fixed list, below). */
        const char* longModeListVersion;
        /** The fixed list's names when there is no gate. */
        const char* const* fixedModeNames;
        int numFixedModeNames;
        /** A reported CC 59 sets the range and keeps the last reported mode (else it shifts the
            selector by whole ranges and ignores ranges above 4). */
        bool directionKeepsReportedMode;
        bool hasChordInvert;
        /** CC 40 sends octaveStep x index + octaveOffset. */
        int octaveStep, octaveOffset;
        /** The lowest value that reports sustain and chord latch on. */
        int onThreshold;
    };

    static const Descriptor zarnel8, ostral8, ostral5;
    static constexpr int senderCode = 0x200;

    TwinSynthLivePanel (const Descriptor& descriptor, DeviceTabLink& link);
    ~TwinSynthLivePanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void handleIncomingNrpn (const juce::MidiRPNMessage& nrpn) override;
    void setVersion (const juce::String& version) override;
    void setView (int view) override { compactPage = view; }
    void releaseHeldButtons() override { sustainButton.setToggleState (false, juce::dontSendNotification); }

    /** 2 selects the long arpeggiator-mode list, anything else the short one. Nothing is sent;
        the selector keeps its value within the new range. */
    void setDirectionList (int list);
    int getModeCount() const noexcept { return modeCount; }

    /** What the on-screen keyboard plays: a note on it goes out as a key press would send it. */
    juce::MidiKeyboardState& getKeyboardState() noexcept { return keyboardState; }

private:
    const Descriptor& descriptor;
    /** 0 the keyboard half, 1 the arpeggiator half (the compact layout). */
    int compactPage = 0;

    juce::MidiKeyboardState keyboardState;
    juce::MidiKeyboardComponent keyboard{ keyboardState, juce::MidiKeyboardComponent::horizontalKeyboard };
    WexenViewport keyboardViewport{ {} };

    ZarnelTextSlider octaveSlider;
    WexenPitchBendSlider pitchBendSlider;
    juce::Slider modWheelSlider{ juce::Slider::LinearBarVertical, juce::Slider::NoTextBox };
    ZarnelToggleButton arpToggle{ "Arp", "Off", "On" };
    ZarnelTextSlider divisionSlider, directionSlider, gateSlider, swingSlider, transposeSlider;
    ZarnelToggleButton chordLatchToggle{ "Chord Latch", "Off", "On" };
    ZarnelTextSlider chordInvertSlider;
    ZarnelButton arpPatternButton{ "Arp Pattern" }, arpRestButton{ "Arp Rest" }, chordSetButton{ "Chord Set" },
        sustainButton{ "Sustain" };
    std::array<juce::TextButton, 3> zoomButtons;
    juce::Label pageLabel;

    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void handleNoteOn (juce::MidiKeyboardState*, int midiChannel, int midiNoteNumber, float velocity) override;
    void handleNoteOff (juce::MidiKeyboardState*, int midiChannel, int midiNoteNumber, float velocity) override;

    void send (const juce::MidiMessage& message);
    void sendController (int controller, int value) { send (juce::MidiMessage (0xb0, controller & 0x7f, value & 0x7f)); }
    void sendNrpn36 (int lsb, int value);
    void sendNote (bool on, int note, float velocity);
    void resizedWide();
    void resizedCompact();
    /** Sizes the keyboard's keys for the viewport width and keeps the same white key at the left. */
    void layoutKeyboard (int viewportWidth, float blackKeyLength);

    DeviceTabLink& link;
    int modeCount = 0;
    /** The octave range last sent or reported (CC 59), and the mode last reported (CC 60). */
    int arpOctave = 0, arpMode = 0;
    bool chordSetState = false;
    bool firstLayout = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinSynthLivePanel)
};

/** A model's live page: the shared page bound to one descriptor. */
template <const TwinSynthLivePanel::Descriptor& live>
class TwinSynthLive : public TwinSynthLivePanel
{
public:
    TwinSynthLive (DeviceTabLink& tabLink, int deviceIndex) : TwinSynthLivePanel (live, tabLink) { juce::ignoreUnused (deviceIndex); }
};

using ZarnelLiveSection = TwinSynthLive<TwinSynthLivePanel::zarnel8>;
using OstralLiveSection = TwinSynthLive<TwinSynthLivePanel::ostral8>;
using Ostral5LiveSection = TwinSynthLive<TwinSynthLivePanel::ostral5>;
