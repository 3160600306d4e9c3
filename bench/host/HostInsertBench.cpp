// What a host user waits for when inserting the plug-in: the built VST3 bundle loaded through
// JUCE's own VST3 hosting, as a DAW loads it, beside two floor bundles of the same shape built by
// the same build (the same framework, buses, wrapper settings and 515 plain float parameters): one
// whose window draws no text, and one whose window shows one label in an embedded typeface, which
// pays what the framework sets up for any text (on Linux, the scan of the installed fonts).
//
// Each measuring process is fresh, so its first round includes loading the binary and everything
// a process sets up once. The rounds after it insert the bundle again while no instance of it is
// left, as a host does when the user removes the plug-in and inserts it again (the binary stays
// loaded, whatever the framework sets up per instance goes with the last one); then, with an
// earlier insert of each bundle kept, the last rounds insert one more instance beside it, as a
// host does on a further track. The bundles take turns within a process and the one that goes
// first changes between processes, so none pays the host's own first-time costs more often.
// A round times, for one bundle:
// instantiate; what a DAW asks of a new insert before it shows it (every parameter's name, label,
// value text, default, steps and flags; the program list; the buses and their layouts; whether
// it has a window and that window's size, for which the wrapper builds the editor); prepareToPlay,
// the first processBlock, getStateInformation, setStateInformation of a saved state and the
// release. Printed: the medians of the later rounds beside an earlier insert, of the rounds that
// insert again with none left, and of the first rounds, their ratios to both floors, and the
// threads an insert left running.
//
//   korvane_host_bench [--rounds 20] [--processes 6] [--cpu N] [--product BUNDLE]
//   korvane_host_bench --describe FILE    writes the three bundles' descriptions, for running one
//                                         measuring process by hand (under a profiler):
//   korvane_host_bench --child FILE 0 20  (the product first in each round, 20 rounds; 1 and 2
//                                         start with the floor and the text floor)
#include <juce_audio_processors/juce_audio_processors.h>

#include "MeasuringProcess.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <sched.h>
#include <tuple>

