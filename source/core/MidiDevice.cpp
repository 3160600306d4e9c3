/*
 * Connects one instrument's MIDI port pair to the device tab and the manager. Incoming messages
 * are queued under pendingLock and drained in one update pass, which routes each SysEx by its
 * model byte and other messages by type. A handshake reply comes first: it fixes modelCode and,
 * for a session model, builds the device object, sends the session number and requests the data
 * dump. Until then other messages are dropped; afterwards, a session model's SysEx goes to that
 * object's parser and a first-generation model's to the tab. Outgoing messages meet at
 * sendRawMessageNow, where outputLock keeps the port alive during the write.
 */
#include "MidiDevice.h"

#include <atomic>
#include "DeviceLog.h"
#include "HostSync.h"
#include "ModelTable.h"
#include "SysExHeader.h"
#include "WexenManager.h"

namespace
{
/** The number of data bytes of a SysEx, the closing F7 not counted: byte n is readable
    exactly when n is below this. */
int readableBytes (const juce::uint8* data, int size)
{
    // A null or empty message counts as 0 bytes, so each "readable > n" test fails and data[size -
    // 1] is never reached with size 0.
    if (data == nullptr || size <= 0)
        return 0;
    // F0 00 21 07 64 01 03 F7 has 8 bytes, of which 7 are readable: byte 6 (03) may be read, and
    // the F7 at index 7 is not taken for data.
    return data[size - 1] == 0xf7 ? size - 1 : size;
}

juce::MidiMessage makeSysEx (std::initializer_list<juce::uint8> bytesWithoutF0F7)
{
    // The caller leaves out F0 and F7 because createSysExMessage adds them: six bytes here become
    // an eight-byte message.
    juce::Array<juce::uint8> bytes (bytesWithoutF0F7.begin(), (int) bytesWithoutF0F7.size());
    return juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size());
}

juce::String variantNameFor (int model, int variant)
{
    const auto& info = ModelTable::get (model);
    // Variants count from 1, so variant 1 picks variantNames[0]. Variant 0, the -1 of a
    // boot-loader object and numbers past the list give an empty name instead of an index outside
    // it.
    if (! info.hasVariants || variant < 1 || variant > (int) info.variantNames.size())
        return {};
    const char* name = info.variantNames[(size_t) (variant - 1)];
    return name != nullptr ? juce::String (name) : juce::String();
}

juce::uint64 nextSerial()
{
    // The increment is atomic, so two wrappers built at once still get different numbers. The
    // first serial is 1, which leaves 0 unused.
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

    // From here the weak reference that refuse() put into its queued callback reads null, so a
    // callback that runs later does nothing.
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
    rhythmState = nullptr;
    wexenSynthRecord = nullptr;

    std::unique_ptr<MidiPortService::Output> output;
    {
        const juce::ScopedLock sl (outputLock);
        // Taking the lock waits for a write in progress to finish. The pointer is null once the
        // lock is free, so later senders get false from sendRawMessageNow, and the port itself is
        // closed without holding them up.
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
    // Triggers that arrive before the pass has run merge into one, so a single pass may find many
    // messages queued.
    triggerAsyncUpdate();
}

void MidiDevice::handleAsyncUpdate()
{
    juce::Array<juce::MidiMessage> batch;
    {
        const juce::ScopedLock sl (pendingLock);
        // Swapping with an empty array keeps the lock short: the input thread can queue again
        // while this batch is being handled.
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
            // The model byte is at index 4, after F0 and the three maker bytes, so at least five
            // readable bytes are needed. The maker bytes themselves are checked in the handlers.
            if (readableBytes (data, size) > 4)
            {
                const auto& info = ModelTable::get (data[4]);
                if (info.takesSession)
                    handleSessionModelSysEx (m);
                else if (info.isFirstGeneration())
                    handleFirstGenerationSysEx (m);
            }

            if (refused)
                return; // the rest of the batch is dropped; the manager removes the wrappers later
            continue;
        }

        // Notes and controllers count only after the handshake. SysEx is handled above this test
        // because it carries the reply that clears the flag.
        if (unidentified)
            continue;

        // The number passed on is the message's length in bytes: 3 for notes and pitch wheel, 2
        // for a program change, 1 for start (FA) and stop (FC). What matches no branch, such as
        // MIDI clock, is dropped.
        if (m.isNoteOnOrOff())
            postToTab (m, 3);
        else if (size >= 1 && (data[0] == 0xfa || data[0] == 0xfc))
            postToTab (m, 1);
        else if (m.isPitchWheel())
            postToTab (m, 3);
        else if (m.isProgramChange() && rhythmState != nullptr)
            postToTab (m, 2); // the drum machine's kit reports
        else if (m.isController())
            handleControlChange (m);
    }
}

