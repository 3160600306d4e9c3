/*
 * Answers a parser's questions about the connection from public fields, which a test can set
 * beforehand, and keeps what the parser sends. Messages for the tab go to posted and handedOver,
 * firmware texts to firmwareShown, and the manager's notifications to calls. Each list keeps its
 * own order, so two entries can be compared in time only when they are in the same list.
 */
#pragma once

#include "core/devices/DeviceParserLink.h"

#include <vector>

namespace korvane::test
{
/** A port wrapper, tab and manager in one, for driving a device parser directly: it keeps the
    connection state a real wrapper keeps and records every call in order. */
class RecordingParserLink : public DeviceParserLink
{
public:
    struct Posted
    {
        juce::MidiMessage message;
        // The length the parser passed to post, kept apart from the message because it can be two
        // bytes less than the raw size.
        int numBytes;
    };

    struct Call
    {
        juce::String name;
        int a = 0, b = 0, c = 0;
        juce::MidiMessage message{};
    };

    // connection state
    int deviceIndex = 0;
    bool unidentified = true, acknowledged = false, responding = false, timerRunning = true;
    int midiChannel = 1;
    bool useAlternateChannel = false;
    int alternateChannel = 1;
    bool deviceDataRequestPending = false, deviceDataRequestQueued = false;
    int deviceDataRequestsSent = 0;
    int restoreState = 4;
    bool editorOpen = true;
    // When this is false the three tab functions drop what they get, while the manager's calls are
    // still recorded.
    bool hasTab = true;

    // what reached the tab and the manager
    std::vector<Posted> posted;
    std::vector<std::vector<juce::MidiMessage>> handedOver;
    juce::StringArray firmwareShown;
    std::vector<Call> calls;

    void post (const juce::MidiMessage& m, int n) override
    {
        if (hasTab) posted.push_back ({ m, n });
    }
    void handOver (const juce::MidiMessage* m, int count) override
    {
        // The range is copied into a new vector, so the group stays readable after the parser's
        // own array is gone.
        if (hasTab)
            handedOver.emplace_back (m, m + count);
    }
    void showFirmwareVersion (const juce::String& v) override
    {
        if (hasTab) firmwareShown.add (v);
    }

    int getDeviceIndex() const override { return deviceIndex; }
    void markIdentified() override { unidentified = false; }
    bool isAcknowledged() const override { return acknowledged; }
    void setAcknowledged() override { acknowledged = true; }
    void deviceAnswered() override
    {
        responding = true;
        timerRunning = false;
    }
    int getMidiChannel() const override { return midiChannel; }
    // The channel arrives counted from 0: 0 is stored as 1 and 15 as 16, while 16 returns false
    // and leaves midiChannel as it was.
    bool setReportedChannel (int zeroBased) override
    {
        if (zeroBased < 0 || zeroBased > 15)
            return false;
        midiChannel = zeroBased + 1;
        return true;
    }
    void setUseAlternateChannel (bool b) override { useAlternateChannel = b; }
    void setAlternateChannel (int c) override { alternateChannel = c; }
    // At most one request is outstanding and one waits behind it. If both flags are set, the
    // answer clears the queued one, keeps pending raised for the request that now goes out and
    // adds 1 to the count. An answer without a pending request changes nothing.
    void deviceDataAnswered() override
    {
        if (! deviceDataRequestPending)
            return;
        deviceDataRequestPending = false;
        if (deviceDataRequestQueued)
        {
            deviceDataRequestQueued = false;
            deviceDataRequestPending = true;
            ++deviceDataRequestsSent;
        }
    }

    int getRestoreState() const override { return restoreState; }
    bool isEditorOpen() const override { return editorOpen; }
    // The device name becomes part of the record's name, so count needs the full text, prefix and
    // name together.
    void deviceReplied (const juce::String& name) override { calls.push_back ({ "deviceReplied:" + name }); }
    void patchSelected (int bank, int program, int model) override { calls.push_back ({ "patchSelected", bank, program, model }); }
    void patchVersionReceived (int v) override { calls.push_back ({ "patchVersionReceived", v }); }
    void sequenceSelected (int s) override { calls.push_back ({ "sequenceSelected", s }); }
    void advanceStateRestore() override { calls.push_back ({ "advanceStateRestore" }); }
    void updateParameterFromMidi (const juce::MidiMessage& m, int source, int number) override
    {
        calls.push_back ({ "updateParameterFromMidi", source, number, 0, m });
    }

    int count (const juce::String& name) const
    {
        return (int) std::count_if (calls.begin(), calls.end(), [&] (const Call& c) { return c.name == name; });
    }

    // Connection state and deviceDataRequestsSent are kept, so a test that reuses the link has to
    // reset those itself.
    void clearRecords()
    {
        posted.clear();
        handedOver.clear();
        firmwareShown.clear();
        calls.clear();
    }
};
} // namespace korvane::test
