#pragma once

#include "DeviceParserLink.h"

class MidiDevice;
class WexenManager;

/** The parsers' link to a real port wrapper, its tab and the device manager. Either may be absent
    (a closed port, an object made without a manager): what needs it is then skipped, and the
    restore counts as done. */
class MidiDeviceParserLink final : public DeviceParserLink
{
public:
    MidiDeviceParserLink (MidiDevice* device, WexenManager* manager);

    void post (const juce::MidiMessage& message, int numBytes) override;
    void handOver (const juce::MidiMessage* messages, int count) override;
    void showFirmwareVersion (const juce::String& version) override;

    int getDeviceIndex() const override;
    void markIdentified() override;
    bool isAcknowledged() const override;
    void setAcknowledged() override;
    void deviceAnswered() override;
    int getMidiChannel() const override;
    bool setReportedChannel (int zeroBasedChannel) override;
    void setUseAlternateChannel (bool shouldUse) override;
    void setAlternateChannel (int channel) override;
    void deviceDataAnswered() override;

    int getRestoreState() const override;
    bool isEditorOpen() const override;
    void deviceReplied (const juce::String& name) override;
    void patchSelected (int bank, int program, int modelCode) override;
    void patchVersionReceived (int version) override;
    void sequenceSelected (int sequence) override;
    void advanceStateRestore() override;
    void updateParameterFromMidi (const juce::MidiMessage& message, int source, int number) override;

private:
    MidiDevice* device;
    WexenManager* manager;
};