void MidiDevice::timerCallback()
{
    responding = false;
    // A JUCE timer repeats until it is stopped, so without this the time-out would be reported
    // again at each interval.
    stopTimer();
    manager->deviceResponseTimeout (deviceIndex, inputName);
}

//==============================================================================
bool MidiDevice::sendRawMessageNow (const juce::MidiMessage& message)
{
    // The null test and the write share one hold of the lock, so the destructor cannot take the
    // port away between them.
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

    // Only statuses below F0 carry a channel in their low four bits. In a system message those
    // bits are part of the type, so putting a channel in would turn FA into another message. The
    // size test comes first because data[0] needs at least one byte.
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
    // While this is set, requestDeviceDataNowOrQueued() queues a twin synthesizer's next request
    // instead of sending it into a running dump.
    deviceDataRequestPending = true;

    // The answer starts every sequence dump afresh: packets lost from an earlier one must not
    // shift it.
    if (auto* twin = getTwinSynthDevice())
        twin->restartSequenceCollection();
    if (trumil != nullptr)
        trumil->restartSequenceCollection();

    sendRawMessageNow (makeSysEx ({ 0x00, 0x21, 0x07, 0x64, 0x01, 0x03 }));
}

// Writes version only when it returns true; otherwise the caller's string stays as it was.
bool MidiDevice::getReportedFirmwareVersion (juce::String& version) const
{
    if (const auto* twin = getTwinSynthDevice(); twin != nullptr && twin->firmwareVersionReported)
    {
        version = twin->firmwareVersion;
        return true;
    }
    if (auto* other = getTrumilFamilyDevice(); other != nullptr && other->getSharedState().firmwareVersionReported)
    {
        version = other->getSharedState().firmwareVersion;
        return true;
    }
    return false;
}

// Giving a session needs modelCode set and the device object built, since the number comes from
// that object; without one nothing is sent.
void MidiDevice::sendSessionId (bool release)
{
    const int model = modelCode;
    if (! ModelTable::get (model).takesSession)
        return;

    juce::uint16 session = 0;
    if (! release)
    {
        if (auto* twin = getTwinSynthDevice())
            session = twin->sessionId;
        else if (auto* other = getTrumilFamilyDevice())
            session = other->getSharedState().sessionId;
        else
            return;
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
    // SysEx data bytes must stay below 80 hex, so only the low seven bits go out: a session of
    // 0x85 is sent as 05. On release the value is still 0.
    bytes.add ((juce::uint8) (session & 0x7f));
    sendMessage (juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size()));
    // Giving sets the flag and releasing clears it, so a second release in a row sends nothing.
    sessionGiven = ! release;
}

void MidiDevice::showFirmwareVersionOnTab (const DeviceInbox::Ptr& tab, int, const juce::String& version)
{
    if (tab != nullptr)
        tab->postFirmwareVersion (version, {}, false);
}

//==============================================================================
void MidiDevice::handleZarnelSysEx (const juce::MidiMessage& message) { handleSessionModelSysEx (message); }
void MidiDevice::handleOstralSysEx (const juce::MidiMessage& message) { handleSessionModelSysEx (message); }
void MidiDevice::handleOstral5SysEx (const juce::MidiMessage& message) { handleSessionModelSysEx (message); }
void MidiDevice::handleWexenSynth2SysEx (const juce::MidiMessage& message) { handleSessionModelSysEx (message); }
void MidiDevice::handleTrumilSysEx (const juce::MidiMessage& message) { handleSessionModelSysEx (message); }

void MidiDevice::handleSessionModelSysEx (const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    if (! hasMakerHeader (data, size))
        return;

    // A message of another model than the object's (the instrument changed under the port) is
    // not this object's to parse.
    const auto& info = ModelTable::get (data[4]);
    // Handshake messages end here, whether or not they changed anything, and never reach the
    // object's parser.
    if (handleHandshakeType (message, info.hasBootLoader))
        return;

    // A twin object is compared by its own model code, while the other family is compared by the
    // wrapper's modelCode.
    if (auto* twin = getTwinSynthDevice(); twin != nullptr && twin->getModelCode() == data[4])
        twin->parseSysEx (message);
    else if (auto* other = getTrumilFamilyDevice(); other != nullptr && modelCode == data[4])
        other->handleSysEx (message);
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
            // modelCode is stored before unidentified is cleared, so another thread that reads
            // false there also finds the model. Stopping the timer keeps timerCallback from
            // reporting an instrument that has answered.
            modelCode = data[4];
            createFirstGenerationState (data[4]);
            manager->addDeviceModel (deviceIndex, data[4]);
            unidentified = false;
            responding = true;
            stopTimer();
            logLine (juce::String (deviceIndex) + ModelTable::get (data[4]).discoveryText + juce::String ((int) data[4]));
            postToTab (message, size);
            manager->deviceReplied (inputName);
        }
        return;
    }

    // The test uses the wrapper's model, not the message's: a wrapper identified as a session
    // model passes no first-generation SysEx to its tab.
    if (ModelTable::get (modelCode).isFirstGeneration())
        postToTab (message, size);
}

