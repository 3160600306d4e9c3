#pragma once

#include <juce_core/juce_core.h>

#include <memory>

struct LocalLibraries;

/** One reference to the process's single set of local libraries. The set is built (every file
    loaded or created, with the log lines and in the order of LocalLibraries) on its first use, or
    on the message loop's next turn after the first reference was made, whichever comes first: a
    host that inserts the plug-in gets it back before any file is read. Every later reference
    shares the set, and the last one to go destroys it. Every plug-in instance of the process thus
    works on the same documents: a change made through one is seen by all, and no instance saves
    an older copy over another's change. Use and destroy on the message thread. */
class SharedLocalLibraries
{
public:
    SharedLocalLibraries();
    ~SharedLocalLibraries();

    LocalLibraries& operator*() const { return get(); }
    LocalLibraries* operator->() const { return &get(); }

private:
    LocalLibraries& get() const;

    mutable std::unique_ptr<juce::SharedResourcePointer<LocalLibraries>> libraries;

    JUCE_DECLARE_WEAK_REFERENCEABLE (SharedLocalLibraries)
    JUCE_DECLARE_NON_COPYABLE (SharedLocalLibraries)
};
