#pragma once

#include <juce_core/juce_core.h>

#include <unistd.h>

/** A folder of this process's own under the temporary folder, for the files the benchmarks write,
    deleted when the process ends. Named for the process, so that two runs at once (two checkouts
    on one machine) never rewrite a file that the other is reading. */
inline const juce::File& benchScratchFolder()
{
    struct Scratch
    {
        Scratch()
        {
            folder.deleteRecursively(); // left by an earlier process of the same number
            folder.createDirectory();
        }
        ~Scratch() { folder.deleteRecursively(); }

        const juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                      .getChildFile ("korvane-bench-" + juce::String ((int) ::getpid()));
    };
    static const Scratch scratch;
    return scratch.folder;
}
