// A host inserts the plug-in in every project, most often without an instrument connected: such
// an instance must not start threads or timers, and must leave none behind when it goes.
#include "support/LayoutServiceState.h"
#include "support/TestSupport.h"
#include "support/sim/SimulatedInstrument.h"
#include "support/sim/VirtualMidiPortService.h"
#include "plugin/KorvanePluginAudioProcessor.h"
#include "plugin/KorvanePluginAudioProcessorEditor.h"
#include "support/FindControl.h"

#include <set>

using namespace korvane::test;

namespace
{
/** The ids of the process's threads as the system lists them. */
std::set<juce::String> threadIds()
{
    std::set<juce::String> ids;
    for (const auto& entry : juce::RangedDirectoryIterator (juce::File ("/proc/self/task"), false, "*", juce::File::findDirectories))
        ids.insert (entry.getFile().getFileName());
    return ids;
}

/** The threads in now that were not in before (threads that ended meanwhile are no fault). */
std::vector<juce::String> newThreads (const std::set<juce::String>& before)
{
    std::vector<juce::String> added;
    for (const auto& id : threadIds())
        if (before.count (id) == 0)
            added.push_back (id);
    return added;
}

bool lists (const juce::ComboBox& selector, const juce::String& text)
{
    for (int i = 0; i < selector.getNumItems(); ++i)
        if (selector.getItemText (i) == text)
            return true;
    return false;
}

juce::String threadNames (const std::vector<juce::String>& ids)
{
    juce::StringArray names;
    for (const auto& id : ids)
        names.add (juce::File ("/proc/self/task/" + id + "/comm").loadFileAsString().trim());
    return names.joinIntoString (", ");
}
} // namespace

TEST (ProcessorStartup, anInsertWithoutAnInstrumentStartsNoThreadOrTimerAndLeavesNone)
{
    TempHome home;
    const auto before = threadIds();
    {
        // The host's own processor, over the computer's MIDI ports, driven as a DAW inserts it.
        KorvanePluginAudioProcessor processor;
        processor.enableAllBuses();
        processor.setRateAndBufferSizeDetails (48000.0, 512);
        processor.prepareToPlay (48000.0, 512);
        juce::AudioBuffer<float> buffer (2, 512);
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 90), 0);
        processor.processBlock (buffer, midi);
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        processor.setStateInformation (state.getData(), (int) state.getSize());
        pumpFor (50);

        const auto started = newThreads (before);
        EXPECT_TRUE (started.empty()) << "started: " << threadNames (started);
        EXPECT_FALSE (processor.isTimerRunning());
        EXPECT_TRUE (processor.midiDevices.isEmpty());
        processor.releaseResources();
    }
    pumpFor (20);
    const auto left = newThreads (before);
    EXPECT_TRUE (left.empty()) << "left running: " << threadNames (left);
}

TEST (ProcessorStartup, thePortScanStartsWithTheFirstOpenedInstrumentOrTheFirstWindow)
{
    ScopedLayoutService layoutAsFound;
    TempHome home;
    {
        VirtualMidiPortService ports;
        SimulatedInstrument zarnel (ports, "Zarnel8", 24);
        KorvanePluginAudioProcessor processor (ports);
        // The lists are there at once for whoever asks before the scan runs.
        EXPECT_TRUE (processor.inputPortNames.contains ("Zarnel8"));
        EXPECT_FALSE (processor.isTimerRunning());

        processor.openDevice ("Zarnel8");
        EXPECT_TRUE (processor.isTimerRunning());

        // It goes on after the instrument is closed, so that an unplugged one is still found again.
        processor.openDevice ({});
        EXPECT_TRUE (processor.isTimerRunning());
    }
    {
        VirtualMidiPortService ports;
        KorvanePluginAudioProcessor processor (ports);
        // Read now, so that the wait for the new port does not include the first read of the files.
        processor.localPatchManager();
        {
            KorvanePluginAudioProcessorEditor editor (processor);
            EXPECT_TRUE (processor.isTimerRunning());

            // A port plugged in while the window is open reaches its selector.
            SimulatedInstrument late (ports, "Ostral8", 25);
            EXPECT_TRUE (pumpUntil ([&] { return lists (control<juce::ComboBox> (editor, "Device"), "Ostral8"); }, 5000));
        }
    }
}
