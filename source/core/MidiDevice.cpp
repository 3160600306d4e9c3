#include "MidiDevice.h"

#include <atomic>
#include "DeviceLog.h"
#include "HostSync.h"
#include "SysExHeader.h"
#include "WexenManager.h"

namespace
{
/** The number of data bytes of a SysEx, the closing F7 not counted: byte n is readable
    exactly when n is below this. */
int readableBytes (const juce::uint8* data, int size)
{
    if (data == nullptr || size <= 0)
        return 0;
    return data[size - 1] == 0xf7 ? size - 1 : size;
}

juce::MidiMessage makeSysEx (std::initializer_list<juce::uint8> bytesWithoutF0F7)
{
    juce::Array<juce::uint8> bytes (bytesWithoutF0F7.begin(), (int) bytesWithoutF0F7.size());
    return juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size());
}

const char* modelNameForDiscovery (int model)
{
    switch (model)
    {
        case DeviceModel::zarnel8: return " - ZARNEL8 Discovered ";
        case DeviceModel::ostral8: return " - OSTRAL8 Discovered ";
        case DeviceModel::ostral5: return " - OSTRAL5 Discovered ";
        case DeviceModel::ws2: return " - Wexen Synth 2.0 Discovered ";
        case DeviceModel::trumil: return " - Trumil Discovered ";
        default: return " - Wexen Discovered ";
    }
}

const char* refusalLine (int model)
{
    switch (model)
    {
        case DeviceModel::zarnel8: return "CONNECTED ZARNEL ALREADY HAS A SESSION ID - WILL NOT CONNECT!";
        case DeviceModel::ws2: return "CONNECTED WS2 ALREADY HAS A SESSION ID - WILL NOT CONNECT!";
        case DeviceModel::trumil: return "CONNECTED TRUMIL ALREADY HAS A SESSION ID - WILL NOT CONNECT!";
        default: return "CONNECTED OSTRAL ALREADY HAS A SESSION ID - WILL NOT CONNECT!";
    }
}

juce::String variantNameFor (int model, int variant)
{
    static const char* const zarnelNames[] = { "ZARNEL8", "ZARNEL8M", "UNKNOWN", "ZARNEL8X" };

    if (variant < 1)
        return {};
    if (model == DeviceModel::zarnel8)
        return variant <= 4 ? juce::String (zarnelNames[variant - 1]) : juce::String();
    if (model == DeviceModel::ostral8)
        return variant == 1 ? juce::String ("OSTRAL") : juce::String();
    if (model == DeviceModel::ostral5)
        return variant == 1 ? juce::String ("OSTRAL5") : juce::String();
    return {};
}

bool isFirstGeneration (int model)
{
    return model == DeviceModel::wexenSynth || model == DeviceModel::wexenSequencer || model == DeviceModel::wexenRhythm;
}

juce::uint64 nextSerial()
{
    static std::atomic<juce::uint64> counter{ 0 };
    return ++counter;
}
} // namespace

//==============================================================================
MidiDevice::MidiDevice (WexenManager& owner, const juce::String& inId, const juce::String& outId,
                        const juce::String& inName, const juce::String& outName)
    : inputIdentifier (inId),
      outputIdentifier (outId),
      inputName (inName),
      outputName (outName),
      manager (&owner),
      serial (nextSerial())
{
    logLine ("MidiDevice: " + inputName + " + " + outputName);
}

MidiDevice::~MidiDevice()
{
    logLine ("~MidiDevice: " + inputName + " + " + outputName);

    stopTimer();
    cancelPendingUpdate();

    if (midiInput != nullptr)
        midiInput->stop();

    masterReference.clear();
    setTabSink (nullptr);
    {
        const juce::ScopedLock sl (pendingLock);
        pendingMessages.clear();
    }
    trumil = nullptr;
    wexenSynth2 = nullptr;
    zarnel = nullptr;
    ostral = nullptr;
    ostral5 = nullptr;

    std::unique_ptr<MidiPortService::Output> output;
    {
        const juce::ScopedLock sl (outputLock);
        output = std::move (midiOutput);
    }
    output.reset();
    midiInput.reset();
}

//==============================================================================
void MidiDevice::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    {
        const juce::ScopedLock sl (pendingLock);
        pendingMessages.add (message);
    }
    triggerAsyncUpdate();
}

