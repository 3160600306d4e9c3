// The device manager's message routing and firmware dispatch.

#include "WexenManager.h"
#include "SysExHeader.h"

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
            const int model = d->modelCode;
            if (model != DeviceModel::zarnel8 && model != DeviceModel::wexenSynth
                && model != DeviceModel::ws2 && model != DeviceModel::trumil)
                continue;

            const int channel = juce::jlimit (1, 16, d->midiChannel.load());
            d->sendRawMessageNow (juce::MidiMessage::noteOff (channel, note, (juce::uint8) 0));
        }
    }
}

// The firmware updaters are not part of this build yet: a check is not started and no
// update is ever reported available.
void WexenManager::startFirmwareUpdate (int, int, const juce::String&) {}

bool WexenManager::isFirmwareUpdateAvailable (int, const juce::String&)
{
    return false;
}
