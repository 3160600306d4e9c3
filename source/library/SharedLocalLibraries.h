#pragma once

#include <juce_core/juce_core.h>

struct LocalLibraries;

/** One reference to the process's single set of local libraries. The first reference builds the
    set (every file loaded or created, with the log lines and in the order of LocalLibraries),
    every later one shares it, and the last one to go destroys it. Every plug-in instance of the
    process thus works on the same documents: a change made through one is seen by all, and no
    instance saves an older copy over another's change. Build and destroy on the message thread. */
class SharedLocalLibraries
{
public:
    SharedLocalLibraries();
    ~SharedLocalLibraries();

    LocalLibraries& operator*() const noexcept { return libraries.get(); }
    LocalLibraries* operator->() const noexcept { return &libraries.get(); }

private:
    juce::SharedResourcePointer<LocalLibraries> libraries;

    JUCE_DECLARE_NON_COPYABLE (SharedLocalLibraries)
};