void MidiDevice::handleAsyncUpdate()
{
    juce::Array<juce::MidiMessage> batch;
    {
        const juce::ScopedLock sl (pendingLock);
        batch.swapWith (pendingMessages);
    }

    // A refused instrument waits for its removal; nothing it sends is handled any more.
    if (refused)
        return;

    for (const auto& m : batch)
    {
        const auto* data = m.getRawData();
        const int size = m.getRawDataSize();

        if (m.isSysEx())
        {
            if (readableBytes (data, size) > 4)
            {
                switch (data[4])
                {
                    case DeviceModel::zarnel8: handleZarnelSysEx (m); break;
                    case DeviceModel::ostral8: handleOstralSysEx (m); break;
                    case DeviceModel::ostral5: handleOstral5SysEx (m); break;
                    case DeviceModel::ws2: handleWexenSynth2SysEx (m); break;
                    case DeviceModel::trumil: handleTrumilSysEx (m); break;
                    case DeviceModel::wexenSynth:
                    case DeviceModel::wexenSequencer:
                    case DeviceModel::wexenRhythm: handleFirstGenerationSysEx (m); break;
                    default: break;
                }
            }

            if (refused)
                return; // the rest of the batch is dropped; the manager removes the wrappers later
            continue;
        }

        if (unidentified)
            continue;

        if (m.isNoteOnOrOff())
            postToTab (m, 3);
        else if (size >= 1 && (data[0] == 0xfa || data[0] == 0xfc))
            postToTab (m, 1);
        else if (m.isPitchWheel())
            postToTab (m, 3);
        else if (m.isController())
            handleControlChange (m);
    }
}

void MidiDevice::timerCallback()
{
    responding = false;
    stopTimer();
    manager->deviceResponseTimeout (deviceIndex, inputName);
}

//==============================================================================
bool MidiDevice::sendRawMessageNow (const juce::MidiMessage& message)
{
    const juce::ScopedLock sl (outputLock);
    if (midiOutput == nullptr)
        return false;
    midiOutput->sendMessageNow (message);
    return true;
}

void MidiDevice::sendMessage (const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();

    if (size <= 0 || data[0] >= 0xf0 || size > 3)
    {
        sendRawMessageNow (message);
        return;
    }

    sendRawMessageNow (withChannel (message));
}

void MidiDevice::applyChannel (juce::uint8* bytes, int size) const noexcept
{
    HostSync::rechannelInPlace (bytes, size, midiChannel, useAlternateChannel, alternateChannel);
}

juce::MidiMessage MidiDevice::withChannel (const juce::MidiMessage& message) const
{
    return HostSync::rechannel (message, midiChannel, useAlternateChannel, alternateChannel);
}

void MidiDevice::requestDeviceData()
{
    logLine ("Sending Device Data request to: " + juce::String (deviceIndex) + " - " + inputName);
    deviceDataRequestPending = true;

    // The answer starts every sequence dump afresh: packets lost from an earlier one must not
    // shift it.
    if (zarnel != nullptr) zarnel->restartSequenceCollection();
    if (ostral != nullptr) ostral->restartSequenceCollection();
    if (ostral5 != nullptr) ostral5->restartSequenceCollection();
    if (trumil != nullptr) trumil->restartSequenceCollection();

    sendRawMessageNow (makeSysEx ({ 0x00, 0x21, 0x07, 0x64, 0x01, 0x03 }));
}

void MidiDevice::sendSessionId (bool release)
{
    const int model = modelCode;
    if (! DeviceModel::takesSession (model))
        return;

    juce::uint16 session = 0;
    if (! release)
    {
        switch (model)
        {
            case DeviceModel::zarnel8:
                if (zarnel == nullptr) return;
                session = zarnel->sessionId;
                break;
            case DeviceModel::ostral8:
                if (ostral == nullptr) return;
                session = ostral->sessionId;
                break;
            case DeviceModel::ostral5:
                if (ostral5 == nullptr) return;
                session = ostral5->sessionId;
                break;
            case DeviceModel::ws2:
                if (wexenSynth2 == nullptr) return;
                session = wexenSynth2->sessionId;
                break;
            case DeviceModel::trumil:
                if (trumil == nullptr) return;
                session = trumil->sessionId;
                break;
            default: return;
        }
    }
    else if (! sessionGiven)
    {
        // Only a session this program gave is released; a refused instrument's stays with its owner.
        return;
    }

    juce::Array<juce::uint8> bytes;
    writeSysExHeader (bytes, model);
    bytes.add (0x01);
    bytes.add (0x04);
    bytes.add ((juce::uint8) (session & 0x7f));
    sendMessage (juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size()));
    sessionGiven = ! release;
}

