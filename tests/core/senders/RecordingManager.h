/*
 * Gives tests a device manager whose firmware callback appends its arguments to a public list, in
 * call order and with duplicates kept. The other callbacks overridden here do nothing, so a call
 * to them leaves no trace.
 */
#pragma once

#include "core/WexenManager.h"
#include "support/sim/VirtualMidiPortService.h"

namespace korvane::test
{
// This is a base class and not a member because bases are built before members, in the order
// listed. The ports therefore exist when WexenManager's constructor is handed them, and they are
// destroyed after it. Listing the bases the other way round would break that.
struct RecordingManagerPorts
{
    VirtualMidiPortService ports;
};

/** A device manager over empty virtual ports that only records the firmware reports it receives. */
class RecordingManager : private RecordingManagerPorts, public WexenManager
{
public:
    RecordingManager() : WexenManager (RecordingManagerPorts::ports) {}

    struct FirmwareReport
    {
        int deviceIndex;
        juce::String deviceVersion, latestVersion;
        bool updateAvailable;
    };

    juce::Array<FirmwareReport> reports;

    void firmwareUpdateAvailable (int deviceIndex, const juce::String& deviceVersion,
                                  const juce::String& latestVersion, bool updateAvailable) override
    {
        reports.add ({ deviceIndex, deviceVersion, latestVersion, updateAvailable });
    }

    void noOpCallback3() override {}
    void noOpCallback4() override {}
    void noOpCallback5() override {}
    void deviceReplied (const juce::String&) override {}
    void deviceRemoved (int) override {}
    void refreshDeviceTabs() override {}
    void firmwareUpdateFinished() override {}
    void firmwareUpdateProgress (int, int) override {}
    void timerTick (int) override {}
    void deviceResponseTimeout (int, const juce::String&) override {}
    void updateParameterFromMidi (const juce::MidiMessage&, int, int) override {}
    void patchSelected (int, int, int) override {}
    void patchVersionReceived (int) override {}
    void sequenceSelected (int) override {}
    void advanceStateRestore() override {}
    void midiPortsChanged() override {}
    void outputOpenFailed() override {}
};
} // namespace korvane::test
