// A second process for the library tests: it takes the library folder's inter-process lock as
// another host running the plug-in would, says so on standard output, holds it, optionally
// stores its own version of a library file while it still holds it, and lets go.
//
//     korvane_lock_holder <lock name> <milliseconds> [<own version> <library file>]
#include <juce_core/juce_core.h>

#include <cstdio>

int main (int argc, char** argv)
{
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
