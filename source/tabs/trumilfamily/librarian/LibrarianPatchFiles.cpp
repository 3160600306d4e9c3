/*
 * Turns a patch into a SysEx file image and a checked file back into patch bytes, and works out
 * the names of exported files, for two instrument models. Each model is one row of a constant
 * table with its sizes, its switches and the functions that reach its local library, so the code
 * below the table has no branch on the model. A caller gets a row from rowFor and passes it on.
 * Nothing is kept between calls.
 */
#include "LibrarianPatchFiles.h"

#include "core/FindRow.h"
#include "core/SysExHeader.h"
#include "library/LocalLibraries.h"
#include "ui/sequencer/SequencerMessages.h"

namespace LibrarianPatchFiles
{
namespace
{
constexpr int patchDataType = 0x02;
// Raw offset of the first data byte: F0, four bytes of maker and model header, then type, bank and
// slot, 1 + 4 + 3 = 8. It has to change together with the bytes encode writes, or decode copies
// from the wrong place.
constexpr int headerSize = 8;

juce::Array<juce::uint8> trumilData (LocalLibraries& l, int bank, int slot)
{
    juce::Array<juce::uint8> out;
    LocalTrumilFileManager::getPatchData (*l.localTrumilFileManager->patchDoc, bank, slot, out);
    return out;
}

juce::Array<juce::uint8> ws2Data (LocalLibraries& l, int bank, int slot)
{
    juce::Array<juce::uint8> out;
    LocalWexenSynth2FileManager::getPatchData (*l.localWexenSynth2FileManager->patchDoc, bank, slot, out);
    return out;
}

// Values are matched to Row's fields by position and the labels are only comments, so two switches
// swapped here would still compile. The lambdas capture nothing, which lets them become the plain
// function pointers Row holds.
constexpr Row rows[] = {
    { /* modelCode */ DeviceModel::trumil,
      /* slotsPerBank */ LocalTrumilFileManager::entriesPerBank,
      /* dataSize */ LocalTrumilFileManager::patchSize,
      /* errorAlertId */ 9,
      /* confirmsLocalBankImport */ true,
      // A click would also send the patch into the instrument's current location.
      /* importClicksSlot */ false,
      /* deviceFiles */ true,
      /* localData */ trumilData,
      /* localName */ [] (LocalLibraries& l, int bank, int slot) { return LocalTrumilFileManager::getPatchName (*l.localTrumilFileManager->patchDoc, bank, slot); },
      /* storeLocal */ [] (LocalLibraries& l, int bank, int slot, const juce::Array<juce::uint8>& data, const juce::String& name) { return l.localTrumilFileManager->setPatch (bank, slot, data, name); },
      /* localBankCount */ [] (LocalLibraries& l) { return l.localTrumilFileManager->patchDoc->getNumChildElements(); } },
    { /* modelCode */ DeviceModel::ws2,
      /* slotsPerBank */ LocalWexenSynth2FileManager::entriesPerBank,
      /* dataSize */ LocalWexenSynth2FileManager::patchSize,
      /* errorAlertId */ 8,
      /* confirmsLocalBankImport */ false,
      /* importClicksSlot */ true,
      /* deviceFiles */ false,
      /* localData */ ws2Data,
      /* localName */ [] (LocalLibraries& l, int bank, int slot) { return LocalWexenSynth2FileManager::getPatchName (*l.localWexenSynth2FileManager->patchDoc, bank, slot); },
      /* storeLocal */ [] (LocalLibraries& l, int bank, int slot, const juce::Array<juce::uint8>& data, const juce::String& name) { return l.localWexenSynth2FileManager->setPatch (bank, slot, data, name); },
      /* localBankCount */ [] (LocalLibraries& l) { return l.localWexenSynth2FileManager->patchDoc->getNumChildElements(); } },
};

static_assert (std::size (rows) == 2, "one row per model with patch files");

/** The name as a file of an export writes it: the characters no file system takes replaced,
    then only what a stored name may hold. */
juce::String safeName (const juce::String& name)
{
    auto cleaned = name;
    PresetFiles::replaceUnsupportedFileNameCharacters (cleaned);
    return SequencerMessages::Preset::storableName (cleaned);
}
} // namespace

const Row* rowFor (int modelCode) { return findRow (rows, modelCode); }

// Dereferenced without a test, so a model added to the table needs its PresetFiles rules as well.
const PresetFiles::Rules& rulesOf (const Row& row) { return *PresetFiles::rulesFor (row.modelCode); }

juce::MidiMessage encode (const Row& row, int bank, int slot, const juce::Array<juce::uint8>& data)
{
    juce::Array<juce::uint8> bytes;
    writeSysExHeader (bytes, row.modelCode);
    bytes.add ((juce::uint8) patchDataType, (juce::uint8) (bank & 0x7f), (juce::uint8) (slot & 0x7f));
    // Exactly dataSize bytes go out whatever the size of the input: a patch two bytes short ends
    // in two zeros, and a byte of 0x85 is written as 0x05.
    for (int i = 0; i < row.dataSize; ++i)
        bytes.add ((juce::uint8) (i < data.size() ? data[i] & 0x7f : 0));
    return juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size());
}

Decoded decode (const Row& row, const juce::File& file, bool bankImport, PresetFiles::FileReader read)
{
    const auto checked = PresetFiles::checkFile (file, PresetKind::patch, rulesOf (row), bankImport, read);
    if (! checked.isAccepted())
        return { checked.error, {}, {} };

    // The reference points into `checked`, so the bytes are copied out before that goes away. The
    // bank and slot in the file are skipped with the header; choosing a target is left to the
    // caller.
    const auto& message = checked.messages.getReference (0);
    Decoded decoded{ {}, checked.name, {} };
    decoded.data.addArray (message.getRawData() + headerSize, row.dataSize);
    return decoded;
}

juce::Array<juce::File> bankExportFiles (const Row& row, const juce::File& folder, int bank, const juce::StringArray& names)
{
    const auto& rules = rulesOf (row);
    juce::Array<juce::File> files;
    juce::StringArray used;
    for (int slot = 0; slot < names.size(); ++slot)
    {
        const auto number = PresetFiles::fileNumberText (rules, bank, slot);
        const auto base = safeName (names[slot]);
        bool changed = false;
        auto file = PresetFiles::exportFileFor (folder, number, base, changed);
        // Compared ignoring case: two names that differ only by case are one file on many disks.
        for (int n = 2; file != juce::File() && used.contains (file.getFileName(), true); ++n)
        {
            const auto suffix = " " + juce::String (n);
            // The base is shortened to make room for the suffix, so the number is not cut off a
            // long name: were the limit 16, " 2" would leave 14 characters and " 10" would leave
            // 13.
            file = PresetFiles::exportFileFor (folder, number, base.substring (0, SequencerMessages::Preset::maxNameLength - suffix.length()) + suffix, changed);
        }
        used.add (file.getFileName());
        // An empty File is added too, which keeps the index in the result equal to the slot.
        files.add (file);
    }
    return files;
}

juce::File bankExportFile (const Row& row, const juce::File& folder, int bank, int slot, const juce::String& name)
{
    bool changed = false;
    return PresetFiles::exportFileFor (folder, PresetFiles::fileNumberText (rulesOf (row), bank, slot), safeName (name), changed);
}

juce::String proposedFileName (const juce::String& patchName) { return safeName (patchName) + ".syx"; }
} // namespace LibrarianPatchFiles
