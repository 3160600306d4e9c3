#pragma once

#include "WexenSynthPageLink.h"
#include "tabs/firstgen/FirmwareCheck.h"
#include "tabs/frame/TabPanel.h"

#include <array>
#include <memory>

class DeviceTabLink;

/** The settings page of the Wexen Synth tab: the instrument's firmware version with the check for
    a newer one (FirmwareCheck), and its MIDI channel. A channel button the user turns on becomes
    the channel the program sends on at once and is sent to the instrument; a channel the
    instrument reports only turns its button on. Controller 119 greys the firmware controls out
    (value 0) or back in. Its controls are named (ControlName) "UPDATE BUTTON" and "CHANNEL 1" to
    "CHANNEL 16", the labels by their texts ("SETTINGS", "CURRENT VERSION", "UPDATE", "MIDI
    CHANNEL") and the version shown "VERSION". */
class WexenSynthSettingsSection : public TabPanel,
                                  public juce::Button::Listener
{
public:
    WexenSynthSettingsSection (WexenSynthPageLink& tab, DeviceTabLink& link, int deviceIndex);
    ~WexenSynthSettingsSection() override;

    static constexpr int numChannels = 16;
    static constexpr int localControlController = 119;
    static constexpr juce::uint8 channelCommand = 0x0a;

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** The instrument reported its channel (1 to 16; any other is ignored): its button turns on,
        nothing is sent. */
    void showChannel (int channel);

    /** What the tab was told of the instrument's firmware (FirmwareCheck::showResult). */
    void showFirmwareResult (const juce::String& currentVersion, const juce::String& latestVersion, bool updateAvailable);
    /** One tick of the firmware check's 1000 ms timer (the timer calls it; tests may too). */
    void tickFirmwareCheck() { firmwareCheck.tick(); }

private:
    WexenSynthPageLink& tab;
    DeviceTabLink& link;
    /** The index it was built with: binding a device does not rewrite it. */
    int deviceIndex;

    juce::Label titleLabel, versionCaption, updateCaption, channelCaption, versionLabel;
    juce::TextButton updateButton;
    std::array<std::unique_ptr<juce::TextButton>, numChannels> channelButtons;
    FirmwareCheck firmwareCheck;

    void chooseChannel (int channel);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynthSettingsSection)
};
