// A second process for the library tests. It takes the library folder's inter-process lock as
// another host running the plug-in would, says so on standard output, holds it, optionally
// stores its own version of a library file while it still holds it, and lets go:
//
//     korvane_lock_holder <lock name> <milliseconds> [<own version> <library file>]
//
// Or it starts a library the way a plug-in instance in a process of its own does, once per round,
// so that two of them load (and repair) one file at once. It says "ready" once, waits for the
// file "go-<round>" in the given folder, sleeps the given microseconds times the round number
// modulo 16 (two processes thus meet at many offsets), builds the library in the home it was
// given, and says "done":
//
//     korvane_lock_holder --load <patches|rhythm> <go folder> <rounds> <stagger microseconds>
#include "library/LocalPatchManager.h"
#include "library/LocalRhythmFileManager.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace
{
void say (const char* line)
{
    std::fputs (line, stdout);
    std::fflush (stdout);
}

template <typename Library>
void load()
{
    Library library;
    library.stopTimer();
}

int loadRounds (const juce::String& which, const juce::File& goFolder, int rounds, int staggerUs)
{
    if (which != "patches" && which != "rhythm")
        return 2;

    // The libraries' timers and change messages need one, though no loop runs.
    juce::MessageManager::getInstance();
    say ("ready\n");
    for (int round = 1; round <= rounds; ++round)
    {
        const auto go = goFolder.getChildFile ("go-" + juce::String (round));
        const auto giveUpAt = juce::Time::getMillisecondCounter() + 20000;
        while (! go.exists())
        {
            if (juce::Time::getMillisecondCounter() > giveUpAt)
                return 1;
            std::this_thread::yield();
        }

        if (const int pause = staggerUs * (round % 16); pause > 0)
            std::this_thread::sleep_for (std::chrono::microseconds (pause));

        if (which == "patches")
            load<LocalPatchManager>();
        else
            load<LocalRhythmFileManager>();
        say ("done\n");
    }

    juce::DeletedAtShutdown::deleteAll();
    juce::MessageManager::deleteInstance();
    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc == 6 && juce::String (argv[1]) == "--load")
        return loadRounds (argv[2], juce::File (argv[3]), juce::String (argv[4]).getIntValue(), juce::String (argv[5]).getIntValue());

    if (argc != 3 && argc != 5)
        return 2;

    juce::InterProcessLock lock (argv[1]);
    if (! lock.enter (10000))
        return 1;

    std::fputs ("locked\n", stdout);
    std::fflush (stdout);
    juce::Thread::sleep (juce::String (argv[2]).getIntValue());

    if (argc == 5 && ! juce::File (argv[3]).copyFileTo (juce::File (argv[4])))
        return 1;

    lock.exit();
    return 0;
}
