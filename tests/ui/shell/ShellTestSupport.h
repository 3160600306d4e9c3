#pragma once

#include "support/EditorFixture.h"
#include "support/TestSupport.h"
#include "plugin/KorvanePluginAudioProcessor.h"
#include "ui/shell/DeviceUiTab.h"
#include "plugin/KorvanePluginAudioProcessorEditor.h"

#include <vector>

namespace korvane::test::shell
{
/** A processor with its editor in a temporary home: what a device tab is built with. */
class EditorTest : public OpenEditorFixture
{
protected:
    void TearDown() override
    {
        editor.reset();
        processor.reset();
    }
};

/** What a tab was handed, in order. */
struct Delivery
{
    juce::MidiMessage message;
    int numBytes = 0;
};

/** A device tab that records everything it is handed (message thread only). */
class RecordingTab : public DeviceUiTab
{
public:
    using DeviceUiTab::DeviceUiTab;

    void showFirmwareVersion (const juce::String& current, const juce::String& latest, bool update) override
    {
        firmware.add (current + "|" + latest + "|" + (update ? "1" : "0"));
    }

    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override
    {
        EXPECT_TRUE (juce::MessageManager::getInstance()->isThisTheMessageThread());
        received.push_back ({ message, numBytes });
    }

    void setDevice (juce::WeakReference<MidiDevice> newDevice) override
    {
        ++setDeviceCalls;
        juce::ignoreUnused (newDevice);
    }
    void storeControllerValue (const juce::MidiMessage&) override {}

    std::vector<Delivery> received;
    juce::StringArray firmware;
    int setDeviceCalls = 0;
};

inline juce::String describe (const juce::MidiMessage& m)
{
    return juce::String::toHexString (m.getRawData(), m.getRawDataSize(), 0);
}
} // namespace korvane::test::shell
