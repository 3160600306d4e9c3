#pragma once

#include <juce_core/juce_core.h>

#include <memory>

struct LocalLibraries;

/** One reference to the process's single set of local libraries. The set is built (every file
    loaded or created, with the log lines and in the order of LocalLibraries) on its first use, or
    on the message loop's next turn after the first reference was made, whichever comes first: a
    host that inserts the plug-in gets it back before any file is read. Every later reference
    shares the set, so every plug-in instance of the process works on the same documents: a change
    made through one is seen by all, and no instance saves an older copy over another's change.

    The set is kept for the process once read, also when its last reference goes, so a plug-in
    removed and inserted again reads no file (a host shuts the framework down with the last
    instance; the set rests meanwhile, its timers stopped). The first reference after that takes
    the set back only while it is what a fresh read would give: the same application-support
    folder, every file on disk as this process last read or wrote it (a save its file refused has
    put its document back as this process last stored it, which is what a fresh read of a file
    unchanged since gives, so the files tell it all). When another program changed, replaced,
    removed or damaged a file meanwhile, the set is read anew, as on a first use, so that instance
    sees the other program's version and a damaged file is repaired; what it saves later is guarded
    against other programs' writes as every save is (LibraryFile). Use and destroy on the message
    thread. */
class SharedLocalLibraries
{
public:
    SharedLocalLibraries();
    ~SharedLocalLibraries();

    LocalLibraries& operator*() const { return get(); }
    LocalLibraries* operator->() const { return &get(); }

private:
    LocalLibraries& get() const;

    mutable std::shared_ptr<LocalLibraries> libraries;

    JUCE_DECLARE_WEAK_REFERENCEABLE (SharedLocalLibraries)
    JUCE_DECLARE_NON_COPYABLE (SharedLocalLibraries)
};
