#pragma once

#include "support/FindControl.h"

namespace korvane::test
{
/** The button that covers a librarian slot, a bank or a sample slot ("Select"): the one whose
    clicks its page hears and whose toggle state marks the slot chosen. */
inline juce::TextButton& innerButtonOf (juce::Component& holder)
{
    return control<juce::TextButton> (holder, "Select");
}
} // namespace korvane::test
