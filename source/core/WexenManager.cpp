/*
 * Keeps one MIDI port pair open for an instrument and finds it again after it vanishes. A periodic
 * scan refreshes the port names and identifiers, follows the open pair to a new list position,
 * closes it when its input is gone and reopens it once the remembered port is back. Opening
 * replaces the previous wrapper, raises a flag that the scan turns into a delayed handshake
 * request, and publishes the new wrapper through an atomic pointer. Before a wrapper is deleted,
 * that pointer is cleared and the accesses still counted are waited for.
 */
#include "WexenManager.h"
#include "ModelTable.h"
#include "DeviceLog.h"
#include "SysExHeader.h"
#include "library/LocalLibraries.h"
#include "updaters/TrumilUpdater.h"
#include "updaters/Wexen2Updater.h"
#include "updaters/WexenUpdater.h"

namespace
{
const juce::String noneDeviceText{ "<<None>>" };
const juce::String notConnectedText{ " (NOT CONNECTED)" };
const juce::String companionAppName{ "WexenApp" };

/** Display names made unique: a name already contained in c earlier names gets " (c)". */
juce::StringArray makeUniqueNames (const juce::Array<juce::MidiDeviceInfo>& ports)
{
    juce::StringArray unique;

    for (const auto& port : ports)
    {
        // Three ports called "Synth" become "Synth", "Synth (1)" and "Synth (2)". The test is for
        // containment, so a "Synth" listed after "Synth Pro" also becomes "Synth (1)".
        int count = 0;
        for (const auto& earlier : unique)
            if (earlier.contains (port.name))
                ++count;

        auto name = port.name;
        if (count > 0)
            name << " (" << count << ")";
        if (name.isEmpty())
            name = "<error>";

        unique.add (name);
    }

    return unique;
}

juce::StringArray identifiersOf (const juce::Array<juce::MidiDeviceInfo>& ports)
{
    juce::StringArray ids;
    for (const auto& port : ports)
        ids.add (port.identifier);
    return ids;
}
} // namespace

//==============================================================================
WexenManager::DeviceAccess::DeviceAccess (WexenManager& manager) noexcept : owner (manager)
{
    // The count goes up before the pointer is read, while withdrawSharedDevice() clears the
    // pointer before it reads the count. So either this access finds null or the closing thread
    // sees it counted; swapping the two lines would let a wrapper be deleted while in use.
    owner.sharedDeviceUsers.fetch_add (1);
    device = owner.sharedDevice.load();

    // Finding none, leave at once, so a closing device never waits for accesses that cannot use it.
    if (device == nullptr)
        owner.sharedDeviceUsers.fetch_sub (1);
}

WexenManager::DeviceAccess::~DeviceAccess() noexcept
{
    // An access that found no wrapper gave its count back in the constructor; lowering it again
    // here would leave the count below zero and withdrawSharedDevice() waiting.
    if (device != nullptr)
        owner.sharedDeviceUsers.fetch_sub (1);
}

//==============================================================================
WexenManager::WexenManager (MidiPortService& portService, DeviceLinkTiming timingToUse)
    : ports (portService),
      timing (timingToUse)
{
    // Built, not started: each starts with the first version check asked of it.
    wexenUpdater = std::make_unique<WexenUpdater> (*this);
    wexen2Updater = std::make_unique<Wexen2Updater> (*this);
    trumilUpdater = std::make_unique<TrumilUpdater> (*this);

    // The scan starts with the first instrument or window (startPortScan): an instance that
    // never sees either, as most inserts in a host, runs no timer and so starts no thread.
    refreshPortLists (false);
}

LocalPatchManager* WexenManager::localPatchManager() const { return localLibraries->localPatchManager.get(); }
LocalRhythmFileManager* WexenManager::localRhythmFileManager() const { return localLibraries->localRhythmFileManager.get(); }
LocalTrumilFileManager* WexenManager::localTrumilFileManager() const { return localLibraries->localTrumilFileManager.get(); }
LocalWexenSynth2FileManager* WexenManager::localWexenSynth2FileManager() const
{
    return localLibraries->localWexenSynth2FileManager.get();
}