//==============================================================================
bool MidiDevice::handleHandshakeType (const juce::MidiMessage& message, bool hasBootLoader)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    const int readable = readableBytes (data, size);

    // Type 01 in byte 5 marks a handshake. Once acknowledged is set, such messages are no longer
    // held back here and go on to the object's parser.
    if (readable <= 5 || data[5] != 0x01 || acknowledged)
        return false;

    logLine ("SysEx from: " + juce::String (deviceIndex) + " - " + inputName + " is Wexen handshake: ");

    // A handshake without byte 6, or a repeated reply once the session stands, is swallowed.
    // Without this a second reply would build and register another device object.
    if (readable <= 6 || sessionEstablished)
        return true;

    // A full reply is F0 00 21 07 mm 01 02 ss vv F7: nine readable bytes, so "> 8" makes the
    // session byte 7 and the variant byte 8 safe to read in handleHandshakeReply. The boot-loader
    // reply needs only byte 6.
    if (hasBootLoader && data[6] == 0x7d)
        handleBootLoaderReply (data, size);
    else if (data[6] == 0x02 && readable > 8)
        handleHandshakeReply (data, size);

    return true;
}

void MidiDevice::handleHandshakeReply (const juce::uint8* data, int size)
{
    const int model = data[4];
    logLine (juce::String (deviceIndex) + ModelTable::get (model).discoveryText + juce::String (model));

    // Set before the session test because refuse() looks up its log line by modelCode, and
    // sendSessionId() builds its header from it.
    modelCode = model;

    // A pending patch restore belongs to the saved model. When another model answers, the restore
    // is ended, which also lets handleControlChange update parameters again.
    if (manager->restoreState == WexenManager::patchPending && manager->savedModelCode != model)
        manager->restoreState = WexenManager::restoreDone;

    // Only an instrument that takes our session is listed: the window builds a tab, which asks
    // for the instrument's data, for every listed one, and a refused pair stays until a later turn.
    const int session = data[7];
    // Session 00 or 7F lets the handshake go on; another value, say 05, is refused before the
    // model is listed or an object is built.
    if (session != 0x00 && session != 0x7f)
    {
        refuse();
        return;
    }

    manager->addDeviceModel (deviceIndex, model);

    // For a model without a device object the handshake ends here: no session is sent and
    // unidentified stays true.
    if (! createDeviceObject (model, data[8]))
        return;

    sendSessionId (false);
    requestDeviceData();
    postToTab (juce::MidiMessage (data, size), size);
    unidentified = false;
    sessionEstablished = true;
}

// Builds the object and registers it with the manager in one step. An unknown variant still gets
// an object, only with an empty name.
bool MidiDevice::createDeviceObject (int model, int variant)
{
    const auto name = variantNameFor (model, variant);
    switch (model)
    {
        case DeviceModel::zarnel8:
            zarnel = new Zarnel (manager, this, name, variant);
            manager->registerZarnel (zarnel);
            return true;
        case DeviceModel::ostral8:
            ostral = new Ostral (manager, this, name, variant);
            manager->registerOstral (ostral);
            return true;
        case DeviceModel::ostral5:
            ostral5 = new Ostral5 (manager, this, name, variant);
            manager->registerOstral5 (ostral5);
            return true;
        case DeviceModel::ws2:
            // This model and Trumil take the first name in the table; the variant from the reply
            // is not used for them.
            wexenSynth2 = new WexenSynth2 (manager, this, ModelTable::get (model).variantNames[0]);
            manager->registerWexenSynth2 (wexenSynth2);
            return true;
        case DeviceModel::trumil:
            trumil = new Trumil (manager, this, ModelTable::get (model).variantNames[0]);
            manager->registerTrumil (trumil);
            return true;
        default:
            return false;
    }
}

