// The device manager's message routing and firmware dispatch.

#include "WexenManager.h"
#include "ModelTable.h"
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

    // Only messages of one to three bytes with a status below 0xf0 are rewritten. SysEx, other
    // system messages and everything for an unidentified device go out unchanged.
    if (! d->unidentified && size > 0 && size <= 3 && data[0] < 0xf0)
    {
        juce::uint8 bytes[3] = { data[0], size > 1 ? data[1] : (juce::uint8) 0, size > 2 ? data[2] : (juce::uint8) 0 };
        // Keeps the message type and replaces the channel nibble: 0x95 for a device on channel 3
        // becomes 0x90 | 2 = 0x92. A stored channel of 0 is clamped to 1 and gives nibble 0.
        bytes[0] = (juce::uint8) ((bytes[0] & 0xf0) | ((juce::jlimit (1, 16, d->midiChannel.load()) - 1) & 0x0f));
        // The original size is passed on, so a two-byte program change stays two bytes despite the
        // zero padding.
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
    // Sends 128 separate note-offs to each identified device, on its own channel.
    for (int note = 0; note < 128; ++note)
    {
        for (auto* d : midiDevices)
        {
            // Every identified instrument, whatever its model: a panic that leaves notes hanging
            // on some of them is no panic.
            if (d->modelCode < 0)
                continue;

            // noteOff() counts channels from 1, so nothing is subtracted here, unlike in
            // sendToDevice().
            const int channel = juce::jlimit (1, 16, d->midiChannel.load());
            d->sendRawMessageNow (juce::MidiMessage::noteOff (channel, note, (juce::uint8) 0));
        }
    }
}

void WexenManager::startFirmwareUpdate (int deviceIndex, int modelCode, const juce::String& deviceVersion)
{
    // A model without an updater gives null, and the request is silently dropped.
    if (auto* updater = updaterFor (ModelTable::get (modelCode).updaterForCheck))
        updater->requestVersionCheck (deviceIndex, modelCode, deviceVersion);
}

bool WexenManager::isFirmwareServerReachable (int modelCode) const
{
    const auto* updater = updaterFor (ModelTable::get (modelCode).updaterForCheck);
    return updater != nullptr && updater->isServerReachable();
}

bool WexenManager::isFirmwareUpdateAvailable (int modelCode, const juce::String& deviceVersion)
{
    // Uses a different table field from the version check, so a model may name another updater
    // here or none.
    auto* updater = updaterFor (ModelTable::get (modelCode).updaterForAvailability);
    return updater != nullptr && updater->isFirmwareUpdateAvailable (modelCode, deviceVersion);
}

FirmwareUpdater* WexenManager::updaterFor (ModelTable::Updater kind) const noexcept
{
    switch (kind)
    {
        case ModelTable::Updater::wexen: return wexenUpdater.get();
        case ModelTable::Updater::wexen2: return wexen2Updater.get();
        case ModelTable::Updater::trumil: return trumilUpdater.get();
        case ModelTable::Updater::none: break;
    }
    // Callers must test for null; the pointers remain owned by the manager.
    return nullptr;
}
