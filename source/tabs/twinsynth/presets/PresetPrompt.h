#pragma once

#include "tabs/frame/PresetFiles.h"
#include "tabs/frame/PresetTypes.h"

/** The question every operation of a preset page asks before it starts. */
namespace PresetPrompt
{
enum Operation : int
{
    replace = 0,
    swap = 1,
    exportPresets = 2,
    importPresets = 3
};

/** "Are you sure you want to " + verb + noun + ending + " " + the presets + "?" for the operation
    on these lists, as the model's rules write it: sources are the presets taken (drag sources,
    presets to export), targets the slots that receive (sorted, for an import); numFiles counts the
    files chosen for an import. A shortened list names four presets at most; one that stands for
    more also names the last of them after "... ", so that no prompt reads as if it named every
    preset concerned while it leaves one out. */
juce::String confirmationText (const PresetFiles::Rules& rules,
                               Operation operation,
                               int kind,
                               const juce::Array<PresetSlot>& sources,
                               const juce::Array<PresetSlot>& targets,
                               int numFiles);

/** True when every entry's bank * 100 + slot is the first entry's plus its index. */
bool isContiguous (const juce::Array<PresetSlot>& list);
} // namespace PresetPrompt
