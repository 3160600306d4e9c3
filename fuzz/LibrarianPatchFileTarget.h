#pragma once

// A .syx file, however damaged and under whatever name, through the Trumil and WS2 librarians'
// patch-file import: everything read of it before anything reaches the instrument or the local
// library. How the input is decoded into a model, a name and the file's bytes, and what must
// hold of what the import would keep; the libFuzzer entry point and the test suite's replay of
// every kept input share it.

#include "FuzzScratchFolder.h"
#include "core/SysExHeader.h"
#include "tabs/trumilfamily/librarian/LibrarianPatchFiles.h"

#include <cstdint>
#include <cstring>

namespace fuzzTargets
{
/** Where the files are written: one folder per process. */
inline juce::File librarianPatchFileFolder()
{
    static const auto folder = scratchFolder ("patch-file-fuzz");
    return folder;
}

/** Byte 0: bit 0 the model (Trumil, WS2), bit 1 a bank import's wording, bit 2 fits the content
    to the model's file size (cut, or repeated), bit 3 the maker's header, the model and the
    patch type in front of it. Byte 1: the length of the file name (at most 47) whose bytes follow,
    each one a Latin-1 character (a byte no file name holds becomes "_"); ".syx" is appended. The
    rest is the file. */
inline bool librarianPatchFile (const uint8_t* data, size_t size)
{
    if (size < 2)
        return true;

    const int config = data[0];
    const int modelCode = (config & 1) == 0 ? DeviceModel::trumil : DeviceModel::ws2;
    const auto* row = LibrarianPatchFiles::rowFor (modelCode);
    if (row == nullptr)
        return false;
    const auto& rules = LibrarianPatchFiles::rulesOf (*row);
    const bool bankImport = (config & 2) != 0;

    size_t pos = 1;
    const auto name = fileNameAt (data, size, pos, 47);

    juce::MemoryBlock content;
    if ((config & 8) != 0)
    {
        const juce::uint8 header[] = { 0xf0, 0x00, 0x21, 0x07, (juce::uint8) modelCode, 0x02 };
        content.append (header, sizeof (header));
    }
    content.append (data + pos, size - pos);

    const int fileSize = PresetFiles::fileSizeFor (rules, PresetKind::patch);
    if ((config & 4) != 0 && content.getSize() > 0)
    {
        juce::MemoryBlock fitted ((size_t) fileSize, true);
        for (size_t i = 0; i < (size_t) fileSize; ++i)
            fitted[i] = content[i % content.getSize()];
        content = fitted;
    }

    const auto file = writeScratchFile (librarianPatchFileFolder(), name + ".syx", content.getData(), content.getSize());
    if (file == juce::File())
        return true;

    const auto decoded = LibrarianPatchFiles::decode (*row, file, bankImport);
    if (! decoded.isAccepted())
        // A refusal keeps nothing of the file.
        return decoded.name.isEmpty() && decoded.data.isEmpty();

    // What the import keeps: a name the instrument stores and exactly one patch of 7-bit data.
    if (! PresetFiles::isValidName (decoded.name) || decoded.name.length() > 16 || decoded.data.size() != row->dataSize)
        return false;
    for (auto b : decoded.data)
        if (b >= 0x80)
            return false;

    // The patch written back with the bank and slot the file names is the file itself.
    if (content.getSize() != (size_t) fileSize)
        return false;
    const auto* bytes = static_cast<const juce::uint8*> (content.getData());
    const auto again = LibrarianPatchFiles::encode (*row, bytes[6], bytes[7], decoded.data);
    return again.getRawDataSize() == fileSize && std::memcmp (again.getRawData(), bytes, (size_t) fileSize) == 0;
}
} // namespace fuzzTargets