namespace
{
const char* const stepNames[] = { "instantiate", "host queries", "prepareToPlay", "processBlock", "getState", "setState", "release" };
constexpr int stepCount = (int) std::size (stepNames);
const char* const bundleNames[] = { "product", "floor", "text floor" };
constexpr int bundleCount = (int) std::size (bundleNames);

/** What a round's insert finds in its process. */
enum Phase
{
    firstInsert, // nothing yet: the binary's first load
    insertedAgain, // the binary loaded, but no instance of it left
    besideAnother // an earlier insert of the bundle kept
};
constexpr int phaseCount = 3;

int threadCount()
{
    return juce::File ("/proc/self/task").getNumberOfChildFiles (juce::File::findDirectories);
}

void pinToCpu (int cpu)
{
    cpu_set_t set;
    CPU_ZERO (&set);
    CPU_SET (cpu, &set);
    if (sched_setaffinity (0, sizeof (set), &set) != 0)
        std::cerr << "korvane_host_bench: could not pin to cpu " << cpu << std::endl;
}

/** What a DAW reads of a plug-in it has just inserted, to fill its mixer strip, its automation
    lists and its plug-in window; the texts are handed on so that nothing is optimised away. */
size_t askAsADawDoes (juce::AudioPluginInstance& plugin)
{
    size_t characters = 0;
    for (auto* parameter : plugin.getParameters())
    {
        characters += (size_t) parameter->getName (128).length() + (size_t) parameter->getLabel().length();
        characters += (size_t) parameter->getText (parameter->getValue(), 128).length();
        characters += (size_t) parameter->getText (parameter->getDefaultValue(), 128).length();
        characters += (size_t) parameter->getNumSteps() + (parameter->isAutomatable() ? 1u : 0u) + (parameter->isDiscrete() ? 1u : 0u);
    }

    for (int i = 0; i < plugin.getNumPrograms(); ++i)
        characters += (size_t) plugin.getProgramName (i).length();
    characters += (size_t) juce::jmax (0, plugin.getCurrentProgram());

    for (const bool isInput : { true, false })
        for (int i = 0; i < plugin.getBusCount (isInput); ++i)
            if (auto* bus = plugin.getBus (isInput, i))
                characters += (size_t) bus->getName().length() + (size_t) bus->getNumberOfChannels()
                    + (size_t) bus->getDefaultLayout().size() + (bus->isEnabledByDefault() ? 1u : 0u);
    characters += (size_t) plugin.getTotalNumInputChannels() + (size_t) plugin.getTotalNumOutputChannels();
    characters += plugin.acceptsMidi() ? 1u : 0u;
    characters += (size_t) plugin.getLatencySamples() + (size_t) plugin.getTailLengthSeconds();

    // The window's size: the host makes the plug-in's view and asks it, which builds the editor.
    if (plugin.hasEditor())
        if (std::unique_ptr<juce::AudioProcessorEditor> editor (plugin.createEditorIfNeeded()); editor != nullptr)
            characters += (size_t) editor->getWidth() + (size_t) editor->getHeight();
    return characters;
}

double median (std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort (values.begin(), values.end());
    const auto n = values.size();
    return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

//==============================================================================
/** One measuring process, whose rounds start with the bundle firstBundle: prints "R phase round
    bundle step ms" and "T phase round bundle threads" lines. */
int runChild (const juce::File& descriptionsFile, int firstBundle, int rounds)
{
    juce::ScopedJuceInitialiser_GUI juceInit;

    const auto xml = juce::parseXML (descriptionsFile);
    if (xml == nullptr || xml->getNumChildElements() != bundleCount)
        return 2;
    juce::PluginDescription descriptions[bundleCount];
    for (int b = 0; b < bundleCount; ++b)
        descriptions[b].loadFromXml (*xml->getChildElement (b));

    juce::VST3PluginFormat format;
    juce::MemoryBlock savedState[bundleCount];
    std::unique_ptr<juce::AudioPluginInstance> earlierInserts[bundleCount];

    auto insertOnce = [&] (Phase phase, int round, int b) {
        double ms[stepCount]{};
        auto clock = std::chrono::steady_clock::now();
        auto lap = [&clock] {
            const auto now = std::chrono::steady_clock::now();
            const double elapsed = std::chrono::duration<double, std::milli> (now - clock).count();
            clock = now;
            return elapsed;
        };

        const int threadsBefore = threadCount();
        juce::String error;
        clock = std::chrono::steady_clock::now();
        auto plugin = format.createInstanceFromDescription (descriptions[b], 48000.0, 512, error);
        ms[0] = lap();
        if (plugin == nullptr)
        {
            std::cerr << "korvane_host_bench: " << bundleNames[b] << ": " << error << std::endl;
            return false;
        }

        volatile size_t asked = askAsADawDoes (*plugin);
        (void) asked;
        ms[1] = lap();

        plugin->enableAllBuses();
        plugin->setRateAndBufferSizeDetails (48000.0, 512);
        plugin->prepareToPlay (48000.0, 512);
        ms[2] = lap();

        juce::AudioBuffer<float> buffer (juce::jmax (2, plugin->getTotalNumOutputChannels()), 512);
        buffer.clear();
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 90), 0);
        plugin->processBlock (buffer, midi);
        ms[3] = lap();

        juce::MemoryBlock state;
        plugin->getStateInformation (state);
        ms[4] = lap();
        if (savedState[b].isEmpty())
            savedState[b] = state;

        plugin->setStateInformation (savedState[b].getData(), (int) savedState[b].getSize());
        ms[5] = lap();

        const int threadsAfter = threadCount();
        plugin->releaseResources();
        plugin = nullptr;
        ms[6] = lap();

        for (int s = 0; s < stepCount; ++s)
            std::printf ("R %d %d %d %d %.4f\n", (int) phase, round, b, s, ms[s]);
        std::printf ("T %d %d %d %d\n", (int) phase, round, b, threadsAfter - threadsBefore);
        std::fflush (stdout);

        // What the insert posted runs now, as it would in a host between two user actions.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        return true;
    };

