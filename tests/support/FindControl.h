#pragma once

#include "ui/shell/ControlName.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <functional>

namespace korvane::test
{
/** The control of a type that a page (or any component holding it) names `name`: the node a
    binding attached it to, or the name the page gave it (ControlName). Where several of that
    type carry the name, the one on the screen; null, with a failure, when there is not exactly
    one. */
template <typename Control>
Control* findControl (juce::Component& root, const juce::String& name)
{
    juce::Array<Control*> named;
    std::function<void (juce::Component&)> look = [&] (juce::Component& c) {
        if (auto* control = dynamic_cast<Control*> (&c); control != nullptr && ControlName::of (c) == name)
            named.add (control);
        for (auto* child : c.getChildren())
            look (*child);
    };
    look (root);

    if (named.size() > 1)
    {
        juce::Array<Control*> showing;
        for (auto* control : named)
            if (control->isShowing())
                showing.add (control);
        if (showing.size() == 1)
            return showing.getFirst();
    }
    if (named.size() == 1)
        return named.getFirst();

    ADD_FAILURE() << (named.isEmpty() ? "no control named " : "more than one control named ") << name;
    return nullptr;
}

/** The same as a reference: a test that reaches for a control its page does not have stops
    here, after its failure is told. */
template <typename Control>
Control& control (juce::Component& root, const juce::String& name)
{
    if (auto* found = findControl<Control> (root, name))
        return *found;
    std::abort();
}
} // namespace korvane::test