WexenManager::WexenManager()
    : WexenManager (*new NoMidiPorts(), {})
{
    // The delegated constructor has only bound a reference to the new service, so ownership is
    // taken here. The destructor's body deletes the wrappers before this member frees the service.
    ownedPorts.reset (&ports);
}

WexenManager::~WexenManager()
{
    pacedSender.stop(); // its thread reaches the device through this manager
    // No tick may reopen a device during the teardown, and no waiting handshake may fire into it.
    stopTimer();
    handshakeDelays.clear();
    masterReference.clear();
    // Must come before deleteAllWrappers(), which empties the list without releasing the
    // instrument's session.
    closeCurrentDevice();
    deleteAllWrappers();

    wexen2Updater = nullptr;
    trumilUpdater = nullptr;
    wexenUpdater = nullptr;
}

void WexenManager::startPortScan()
{
    // A repeated call would otherwise scan again and restart the running interval.
    if (isTimerRunning())
        return;

    // What changed since the last scan is seen now, not a tick later.
    refreshPortLists (true);
    startTimer (timing.scanIntervalMs);
}

//==============================================================================
bool WexenManager::refreshPortLists (bool notify)
{
    bool changed = false;

    const auto inputs = ports.getAvailableInputs();
    if (inputs.size() != inputPortNames.size())
    {
        inputPortNames = makeUniqueNames (inputs);
        if (notify)
            midiPortsChanged();
        // From the same enumeration as the names, so the two lists always describe the same ports.
        inputPortIdentifiers = identifiersOf (inputs);
        changed = true;
    }

    const auto outputs = ports.getAvailableOutputs();
    if (outputs.size() != outputPortNames.size())
    {
        outputPortNames = makeUniqueNames (outputs);
        outputPortIdentifiers = identifiersOf (outputs);
        changed = true;
    }

    return changed;
}

void WexenManager::timerCallback()
{
    // The steps below build on each other: follow a moved port, close a vanished one, reopen a
    // remembered one, then greet. A pair reopened in this tick is therefore greeted in the same
    // tick.
    const bool changed = refreshPortLists (true);

    if (changed && ! midiDevices.isEmpty())
    {
        auto* d = midiDevices.getUnchecked (0);

        // With ports A and B and B open at index 1, unplugging A leaves a list of one. Index 1 is
        // now out of range, and the search by identifier finds B at 0.
        if (! juce::isPositiveAndBelow (d->inputIndex, inputPortIdentifiers.size())
            || inputPortIdentifiers[d->inputIndex] != d->inputIdentifier)
        {
            const int p = inputPortIdentifiers.indexOf (d->inputIdentifier);
            if (p >= 0)
            {
                d->inputIndex = p;
                d->inputName = inputPortNames[p];
                const int q = outputPortIdentifiers.indexOf (d->outputIdentifier);
                // The output may be missing although the input is still there; the index is then
                // -1 and the name empty.
                d->outputIndex = q;
                d->outputName = q >= 0 ? outputPortNames[q] : juce::String();
                midiPortsChanged();
            }
        }
    }

    if (! midiDevices.isEmpty())
    {
        auto* d = midiDevices.getUnchecked (0);
        if (d->inputIdentifier.isEmpty() || ! inputPortIdentifiers.contains (d->inputIdentifier))
        {
            // Copied first, because openDevice() deletes the wrapper. An empty name returns before
            // the code that clears the remembered pair, so both values survive the close.
            rememberedPortIdentifier = d->inputIdentifier;
            rememberedPortName = d->inputName;
            openDevice ({});
            midiPortsChanged();
        }
    }

    if (midiDevices.isEmpty())
    {
        // While this flag is set, the display name decides whether the port is back; afterwards
        // its identifier does. Both branches reopen by name and restart the restore at its first
        // step.
        if (awaitingFirstReply)
        {
            if (rememberedPortName.isNotEmpty() && inputPortNames.contains (rememberedPortName))
            {
                restoreState = patchPending;
                openDevice (rememberedPortName);
            }
        }
        else if (rememberedPortIdentifier.isNotEmpty() && inputPortIdentifiers.contains (rememberedPortIdentifier))
        {
            restoreState = patchPending;
            openDevice (rememberedPortName);
        }
    }

    if (handshakePending)
    {
        for (int i = 0; i < midiDevices.size(); ++i)
        {
            auto* d = midiDevices.getUnchecked (i);
            if (d->hasInput && d->hasOutput && d->handshakeTries == 0)
            {
                sendWexenHandshake (i);
                d->handshakeTries = 1;
            }
        }
        handshakePending = false;
    }
}

