#pragma once

#include "WexenRhythmPageLink.h"

/** The drum machine's settings page: its firmware version and the version check, and five
    settings (MIDI channel, MIDI sync, dynamic processing, input metronome, touchpad filter).

    A setting is sent the moment its button is clicked, through the tab's send path (sender 32).
    The instrument's reports select the matching button without notification, so nothing is sent
    back; a channel report also moves the channel the plug-in sends on, so that the plug-in keeps
    reaching an instrument that was set to another channel. Every SysEx is read only as far as it
    reaches. */
class WexenRhythmSettingsSection : public WexenRhythmPage,
                                   public juce::Button::Listener
{
public:
    explicit WexenRhythmSettingsSection (WexenRhythmPageLink& link);
    ~WexenRhythmSettingsSection() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** The firmware version the instrument reported, with the latest one and whether it is newer. */
    void showFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion, bool updateAvailable);

    juce::Label titleLabel, currentVersionLabel, updateLabel, midiChannelLabel, midiSyncLabel;
    juce::Label dynamicProcessingLabel, inputMetronomeLabel, touchpadFilterLabel, versionLabel;
    juce::TextButton checkForUpdateButton{ "CHECK FOR UPDATE" };
    juce::TextButton syncOffButton{ "OFF" }, syncAutoButton{ "AUTO(SLAVE)" }, syncMasterButton{ "MASTER" };
    juce::TextButton dynamicOffButton{ "OFF" }, dynamicOnButton{ "ON" };
    juce::TextButton metronomeOffButton{ "OFF" }, metronomeOnButton{ "ON" };
    juce::TextButton touchpadOffButton{ "OFF" }, touchpadOnButton{ "ON" };
    /** Button i stands for channel i + 1. */
    juce::OwnedArray<juce::TextButton> channelButtons;

    juce::String firmwareVersion{ "1.0" };

private:
    void send (const juce::MidiMessage& message);
    void selectChannel (int channel);

    WexenRhythmPageLink& link;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmSettingsSection)
};
