#pragma once

#include "tabs/frame/PresetFiles.h"

#include <juce_audio_basics/juce_audio_basics.h>

struct LocalLibraries;

/** The patch files of the Trumil and WS2 librarians: one patch in one SysEx message (F0, the
    maker's header with the model code, 02, the bank and slot the patch came from, its data
    bytes, F7), its name carried by the file name. A model's facts are its row; the checks and
    their texts are the model's PresetFiles rules, so a file is refused by the same code the twin
    pages use. Nothing here shows anything: the page's file actions do. */
namespace LibrarianPatchFiles
{
struct Row
{
    int modelCode;
    int slotsPerBank;
    /** Data bytes of one patch: the file holds exactly these between its header and F7. */
    int dataSize;
    /** The id of the alert that reports a refused file or a failed export. */
    int errorAlertId;
    /** A bank import into the local library asks first ("Overwrite Bank"); otherwise it
        stores at once. */
    bool confirmsLocalBankImport;
    /** A single import onto a local slot clicks the slot afterwards, as the user would. */
    bool importClicksSlot;
    /** The instrument's slots and banks offer file items too (through the transfer queue). */
    bool deviceFiles;

    /** The stored patch of a local bank and slot (exactly dataSize bytes, zeros where none). */
    juce::Array<juce::uint8> (*localData) (LocalLibraries&, int bank, int slot);
    juce::String (*localName) (LocalLibraries&, int bank, int slot);
    /** Stores and saves a local patch; false when the bank or slot does not exist. */
    bool (*storeLocal) (LocalLibraries&, int bank, int slot, const juce::Array<juce::uint8>& data, const juce::String& name);
    /** Local banks of patches in the library. */
    int (*localBankCount) (LocalLibraries&);
};

/** The row of a model, or null for a model without these files. */
const Row* rowFor (int modelCode);
/** The model's checks and texts (never null for a model that has a row). */
const PresetFiles::Rules& rulesOf (const Row&);

/** The file image of a patch: the data padded with 0 or cut to the row's size, every byte kept
    below 0x80 so that nothing can end or split the message. */
juce::MidiMessage encode (const Row&, int bank, int slot, const juce::Array<juce::uint8>& data);

/** A checked file: the refusal's text, or the patch's name and data bytes. */
struct Decoded
{
    juce::String error;
    juce::String name;
    juce::Array<juce::uint8> data;

    bool isAccepted() const noexcept { return error.isEmpty(); }
};

/** Reads and checks one file in the model's order, worded for a bank import or a single one; the
    file's bytes come through `read`. */
Decoded decode (const Row&, const juce::File& file, bool bankImport, PresetFiles::FileReader read = PresetFiles::readFile);

/** The files of a bank export, one a slot in slot order: the model's number (if any), "-", the
    name cleaned as the twins' exports clean it, ".syx", each checked to lie directly in the
    folder. Names that would give one file twice get " 2", " 3" ... so that no file of the export
    replaces another. An empty File where no safe file could be made. */
juce::Array<juce::File> bankExportFiles (const Row&, const juce::File& folder, int bank, const juce::StringArray& names);

/** The file of one slot of a bank export, without the check for names used twice: enough where
    the model's files carry a number. */
juce::File bankExportFile (const Row&, const juce::File& folder, int bank, int slot, const juce::String& name);

/** The name a single export proposes: the slot's name cleaned the same way, with ".syx". */
juce::String proposedFileName (const juce::String& patchName);
} // namespace LibrarianPatchFiles
