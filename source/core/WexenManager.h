#pragma once

#include <juce_events/juce_events.h>
#include <juce_audio_basics/juce_audio_basics.h>

/** The device and session manager. The processor derives from it and implements its
    callbacks; the manager itself knows nothing of the GUI. */
class WexenManager : public juce::Timer
{
public:
    enum RestoreStep { patchPending = 0, parametersPending, sequencePending, deviceDataPending, restoreDone };

    WexenManager();
    ~WexenManager() override;

    void timerCallback() override;

    /** Closes the open pair and opens the one with this display name. */
    virtual void openDevice (const juce::String& name);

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

    int restoreState = patchPending;
    int savedModelCode = -1;
    int loadedPatch = 0;
    int loadedPatchVersion = 0;
    int loadedSeq = 0;

    bool awaitingFirstReply = true;
    bool deviceRefused = false;

    juce::StringArray inputPortNames, outputPortNames;
    juce::StringArray inputPortIdentifiers, outputPortIdentifiers;
    juce::String rememberedPortIdentifier, rememberedPortName;

    juce::Array<int> connectedDeviceIndices, connectedDeviceModels;
    int connectedDeviceCount = 0;

    /** Display name of the open port pair, empty when none is open. */
    virtual juce::String getOpenDeviceName() const { return {}; }
    /** Model code of the open, identified pair, -1 when none. */
    virtual int getOpenDeviceModel() const { return connectedDeviceModels.isEmpty() ? -1 : connectedDeviceModels.getFirst(); }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenManager)
};
