#pragma once

// The .syx import of the twin synthesizers' preset pages over one arbitrary file: how the input
// is decoded into a model, a kind, a file name and the file's bytes, what the import does with
// them before anything reaches the instrument, and what must hold of what it would send. The
// libFuzzer entry point and the test suite's replay of every kept input share it.

#include "FuzzScratchFolder.h"
#include "tabs/frame/PresetFiles.h"

#include <cstdint>

namespace fuzzTargets
{
/** The folder the files are written to: one per process, in memory where the system has it. */
inline juce::File importFolder()
{
    static const juce::File folder = [] {
        juce::File base ("/dev/shm");
        if (! base.isDirectory())
            base = juce::File::getSpecialLocation (juce::File::tempDirectory);
        return base.getChildFile ("korvane-import-fuzz-" + juce::String (juce::Random::getSystemRandom().nextInt64()));
    }();
    return folder;
}

/** Byte 0: bits 0-1 the model, bits 2-3 the kind (3 is no kind), bit 4 fits the content to the
    kind's file size (cut, or repeated), bit 5 chooses the file itself instead of its folder.
    Byte 1: the length of the file name (at most 47) whose bytes follow, each one a Latin-1
    character (a byte no file name holds becomes "_"). The rest is the file. */
inline bool presetImport (const uint8_t* data, size_t size)
{
    if (size < 2)
        return true;

    const int config = data[0];
    const int models[] = { 24, 25, 26 };
    const auto* rules = PresetFiles::rulesFor (models[(config & 3) % 3]);
    const int kind = (config >> 2) & 3;
    if (rules == nullptr)
        return false;

    size_t pos = 1;
    const auto name = fileNameAt (data, size, pos, 47);

    // The name alone, as a file's name gives it.
    const auto presetName = PresetFiles::nameFromFileName (name + ".syx");
    if (presetName.length() > 16)
        return false;

    juce::MemoryBlock content (data + pos, size - pos);
    const int fileSize = PresetFiles::fileSizeFor (*rules, kind);
    if ((config & 0x10) != 0 && fileSize > 0)
    {
        juce::MemoryBlock fitted ((size_t) fileSize, true);
        for (size_t i = 0; i < (size_t) fileSize && content.getSize() > 0; ++i)
            fitted[i] = content[i % content.getSize()];
        content = fitted;
    }

    const auto folder = importFolder();
    folder.deleteRecursively();
    if (! folder.createDirectory())
        return true;
    const auto file = folder.getChildFile (name + ".syx");
    if (file.getParentDirectory() != folder || ! file.replaceWithData (content.getData(), content.getSize()))
        return true;

    const auto chosen = (config & 0x20) != 0 ? juce::Array<juce::File>{ file } : juce::Array<juce::File>{ folder };
    for (const auto& f : PresetFiles::collectImportFiles (chosen))
    {
        const auto checked = PresetFiles::checkFile (f, kind, *rules);
        if (! checked.isAccepted())
        {
            // A refusal names the file and hands over nothing of it.
            if (! checked.messages.isEmpty() || ! checked.error.contains (f.getFileName()))
                return false;
            continue;
        }

        // What the import would send: a name the instrument stores, and whole messages of this
        // model with only data bytes inside, as many as the kind has, of the file's size in all.
        if (! PresetFiles::isValidName (checked.name) || checked.name.length() > 16)
            return false;
        if (checked.messages.size() != (kind == PresetKind::sequence ? 22 : 1))
            return false;

        int total = 0;
        for (const auto& m : checked.messages)
        {
            const auto* d = m.getRawData();
            const int n = m.getRawDataSize();
            if (n < 7 || d[0] != 0xf0 || d[n - 1] != 0xf7 || d[4] != rules->modelCode)
                return false;
            for (int i = 1; i < n - 1; ++i)
                if (d[i] >= 0x80)
                    return false;
            total += n;
        }
        if (total != fileSize)
            return false;
    }
    return true;
}
} // namespace fuzzTargets
