#pragma once

#include "core/devices/DeviceParserLink.h"

/** A link that keeps the connection state a port wrapper keeps and checks what the parsers hand
    the tab: every message must be a whole, valid MIDI message. */
class FuzzParserLink : public DeviceParserLink
{
public:
    int restoreState = 4;
    bool editorOpen = true;
    bool acknowledged = false;
    int midiChannel = 1;

    void post (const juce::MidiMessage& m, int numBytes) override { check (m, numBytes); }
    void handOver (const juce::MidiMessage* messages, int count) override
    {
        for (int i = 0; i < count; ++i)
            check (messages[i], 3);
    }
    void showFirmwareVersion (const juce::String& v) override { touched += v.length(); }
    int getDeviceIndex() const override { return 0; }
    void markIdentified() override {}
    bool isAcknowledged() const override { return acknowledged; }
    void setAcknowledged() override { acknowledged = true; }
    void deviceAnswered() override {}
    int getMidiChannel() const override { return midiChannel; }
    bool setReportedChannel (int c) override
    {
        if (c < 0 || c > 15)
            return false;
        midiChannel = c + 1;
        return true;
    }
    void setUseAlternateChannel (bool) override {}
    void setAlternateChannel (int c) override
    {
        if (c != 1 && c != 16)
            __builtin_trap();
    }
    void deviceDataAnswered() override {}
    int getRestoreState() const override { return restoreState; }
    bool isEditorOpen() const override { return editorOpen; }
    void deviceReplied (const juce::String& n) override { touched += n.length(); }
    void patchSelected (int, int, int) override {}
    void patchVersionReceived (int) override {}
    void sequenceSelected (int) override {}
    void advanceStateRestore() override {}
    void updateParameterFromMidi (const juce::MidiMessage& m, int, int) override { check (m, 3); }

    int touched = 0;

private:
    void check (const juce::MidiMessage& m, int numBytes)
    {
        // a length beyond the message would make the tab read past it
        if (numBytes < 0 || numBytes > m.getRawDataSize())
            __builtin_trap();

        if (m.isController() && (m.getControllerValue() > 127 || m.getControllerNumber() > 127))
            __builtin_trap();

        const auto* d = m.getRawData();
        for (int i = 0; i < m.getRawDataSize(); ++i)
            touched += d[i];
    }
};

/** Splits a fuzz input into maker messages: each chunk up to and including an F7 becomes one
    message, given the header F0 00 21 07 <model> when withHeader is set. */
template <typename Callback>
void forEachMessage (const uint8_t* data, size_t size, int model, bool withHeader, Callback&& callback)
{
    juce::Array<juce::uint8> message;
    auto flush = [&] {
        if (message.isEmpty())
            return;
        // an exact-size copy, so that a read past the end is a heap overflow the sanitizer sees
        std::unique_ptr<juce::uint8[]> exact (new juce::uint8[(size_t) message.size()]);
        std::copy (message.begin(), message.end(), exact.get());
        callback (exact.get(), message.size());
        message.clearQuick();
    };

    for (size_t i = 0; i < size; ++i)
    {
        if (message.isEmpty() && withHeader)
            message.addArray (juce::Array<juce::uint8>{ 0xf0, 0x00, 0x21, 0x07, (juce::uint8) model });

        message.add (data[i]);

        if (data[i] == 0xf7)
            flush();
    }

    flush();
}
