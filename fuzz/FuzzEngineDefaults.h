#pragma once

#include <cstring>
#include <initializer_list>
#include <vector>

namespace fuzzTargets
{
/** Puts the engine options a target runs best with in front of the command line's, from
    LLVMFuzzerInitialize (which the engine calls before it reads its options), so that an option
    given on the command line still wins.

    The entropic schedule is one of them: for every input it counts every coverage feature the
    input reached, and an input that runs through a whole tab (or a port wrapper and the
    processor) reaches thousands. Measured under the sanitizers, that count took more of each
    run than the tab itself: the tabs ran two to nine times slower with it than without. */
inline void useEngineDefaults (int* argc, char*** argv, std::initializer_list<const char*> defaults)
{
    static std::vector<char*> arguments;
    if (argc == nullptr || argv == nullptr || *argc < 1)
        return;

    arguments.assign (*argv, *argv + *argc);
    for (const char* option : defaults)
    {
        const auto nameLength = std::strcspn (option, "=");
        bool given = false;
        for (int i = 1; i < *argc; ++i)
            given = given || std::strncmp ((*argv)[i], option, nameLength + 1) == 0;
        if (! given)
            arguments.insert (arguments.begin() + 1, const_cast<char*> (option));
    }
    arguments.push_back (nullptr);
    *argc = (int) arguments.size() - 1;
    *argv = arguments.data();
}
} // namespace fuzzTargets
