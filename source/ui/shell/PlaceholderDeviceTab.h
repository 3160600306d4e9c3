#pragma once

#include "DeviceUiTab.h"

#include <memory>

/** The tab frame of an instrument whose own tab is not part of this build: a page in the
    family's style that shows which instrument is connected and its firmware. It takes every
    message of the device through the tab base like any tab, and sends nothing. */
class PlaceholderDeviceTab : public DeviceUiTab
{
public:
    /** modelCode picks the family style; deviceName is the port's display name. */
    PlaceholderDeviceTab (KorvanePluginAudioProcessorEditor& editor, int modelCode, const juce::String& deviceName,
                          const juce::String& firmwareVersion, std::unique_ptr<DeviceTabLink> link = {});
    ~PlaceholderDeviceTab() override;

    void showFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                              bool updateAvailable) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void setDevice (juce::WeakReference<MidiDevice> newDevice) override;
    void storeControllerValue (const juce::MidiMessage&) override {}

    /** The tab's single send operation: everything goes out through its link. */
    void sendMidiMessage (int senderCode, const juce::MidiMessage& message);

    /** The instrument's family name as the frame shows it ("TRUMILsynth", "ZARNEL8", ...). */
    static juce::String getInstrumentName (int modelCode);

    juce::String getTitleText() const;
    juce::String getFirmwareText() const;

    /** The messages handed to the tab, oldest first; only the latest are kept. */
    const juce::Array<juce::MidiMessage>& getReceivedMessages() const noexcept { return received; }
    static constexpr int maxKeptMessages = 256;

private:
    class Frame;

    juce::String portName;
    std::unique_ptr<juce::LookAndFeel> familyLookAndFeel;
    std::unique_ptr<Frame> frame;
    juce::Array<juce::MidiMessage> received;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlaceholderDeviceTab)
};
