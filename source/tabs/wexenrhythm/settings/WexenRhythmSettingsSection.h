#pragma once

#include "tabs/wexenrhythm/common/WexenRhythmPageLink.h"
#include "tabs/firstgen/FirmwareCheck.h"
#include "tabs/frame/ControlBinding.h"

class DeviceTabLink;

/** The drum machine's settings page: its firmware version and the version check, and five
    settings (MIDI channel, MIDI sync, dynamic processing, input metronome, touchpad filter).

    The check button and the version label are driven by the first-generation FirmwareCheck (its
    states and ticks are documented there): a click asks the device link for a check, and the
    answer reaches the page through the tab's showFirmwareVersion.

    A setting is sent the moment its button is clicked, through the tab's send path (sender 32);
    the three controller settings are bound both ways in the page's binding. The instrument's
    reports select the matching button without notification, so nothing is sent back; a channel
    report also moves the channel the plug-in sends on, so that the plug-in keeps reaching an
    instrument that was set to another channel. Every SysEx is read only as far as it reaches. */
class WexenRhythmSettingsSection : public WexenRhythmPage,
                                   public juce::Button::Listener
{
public:
    /** The page link carries the settings; the device link asks for the firmware check. */
    WexenRhythmSettingsSection (WexenRhythmPageLink& link, DeviceTabLink& deviceLink);
    ~WexenRhythmSettingsSection() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** The firmware version the instrument reported, with the latest one and whether it is newer. */
    void showFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion, bool updateAvailable);

private:
    void bindSettings();
    void send (const juce::MidiMessage& message);
    void selectChannel (int channel);

    juce::Label titleLabel, currentVersionLabel, updateLabel, midiChannelLabel, midiSyncLabel;
    juce::Label dynamicProcessingLabel, inputMetronomeLabel, touchpadFilterLabel, versionLabel;
    juce::TextButton checkForUpdateButton{ "CHECK FOR UPDATE" };
    juce::TextButton syncOffButton{ "OFF" }, syncAutoButton{ "AUTO(SLAVE)" }, syncMasterButton{ "MASTER" };
    juce::TextButton dynamicOffButton{ "OFF" }, dynamicOnButton{ "ON" };
    juce::TextButton metronomeOffButton{ "OFF" }, metronomeOnButton{ "ON" };
    juce::TextButton touchpadOffButton{ "OFF" }, touchpadOnButton{ "ON" };
    /** Button i stands for channel i + 1. */
    juce::OwnedArray<juce::TextButton> channelButtons;

    /** The version check behind checkForUpdateButton and versionLabel (built after both). */
    FirmwareCheck firmwareCheck;

    WexenRhythmPageLink& link;
    /** MIDI sync, dynamic processing and the input metronome, both ways, as the settings sender. */
    ControlBinding binding;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmSettingsSection)
};
