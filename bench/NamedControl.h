#pragma once

#include "ui/shell/ControlName.h"

#include <cstdlib>

/** A page's own control of a type by its name; a benchmark that cannot find what it measures
    stops here. */
template <typename Control>
Control& named (juce::Component& page, const juce::String& name)
{
    for (auto* child : page.getChildren())
        if (auto* control = dynamic_cast<Control*> (child); control != nullptr && ControlName::of (*child) == name)
            return *control;
    std::abort();
}
