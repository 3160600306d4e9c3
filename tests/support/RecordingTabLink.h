#pragma once

#include "core/devices/Ostral.h"
#include "core/devices/Ostral5.h"
#include "core/devices/Zarnel.h"
#include "core/SysExHeader.h"
#include "core/devices/WexenSynthRecord.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <vector>

namespace korvane::test
{
/** A tab link that records every send instead of reaching an instrument, so a panel or a page
    can be driven offscreen and its bytes read. It can hold a device object of its own (built
    without a port or a manager) for the code that reads the instrument's state. */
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

    void send (int senderCode, const juce::MidiMessage& message) override { sent.push_back ({ senderCode, message }); }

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

    MidiDevice* getMidiDevice() const override { return nullptr; }
    TwinSynthDevice* getTwinSynthDevice() const override { return twinSynth.get(); }
    WexenSynthRecord* getWexenSynthRecord() const override { return wexenSynthRecord.get(); }
    void writeToDevice (const juce::MidiMessage& message) override { written.push_back (message); }
    void setDeviceChannel (int channel) override
    {
        if (channel >= 1 && channel <= 16)
            deviceChannel = channel;
    }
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
        written.clear();
    }

    struct Alert
    {
        int id;
        juce::String title, message;
    };

    int modelCode;
    std::vector<Sent> sent;
    /** Every list handed to sendPaced, one after the other. */
    std::vector<PacedMidiSender::Item> paced;
    std::vector<Alert> alerts;
    bool overlayActive = false;
    juce::ReferenceCountedObjectPtr<TwinSynthDevice> twinSynth;
    /** A first-generation Wexen Synth's record, when a test gives the link one. */
    std::unique_ptr<WexenSynthRecord> wexenSynthRecord;
    /** Every message written past the send path, in order. */
    std::vector<juce::MidiMessage> written;
    int deviceChannel = 1;
    /** The version of every firmware check asked for. */
    juce::StringArray firmwareChecks;
    bool serverReachable = true;
};
} // namespace korvane::test
