// What a user waits for when opening the plug-in's window: from createEditor to the first
// painted frame, with a connected (simulated) instrument whose tab is shown (a Zarnel8 unless
// --model names another model code, 120 for a Trumil), beside a floor window
// of the same size that paints one rectangle. The first open of a process (cold) and the later
// ones (warm) are apart: every measuring process is fresh and opens its window a few times.
// Painting goes into an image with the software renderer, on the process's one thread; the
// processes are pinned to one core.
//
//   korvane_editor_bench [--processes 8] [--opens 10] [--cpu N] [--model 24]
#include "plugin/KorvanePluginAudioProcessor.h"
#include "core/MidiDevice.h"
#include "support/TestSupport.h"
#include "support/sim/SimulatedInstrument.h"
#include "plugin/KorvanePluginAudioProcessorEditor.h"
#include "FloorEditor.h"
#include "MeasuringProcess.h"
#include "../ConnectedInstrument.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <sched.h>

namespace
{
using Clock = std::chrono::steady_clock;

double msSince (Clock::time_point start)
{
    return std::chrono::duration<double, std::milli> (Clock::now() - start).count();
}

double median (std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort (values.begin(), values.end());
    const auto n = values.size();
    return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

void paintFrame (juce::Component& window)
{
    juce::Image frame (juce::Image::ARGB, window.getWidth(), window.getHeight(), true);
    {
        juce::Graphics g (frame);
        window.paintEntireComponent (g, true);
    }
    volatile auto pixel = frame.getPixelAt (window.getWidth() / 2, window.getHeight() / 2).getARGB();
    (void) pixel;
}

/** The processor of an inserted plug-in with an instrument connected, as a user has it before
    opening the window. */
struct ConnectedModel : ConnectedInstrument
{
    explicit ConnectedModel (int modelCode)
        : ConnectedInstrument (modelCode, [] (const MidiDevice& device) { return device.hasDeviceObject(); })
    {
    }
};

/** One measuring process: prints "O open construct show paint" lines in milliseconds. */
int runChild (bool floor, int opens, int modelCode)
{
    juce::ScopedJuceInitialiser_GUI juceInit;
    // A host has its own window up and the plug-in's wrapper has connected to the display by the
    // time the window is asked for; the first open is measured from there, for both windows.
    juce::Desktop::getInstance();
    {
        juce::Image warm (juce::Image::ARGB, 1, 1, true);
        juce::Graphics g (warm);
        g.fillAll (juce::Colours::black);
    }
    std::unique_ptr<ConnectedModel> connected;
    if (! floor)
    {
        connected = std::make_unique<ConnectedModel> (modelCode);
        if (! connected->connected)
        {
            std::cerr << "korvane_editor_bench: the simulated instrument did not connect" << std::endl;
            return 2;
        }
    }

    for (int open = 0; open < opens; ++open)
    {
        const auto start = Clock::now();
        std::unique_ptr<juce::Component> window;
        if (floor)
            window = std::make_unique<FloorEditor>();
        else
            window.reset (connected->processor.createEditor());
        const double constructed = msSince (start);

        if (auto* editor = dynamic_cast<KorvanePluginAudioProcessorEditor*> (window.get()))
        {
            editor->showDeviceTab (0);
            if (editor->getDeviceTabs().isEmpty() || editor->getDeviceTabs()[0]->getContent() == nullptr || ! editor->getDeviceTabs()[0]->getContent()->isVisible())
            {
                std::cerr << "korvane_editor_bench: no tab was shown" << std::endl;
                return 3;
            }
        }
        const double shown = msSince (start);
        paintFrame (*window);
        const double painted = msSince (start);

        std::printf ("O %d %.4f %.4f %.4f\n", open, constructed, shown - constructed, painted - shown);
        std::fflush (stdout);

        window = nullptr;
        if (connected != nullptr)
            connected->settle();
    }
    return 0;
}

struct Figures
{
    std::vector<double> cold[4], warm[4]; // construct, show, paint, total
};

int runParent (int processes, int opens, int cpu, int modelCode)
{
    const auto self = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();
    Figures figures[2]; // product, floor

    for (int p = 0; p < processes; ++p)
    {
        for (int kind = 0; kind < 2; ++kind)
        {
            juce::StringArray command{ self, "--child", kind == 0 ? "product" : "floor", juce::String (opens), "--cpu", juce::String (cpu),
                                       "--model", juce::String (modelCode) };
            juce::String output;
            if (const int status = korvane::bench::runMeasuringProcess (command, output); status != 0)
            {
                std::cerr << "korvane_editor_bench: measuring process failed (" << status << ")" << std::endl;
                return 1;
            }
            for (const auto& line : juce::StringArray::fromLines (output))
            {
                const auto tokens = juce::StringArray::fromTokens (line, " ", "");
                if (tokens.size() != 5 || tokens[0] != "O")
                    continue;
                auto& target = tokens[1].getIntValue() == 0 ? figures[kind].cold : figures[kind].warm;
                double total = 0.0;
                for (int i = 0; i < 3; ++i)
                {
                    target[i].push_back (tokens[2 + i].getDoubleValue());
                    total += tokens[2 + i].getDoubleValue();
                }
                target[3].push_back (total);
            }
        }
    }

    std::printf ("editor open to its first painted frame, connected model %d's tab shown: %d processes x %d opens, pinned to cpu %d\n",
                 modelCode, processes, opens, cpu);
    const char* phases[] = { "construct", "show tab", "paint", "total" };
    for (int warm = 0; warm < 2; ++warm)
    {
        std::printf ("\n%s (median)\n  %-10s %10s %10s %8s\n", warm == 0 ? "cold: the first open in a process" : "warm: later opens",
                     "phase", "editor", "floor", "ratio");
        for (int i = 0; i < 4; ++i)
        {
            const double e = median (warm == 0 ? figures[0].cold[i] : figures[0].warm[i]);
            const double f = median (warm == 0 ? figures[1].cold[i] : figures[1].warm[i]);
            std::printf ("  %-10s %7.2f ms %7.2f ms %7.1fx\n", phases[i], e, f, f > 0 ? e / f : 0.0);
        }
    }
    std::printf ("\ncold open: %.1f ms (target under 250 ms); warm open: %.1f ms (target under 100 ms)\n",
                 median (figures[0].cold[3]), median (figures[0].warm[3]));
    return 0;
}

void pinToCpu (int cpu)
{
    cpu_set_t set;
    CPU_ZERO (&set);
    CPU_SET (cpu, &set);
    if (sched_setaffinity (0, sizeof (set), &set) != 0)
        std::cerr << "korvane_editor_bench: could not pin to cpu " << cpu << std::endl;
}
} // namespace

int main (int argc, char** argv)
{
    const juce::StringArray args (argv + 1, argc - 1);
    auto option = [&args] (const char* name, int fallback) {
        const int i = args.indexOf (name);
        return i >= 0 ? args[i + 1].getIntValue() : fallback;
    };
    const int cpu = option ("--cpu", 0);
    const int modelCode = option ("--model", 24);

    if (args[0] == "--child")
    {
        pinToCpu (cpu);
        return runChild (args[1] == "floor", juce::jmax (1, args[2].getIntValue()), modelCode);
    }
    return runParent (juce::jmax (1, option ("--processes", 8)), juce::jmax (2, option ("--opens", 10)), cpu, modelCode);
}
