#pragma once

#include "core/KorvanePluginAudioProcessor.h"
#include "core/MidiDevice.h"
#include "support/TestSupport.h"
#include "support/sim/SimulatedInstrument.h"
#include "ui/shell/EditorTabLink.h"
#include "ui/shell/KorvanePluginAudioProcessorEditor.h"
#include "ui/shell/PlaceholderDeviceTab.h"

#include <functional>
#include <memory>

/** A processor connected to one simulated instrument of a model, on in-process ports in a
    temporary home: connected once the manager has recorded the model and the port wrapper holds
    what the model keeps of the instrument (its device object, or the drum machine's state block). */
struct ConnectedInstrument
{
    explicit ConnectedInstrument (int modelCode)
        : instrument (ports, "Synth", modelCode),
          processor (ports, timing())
    {
        // The tabs ask for names and settings as they open; the bench needs no answers.
        for (int command = 0; command < 0x80; ++command)
            instrument.onCommand (command, -1, [] (const juce::MidiMessage&) {});

        processor.openDevice ("Synth");
        connected = korvane::test::pumpUntil (
            [&] {
                ports.flushInput();
                auto* device = processor.midiDevices[0];
                return ! processor.connectedDeviceModels.isEmpty() && device != nullptr
                    && (device->hasDeviceObject() || device->rhythmState != nullptr);
            },
            5000);
        settle();
    }

    static DeviceLinkTiming timing()
    {
        DeviceLinkTiming fast;
        fast.handshakeDelayMs = 20;
        fast.scanIntervalMs = 20;
        return fast;
    }

    /** Lets what the last step set off (requests, the instrument's answers) run to its end. */
    void settle()
    {
        for (int i = 0; i < 10; ++i)
        {
            ports.flushInput();
            korvane::test::pumpFor (10);
        }
    }

    korvane::test::TempHome home;
    korvane::test::VirtualMidiPortService ports;
    korvane::test::SimulatedInstrument instrument;
    KorvanePluginAudioProcessor processor;
    bool connected = false;
};

/** The editor on the connection with the placeholder tab for the instrument's model in place of
    the model's own: the editor is built while the connection names no model, so that it builds
    no tab, and the bench then builds the placeholder and binds it as the editor would. */
inline std::unique_ptr<KorvanePluginAudioProcessorEditor> openEditorWithPlaceholder (ConnectedInstrument& c, int modelCode)
{
    auto models = c.processor.connectedDeviceModels;
    c.processor.connectedDeviceModels.fill (-1);
    auto editor = std::make_unique<KorvanePluginAudioProcessorEditor> (c.processor);
    c.processor.connectedDeviceModels = models;

    auto& device = *c.processor.midiDevices[0];
    auto tab = std::make_unique<PlaceholderDeviceTab> (
        *editor, modelCode, device.inputName, juce::String(),
        std::make_unique<EditorTabLink> (*editor, c.processor, device, modelCode));
    tab->bindDevice (juce::WeakReference<MidiDevice> (&device));
    device.setTabSink (tab->getInbox());
    auto* added = editor->tabs.add (tab.release());
    editor->addChildComponent (added->content);
    editor->resized();
    return editor;
}