void MidiDevice::showFirmwareVersionOnTab (const DeviceInbox::Ptr& tab, int, const juce::String& version)
{
    if (tab != nullptr)
        tab->postFirmwareVersion (version, {}, false);
}

//==============================================================================
void MidiDevice::handleZarnelSysEx (const juce::MidiMessage& message)
{
    if (! hasMakerHeader (message.getRawData(), message.getRawDataSize()) || handleHandshakeType (message, false))
        return;
    if (zarnel != nullptr)
        zarnel->parseSysEx (message);
}

void MidiDevice::handleOstralSysEx (const juce::MidiMessage& message)
{
    if (! hasMakerHeader (message.getRawData(), message.getRawDataSize()) || handleHandshakeType (message, true))
        return;
    if (ostral != nullptr)
        ostral->parseSysEx (message);
}

void MidiDevice::handleOstral5SysEx (const juce::MidiMessage& message)
{
    if (! hasMakerHeader (message.getRawData(), message.getRawDataSize()) || handleHandshakeType (message, true))
        return;
    if (ostral5 != nullptr)
        ostral5->parseSysEx (message);
}

void MidiDevice::handleWexenSynth2SysEx (const juce::MidiMessage& message)
{
    if (! hasMakerHeader (message.getRawData(), message.getRawDataSize()) || handleHandshakeType (message, false))
        return;
    if (wexenSynth2 != nullptr)
        wexenSynth2->handleSysEx (message);
}

void MidiDevice::handleTrumilSysEx (const juce::MidiMessage& message)
{
    if (! hasMakerHeader (message.getRawData(), message.getRawDataSize()) || handleHandshakeType (message, false))
        return;
    if (trumil != nullptr)
        trumil->handleSysEx (message);
}

void MidiDevice::handleFirstGenerationSysEx (const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    if (! hasMakerHeader (data, size))
        return;

    const int readable = readableBytes (data, size);

    if (unidentified)
    {
        // These instruments take no session: their answer to the handshake identifies them.
        if (readable > 6 && data[5] == 0x01 && data[6] == 0x02)
        {
            modelCode = data[4];
            manager->addDeviceModel (deviceIndex, data[4]);
            unidentified = false;
            responding = true;
            stopTimer();
            logLine (juce::String (deviceIndex) + modelNameForDiscovery (data[4]) + juce::String ((int) data[4]));
            postToTab (message, size);
            manager->deviceReplied (inputName);
        }
        return;
    }

    if (isFirstGeneration (modelCode))
        postToTab (message, size);
}

//==============================================================================
bool MidiDevice::handleHandshakeType (const juce::MidiMessage& message, bool hasBootLoader)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    const int readable = readableBytes (data, size);

    if (readable <= 5 || data[5] != 0x01 || acknowledged)
        return false;

    logLine ("SysEx from: " + juce::String (deviceIndex) + " - " + inputName + " is Wexen handshake: ");

    if (readable <= 6 || sessionEstablished)
        return true;

    if (hasBootLoader && data[6] == 0x7d)
        handleBootLoaderReply (data, size);
    else if (data[6] == 0x02 && readable > 8)
        handleHandshakeReply (data, size);

    return true;
}

