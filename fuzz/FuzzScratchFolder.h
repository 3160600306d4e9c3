#pragma once

#include <juce_core/juce_core.h>

namespace fuzzTargets
{
/** A folder of this process's own (a random name) for the files a run writes, in memory where the system has it;
    `purpose` keeps the targets' folders apart. */
inline juce::File scratchFolder (const char* purpose)
{
    juce::File base ("/dev/shm");
    if (! base.isDirectory())
        base = juce::File::getSpecialLocation (juce::File::tempDirectory);
    return base.getChildFile ("korvane-" + juce::String (purpose) + "-" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()));
}

/** Writes the bytes as a file of that name in an emptied folder; an invalid File when the name is
    not one the folder can hold directly or the write fails. */
inline juce::File writeScratchFile (const juce::File& folder, const juce::String& name, const void* data, size_t size)
{
    folder.deleteRecursively();
    if (! folder.createDirectory())
        return {};
    const auto file = folder.getChildFile (name);
    if (file.getParentDirectory() != folder || file.getFileName() != name || ! file.replaceWithData (data, size))
        return {};
    return file;
}
} // namespace fuzzTargets
