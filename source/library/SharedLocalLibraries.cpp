#include "SharedLocalLibraries.h"

#include "library/LocalLibraries.h"

#include <juce_events/juce_events.h>

SharedLocalLibraries::SharedLocalLibraries()
{
    // Without a message loop (a tool, a test without one) the set is built on its first use.
    if (auto* messages = juce::MessageManager::getInstanceWithoutCreating(); messages != nullptr)
        juce::MessageManager::callAsync ([weak = juce::WeakReference<SharedLocalLibraries> (this)] {
            if (weak != nullptr)
                weak->get();
        });
}

SharedLocalLibraries::~SharedLocalLibraries() = default;

LocalLibraries& SharedLocalLibraries::get() const
{
    if (libraries == nullptr)
        libraries = std::make_unique<juce::SharedResourcePointer<LocalLibraries>>();
    return libraries->get();
}
