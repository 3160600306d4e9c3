/*
 * Keeps a control's name in its property set and reads it back; a control never named gives an
 * empty string.
 */
#include "ControlName.h"

namespace
{
const juce::Identifier property{ "controlName" };
} // namespace

void ControlName::give (juce::Component& control, const juce::String& name)
{
    control.getProperties().set (property, name);
    if (control.getComponentID().isEmpty())
        control.setComponentID (name);
}

juce::String ControlName::of (const juce::Component& control)
{
    return control.getProperties()[property].toString();
}
