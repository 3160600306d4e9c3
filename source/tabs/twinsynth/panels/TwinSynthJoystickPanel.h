#pragma once

#include "TwinSynthSoundPanel.h"
#include "ui/tkx/ZarnelButton.h"
#include "ui/tkx/ZarnelJoystickGraph.h"
#include "ui/tkx/ZarnelTextSlider.h"

namespace TwinSynth
{
/** Where a model's joystick panel puts its controls. */
enum class JoystickLayout : juce::uint8
{
    zarnel, // lock, pitch bend and range beside the graph, placed by proportion
    ostral, // the lock under the graph, pitch bend and range on the companion panel
    ostral5 // the lock, patch mode and range beside the graph and the Z axis
};

/** One model's joystick panel. */
struct JoystickSpec
{
    const char* lockText;
    /** NRPN 36/1 with value MSB 0 is a "PitchB" switch; else the "Patch Mode" list. */
    bool pitchBendSwitch;
    /** The hidden mod-wheel option (SysEx 0x36, byte 36 of the settings dump). */
    bool modWheelOption;
    /** The third axis, CC 11, with the instrument's Z Locking setting (SysEx 0x4D, byte 56 of
        the settings dump). */
    bool zAxis;
    /** The lock is on when the value LSB is above this. */
    int lockOnAbove;
    /** The range selector's values; entry i shows i + rangeTextOffset. */
    int rangeMinimum, rangeMaximum, rangeTextOffset;
    /** The byte on the wire is the selector's value + rangeWireOffset, sent and read back
        alike, so that a range the user picks comes back from the instrument as picked. */
    int rangeWireOffset;
    JoystickLayout layout;
    PanelStyle style;
};

namespace Joysticks
{
extern const JoystickSpec zarnel, ostral, ostral5;
} // namespace Joysticks
} // namespace TwinSynth

/** The on-screen joystick of the three synth tabs: a graph the user drags, which moves two
    hidden axis sliders whose changes go out as CC 116/117 (X) and 1/118 (Y) on the instrument's
    channel; the lock, pitch-bend and patch-mode switches on NRPN 36/1; the range as SysEx 0x22.
    What the instrument reports sets the controls silently, with one exception the instrument
    relies on: when its NRPN releases the lock, the joystick returns to the centre and says so. */
class TwinSynthJoystickPanel : public TwinSynthSoundPanel,
                               private juce::Slider::Listener,
                               private juce::Button::Listener
{
public:
    static constexpr int senderCode = 0x10000;

    TwinSynthJoystickPanel (DeviceTabLink& tabLink, int index, const TwinSynth::JoystickSpec& spec);
    ~TwinSynthJoystickPanel() override;

    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void handleIncomingNrpn (const juce::MidiRPNMessage& nrpn) override;
    /** A loaded patch releases the lock: button and graph together, the joystick back in the
        centre on screen, nothing sent. */
    void releaseHeldButtons() override;
    juce::Component* getCompanion() override;
    void resized() override;

    bool isLocked() const { return lockButton.getToggleState(); }
    /** The instrument's Z Locking setting: a locked Z axis stays where it was let go. */
    bool isZLockingEnabled() const noexcept { return zLockingEnabled; }
    const TwinSynth::JoystickSpec& getSpec() const noexcept { return spec; }

private:
    /** The Ostral8's settings beside the joystick: "PitchB" and "Range". */
    class Companion : public juce::Component
    {
    public:
        explicit Companion (TwinSynthJoystickPanel& owner) : panel (owner) {}
        void paint (juce::Graphics&) override;
        void resized() override;

    private:
        TwinSynthJoystickPanel& panel;
    };

    const TwinSynth::JoystickSpec& spec;
    juce::Slider xSlider, ySlider, zSlider;
    ZarnelButton lockButton, pitchBendButton{ "PitchB" }, modWheelButton{ "ModW" };
    ZarnelTextSlider patchModeSlider, rangeSelector;
    ZarnelJoystickGraph joystickGraph;
    bool zLockingEnabled = false;
    Companion companion{ *this };

    void sendAxis (int controller, int value);
    void sendSwitch (int valueMsb, int valueLsb);
    void recentre (juce::NotificationType notification);
    void setLock (bool on);
    void handleSysEx (const juce::uint8* data, int size);

    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinSynthJoystickPanel)
};

using ZarnelJoystickSection = TwinSynthPanelOf<TwinSynthJoystickPanel, TwinSynth::Joysticks::zarnel>;
using OstralJoystickSection = TwinSynthPanelOf<TwinSynthJoystickPanel, TwinSynth::Joysticks::ostral>;
using Ostral5JoystickSection = TwinSynthPanelOf<TwinSynthJoystickPanel, TwinSynth::Joysticks::ostral5>;
