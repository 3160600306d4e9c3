/*
 * Passes a device parser's requests on to the port wrapper, its tab and the device manager, and
 * keeps no state beyond two raw pointers. It neither deletes nor clears them, so both objects must
 * outlive the link's use unless null was passed. With a null pointer, actions do nothing and
 * queries give a neutral answer. Some calls set the wrapper's fields directly, and
 * deviceDataAnswered() also starts the next queued request.
 */
#include "MidiDeviceParserLink.h"
#include "../MidiDevice.h"
#include "../WexenManager.h"

MidiDeviceParserLink::MidiDeviceParserLink (MidiDevice* d, WexenManager* m) : device (d),
                                                                              manager (m) {}

void MidiDeviceParserLink::post (const juce::MidiMessage& message, int numBytes)
{
    if (device != nullptr)
        device->postToTab (message, numBytes);
}

void MidiDeviceParserLink::handOver (const juce::MidiMessage* messages, int count)
{
    if (device != nullptr)
        device->handOverToTab (messages, count);
}

void MidiDeviceParserLink::showFirmwareVersion (const juce::String& version)
{
    if (device != nullptr)
        MidiDevice::showFirmwareVersionOnTab (device->getTabSink(), device->modelCode, version);
}

// No port gives -1, so a caller must check before using the result as an array index.
int MidiDeviceParserLink::getDeviceIndex() const { return device != nullptr ? device->deviceIndex : -1; }

void MidiDeviceParserLink::markIdentified()
{
    if (device != nullptr)
        device->unidentified = false;
}

bool MidiDeviceParserLink::isAcknowledged() const { return device != nullptr && device->acknowledged; }

void MidiDeviceParserLink::setAcknowledged()
{
    if (device != nullptr)
        device->acknowledged = true;
}

void MidiDeviceParserLink::deviceAnswered()
{
    if (device != nullptr)
    {
        device->responding = true;
        device->stopTimer();
    }
}

// The fallback is 1 and not 0 because channels count from 1 to 16 here.
int MidiDeviceParserLink::getMidiChannel() const { return device != nullptr ? device->midiChannel.load() : 1; }

bool MidiDeviceParserLink::setReportedChannel (int zeroBasedChannel)
{
    return device != nullptr && device->setReportedChannel (zeroBasedChannel);
}

void MidiDeviceParserLink::setUseAlternateChannel (bool shouldUse)
{
    if (device != nullptr)
        device->useAlternateChannel = shouldUse;
}

void MidiDeviceParserLink::setAlternateChannel (int channel)
{
    // Only 16 is kept; every other number, such as 5, becomes 1.
    if (device != nullptr)
        device->alternateChannel = channel == 16 ? 16 : 1;
}

void MidiDeviceParserLink::deviceDataAnswered()
{
    // An answer with no request pending changes nothing, so a queued request stays queued.
    if (device == nullptr || ! device->deviceDataRequestPending)
        return;

    device->deviceDataRequestPending = false;

    if (device->deviceDataRequestQueued)
    {
        // Both flags are down before the call, so nothing here overwrites what requestDeviceData()
        // sets for the new request.
        device->deviceDataRequestQueued = false;
        device->requestDeviceData();
    }
}

int MidiDeviceParserLink::getRestoreState() const
{
    // Without a manager this must be the done step, since another value would tell the parser that
    // a restore is running.
    return manager != nullptr ? manager->restoreState.load() : (int) WexenManager::restoreDone;
}

bool MidiDeviceParserLink::isEditorOpen() const
{
    return manager != nullptr && manager->isEditorOpen();
}

void MidiDeviceParserLink::deviceReplied (const juce::String& name)
{
    if (manager != nullptr)
        manager->deviceReplied (name);
}

void MidiDeviceParserLink::patchSelected (int bank, int program, int modelCode)
{
    if (manager != nullptr)
        manager->patchSelected (bank, program, modelCode);
}

void MidiDeviceParserLink::patchVersionReceived (int version)
{
    if (manager != nullptr)
        manager->patchVersionReceived (version);
}

void MidiDeviceParserLink::sequenceSelected (int sequence)
{
    if (manager != nullptr)
        manager->sequenceSelected (sequence);
}

void MidiDeviceParserLink::advanceStateRestore()
{
    if (manager != nullptr)
        manager->advanceStateRestore();
}

void MidiDeviceParserLink::updateParameterFromMidi (const juce::MidiMessage& message, int source, int number)
{
    if (manager != nullptr)
        manager->updateParameterFromMidi (message, source, number);
}
