#include "SharedLocalLibraries.h"

#include "library/LocalLibraries.h"

#include <juce_events/juce_events.h>

namespace
{
/** The process's set, once one was built; it lives until the process ends or the binary is
    unloaded. */
std::shared_ptr<LocalLibraries>* keptSet = nullptr;

std::shared_ptr<LocalLibraries> takeSet()
{
    if (keptSet == nullptr)
    {
        auto first = std::make_shared<LocalLibraries>();
        // Made only now, after the set's objects, so that at exit it goes before the framework's
        // statics that count them.
        static std::shared_ptr<LocalLibraries> set = first;
        keptSet = &set;
        return first;
    }

    auto& set = *keptSet;
    const bool inUse = set.use_count() > 1;
    if (inUse)
        return set;

    if (set->isAsOnDisk())
    {
        set->wake();
        return set;
    }

    // Read anew; the old set goes first, as it did with its last instance.
    set.reset();
    set = std::make_shared<LocalLibraries>();
    return set;
}
} // namespace

SharedLocalLibraries::SharedLocalLibraries()
{
    // Without a message loop (a tool, a test without one) the set is built on its first use.
    if (auto* messages = juce::MessageManager::getInstanceWithoutCreating(); messages != nullptr)
        juce::MessageManager::callAsync ([weak = juce::WeakReference<SharedLocalLibraries> (this)] {
            if (weak != nullptr)
                weak->get();
        });
}

SharedLocalLibraries::~SharedLocalLibraries()
{
    if (libraries == nullptr)
        return;

    libraries.reset();
    if (keptSet != nullptr && keptSet->use_count() == 1)
        (*keptSet)->rest();
}

LocalLibraries& SharedLocalLibraries::get() const
{
    if (libraries == nullptr)
        libraries = takeSet();
    return *libraries;
}