    auto runRound = [&] (Phase phase, int round) {
        for (int turn = 0; turn < bundleCount; ++turn)
            if (! insertOnce (phase, round, (firstBundle + turn) % bundleCount))
                return false;
        return true;
    };

    if (! runRound (firstInsert, 0))
        return 3;

    // Removed and inserted again: each round's insert is the only instance of its bundle.
    for (int round = 1; round < rounds; ++round)
        if (! runRound (insertedAgain, round))
            return 3;

    // Then an earlier insert of each bundle stays in the "project", as in a host where the plug-in
    // is already on another track: what a process shares between its instances (the wrapper's
    // message thread and display connection, the libraries) is then there, and each round measures
    // what one more insert costs.
    for (int b = 0; b < bundleCount; ++b)
    {
        juce::String error;
        earlierInserts[b] = format.createInstanceFromDescription (descriptions[b], 48000.0, 512, error);
    }
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);

    for (int round = 1; round < rounds; ++round)
        if (! runRound (besideAnother, round))
            return 3;

    for (auto& insert : earlierInserts)
        insert = nullptr;
    return 0;
}

//==============================================================================
struct Samples
{
    // [phase][bundle][step], the last step the round's total
    std::vector<double> ms[phaseCount][bundleCount][stepCount + 1];
    std::vector<int> threads[bundleCount];
};

