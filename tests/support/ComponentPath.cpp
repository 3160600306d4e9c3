/*
 * Describes a component by walking up its parent links: its class name, its path below a root, and
 * whether it shows under that root.
 */
#include "support/ComponentPath.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace korvane::test
{
juce::String typeName (const juce::Component& c)
{
    int status = 0;
    // The demangled name is allocated with malloc and is the caller's to release, hence std::free
    // as the deleter.
    std::unique_ptr<char, void (*) (void*)> name (abi::__cxa_demangle (typeid (c).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name != nullptr ? juce::String (name.get()) : juce::String (typeid (c).name());
}

juce::String pathOf (const juce::Component& c, const juce::Component& root)
{
    juce::StringArray parts;
    for (auto* p = &c; p != nullptr && p != &root; p = p->getParentComponent())
        parts.insert (0, typeName (*p) + (p->getName().isNotEmpty() ? "(" + p->getName() + ")" : juce::String()));
    return parts.joinIntoString (" > ");
}

bool isShownUnder (const juce::Component& c, const juce::Component& root)
{
    for (auto* p = &c; p != nullptr; p = p->getParentComponent())
    {
        // Asked before visibility, so a hidden root still counts. A component outside the root
        // gives false.
        if (p == &root)
            return true;
        if (! p->isVisible() || p->getWidth() <= 0 || p->getHeight() <= 0)
            return false;
    }
    return false;
}
} // namespace korvane::test
