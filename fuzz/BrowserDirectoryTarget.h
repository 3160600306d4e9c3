#pragma once

// The sample browser's directory file, however damaged: what the browser reads of it when it
// opens, and what its rewrites keep when it remembers a folder. How the input is decoded and what
// must hold; the libFuzzer entry point and the test suite's replay of every kept input share it.

#include "FuzzScratchFolder.h"
#include "ui/widgets/BrowserDirectoryFile.h"

#include <cstdint>
#include <cstdio>

namespace fuzzTargets
{
/** Where the file is written: one folder per process. */
inline juce::File browserDirectoryFolder()
{
    static const auto folder = scratchFolder ("browser-directory-fuzz");
    return folder;
}

/** Byte 0: bit 0 the folder remembered is the chosen one (else the one shown), bit 1 the path
    remembered is the input's (else a fixed one). Byte 1: the length of that path (at most 63),
    whose bytes follow as Latin-1 characters. The rest is the file. */
inline bool browserDirectory (const uint8_t* data, size_t size)
{
    if (size < 2)
        return true;

    const int config = data[0];
    size_t pos = 2;
    const size_t pathLength = juce::jmin ((size_t) (data[1] % 64), size - pos);
    juce::String path ("/samples/kits");
    if ((config & 2) != 0)
    {
        path = {};
        for (size_t i = 0; i < pathLength; ++i)
            path += juce::String::charToString (data[pos + i] == 0 ? (juce::juce_wchar) ' ' : (juce::juce_wchar) data[pos + i]);
    }
    pos += pathLength;

    const auto file = writeScratchFile (browserDirectoryFolder(), ".rhythmFileBrowserDirectory.xml", data + pos, size - pos);
    if (file == juce::File())
        return true;

    // Whatever the file holds, the browser is handed only folders it can open as they are.
    BrowserDirectoryFile directory (file);
    const auto before = directory.read();
    auto isFolderPath = [] (const juce::String& p) { return p.isEmpty() || juce::File::isAbsolutePath (p); };
    if (before && (! isFolderPath (before->topLevelDir) || ! isFolderPath (before->lastUsedDir)))
    {
        std::fprintf (stderr, "BrowserDirectoryTarget.h: the file gave \"%s\" and \"%s\"\n", before->topLevelDir.toRawUTF8(),
                      before->lastUsedDir.toRawUTF8());
        return false;
    }

    // A rewrite sets the one folder and keeps the other as it was read.
    const bool chosen = (config & 1) != 0;
    const bool written = chosen ? directory.rememberChosenFolder (path) : directory.rememberShownFolder (path);
    if (! written)
        return true;

    const auto after = directory.read();
    if (! after)
    {
        std::fprintf (stderr, "BrowserDirectoryTarget.h: the file written does not read\n");
        return false;
    }

    const auto shownPath = path.isEmpty() && ! chosen ? juce::String (juce::File::getSeparatorString()) : path;
    const auto setNow = chosen ? after->topLevelDir : after->lastUsedDir;
    const auto kept = chosen ? after->lastUsedDir : after->topLevelDir;
    const auto keptBefore = before ? (chosen ? before->lastUsedDir : before->topLevelDir) : juce::String();
    const bool sound = setNow == (isFolderPath (shownPath) ? shownPath : juce::String()) && kept == keptBefore;
    if (! sound)
        std::fprintf (stderr, "BrowserDirectoryTarget.h: set \"%s\" for \"%s\", kept \"%s\" for \"%s\"\n", setNow.toRawUTF8(),
                      shownPath.toRawUTF8(), kept.toRawUTF8(), keptBefore.toRawUTF8());
    return sound;
}
} // namespace fuzzTargets
