#pragma once

#include <juce_events/juce_events.h>
#include <juce_audio_basics/juce_audio_basics.h>

#include "DeviceLinkTiming.h"
#include "MidiDevice.h"
#include "MidiPortService.h"
#include "ModelTable.h"
#include "PacedMidiSender.h"
#include "SessionManager.h"
#include "library/SharedLocalLibraries.h"

#include <atomic>
#include <memory>

class LocalPatchManager;
class LocalRhythmFileManager;
class LocalTrumilFileManager;
class LocalWexenSynth2FileManager;
class WexenUpdater;
class Wexen2Updater;
class TrumilUpdater;
class FirmwareUpdater;

/** The device and session manager: the MIDI port lists, the one open port pair, the handshake
    scheduling, the remembered pair that vanished while open, and the callbacks its owner (the
    processor) implements. Everything here runs on the message thread, except DeviceAccess and
    the parts of MidiDevice documented as callable from any thread. */
class WexenManager : public juce::Timer,
                     public SessionManager
{
public:
    enum RestoreStep
    {
        patchPending = 0,
        parametersPending,
        sequencePending,
        deviceDataPending,
        restoreDone
    };

    /** The ports come from the service, which must outlive the manager. */
    explicit WexenManager (MidiPortService& portService, DeviceLinkTiming timing = {});
    /** A manager that sees no MIDI ports at all (for code that needs a manager but no device). */
    WexenManager();
    ~WexenManager() override;

    void timerCallback() override;

    /** Starts the periodic port scan (a first scan runs at once) unless it runs already. The
        first opened instrument and the first window start it; it then runs for the manager's
        life, so a lost instrument is found again with or without a window. */
    void startPortScan();

    /** Rebuilds the port lists when the number of ports of a direction changed; returns true when
        either direction was rebuilt. With notify, midiPortsChanged() follows a new input list. */
    bool refreshPortLists (bool notify);

    /** Closes and deletes the open pair, then opens the pair with this display name. An empty name,
        "<<None>>" or a name with " (NOT CONNECTED)" only closes. Called off the message thread
        (a host restoring its state) the whole operation is moved onto the message thread. */
    virtual void openDevice (const juce::String& name);

    /** Releases the open instrument's session, stops its input and deletes its output; the wrapper
        itself stays in the list. */
    void closeCurrentDevice();

    /** Deletes every port wrapper without releasing a session; empties the connected lists. */
    void removeAllDevices();

    /** Records an instrument that answered the handshake. */
    void addDeviceModel (int deviceIndex, int modelCode);

    /** Schedules the handshake request to the wrapper at this index, after the handshake delay. */
    void sendWexenHandshake (int deviceIndex);

    //==============================================================================
    /** Sends one message to the device at this index at once; a channel message of an identified
        device gets the device's channel. Message thread. */
    void sendToDevice (int deviceIndex, const juce::MidiMessage& message);
    /** The same as sendToDevice (there is no polychain); the message is not changed. */
    void sendToDeviceOrPolychain (int deviceIndex, juce::MidiMessage& message);
    /** Note-offs for every note on the open device, when it is a model that plays notes. */
    void sendAllNotesOff();

    /** Hands a firmware check for this model to its updater. */
    void startFirmwareUpdate (int deviceIndex, int modelCode, const juce::String& deviceVersion);
    /** Whether the server of the model's updater answered its last connection check; false for
        a model without one. */
    bool isFirmwareServerReachable (int modelCode) const;
    /** Whether the updater's latest version for the model is above the device's version. */
    bool isFirmwareUpdateAvailable (int modelCode, const juce::String& deviceVersion);

    //==============================================================================
    /** Use of the open port wrapper from any thread (audio, host parameter, sender threads).

        While one lives, the wrapper it found cannot be deleted: closing a device on the message
        thread first withdraws the wrapper from new accesses and then waits for the running ones to
        end. Taking one never blocks and never allocates, so the audio thread may use it. Never
        hold one on the message thread across a call that may close the device. */
    class DeviceAccess
    {
    public:
        explicit DeviceAccess (WexenManager& manager) noexcept;
        ~DeviceAccess() noexcept;

        MidiDevice* get() const noexcept { return device; }
        MidiDevice* operator->() const noexcept { return device; }
        MidiDevice& operator*() const noexcept { return *device; }
        explicit operator bool() const noexcept { return device != nullptr; }

    private:
        WexenManager& owner;
        MidiDevice* device = nullptr;
        JUCE_DECLARE_NON_COPYABLE (DeviceAccess)
    };

    //==============================================================================
    virtual void noOpCallback3() = 0;
    virtual void noOpCallback4() = 0;
    virtual void noOpCallback5() = 0;
    virtual void deviceReplied (const juce::String& name) = 0;
    virtual void deviceRemoved (int deviceIndex) = 0;
    virtual void refreshDeviceTabs() = 0;
    virtual void firmwareUpdateFinished() = 0;
    virtual void firmwareUpdateAvailable (int deviceIndex, const juce::String& deviceVersion,
                                          const juce::String& latestVersion, bool updateAvailable) = 0;
    virtual void firmwareUpdateProgress (int percent, int modelCode) = 0;
    virtual void timerTick (int) = 0;
    virtual void deviceResponseTimeout (int deviceIndex, const juce::String& name) = 0;
    virtual void updateParameterFromMidi (const juce::MidiMessage&, int source, int parameterNumber) = 0;
    virtual void patchSelected (int bank, int program, int modelCode) = 0;
    virtual void patchVersionReceived (int version) = 0;
    virtual void sequenceSelected (int sequence) = 0;
    virtual void advanceStateRestore() = 0;
    virtual void midiPortsChanged() = 0;
    virtual void outputOpenFailed() = 0;
    /** Whether an editor of this manager's owner is open: the device parsers then forward dumps
        the tabs show. A manager without an owner that has editors has none. */
    virtual bool isEditorOpen() const { return false; }

    //==============================================================================
    /** Held while midiDevices itself changes. */
    juce::CriticalSection deviceListLock;
    /** The open port pair: 0 or 1 entries. Message thread only; other threads use DeviceAccess. */
    juce::OwnedArray<MidiDevice> midiDevices;

    juce::Array<int> connectedDeviceIndices, connectedDeviceModels;
    int connectedDeviceCount = 0;

    /** The session-restore step; written from the host's state thread too. */
    std::atomic<int> restoreState{ patchPending };
    int savedModelCode = -1;
    int loadedPatch = 0;
    int loadedPatchVersion = 0;
    int loadedSeq = 0;

    juce::StringArray inputPortNames, outputPortNames;
    juce::StringArray inputPortIdentifiers, outputPortIdentifiers;
    juce::String rememberedPortIdentifier, rememberedPortName;

    bool awaitingFirstReply = true;
    /** Set when an instrument holding another program's session was refused; the editor clears it. */
    std::atomic<bool> deviceRefused{ false };
    bool handshakePending = false;

    /** The local libraries (patch, rhythm, Trumil, WS2), built before the updaters by the first
        manager of the process and shared by every later one; the four managers point into them. */
    SharedLocalLibraries localLibraries;
    LocalPatchManager* const localPatchManager;
    LocalRhythmFileManager* const localRhythmFileManager;
    LocalTrumilFileManager* const localTrumilFileManager;
    LocalWexenSynth2FileManager* const localWexenSynth2FileManager;

    /** Sends the paced lists a closing tab hands over (its sequencer's queue) after the editor
        has gone. */
    PacedMidiSender pacedSender;

    std::unique_ptr<WexenUpdater> wexenUpdater;
    std::unique_ptr<TrumilUpdater> trumilUpdater;
    std::unique_ptr<Wexen2Updater> wexen2Updater;

    int pendingHandshakeIndex = 0;
    juce::MidiMessage handshakeRequest;

    /** Display name of the open port pair, empty when none is open. Message thread. */
    juce::String getOpenDeviceName() const;

    const DeviceLinkTiming& getTiming() const noexcept { return timing; }
    MidiPortService& getPortService() noexcept { return ports; }

private:
    FirmwareUpdater* updaterFor (ModelTable::Updater kind) const noexcept;
    void openDeviceNow (const juce::String& name);
    /** Withdraws the published wrapper from new DeviceAccess users and waits for running ones. */
    void withdrawSharedDevice();
    /** Stops, unlists and deletes every wrapper (the last first). */
    void deleteAllWrappers();
    void sendScheduledHandshake();

    /** One wait between opening a pair and greeting it; each scheduled greeting goes out. Owned,
        so that a manager that goes first (the host releasing the plug-in) leaves no timer of
        ours behind. */
    struct HandshakeDelay : juce::Timer
    {
        explicit HandshakeDelay (WexenManager& m) : manager (m) {}
        void timerCallback() override
        {
            auto& owner = manager;
            owner.handshakeDelays.removeObject (this); // deletes this
            owner.sendScheduledHandshake();
        }
        WexenManager& manager;
    };
    juce::OwnedArray<HandshakeDelay> handshakeDelays;

    std::unique_ptr<MidiPortService> ownedPorts;
    MidiPortService& ports;
    DeviceLinkTiming timing;

    std::atomic<MidiDevice*> sharedDevice{ nullptr };
    std::atomic<int> sharedDeviceUsers{ 0 };

    JUCE_DECLARE_WEAK_REFERENCEABLE (WexenManager)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenManager)
};
