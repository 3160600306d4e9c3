/*
 * Answers with fixed results where no rules exist: rulesFor gives null, sizes are 0, checkFile
 * refuses every file and writeFile reports an error without touching the disk. Callers must
 * therefore test the rules pointer before using it.
 */
#include "PresetFiles.h"

namespace PresetFiles
{
const Rules* rulesFor (int) { return nullptr; }

int fileSizeFor (const Rules&, int) { return 0; }

CheckedFile checkFile (const juce::File& file, int, const Rules&)
{
    return { "'" + file.getFileName() + "' has an incorrect file size.", {}, {} };
}

juce::String nameFromFileName (const juce::String&) { return {}; }

bool isValidName (const juce::String&) { return false; }

// Pads the slot's order to three digits, so 7 becomes "007".
juce::String numberText (const PresetSlot& preset) { return toZeroPaddedString (preset.getOrder(), 3); }

bool replaceUnsupportedFileNameCharacters (juce::String&) { return false; }

juce::String unsupportedFileNameCharacters() { return "/"; }

juce::File exportFileFor (const juce::File&, const PresetSlot&, bool& nameChanged)
{
    nameChanged = false;
    return {};
}

// A non-empty return is the error text; callers take an empty one as success.
juce::String writeFile (const juce::File& file, const juce::Array<juce::MidiMessage>&)
{
    return "'" + file.getFileName() + "' could not be written.";
}

juce::Array<juce::File> collectImportFiles (const juce::Array<juce::File>& chosen) { return chosen; }
} // namespace PresetFiles