//==============================================================================
void WexenManager::openDevice (const juce::String& name)
{
    if (! juce::MessageManager::getInstance()->isThisTheMessageThread())
    {
        // A host restoring its state on its own thread: the port list belongs to the message thread.
        juce::WeakReference<WexenManager> weakThis (this);
        // The caller returns before the device is open. If the manager is gone when the posted
        // call runs, the weak reference gives null and nothing happens.
        juce::MessageManager::callAsync ([weakThis, name] {
            if (auto* self = weakThis.get())
                self->openDeviceNow (name);
        });
        return;
    }

    openDeviceNow (name);
}

void WexenManager::openDeviceNow (const juce::String& name)
{
    closeCurrentDevice();
    // Reported before the connected lists are cleared, since the index comes from them; it is 0
    // when no instrument had been recorded.
    deviceRemoved (connectedDeviceIndices.isEmpty() ? 0 : connectedDeviceIndices.getFirst());

    connectedDeviceIndices.clear();
    connectedDeviceModels.clear();
    deleteAllWrappers();
    connectedDeviceCount = 0;
    logLine ("[WUD] Removed current connected MIDI device...");

    if (name.isEmpty() || name == noneDeviceText || name.contains (notConnectedText))
        return;

    // If the scan was not running, this enumerates the ports at once, so the lookups below use
    // current lists.
    startPortScan();

    // Input and output are paired by the same display name. A name not found gives -1 and an empty
    // identifier: the wrapper is still listed without that port, and with no input the next tick
    // remembers the name and closes it.
    const int inIndex = inputPortNames.indexOf (name);
    const int outIndex = outputPortNames.indexOf (name);
    const auto inId = inIndex >= 0 ? inputPortIdentifiers[inIndex] : juce::String();
    const auto outId = outIndex >= 0 ? outputPortIdentifiers[outIndex] : juce::String();

    auto* d = new MidiDevice (*this, inId, outId, name, name);
    int position;
    {
        const juce::ScopedLock sl (deviceListLock);
        midiDevices.add (d);
        position = midiDevices.indexOf (d);
    }

    d->hasInput = true;
    d->deviceIndex = position;
    d->inputIndex = inIndex;
    logLine ("[WM] Input added to index " + juce::String (position) + " : " + name + " : UID " + d->inputIdentifier);
    logLine ("[WM] index " + juce::String (position) + " is also output : UID " + d->outputIdentifier);
    d->hasOutput = true;
    d->outputIndex = outIndex;

    handshakePending = true;
    logLine ("[WM] openDevice : " + name);

    // Opened by the identifiers the wrapper records, so the ports it names are the ports it holds.
    if (inIndex >= 0)
        d->midiInput = ports.openInput (inId, d);
    if (outIndex >= 0)
    {
        auto output = ports.openOutput (outId);
        // The port is opened before the lock is taken, so threads that need the lock wait only for
        // the move.
        const juce::ScopedLock sl (d->outputLock);
        d->midiOutput = std::move (output);
    }

    // One missing port is enough to report failure, and the input is then never started; the
    // wrapper stays in the list.
    if (d->midiInput == nullptr || d->midiOutput == nullptr)
    {
        logLine ("WexenManager::openDevice: open output device for index = " + juce::String (position) + " failed!");
        outputOpenFailed();
    }
    else
    {
        d->midiInput->start();
    }

    // Published only after the indices and ports are set, so a DeviceAccess on another thread
    // never finds a half-built wrapper.
    sharedDevice = d;

    if (rememberedPortName.isNotEmpty())
    {
        // When timerCallback() reopens a pair, name refers to this very string, so nothing after
        // this line may read name.
        rememberedPortName.clear();
        rememberedPortIdentifier.clear();
        midiPortsChanged();
    }
}

