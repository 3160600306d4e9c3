#pragma once

#include "core/devices/Ostral.h"
#include "core/devices/TrumilFamilyDevice.h"
#include "core/devices/Ostral5.h"
#include "core/devices/RhythmState.h"
#include "core/devices/Zarnel.h"
#include "core/SysExHeader.h"
#include "core/devices/WexenSynthRecord.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <vector>

namespace korvane::test
{
/** A tab link that records every send instead of reaching an instrument, so a panel or a page
    can be driven offscreen and its bytes read, for a tab of any family. It can hold a device
    object of its own (built without a port or a manager) for the code that reads the
    instrument's state: makeTwinSynthDevice() for the twins, trumilFamily for a Trumil or WS2
    object a test builds itself, wexenSynthRecord for a first-generation Wexen Synth, rhythmState
    for a Wexen Rhythm.

    What it records, each in its own list: send() (with NRPNs as their four controllers) in
    `sent`, writeDirect() in `direct`, updateHostParameter() in `hostParameters`, sendPaced()
    in `paced`, alerts in `alerts`, firmware checks in `firmwareChecks`. `connected`, `channel`,
    `noteChannel`, `libraries` and `serverReachable` are what the tab reads back. */
class RecordingTabLink : public DeviceTabLink
{
public:
    struct Sent
    {
        int senderCode;
        juce::MidiMessage message;
    };

    explicit RecordingTabLink (int model = DeviceModel::zarnel8) : modelCode (model) {}

    int getModelCode() const override { return modelCode; }
    int getDeviceIndex() const override { return deviceIndex; }

    using DeviceTabLink::sendNrpn;
    void sendNrpn (const juce::uint8* nrpn12, int senderCode) override
    {
        for (int group : { 0, 1, 3, 2 })
            send (senderCode, juce::MidiMessage (nrpn12 + 3 * group, 3));
    }

    void sendPaced (std::vector<PacedMidiSender::Item> items) override
    {
        for (auto& item : items)
            paced.push_back (std::move (item));
    }

    void writeDirect (const juce::MidiMessage& message) override { direct.push_back (message); }
    void updateHostParameter (int internalNumber, int value) override
    {
        hostParameters.push_back ({ internalNumber, value });
    }

    bool isConnected() const override { return connected; }
    int getDeviceChannel() const override { return channel; }
    // As on the editor's link, the settings reach a port wrapper only while there is one.
    void setDeviceChannel (int newChannel) override
    {
        if (connected)
            channel = newChannel;
    }
    int getNoteChannel() const override { return connected ? noteChannel : 0; }
    void setAlternateChannel (int newChannel) override
    {
        if (connected)
            alternateChannel = newChannel;
    }
    void setAlternateChannelUsed (bool used) override
    {
        if (connected)
            alternateChannelUsed = used;
    }

    TwinSynthDevice* getTwinSynthDevice() const override { return twinSynth.get(); }
    TrumilFamilyDevice* getTrumilFamilyDevice() const override { return trumilFamily.get(); }
    RhythmState* getRhythmState() const override { return rhythmState.get(); }
    WexenSynthRecord* getWexenSynthRecord() const override { return wexenSynthRecord.get(); }
    LocalLibraries* getLibraries() const override { return libraries; }
    void startFirmwareCheck (const juce::String& currentVersion) override { firmwareChecks.add (currentVersion); }
    bool isFirmwareServerReachable() const override { return serverReachable; }
    WexenAppLayoutHelper& getLayoutService() const override { return *WexenAppLayoutHelper::getInstance(); }

    WexenAlertWindowComponent* showAlert (WexenAlertWindowComponent::Listener*, int alertId, const juce::String& title,
                                          const juce::String& message, const juce::String&, const juce::String&,
                                          const juce::String&, bool, bool, bool, juce::LookAndFeel*) override
    {
        alerts.push_back ({ alertId, title, message });
        return nullptr;
    }

    void setOverlayActive (bool active) override { overlayActive = active; }
    void rebindDeviceTabs() override { ++rebinds; }

    /** Gives the link a device object of its model, as the handshake would. */
    TwinSynthDevice& makeTwinSynthDevice()
    {
        switch (modelCode)
        {
            case DeviceModel::ostral8: twinSynth = new Ostral (nullptr, nullptr, "OSTRAL", 1); break;
            case DeviceModel::ostral5: twinSynth = new Ostral5 (nullptr, nullptr, "OSTRAL5", 1); break;
            default: twinSynth = new Zarnel (nullptr, nullptr, "ZARNEL8", 1); break;
        }
        return *twinSynth;
    }

    /** The raw bytes of every message sent so far, in order. */
    std::vector<std::vector<juce::uint8>> sentBytes() const
    {
        std::vector<std::vector<juce::uint8>> all;
        for (const auto& s : sent)
            all.emplace_back (s.message.getRawData(), s.message.getRawData() + s.message.getRawDataSize());
        return all;
    }

    void clear()
    {
        sent.clear();
        paced.clear();
        direct.clear();
        hostParameters.clear();
    }

    struct Alert
    {
        int id;
        juce::String title, message;
    };

    struct HostParameter
    {
        int number, value;
        bool operator== (const HostParameter& other) const { return number == other.number && value == other.value; }
    };

    int modelCode;
    int deviceIndex = -1;
    /** What the tab reads of its instrument: a port is open, its channel, the channel it plays on. */
    bool connected = false;
    int channel = 1, noteChannel = 1, alternateChannel = 1;
    bool alternateChannelUsed = false;
    LocalLibraries* libraries = nullptr;

    std::vector<Sent> sent;
    std::vector<juce::MidiMessage> direct;
    std::vector<HostParameter> hostParameters;
    /** Every list handed to sendPaced, one after the other. */
    std::vector<PacedMidiSender::Item> paced;
    std::vector<Alert> alerts;
    bool overlayActive = false;
    int rebinds = 0;
    juce::ReferenceCountedObjectPtr<TwinSynthDevice> twinSynth;
    juce::ReferenceCountedObjectPtr<TrumilFamilyDevice> trumilFamily;
    /** The drum machine's state block, for a model-102 tab a test builds with one. */
    std::unique_ptr<RhythmState> rhythmState;

    /** A first-generation Wexen Synth's record, when a test gives the link one. */
    std::unique_ptr<WexenSynthRecord> wexenSynthRecord;
    /** The version of every firmware check asked for. */
    juce::StringArray firmwareChecks;
    bool serverReachable = true;

protected:
    void write (int senderCode, const juce::MidiMessage& message) override { sent.push_back ({ senderCode, message }); }
};
} // namespace korvane::test
