// The device manager's message routing and firmware dispatch.

#include "WexenManager.h"
#include "SysExHeader.h"
#include "updaters/TrumilUpdater.h"
#include "updaters/Wexen2Updater.h"
#include "updaters/WexenUpdater.h"

void WexenManager::sendToDevice (int deviceIndex, const juce::MidiMessage& message)
{
    auto* d = midiDevices[deviceIndex];
    if (d == nullptr)
        return;

    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();

    if (! d->unidentified && size > 0 && size <= 3 && data[0] < 0xf0)
    {
        juce::uint8 bytes[3] = { data[0], size > 1 ? data[1] : (juce::uint8) 0, size > 2 ? data[2] : (juce::uint8) 0 };
        bytes[0] = (juce::uint8) ((bytes[0] & 0xf0) | ((juce::jlimit (1, 16, d->midiChannel.load()) - 1) & 0x0f));
        d->sendRawMessageNow (juce::MidiMessage (bytes, size, message.getTimeStamp()));
        return;
    }

    d->sendRawMessageNow (message);
}

void WexenManager::sendToDeviceOrPolychain (int deviceIndex, juce::MidiMessage& message)
{
    sendToDevice (deviceIndex, message);
}

void WexenManager::sendAllNotesOff()
{
    for (int note = 0; note < 128; ++note)
    {
        for (auto* d : midiDevices)
        {
            // Every identified instrument, whatever its model: a panic that leaves notes hanging
            // on some of them is no panic.
            if (d->modelCode < 0)
                continue;

            const int channel = juce::jlimit (1, 16, d->midiChannel.load());
            d->sendRawMessageNow (juce::MidiMessage::noteOff (channel, note, (juce::uint8) 0));
        }
    }
}

void WexenManager::startFirmwareUpdate (int deviceIndex, int modelCode, const juce::String& deviceVersion)
{
    // 120 the Trumil; the Zarnel8 has no updater; from 104 up the WS2's; the first generation below.
    FirmwareUpdater* updater = nullptr;
    if (modelCode == DeviceModel::trumil)
        updater = trumilUpdater.get();
    else if (modelCode == DeviceModel::zarnel8)
        return;
    else if (modelCode >= DeviceModel::ws2)
        updater = wexen2Updater.get();
    else
        updater = wexenUpdater.get();

    if (updater != nullptr)
        updater->requestVersionCheck (deviceIndex, modelCode, deviceVersion);
}

bool WexenManager::isFirmwareUpdateAvailable (int modelCode, const juce::String& deviceVersion)
{
    if (modelCode >= DeviceModel::trumil)
        return trumilUpdater != nullptr && trumilUpdater->isFirmwareUpdateAvailable (DeviceModel::trumil, deviceVersion);
    if (modelCode == DeviceModel::wexenRhythm || modelCode == DeviceModel::wexenSynth)
        return wexenUpdater != nullptr && wexenUpdater->isFirmwareUpdateAvailable (modelCode, deviceVersion);
    return false; // no updater knows the model
}