void WexenManager::closeCurrentDevice()
{
    if (midiDevices.isEmpty())
        return;

    auto* d = midiDevices.getUnchecked (0);

    // Has to go out while the output still exists; it is deleted below.
    if (ModelTable::get (d->modelCode).takesSession)
        d->sendSessionId (true);

    if (d->hasInput && d->midiInput != nullptr)
        d->midiInput->stop();

    if (d->hasOutput)
    {
        std::unique_ptr<MidiPortService::Output> output;
        {
            // Only the move happens under the lock. Destroying the output ends a thread, and
            // senders should not wait on the lock for that.
            const juce::ScopedLock sl (d->outputLock);
            output = std::move (d->midiOutput);
        }
        output.reset(); // ends its sending thread, dropping the timed messages it still holds
    }
}

void WexenManager::removeAllDevices()
{
    deleteAllWrappers();
    connectedDeviceIndices.clear();
    connectedDeviceModels.clear();
    connectedDeviceCount = 0;
}

void WexenManager::withdrawSharedDevice()
{
    sharedDevice = nullptr;

    // Every access that found the wrapper ends within one short send.
    while (sharedDeviceUsers.load() != 0)
        juce::Thread::yield();
}

void WexenManager::deleteAllWrappers()
{
    // The wrappers receive their inputs' callbacks, so the inputs stop before any wrapper is
    // deleted.
    for (auto* d : midiDevices)
        if (d->midiInput != nullptr)
            d->midiInput->stop();

    withdrawSharedDevice();

    juce::OwnedArray<MidiDevice> taken;
    {
        // The list is emptied under the lock, but the wrappers are destroyed after it is released.
        const juce::ScopedLock sl (deviceListLock);
        taken.swapWith (midiDevices);
    }

    for (int i = taken.size(); --i >= 0;)
        taken.remove (i);
}

void WexenManager::addDeviceModel (int deviceIndex, int modelCode)
{
    // The two arrays and the count change together: entry i of both describes the same instrument.
    connectedDeviceIndices.add (deviceIndex);
    connectedDeviceModels.add (modelCode);
    ++connectedDeviceCount;
}

//==============================================================================
void WexenManager::sendWexenHandshake (int deviceIndex)
{
    // An index outside the list gives null rather than an error.
    auto* d = midiDevices[deviceIndex];
    if (d == nullptr || d->inputName == companionAppName)
        return;

    logLine ("Sending Wexen Handshake to: " + juce::String (deviceIndex) + " - " + d->outputName);

    const juce::uint8 request[] = { 0xf0, 0x00, 0x21, 0x07, 0x64, 0x01, 0x01, 0xf7 };
    handshakeRequest = juce::MidiMessage (request, (int) sizeof (request));
    // One request and one index serve all waiting delays, so a later call redirects an earlier one
    // that has not fired yet.
    pendingHandshakeIndex = deviceIndex;

    handshakeDelays.add (new HandshakeDelay (*this))->startTimer (timing.handshakeDelayMs);
}

void WexenManager::sendScheduledHandshake()
{
    // Looked up again because the wrapper may have been closed or replaced during the delay.
    auto* d = midiDevices[pendingHandshakeIndex];
    if (d == nullptr)
        return;

    d->sendRawMessageNow (handshakeRequest);
    // This is the wrapper's own timer, not the scan's; the wait for a reply counts from the actual
    // send.
    d->startTimer (timing.replyTimeoutMs);
}

//==============================================================================
juce::String WexenManager::getOpenDeviceName() const
{
    return midiDevices.isEmpty() ? juce::String() : midiDevices.getUnchecked (0)->inputName;
}
