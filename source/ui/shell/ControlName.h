#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The name a page's control is known by: the node of the page's parameter tree it edits, or,
    for a control no binding attaches, the name its page gives it. Nothing a user sees depends
    on it; the tests find a page's controls by it instead of reaching into the page.

    It is the control's component ID, unless that ID already means something to the
    look-and-feels (a bar drawn from its centre is "MID"), and always the control's "controlName"
    property, which is what of() reads. */
namespace ControlName
{
void give (juce::Component& control, const juce::String& name);
juce::String of (const juce::Component& control);
} // namespace ControlName