void MidiDevice::createFirstGenerationState (int model)
{
    switch (model)
    {
        case DeviceModel::wexenSynth:
            // A block that already exists is kept, so what it holds survives a further call.
            if (wexenSynthRecord == nullptr)
                wexenSynthRecord = std::make_unique<WexenSynthRecord>();
            break;
        case DeviceModel::wexenRhythm:
            if (rhythmState == nullptr)
                rhythmState = std::make_unique<RhythmState>();
            break;
        default: break;
    }
}

// Marks the wrapper as identified and its session as established, but sends neither session number
// nor data request, unlike handleHandshakeReply.
void MidiDevice::handleBootLoaderReply (const juce::uint8* data, int size)
{
    const int model = data[4];
    const auto& info = ModelTable::get (model);
    modelCode = model;

    // Only the models with a boot loader get here; the object is made as a variant-less one.
    if (model == DeviceModel::ostral8)
    {
        ostral = new Ostral (manager, this, info.bootLoaderObjectName, -1);
        manager->registerOstral (ostral);
    }
    else
    {
        ostral5 = new Ostral5 (manager, this, info.bootLoaderObjectName, -1);
        manager->registerOstral5 (ostral5);
    }
    // Not null here, because one of the two branches above has just made a twin object.
    getTwinSynthDevice()->bootloaderMode = true;

    unidentified = false;
    sessionEstablished = true;
    postToTab (juce::MidiMessage (data, size), size);
    // Reaches the manager by the same call as a reply time-out, but with the table's boot-loader
    // name in place of the port name.
    manager->deviceResponseTimeout (deviceIndex, info.bootLoaderReportName);
}

// Ends the connection attempt with an instrument whose reply carried another session.
// handleAsyncUpdate tests refused after each SysEx, and again at the start of later passes.
void MidiDevice::refuse()
{
    if (const auto* line = ModelTable::get (modelCode).refusalLine)
        logLine (line);

    acknowledged = true;
    responding = true;
    stopTimer();
    manager->deviceRefused = true;
    refused = true;

    // The wrappers go only after this pass has returned, and only if this one is still listed:
    // a pair the user opened meanwhile is left alone.
    juce::WeakReference<WexenManager> weakManager (manager);
    juce::WeakReference<MidiDevice> weakThis (this);
    // handleAsyncUpdate is still running on this object, so removing the wrappers directly could
    // delete it under its own loop. The callback may outlive both objects, hence the weak
    // references.
    juce::MessageManager::callAsync ([weakManager, weakThis] {
        if (weakManager.get() != nullptr && weakThis.get() != nullptr)
            weakManager->removeAllDevices();
    });
}

//==============================================================================
bool MidiDevice::hasDeviceObject() const
{
    return getTwinSynthDevice() != nullptr || getTrumilFamilyDevice() != nullptr;
}

// Null when none of the three is held, since the last return passes on an empty ostral5.
TwinSynthDevice* MidiDevice::getTwinSynthDevice() const noexcept
{
    if (zarnel != nullptr) return zarnel.get();
    if (ostral != nullptr) return ostral.get();
    return ostral5.get();
}

TrumilFamilyDevice* MidiDevice::getTrumilFamilyDevice() const noexcept
{
    if (trumil != nullptr) return trumil.get();
    return wexenSynth2.get();
}

void MidiDevice::requestDeviceDataNowOrQueued()
{
    // Only a twin synthesizer queues; for the other models the request goes out at once, even if
    // one is pending.
    if (getTwinSynthDevice() != nullptr && deviceDataRequestPending)
        deviceDataRequestQueued = true;
    else
        requestDeviceData();
}

bool MidiDevice::setReportedChannel (int zeroBasedChannel)
{
    // Reports count from 0 and midiChannel from 1: 0 becomes 1 and 15 becomes 16, while -1 and 16
    // are rejected and leave the channel unchanged.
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
    // Held during the post, so setTabSink cannot swap the inbox out halfway through.
    const juce::SpinLock::ScopedLockType sl (tabLock);
    if (tabSink != nullptr)
        tabSink->postMidiMessage (message, numBytes);
}

void MidiDevice::handOverToTab (const juce::MidiMessage* messages, int count)
{
    // One hold covers the whole group, so a message from another thread's postToTab cannot land
    // between its parts.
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
        // Once the lock is released, no post through this wrapper still uses the old inbox. If
        // this was its last reference, its destructor runs without other threads spinning on the
        // lock.
        std::swap (tabSink, newTab);
    }
    // The previous inbox is released here, outside the lock.
}

DeviceInbox::Ptr MidiDevice::getTabSink() const
{
    const juce::SpinLock::ScopedLockType sl (tabLock);
    return tabSink;
}