void printTable (const char* title, std::vector<double> (&values)[bundleCount][stepCount + 1])
{
    auto ratio = [] (double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf ("\n%s\n", title);
    std::printf ("  %-14s %10s %10s %10s %10s %10s\n", "step", "product", "floor", "text floor", "/ floor", "/ text");
    for (int s = 0; s <= stepCount; ++s)
    {
        const double p = median (values[0][s]), f = median (values[1][s]), t = median (values[2][s]);
        std::printf ("  %-14s %8.2f ms %7.2f ms %7.2f ms %9.2fx %9.2fx\n", s < stepCount ? stepNames[s] : "total", p, f, t,
                     ratio (p, f), ratio (p, t));
    }
}

int runParent (int rounds, int processes, int cpu, const juce::String& productBundle, const juce::String& describeOnly)
{
    juce::ScopedJuceInitialiser_GUI juceInit;
    // Every process works in one fresh home; the scan below makes the product's files there, so
    // the measured inserts find them as a user's later sessions do.
    korvane::test::TempHome home;

    const juce::File bundles[bundleCount] = { juce::File (productBundle.isNotEmpty() ? productBundle : juce::String (KORVANE_VST3_BUNDLE)),
                                              juce::File (KORVANE_FLOOR_BUNDLE), juce::File (KORVANE_TEXT_FLOOR_BUNDLE) };
    juce::XmlElement list ("DESCRIPTIONS");
    {
        juce::VST3PluginFormat format;
        for (const auto& bundle : bundles)
        {
            juce::OwnedArray<juce::PluginDescription> types;
            format.findAllTypesForFile (types, bundle.getFullPathName());
            if (types.isEmpty())
            {
                std::cerr << "korvane_host_bench: no plug-in in " << bundle.getFullPathName() << std::endl;
                return 1;
            }
            list.addChildElement (types[0]->createXml().release());
        }
    }
    if (describeOnly.isNotEmpty())
        return list.writeTo (juce::File::getCurrentWorkingDirectory().getChildFile (describeOnly)) ? 0 : 1;
    juce::TemporaryFile descriptions (".xml");
    list.writeTo (descriptions.getFile());

    const auto self = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();
    Samples samples;

    for (int p = 0; p < processes; ++p)
    {
        juce::StringArray command{ self, "--child", descriptions.getFile().getFullPathName(), juce::String (p % bundleCount), juce::String (rounds) };
        if (cpu >= 0)
            command.addArray ({ "--cpu", juce::String (cpu) });

        juce::String output;
        if (const int status = korvane::bench::runMeasuringProcess (command, output); status != 0)
        {
            std::cerr << "korvane_host_bench: measuring process " << p << " failed (" << status << ")" << std::endl;
            return 1;
        }

        std::map<std::tuple<int, int, int>, double> totals; // phase, round, bundle
        for (const auto& line : juce::StringArray::fromLines (output))
        {
            auto tokens = juce::StringArray::fromTokens (line, " ", "");
            const int phase = tokens[1].getIntValue();
            if (phase < 0 || phase >= phaseCount)
                continue;
            if (tokens.size() == 6 && tokens[0] == "R")
            {
                const int round = tokens[2].getIntValue(), b = tokens[3].getIntValue(), s = tokens[4].getIntValue();
                const double ms = tokens[5].getDoubleValue();
                samples.ms[phase][b][s].push_back (ms);
                totals[{ phase, round, b }] += ms;
            }
            else if (tokens.size() == 5 && tokens[0] == "T")
            {
                samples.threads[tokens[3].getIntValue()].push_back (tokens[4].getIntValue());
            }
        }
        for (const auto& [key, total] : totals)
            samples.ms[std::get<0> (key)][std::get<2> (key)][stepCount].push_back (total);
    }

    std::printf ("insert through the VST3 host: %d processes x %d rounds, each of the three bundles once per round%s\n", processes, rounds,
                 cpu >= 0 ? (", pinned to cpu " + std::to_string (cpu)).c_str() : "");
    printTable ("later inserts in a process, beside an earlier one (median of rounds 2 and on)", samples.ms[besideAnother]);
    printTable ("inserted again after the last instance was removed (median of rounds 2 and on)", samples.ms[insertedAgain]);
    printTable ("first insert in a process (the binary's first load; median over the processes)", samples.ms[firstInsert]);

    for (int b = 0; b < bundleCount; ++b)
    {
        const auto& t = samples.threads[b];
        std::printf ("\n%s: threads still running after an insert, before its release: %d to %d", bundleNames[b],
                     t.empty() ? 0 : *std::min_element (t.begin(), t.end()), t.empty() ? 0 : *std::max_element (t.begin(), t.end()));
    }

    auto ratio = [&samples] (Phase phase, int floor) {
        return median (samples.ms[phase][0][stepCount]) / median (samples.ms[phase][floor][stepCount]);
    };
    std::printf ("\n\n");
    const struct
    {
        Phase phase;
        const char* name;
        const char* target;
    } lines[] = { { besideAnother, "later insert", " (target at most 1.2x)" },
                  { insertedAgain, "insert again", " (target at most 1.2x the text floor)" },
                  { firstInsert, "first insert", " (target at most 2x)" } };
    for (const auto& line : lines)
        std::printf ("ratio %s: %.2fx the floor, %.2fx the text floor%s\n", line.name, ratio (line.phase, 1), ratio (line.phase, 2), line.target);
    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    const juce::StringArray args (argv + 1, argc - 1);
    const int cpuIndex = args.indexOf ("--cpu");
    const int cpu = cpuIndex >= 0 ? args[cpuIndex + 1].getIntValue() : -1;

    if (args[0] == "--child")
    {
        if (cpu >= 0)
            pinToCpu (cpu);
        return runChild (juce::File (args[1]), juce::jlimit (0, bundleCount - 1, args[2].getIntValue()), args[3].getIntValue());
    }

    auto option = [&args] (const char* name, int fallback) {
        const int i = args.indexOf (name);
        return i >= 0 ? args[i + 1].getIntValue() : fallback;
    };
    auto text = [&args] (const char* name) {
        const int i = args.indexOf (name);
        return i >= 0 ? args[i + 1] : juce::String();
    };
    return runParent (juce::jmax (2, option ("--rounds", 20)), juce::jmax (1, option ("--processes", 6)), cpu,
                      text ("--product"), text ("--describe"));
}
