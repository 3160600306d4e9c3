#pragma once

#include "PresetTypes.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

/** The .syx files of the librarian pages: one preset per file (on the twin synthesizers a patch
    or an FX preset as one message, a sequence as its 22 messages back to back); a bank travels
    as a folder of such files. What a model's files hold is its row of rules. An import checks
    every file completely before anything of it may be sent; an export never lets a name from the
    instrument place a file outside the chosen folder. */
namespace PresetFiles
{
/** What a file of one kind holds: its exact size, the message type byte of its messages, the
    noun the refusals use, and how many messages make one preset. A size of 0: no files. */
struct KindFile
{
    int fileSize;
    int messageType;
    const char* noun;
    int messagesPerPreset;
};

/** The refusals of a model whose messages stand alone, without the file's name (the Trumil and
    the WS2), and the lines an accepted file logs. A bank import may word a refusal and the log
    line apart from a single import. */
struct PlainTexts
{
    const char* incorrectSize;
    const char* malformed;
    const char* unreadable;
    const char* notMaker;
    const char* notModel;
    const char* notModelInBank;
    const char* notType;
    const char* invalidName;
    const char* valid;
    const char* validInBank;
};

/** What one model's files look like and how its refusals and prompts read. */
struct Rules
{
    int modelCode;
    /** By kind: patch, sequence, FX preset. */
    std::array<KindFile, 3> files;
    /** The digits of the number a file name starts with ("041-Name.syx"). */
    int numberDigits;
    /** The word the refusal texts use for the instrument ("OSTRAL"): its display name without
        the trailing model digit. */
    juce::String modelWord;
    bool hasFxPresets;
    /** Which refusal a wrong model byte and a wrong message type give: the Ostral5 names the kind
        for a wrong model ("' is not an OSTRAL patch.") and the message for a wrong type; the
        Zarnel8 and Ostral8 the other way round. */
    bool modelByteNamesKind;
    /** Whether the prompt writes a replace target, a single exported preset and the entries of a
        shortened list as bank + two-digit slot ("105") rather than as bank * 100 + slot; the two
        forms differ only for an entry no instrument reported ("255255" against "25755"). */
    bool promptItemForms;
    /** Refusals without the file name; null: the twins' refusals, which quote it. */
    const PlainTexts* plainTexts;
    /** The slots one bank counts in the number a file name starts with (bank * this + slot); 0:
        exported files carry no number. */
    int fileNumberBankSize;
};

/** The rules of a model with preset files (the twins, the Trumil and the WS2); null for any other
    model. */
const Rules* rulesFor (int modelCode);

/** Size in bytes of a file of this kind (on the twins 137, 4318 or 30); 0 for a kind the model
    has no file of. */
int fileSizeFor (const Rules&, int kind);

/** A file that passed every check, or the one text that names why it was refused. */
struct CheckedFile
{
    juce::String error;
    juce::String name;
    juce::Array<juce::MidiMessage> messages;

    bool isAccepted() const noexcept { return error.isEmpty(); }
};

/** The one read of an import: exactly `size` bytes of the file into `data`; false when the file
    cannot be opened or holds fewer bytes than that. */
using FileReader = bool (*) (const juce::File& file, juce::MemoryBlock& data, int size);
bool readFile (const juce::File& file, juce::MemoryBlock& data, int size);

/** Reads and checks one file of this kind, worded for a bank import or a single one. Nothing
    outside the returned value changes. The file's bytes come through `read` (a file the system
    lets nobody read cannot be made where the process may read everything). */
CheckedFile checkFile (const juce::File& file, int kind, const Rules&, bool bankImport = false, FileReader read = readFile);

/** The preset name a file stands for: without the number prefix ("NNN-" with the model's digits),
    before the first ".", at most 16 characters; may be empty or hold characters a name cannot
    have (see isValidName). */
juce::String nameFromFileName (const juce::String& fileName, int numberDigits = 3);
bool isValidName (const juce::String& name);

/** The number a slot shows in file names and prompts: bank * 100 + slot, three digits at least. */
juce::String numberText (const PresetSlot&);
/** The bank in decimal followed by the slot in two digits at least: numberText for every real slot. */
juce::String itemText (const PresetSlot&);

/** Replaces every character that a file name cannot hold; true when the name changed. */
bool replaceUnsupportedFileNameCharacters (juce::String& name);
/** The characters that replaceUnsupportedFileNameCharacters replaces, for the notice after an
    export that had to change names. */
juce::String unsupportedFileNameCharacters();

/** The number a file of the model's bank and slot starts with: bank * the row's bank size + slot,
    three digits at least; empty for a model whose files carry none. */
juce::String fileNumberText (const Rules&, int bank, int slot);

/** The file a preset is exported to: folder + "/" + number + "-" + cleaned name + ".syx".
    nameChanged tells whether the name had to be cleaned. A path that would not lie directly inside
    the folder gives an empty File. */
juce::File exportFileFor (const juce::File& folder, const PresetSlot& preset, bool& nameChanged);
/** The same with the number given: no number (and no "-") when it is empty. */
juce::File exportFileFor (const juce::File& folder, const juce::String& number, const juce::String& presetName,
                          bool& nameChanged);

/** Writes the messages back to back, replacing the file (an old file stays as it was when the
    new one cannot be written completely). Empty when every byte was written; otherwise the text
    that names the file that failed. */
juce::String writeFile (const juce::File& file, const juce::Array<juce::MidiMessage>& messages);

/** The chosen results in their order, each existing folder standing for the .syx files directly
    inside it, ordered by full path ignoring case. */
juce::Array<juce::File> collectImportFiles (const juce::Array<juce::File>& chosen);
} // namespace PresetFiles
