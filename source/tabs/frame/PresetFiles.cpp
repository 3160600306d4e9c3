#include "PresetFiles.h"

#include "core/FindRow.h"
#include "core/ModelTable.h"
#include "core/SysExHeader.h"
#include "core/devices/ParserSupport.h"
#include "ui/sequencer/SequencerMessages.h"

#include <algorithm>

namespace PresetFiles
{
namespace
{
constexpr int sysExStart = 0xf0, sysExEnd = 0xf7;
constexpr int maxNameLength = 16;
constexpr int modelPosition = 4, typePosition = 5;

// The characters no file system the plug-in may write to accepts in a name, path separators of
// every platform among them, and the one each is written as.
const char* const unsupportedCharacters = "/\\:*?\"<>|";
const char* const replacementCharacters = "_________";

using KindFacts = KindFile;

/** The twins' files: a patch dump, a sequence as its 22 messages, an FX preset. */
constexpr std::array<KindFile, 3> twinFiles{ {
    { .fileSize = 137, .messageType = 0x02, .noun = "patch", .messagesPerPreset = 1 },
    { .fileSize = 4318, .messageType = 0x10, .noun = "sequence", .messagesPerPreset = 22 },
    { .fileSize = 30, .messageType = 0x32, .noun = "fx preset", .messagesPerPreset = 1 },
} };

const KindFacts* factsFor (const Rules& rules, int kind)
{
    if (! juce::isPositiveAndBelow (kind, (int) rules.files.size()) || rules.files[(size_t) kind].fileSize == 0)
        return nullptr;
    if (kind == PresetKind::fxPreset && ! rules.hasFxPresets)
        return nullptr;
    return &rules.files[(size_t) kind];
}

juce::String wordOf (int modelCode)
{
    return juce::String (ModelTable::get (modelCode).displayName).trimCharactersAtEnd ("0123456789");
}

Rules twinRules (int modelCode, bool hasFxPresets, bool modelByteNamesKind, bool promptItemForms)
{
    Rules r{};
    r.modelCode = modelCode;
    r.files = twinFiles;
    r.numberDigits = 3;
    r.modelWord = wordOf (modelCode);
    r.hasFxPresets = hasFxPresets;
    r.modelByteNamesKind = modelByteNamesKind;
    r.promptItemForms = promptItemForms;
    r.plainTexts = nullptr;
    r.fileNumberBankSize = PresetSlot::slotsPerBank;
    return r;
}

constexpr const char* invalidPlainNameText = "Invalid characters in filename\nMust be alphanumeric characters, or the following symbols:\n !#&'()*+,-.:;<=>?@[]_{}~";

constexpr PlainTexts trumilTexts{
    /* incorrectSize */ "Incorrect file size.",
    /* malformed */ "Malformed SysEx.",
    /* unreadable */ "The file could not be read.",
    /* notMaker */ "Not Korvane Electronics SysEx Message.",
    /* notModel */ "Not a TRUMIL synthesiser patch.",
    /* notModelInBank */ "Not a TRUMIL synthesiser patch.",
    /* notType */ "Incorrect TRUMIL synthesiser sysex message.",
    /* invalidName */ invalidPlainNameText,
    /* valid */ "Valid Trumil patch data Sysex",
    /* validInBank */ "Valid Trumil patch data Sysex",
};

// The WS2 words its bank import's model refusal and log line apart from a single import's.
constexpr PlainTexts ws2Texts{
    /* incorrectSize */ "Incorrect file size.",
    /* malformed */ "Malformed SysEx.",
    /* unreadable */ "The file could not be read.",
    /* notMaker */ "Not Korvane Electronics SysEx Message.",
    /* notModel */ "Not a WEXEN synth 2.0 patch.",
    /* notModelInBank */ "Not a WEXEN synth 2.0patch.",
    /* notType */ "Incorrect WEXEN synth 2.0 sysex message.",
    /* invalidName */ invalidPlainNameText,
    /* valid */ "Valid WS2 patch data Sysex",
    /* validInBank */ "Valid Wexen Synth 2.0 patch data Sysex",
};

/** A model of the Trumil family: one patch message a file, refusals without the file name. */
Rules familyRules (int modelCode, int patchFileSize, int numberDigits, int fileNumberBankSize, const PlainTexts& texts)
{
    Rules r{};
    r.modelCode = modelCode;
    r.files = { { { .fileSize = patchFileSize, .messageType = 0x02, .noun = "patch", .messagesPerPreset = 1 },
                  { .fileSize = 0, .messageType = 0, .noun = "", .messagesPerPreset = 0 },
                  { .fileSize = 0, .messageType = 0, .noun = "", .messagesPerPreset = 0 } } };
    r.numberDigits = numberDigits;
    r.modelWord = wordOf (modelCode);
    r.hasFxPresets = false;
    r.modelByteNamesKind = false;
    r.promptItemForms = false;
    r.plainTexts = &texts;
    r.fileNumberBankSize = fileNumberBankSize;
    return r;
}

/** The byte at position i, or -1 past the end, so that a short message fails the check that
    looks at the missing byte instead of reading beyond it. */
int byteAt (const juce::MemoryBlock& message, size_t i)
{
    return i < message.getSize() ? (int) (juce::uint8) message[i] : -1;
}

/** Only the framing bytes may be high: a status byte inside would end or split the message on
    the instrument's side. */
bool isWellFormed (const juce::MemoryBlock& message)
{
    const auto size = message.getSize();
    if (size < 2 || byteAt (message, 0) != sysExStart || byteAt (message, size - 1) != sysExEnd)
        return false;
    for (size_t i = 1; i + 1 < size; ++i)
        if (byteAt (message, i) >= 0x80)
            return false;
    return true;
}

/** Cuts the bytes before every F0: bytes in front of the first F0 make a message of their own. */
juce::Array<juce::MemoryBlock> splitAtStarts (const juce::MemoryBlock& data)
{
    juce::Array<juce::MemoryBlock> messages;
    size_t start = 0;
    for (size_t i = 1; i <= data.getSize(); ++i)
        if (i == data.getSize() || byteAt (data, i) == sysExStart)
        {
            messages.add (juce::MemoryBlock (data.begin() + start, i - start));
            start = i;
        }
    return messages;
}

/** The refusal of one message's framing and header checks, in their order; empty when it passes. */
juce::String headerError (const juce::MemoryBlock& message, const KindFacts& facts, const Rules& rules)
{
    if (! isWellFormed (message))
        return "' is a malformed SysEx.";
    for (size_t i = 0; i < std::size (SysExHeader::manufacturerId); ++i)
        if (byteAt (message, i + 1) != SysExHeader::manufacturerId[i])
            return "' is not a Korvane Electronics SysEx Message.";

    const auto messageText = "' is not an " + rules.modelWord + " SysEx message.";
    const auto kindText = "' is not an " + rules.modelWord + " " + facts.noun + ".";
    if (byteAt (message, modelPosition) != rules.modelCode)
        return rules.modelByteNamesKind ? kindText : messageText;
    if (byteAt (message, typePosition) != facts.messageType)
        return rules.modelByteNamesKind ? messageText : kindText;
    return {};
}

juce::String invalidNameText (const juce::String& fileName)
{
    return "Invalid characters in '" + fileName + "'\nMust be alphanumeric characters, or the following symbols:\n !#&'()*+,-.:;<=>?@[]_{}~";
}

bool isAsciiDigit (juce::juce_wchar c) { return c >= '0' && c <= '9'; }

/** The checks of a file of one message whose refusals stand alone, in their order: size, framing
    (every byte between F0 and F7 below 0x80), maker, model, type, then the name. */
CheckedFile checkPlainFile (const juce::File& file, const KindFacts* facts, const Rules& rules, bool bankImport,
                            FileReader read)
{
    const auto& texts = *rules.plainTexts;
    const auto refusal = [] (const char* text) { return CheckedFile{ text, {}, {} }; };

    // A folder, a missing file or a path that cannot be examined counts as size 0.
    const auto sizeOnDisk = file.existsAsFile() ? file.getSize() : 0;
    if (facts == nullptr || sizeOnDisk != facts->fileSize)
        return refusal (texts.incorrectSize);

    juce::MemoryBlock data;
    // What the checks below read is the file's size exactly, whatever the reader handed back.
    if (! read (file, data, facts->fileSize) || data.getSize() != (size_t) facts->fileSize)
        return refusal (texts.unreadable);

    if (! isWellFormed (data))
        return refusal (texts.malformed);
    for (size_t i = 0; i < std::size (SysExHeader::manufacturerId); ++i)
        if (byteAt (data, i + 1) != SysExHeader::manufacturerId[i])
            return refusal (texts.notMaker);
    if (byteAt (data, modelPosition) != rules.modelCode)
        return refusal (bankImport ? texts.notModelInBank : texts.notModel);
    if (byteAt (data, typePosition) != facts->messageType)
        return refusal (texts.notType);

    ParserSupport::logLine (bankImport ? texts.validInBank : texts.valid);
    const auto name = nameFromFileName (file.getFileName(), rules.numberDigits);
    if (! isValidName (name))
        return refusal (texts.invalidName);
    return { {}, name, { juce::MidiMessage (data.getData(), (int) data.getSize()) } };
}
} // namespace

const Rules* rulesFor (int modelCode)
{
    // The Ostral5 names the kind for a wrong model byte.
    static const Rules rows[] = {
        twinRules (DeviceModel::zarnel8, true, false, false),
        twinRules (DeviceModel::ostral8, true, false, false),
        twinRules (DeviceModel::ostral5, false, true, true),
        // The Trumil's files are numbered bank * 16 + slot; the WS2's carry no number at all.
        familyRules (DeviceModel::trumil, 90, 3, 16, trumilTexts),
        familyRules (DeviceModel::ws2, 80, 0, 0, ws2Texts),
    };
    return findRow (rows, modelCode);
}

int fileSizeFor (const Rules& rules, int kind)
{
    const auto* facts = factsFor (rules, kind);
    return facts != nullptr ? facts->fileSize : 0;
}

bool readFile (const juce::File& file, juce::MemoryBlock& data, int size)
{
    juce::FileInputStream stream (file);
    data.reset();
    // A read that comes back short (the file changed since its size was taken) fails whole.
    return size >= 0 && stream.openedOk() && stream.readIntoMemoryBlock (data, size) == (size_t) size;
}

CheckedFile checkFile (const juce::File& file, int kind, const Rules& rules, bool bankImport, FileReader read)
{
    if (read == nullptr)
        read = readFile;
    if (rules.plainTexts != nullptr)
        return checkPlainFile (file, factsFor (rules, kind), rules, bankImport, read);

    const auto fileName = file.getFileName();
    const auto refusal = [&fileName] (const juce::String& text) { return CheckedFile{ "'" + fileName + text, {}, {} }; };

    // A folder, a missing file or a path that cannot be examined counts as size 0; so does
    // every file of a kind the model keeps no files of.
    const auto* facts = factsFor (rules, kind);
    const auto sizeOnDisk = file.existsAsFile() ? file.getSize() : 0;
    if (facts == nullptr || sizeOnDisk != facts->fileSize)
        return refusal ("' has an incorrect file size.");

    juce::MemoryBlock data;
    if (! read (file, data, facts->fileSize) || data.getSize() != (size_t) facts->fileSize)
        return refusal ("' is a malformed SysEx.");

    const bool isSequence = kind == PresetKind::sequence;
    const auto parts = isSequence ? splitAtStarts (data) : juce::Array<juce::MemoryBlock>{ data };
    const auto name = nameFromFileName (fileName, rules.numberDigits);

    CheckedFile result{ {}, name, {} };
    bool nameChecked = false;
    for (const auto& part : parts)
    {
        const auto error = headerError (part, *facts, rules);
        if (error.isEmpty())
        {
            ParserSupport::logLine (isSequence ? "Valid Ostral seq data Sysex" : "Valid Trumil patch data Sysex");
            if (! nameChecked && result.error.isEmpty() && ! isValidName (name))
                result.error = invalidNameText (fileName);
            nameChecked = true;
            result.messages.add (juce::MidiMessage (part.getData(), (int) part.getSize()));
        }
        else if (result.error.isEmpty())
        {
            result.error = "'" + fileName + error;
        }
    }

    // The instrument stores a sequence as exactly this many messages and names it at the last.
    if (result.error.isEmpty() && isSequence && parts.size() != facts->messagesPerPreset)
        result.error = "'" + fileName + "' is a malformed SysEx.";

    if (! result.isAccepted())
        return { result.error, {}, {} };
    return result;
}

juce::String nameFromFileName (const juce::String& fileName, int numberDigits)
{
    auto name = fileName;
    bool numbered = numberDigits > 0 && name.length() > numberDigits && name[numberDigits] == '-';
    for (int i = 0; numbered && i < numberDigits; ++i)
        numbered = isAsciiDigit (name[i]);
    if (numbered)
        name = name.substring (numberDigits + 1);
    return name.upToFirstOccurrenceOf (".", false, false).substring (0, maxNameLength);
}

bool isValidName (const juce::String& name)
{
    return name.isNotEmpty() && name.containsOnly (SequencerMessages::Preset::nameCharacters);
}

juce::String numberText (const PresetSlot& preset) { return toZeroPaddedString (preset.getOrder(), 3); }

juce::String itemText (const PresetSlot& preset) { return juce::String (preset.getBank()) + toZeroPaddedString (preset.getSlot(), 2); }

bool replaceUnsupportedFileNameCharacters (juce::String& name)
{
    const auto cleaned = name.replaceCharacters (unsupportedCharacters, replacementCharacters);
    const bool changed = cleaned != name;
    name = cleaned;
    return changed;
}

juce::String unsupportedFileNameCharacters() { return unsupportedCharacters; }

juce::String fileNumberText (const Rules& rules, int bank, int slot)
{
    if (rules.fileNumberBankSize <= 0)
        return {};
    return toZeroPaddedString (bank * rules.fileNumberBankSize + slot, 3);
}

juce::File exportFileFor (const juce::File& folder, const PresetSlot& preset, bool& nameChanged)
{
    return exportFileFor (folder, numberText (preset), preset.name, nameChanged);
}

juce::File exportFileFor (const juce::File& folder, const juce::String& number, const juce::String& presetName,
                          bool& nameChanged)
{
    auto name = presetName;
    nameChanged = replaceUnsupportedFileNameCharacters (name);
    // An import takes only names the instrument can store, so the file carries the name as a
    // store would write it: a reported name may hold Latin-1 characters above 127.
    name = SequencerMessages::Preset::storableName (name);
    if (folder == juce::File())
        return {};

    // The extension (and the number in front, where there is one) keeps "." and ".." from ever
    // standing alone; the check below holds whatever the clean-up lists become.
    const auto fileName = (number.isEmpty() ? juce::String() : number + "-") + name + ".syx";
    const auto file = folder.getChildFile (fileName);
    if (file.getParentDirectory() != folder || file.getFileName() != fileName)
        return {};
    return file;
}

juce::String writeFile (const juce::File& file, const juce::Array<juce::MidiMessage>& messages)
{
    const auto fileName = "'" + file.getFileName() + "'";
    if (file == juce::File())
        return "The file name is not allowed.";
    if (! file.getParentDirectory().isDirectory())
        return fileName + " could not be written: its folder no longer exists.";
    if (file.isDirectory())
        return fileName + " could not be written: a folder of that name is in the way.";

    // Written beside the file and moved over it only when complete, so an old file is replaced
    // whole or left as it was, never extended or cut short.
    juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);
    {
        juce::FileOutputStream stream (temporary.getFile());
        if (! stream.openedOk())
            return fileName + " could not be created.";
        for (const auto& message : messages)
            if (! stream.write (message.getRawData(), (size_t) message.getRawDataSize()))
                return fileName + " could not be written.";
        stream.flush();
        if (stream.getStatus().failed())
            return fileName + " could not be written.";
    }
    if (! temporary.overwriteTargetFileWithTemporary())
        return fileName + " could not be written.";
    return {};
}

juce::Array<juce::File> collectImportFiles (const juce::Array<juce::File>& chosen)
{
    juce::Array<juce::File> files;
    for (const auto& item : chosen)
    {
        if (! item.isDirectory())
        {
            files.add (item);
            continue;
        }
        auto inside = item.findChildFiles (juce::File::findFiles, false, "*.syx");
        // The listing's own order differs between file systems; names equal but for case keep
        // one order too.
        std::sort (inside.begin(), inside.end(), [] (const juce::File& a, const juce::File& b) {
            const auto byCase = a.getFullPathName().compareIgnoreCase (b.getFullPathName());
            return byCase != 0 ? byCase < 0 : a.getFullPathName().compare (b.getFullPathName()) < 0;
        });
        files.addArray (inside);
    }
    return files;
}
} // namespace PresetFiles
