#pragma once

#include "ui/shell/DeviceTabLink.h"

#include <juce_audio_basics/juce_audio_basics.h>

class MidiDevice;
class WexenManager;

/** The tab link the editor gives each tab it builds: writes through the tab's port wrapper, keeps
    the processor's host parameters in step, and shows alerts on the editor.

    NRPN controllers are collected by a detector of the link's own (never shared with the incoming
    side): the instrument gets each controller as the caller sent it, the processor gets nothing
    until the series is complete and then one value of the parameter's internal number. */
class EditorTabLink : public DeviceTabLink
{
public:
    /** The window, the manager and the device must outlive the link; the window's alert, overlay
        and rebinding are handed on to it. */
    EditorTabLink (DeviceTabWindow& window, WexenManager& manager, MidiDevice& device, int modelCode);
    ~EditorTabLink() override;

    int transferPauseMs (int instrumentMs) const override;
    int getModelCode() const override { return modelCode; }
    int getDeviceIndex() const override;
    using DeviceTabLink::sendNrpn;
    void sendNrpn (const juce::uint8* nrpn12, int senderCode) override;
    void writeDirect (const juce::MidiMessage& message) override;
    void updateHostParameter (int internalNumber, int value) override;
    void sendPaced (std::vector<PacedMidiSender::Item> items) override;
    bool isConnected() const override;
    int getDeviceChannel() const override;
    void setDeviceChannel (int channel) override;
    int getNoteChannel() const override;
    void setAlternateChannel (int channel) override;
    void setAlternateChannelUsed (bool used) override;
    TwinSynthDevice* getTwinSynthDevice() const override;
    TrumilFamilyDevice* getTrumilFamilyDevice() const override;
    RhythmState* getRhythmState() const override;
    MidiDevice* getMidiDevice() const override;
    WexenSynthRecord* getWexenSynthRecord() const override;
    LocalLibraries* getLibraries() const override;
    void startFirmwareCheck (const juce::String& currentVersion) override;
    bool isFirmwareServerReachable() const override;
    WexenAppLayoutHelper& getLayoutService() const override;
    WexenAlertWindowComponent* showAlert (WexenAlertWindowComponent::Listener* listener, int alertId,
                                          const juce::String& title, const juce::String& message,
                                          const juce::String& button1, const juce::String& button2,
                                          const juce::String& button3, bool notDismissable, bool largeLogo,
                                          bool showLoadingBar, juce::LookAndFeel* lookAndFeel) override;
    void setOverlayActive (bool active) override;
    void rebindDeviceTabs() override;

    /** What the send path does after the write: the processor's host parameter follows the
        message (source 2, so it is not sent back). Public for tests. */
    static void updateHostParameters (WexenManager& manager, juce::MidiRPNDetector& detector, int modelCode,
                                      const juce::MidiMessage& message);

protected:
    void write (int senderCode, const juce::MidiMessage& message) override;

private:
    DeviceTabWindow& window;
    WexenManager& manager;
    juce::WeakReference<MidiDevice> device;
    const int modelCode;
    juce::MidiRPNDetector outgoingRpnDetector;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorTabLink)
};
