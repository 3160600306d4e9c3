#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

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

/** A name of up to maxLength characters from the input at `pos`: the byte there is its length
    (modulo maxLength + 1), the bytes after it its Latin-1 characters (a byte no file name holds
    becomes "_"). `pos` moves past the name. */
inline juce::String fileNameAt (const uint8_t* data, size_t size, size_t& pos, size_t maxLength)
{
    if (pos >= size)
        return {};
    const size_t length = juce::jmin ((size_t) (data[pos] % (maxLength + 1)), size - pos - 1);
    ++pos;
    juce::String name;
    for (size_t i = 0; i < length; ++i)
    {
        const auto b = data[pos + i];
        name += juce::String::charToString (b == 0 || b == '/' ? (juce::juce_wchar) '_' : (juce::juce_wchar) b);
    }
    pos += length;
    return name;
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
