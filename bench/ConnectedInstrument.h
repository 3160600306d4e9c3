#pragma once

#include "plugin/KorvanePluginAudioProcessor.h"
#include "core/MidiDevice.h"
#include "support/TestSupport.h"
#include "support/sim/SimulatedInstrument.h"
#include "ui/shell/DeviceUiTab.h"
#include "plugin/KorvanePluginAudioProcessorEditor.h"

#include <functional>
#include <memory>

/** A processor connected to one simulated instrument of a model on in-process ports, in a
    temporary home: what the tab benchmarks measure against. `connected` says whether the device
    became ready (the model's test of its port wrapper) within five seconds. */
struct ConnectedInstrument
{
    using Ready = std::function<bool (const MidiDevice&)>;

    ConnectedInstrument (int modelCode, const Ready& ready)
        : instrument (ports, "Synth", modelCode),
          processor (ports, timing())
    {
        // The tabs ask for names and settings as they open; the benchmarks need no answers.
        for (int command = 0; command < 0x80; ++command)
            instrument.onCommand (command, -1, [] (const juce::MidiMessage&) {});

        processor.localPatchManager(); // the first read of the libraries, outside every timing
        processor.openDevice ("Synth");
        connected = korvane::test::pumpUntil (
            [&] {
                ports.flushInput();
                auto* device = processor.midiDevices[0];
                return ! processor.connectedDeviceModels.isEmpty() && device != nullptr && ready (*device);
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

    MidiDevice& device() { return *processor.midiDevices[0]; }

    /** Shows the instrument's own tab in the editor, lets what its opening set off run to its end
        and takes the tab as ownTab does. */
    DeviceUiTab* showOwnTab (KorvanePluginAudioProcessorEditor& editor)
    {
        editor.showDeviceTab (0);
        settle();
        return ownTab (editor);
    }

    /** The editor's tab for the instrument, shown, once the editor has taken every change of the
        device list; its timer is stopped, so that the bench empties its inbox itself. Null when no
        tab is there within five seconds.

        The editor takes each change of the device list on its timer (an instrument's first answer
        with data is one; one that has not sent its settings makes each of its patch dumps one). It
        keeps the tab of an instrument that stays listed, but a tab, page or control taken before
        the message loop ran must not outlive a change that lost the instrument: a bench takes
        them here again after the loop ran, as the tests wait for a settled tab. */
    DeviceUiTab* ownTab (KorvanePluginAudioProcessorEditor& editor)
    {
        const auto devices = KorvanePluginAudioProcessor::Change::devices;
        const bool settled = korvane::test::pumpUntil (
            [&] {
                ports.flushInput();
                // Taken now rather than on the timer's next round: no bench waits for that round.
                if (processor.changePending (devices))
                    editor.timerCallback();
                return ! processor.changePending (devices) && ! editor.getDeviceTabs().isEmpty();
            },
            5000);
        if (! settled)
            return nullptr;
        editor.showDeviceTab (0);
        auto* tab = editor.getDeviceTabs()[0];
        tab->stopTimer();
        return tab;
    }

    /** The editor with the tab `makeTab` builds in it for the connected device, put in as the
        editor puts its own: the editor is built while the device's model is hidden from it, so
        that it builds none of its own. */
    std::unique_ptr<KorvanePluginAudioProcessorEditor>
    openEditorWith (const std::function<std::unique_ptr<DeviceUiTab> (KorvanePluginAudioProcessorEditor&)>& makeTab)
    {
        const auto models = processor.connectedDeviceModels;
        const auto indices = processor.connectedDeviceIndices;
        processor.connectedDeviceModels.clear();
        processor.connectedDeviceIndices.clear();
        auto editor = std::make_unique<KorvanePluginAudioProcessorEditor> (processor);
        processor.connectedDeviceModels = models;
        processor.connectedDeviceIndices = indices;

        auto tab = makeTab (*editor);
        tab->bindDevice (juce::WeakReference<MidiDevice> (&device()));
        device().setTabSink (tab->getInbox());
        editor->adoptDeviceTab (std::move (tab));
        editor->resized();
        return editor;
    }

    korvane::test::TempHome home;
    korvane::test::VirtualMidiPortService ports;
    korvane::test::SimulatedInstrument instrument;
    KorvanePluginAudioProcessor processor;
    bool connected = false;
};
