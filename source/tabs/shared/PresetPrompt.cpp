/*
 * Supplies a fixed confirmation question and a test for gapless slot runs.
 */
#include "PresetPrompt.h"

namespace PresetPrompt
{
juce::String confirmationText (Operation, int, const juce::Array<PresetSlot>&, const juce::Array<PresetSlot>&, int)
{
    return "Are you sure?";
}

// Orders 4, 5, 6 pass; 4, 6 and 5, 4 fail. Empty and one-entry lists pass.
bool isContiguous (const juce::Array<PresetSlot>& list)
{
    for (int i = 1; i < list.size(); ++i)
        if (list.getReference (i).getOrder() != list.getReference (0).getOrder() + i)
            return false;
    return true;
}
} // namespace PresetPrompt