void MidiDevice::handleHandshakeReply (const juce::uint8* data, int size)
{
    const int model = data[4];
    logLine (juce::String (deviceIndex) + modelNameForDiscovery (model) + juce::String (model));

    modelCode = model;

    if (manager->restoreState == WexenManager::patchPending && manager->savedModelCode != model)
        manager->restoreState = WexenManager::restoreDone;

    manager->addDeviceModel (deviceIndex, model);

    const int session = data[7];
    if (session != 0x00 && session != 0x7f)
    {
        refuse();
        return;
    }

    const int variant = data[8];
    switch (model)
    {
        case DeviceModel::zarnel8:
            zarnel = new Zarnel (manager, this, variantNameFor (model, variant), variant);
            manager->registerZarnel (zarnel);
            break;
        case DeviceModel::ostral8:
            ostral = new Ostral (manager, this, variantNameFor (model, variant), variant);
            manager->registerOstral (ostral);
            break;
        case DeviceModel::ostral5:
            ostral5 = new Ostral5 (manager, this, variantNameFor (model, variant), variant);
            manager->registerOstral5 (ostral5);
            break;
        case DeviceModel::ws2:
            wexenSynth2 = new WexenSynth2 (manager, this, "WEXEN SYNTH 2.0");
            manager->registerWexenSynth2 (wexenSynth2);
            break;
        case DeviceModel::trumil:
            trumil = new Trumil (manager, this, "TRUMIL");
            manager->registerTrumil (trumil);
            break;
        default:
            return;
    }

    sendSessionId (false);
    requestDeviceData();
    postToTab (juce::MidiMessage (data, size), size);
    unidentified = false;
    sessionEstablished = true;
}

void MidiDevice::handleBootLoaderReply (const juce::uint8* data, int size)
{
    const int model = data[4];
    modelCode = model;

    if (model == DeviceModel::ostral8)
    {
        ostral = new Ostral (manager, this, "OSTRAL BL", -1);
        manager->registerOstral (ostral);
        ostral->bootloaderMode = true;
    }
    else
    {
        ostral5 = new Ostral5 (manager, this, "OSTRAL5 BL", -1);
        manager->registerOstral5 (ostral5);
        ostral5->bootloaderMode = true;
    }

    unidentified = false;
    sessionEstablished = true;
    postToTab (juce::MidiMessage (data, size), size);
    manager->deviceResponseTimeout (deviceIndex, model == DeviceModel::ostral8 ? "OSTRAL" : "OSTRAL5");
}

void MidiDevice::refuse()
{
    logLine (refusalLine (modelCode));

    acknowledged = true;
    responding = true;
    stopTimer();
    manager->deviceRefused = true;
    refused = true;

    // The wrappers go only after this pass has returned, and only if this one is still listed:
    // a pair the user opened meanwhile is left alone.
    juce::WeakReference<WexenManager> weakManager (manager);
    juce::WeakReference<MidiDevice> weakThis (this);
    juce::MessageManager::callAsync ([weakManager, weakThis] {
        if (weakManager.get() != nullptr && weakThis.get() != nullptr)
            weakManager->removeAllDevices();
    });
}

//==============================================================================
bool MidiDevice::hasDeviceObject() const
{
    return trumil != nullptr || wexenSynth2 != nullptr || zarnel != nullptr || ostral != nullptr || ostral5 != nullptr;
}

bool MidiDevice::setReportedChannel (int zeroBasedChannel)
{
    if (! juce::isPositiveAndBelow (zeroBasedChannel, 16))
        return false;
    midiChannel = zeroBasedChannel + 1;
    return true;
}

void MidiDevice::setAlternateChannelFromReport (int value)
{
    alternateChannel = value == 0 ? 1 : 16;
}

void MidiDevice::postToTab (const juce::MidiMessage& message, int numBytes)
{
    const juce::SpinLock::ScopedLockType sl (tabLock);
    if (tabSink != nullptr)
        tabSink->postMidiMessage (message, numBytes);
}

void MidiDevice::handOverToTab (const juce::MidiMessage* messages, int count)
{
    const juce::SpinLock::ScopedLockType sl (tabLock);
    if (tabSink != nullptr)
        tabSink->postMidiGroup (messages, count);
}

void MidiDevice::handOverNow (const juce::MidiMessage& message)
{
    handOverToTab (&message, 1);
}

void MidiDevice::setTabSink (DeviceInbox::Ptr newTab)
{
    {
        const juce::SpinLock::ScopedLockType sl (tabLock);
        std::swap (tabSink, newTab);
    }
    // The previous inbox is released here, outside the lock.
}

DeviceInbox::Ptr MidiDevice::getTabSink() const
{
    const juce::SpinLock::ScopedLockType sl (tabLock);
    return tabSink;
}
