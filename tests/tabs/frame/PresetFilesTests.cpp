/*
 * Exercises how preset files are read, named, written and collected through the functions of
 * PresetFiles, using real files in a temporary folder. The builders at the top make SysEx images
 * with correct framing and sizes, and withByte spoils a single position, so a refusal can be tied
 * to a known place. A model number selects a row of rules, which checkFile needs together with the
 * file and the preset kind. The export tests run the other way, from exportFileFor to writeFile,
 * and one of them feeds the result back into checkFile. The fixture's folder is the state its
 * tests work on, and each test gets a new one.
 */
#include "tabs/frame/PresetFiles.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <vector>

namespace
{
using Bytes = std::vector<juce::uint8>;

/** A real folder for the files of one test, removed with everything in it at the end. */
class PresetFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // createTempFile only picks an unused path and creates nothing, so the folder has to be
        // made here. A fatal failure in SetUp makes GoogleTest skip the test body, which could do
        // nothing useful without the folder.
        folder = juce::File::createTempFile ("presetfiles");
        ASSERT_TRUE (folder.createDirectory().wasOk());
    }

    // GoogleTest calls this after a fatal failure or an early return in the test body too, so
    // tests may stop halfway without leaving their files behind.
    void TearDown() override
    {
        // A test may take the write permission away; give it back so the folder can go.
        folder.setReadOnly (false, true);
        folder.deleteRecursively();
    }

    // Writing the same name again replaces the old content, which lets a loop reuse one file name.
    // It goes through JUCE and not through PresetFiles::writeFile, so the reading tests do not
    // depend on the export code.
    juce::File write (const juce::String& name, const Bytes& bytes) const
    {
        auto file = folder.getChildFile (name);
        file.replaceWithData (bytes.data(), bytes.size());
        return file;
    }

    // Set by SetUp and deleted recursively by TearDown, so it must never be pointed at a folder
    // that existed before the test.
    juce::File folder;
};

/** One message F0 00 21 07 model type ... F7 of the given total length, with a recognisable
    7-bit body. */
Bytes message (int model, int type, int length, int seed = 0)
{
    // Six header bytes: the model lands at position 4 and the type at position 5, the positions
    // the refusal cases overwrite.
    Bytes bytes{ 0xf0, 0x00, 0x21, 0x07, (juce::uint8) model, (juce::uint8) type };
    // Each body byte is its own position plus the seed, cut to 7 bits so that it can never look
    // like F0 or F7. With length 137 the body fills positions 6 to 135 and F7 lands at 136. A
    // length below 7 would still give 7 bytes.
    while ((int) bytes.size() < length - 1)
        bytes.push_back ((juce::uint8) ((seed + bytes.size()) & 0x7f));
    bytes.push_back (0xf7);
    return bytes;
}

// The lengths 137 and 30 must agree with the sizes that the rules report for these kinds,
// otherwise checkFile stops at the size and the later checks are not reached.
Bytes patchFile (int model) { return message (model, 0x02, 137); }
Bytes fxFile (int model) { return message (model, 0x32, 30); }

/** count messages in 4318 bytes, the last one longer (for 22: 21 of 196 bytes and one of 202),
    each with the 02 that the fetch puts into position 6. */
Bytes sequenceFile (int model, int count = 22)
{
    // Integer division leaves a remainder that the last message takes up. For 22 messages, 4318 /
    // 22 is 196 and the last gets 4318 - 196 * 21 = 202; for 21 they are 205 and 218. The total
    // stays 4318 for these counts, so a wrong number of messages passes the size check and has to
    // be caught later.
    const int length = 4318 / count;
    Bytes bytes;
    for (int i = 0; i < count; ++i)
    {
        // The index serves as seed, so the bodies differ from message to message and a swapped or
        // repeated message shows up in a byte comparison.
        auto part = message (model, 0x10, i == count - 1 ? 4318 - length * (count - 1) : length, i);
        part[6] = 0x02;
        bytes.insert (bytes.end(), part.begin(), part.end());
    }
    return bytes;
}

// Takes the bytes by value, so the caller's image stays intact and calls can be nested to spoil
// two places. The position is not checked and must lie inside the bytes.
Bytes withByte (Bytes bytes, size_t position, juce::uint8 value)
{
    bytes[position] = value;
    return bytes;
}

Bytes fileBytes (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return { block.begin(), block.end() };
}

// Joins the raw data without separators, which makes split messages comparable with the file they
// came from.
Bytes messagesBytes (const juce::Array<juce::MidiMessage>& messages)
{
    Bytes bytes;
    for (const auto& m : messages)
        bytes.insert (bytes.end(), m.getRawData(), m.getRawData() + m.getRawDataSize());
    return bytes;
}

// GoogleTest's ASSERT macros cannot be used in a function that returns a value. A missing row is
// therefore recorded with EXPECT, and the row of model 25 stands in so that a reference can still
// be returned and the test runs on.
const PresetFiles::Rules& rules (int model)
{
    const auto* row = PresetFiles::rulesFor (model);
    EXPECT_NE (row, nullptr) << model;
    return row != nullptr ? *row : *PresetFiles::rulesFor (25);
}

TEST (PresetFileRules, eachTwinHasItsModelByteItsWordAndItsKindsAndNoOtherModelHasFiles)
{
    struct Case
    {
        int model;
        const char* word;
        int patchSize, sequenceSize, fxSize;
    };
    // A size of 0 means that the model has no files of that kind, as with the fx presets of model
    // 26.
    const Case cases[] = { { 24, "ZARNEL", 137, 4318, 30 }, { 25, "OSTRAL", 137, 4318, 30 }, { 26, "OSTRAL", 137, 4318, 0 } };
    for (const auto& c : cases)
    {
        const auto& row = rules (c.model);
        EXPECT_EQ (row.modelCode, c.model);
        EXPECT_EQ (row.modelWord, c.word);
        EXPECT_EQ (PresetFiles::fileSizeFor (row, PresetKind::patch), c.patchSize);
        EXPECT_EQ (PresetFiles::fileSizeFor (row, PresetKind::sequence), c.sequenceSize);
        EXPECT_EQ (PresetFiles::fileSizeFor (row, PresetKind::fxPreset), c.fxSize);
        // 3 and -1 are not among the kinds used here; they must give 0 instead of reading outside
        // the sizes.
        EXPECT_EQ (PresetFiles::fileSizeFor (row, 3), 0);
        EXPECT_EQ (PresetFiles::fileSizeFor (row, -1), 0);
    }
    // The Trumil and the WS2 keep one patch a file and nothing else.
    for (const auto& [model, patchSize] : { std::pair{ 120, 90 }, std::pair{ 104, 80 } })
    {
        // Asks rulesFor directly, because rules() would go on with the row of model 25 if this one
        // were missing. The ASSERT ends the test before the pointer is used.
        const auto* row = PresetFiles::rulesFor (model);
        ASSERT_NE (row, nullptr) << model;
        EXPECT_EQ (PresetFiles::fileSizeFor (*row, PresetKind::patch), patchSize);
        EXPECT_EQ (PresetFiles::fileSizeFor (*row, PresetKind::sequence), 0);
        EXPECT_EQ (PresetFiles::fileSizeFor (*row, PresetKind::fxPreset), 0);
    }
    // 23 and 27 sit directly beside the valid range 24 to 26, so an off-by-one in the lookup would
    // show here.
    for (const int other : { 0, 23, 27, 100, 101, 102 })
        EXPECT_EQ (PresetFiles::rulesFor (other), nullptr) << other;
}

TEST_F (PresetFilesTest, everyKindOfEveryModelIsAcceptedByteForByteUnderTheNameOfItsFile)
{
    struct Case
    {
        int model, kind;
        Bytes bytes;
        int messages;
        const char* trace;
    };
    // The trace wording follows the kind and not the model: patches and fx presets share one text,
    // sequences have the other, whichever of the three models is checked.
    const Case cases[] = {
        { 24, PresetKind::patch, patchFile (24), 1, "Valid Trumil patch data Sysex" },
        { 24, PresetKind::sequence, sequenceFile (24), 22, "Valid Ostral seq data Sysex" },
        { 24, PresetKind::fxPreset, fxFile (24), 1, "Valid Trumil patch data Sysex" },
        { 25, PresetKind::patch, patchFile (25), 1, "Valid Trumil patch data Sysex" },
        { 25, PresetKind::sequence, sequenceFile (25), 22, "Valid Ostral seq data Sysex" },
        { 25, PresetKind::fxPreset, fxFile (25), 1, "Valid Trumil patch data Sysex" },
        { 26, PresetKind::patch, patchFile (26), 1, "Valid Trumil patch data Sysex" },
        { 26, PresetKind::sequence, sequenceFile (26), 22, "Valid Ostral seq data Sysex" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.model) + " kind " + juce::String (c.kind));
        const auto file = write ("105-Warm Pad.syx", c.bytes);
        // Must exist before checkFile runs, because the traces are expected on stderr during that
        // call.
        korvane::test::StderrCapture stderrCapture;
        const auto checked = PresetFiles::checkFile (file, c.kind, rules (c.model));
        const auto traces = stderrCapture.lines();

        ASSERT_TRUE (checked.isAccepted()) << checked.error;
        EXPECT_EQ (checked.name, "Warm Pad");
        // Fatal, so that a wrong split is reported as a count before the contents are compared.
        ASSERT_EQ (checked.messages.size(), c.messages);
        for (const auto& m : checked.messages)
            EXPECT_TRUE (m.isSysEx());
        // Catches bytes that were lost, added or moved while the file was split into messages.
        EXPECT_EQ (messagesBytes (checked.messages), c.bytes);
        // One trace per message and not per file: a sequence writes 22 equal lines.
        EXPECT_EQ (traces.size(), c.messages);
        for (const auto& line : traces)
            EXPECT_EQ (line, c.trace);
    }
}

// The cases with two faults fix the order of the checks. The size comes first, framing by F0 and
// F7 comes before the header, and the name is judged after the framing of the first message but
// before that of later ones.
TEST_F (PresetFilesTest, aHostileFileIsRefusedWithTheFirstFailingCheckNamingTheFile)
{
    const juce::String malformed = "' is a malformed SysEx.";
    const juce::String size = "' has an incorrect file size.";
    const juce::String notKorvane = "' is not a Korvane Electronics SysEx Message.";
    const juce::String invalidName = "\nMust be alphanumeric characters, or the following symbols:\n !#&'()*+,-.:;<=>?@[]_{}~";

    const auto patch = patchFile (25);
    // The first 21 messages have 196 bytes, so 3 * 196 - 1 = 587 is the last byte of the third
    // one, where its F7 belongs.
    auto withoutThirdEnd = withByte (sequenceFile (25), 3 * 196 - 1, 0x11);
    // Without the F0 at position 0 the next one stands at 196, which leaves the whole first
    // message as stray bytes in front.
    auto strayLead = withByte (sequenceFile (25), 0, 0x00);
    // Position 4000 is inside the body of the 21st message, which starts at 20 * 196 = 3920, so
    // this F7 comes too early.
    auto sequenceInnerEnd = withByte (sequenceFile (26), 4000, 0xf7);

    struct Case
    {
        const char* what;
        int model, kind;
        juce::String fileName;
        Bytes bytes;
        juce::String text; // after "'" + file name, or the whole text when it starts with "Invalid"
    };
    // Models 25 and 26 use two of the texts the other way round. A foreign model byte gives "SysEx
    // message" on 25 but "patch" on 26, and a wrong type gives "patch" on 25 but "SysEx message"
    // on 26. Within sequences, 4 * 196 + 4 is the model byte of the fifth message, where 0x19 is
    // 25, and 196 + 5 is the type byte of the second.
    const Case cases[] = {
        { "one byte short", 25, PresetKind::patch, "ab.syx", Bytes (patch.begin(), patch.end() - 1), size },
        { "one byte long, however good the first 137", 26, PresetKind::patch, "ab.syx", [] { auto b = patchFile (26); b.push_back (0xf7); return b; }(), size },
        { "a patch offered as an fx preset", 25, PresetKind::fxPreset, "p.syx", patchFile (25), size },
        { "an fx preset on a model without them", 26, PresetKind::fxPreset, "fx.syx", fxFile (26), size },
        { "an empty file", 25, PresetKind::sequence, "s.syx", {}, size },
        { "a high byte inside a patch", 25, PresetKind::patch, "p.syx", withByte (patchFile (25), 50, 0x90), malformed },
        { "a second F0 inside a patch", 26, PresetKind::patch, "p.syx", withByte (patchFile (26), 70, 0xf0), malformed },
        { "an early F7 inside an fx preset", 24, PresetKind::fxPreset, "f.syx", withByte (fxFile (24), 20, 0xf7), malformed },
        { "no F0 at the start", 25, PresetKind::patch, "p.syx", withByte (patchFile (25), 0, 0x00), malformed },
        { "no F7 at the end beats a wrong header", 26, PresetKind::patch, "p.syx", withByte (withByte (patchFile (26), 136, 0x00), 2, 0x20), malformed },
        { "another maker", 25, PresetKind::patch, "p.syx", withByte (withByte (patchFile (25), 2, 0x20), 3, 0x33), notKorvane },
        { "a Zarnel8 patch on the Ostral8", 25, PresetKind::patch, "p.syx", patchFile (24), "' is not an OSTRAL SysEx message." },
        { "an Ostral8 patch on the Zarnel8", 24, PresetKind::patch, "p.syx", patchFile (25), "' is not an ZARNEL SysEx message." },
        { "an Ostral8 patch on the Ostral5", 26, PresetKind::patch, "p.syx", patchFile (25), "' is not an OSTRAL patch." },
        { "a sequence type in an Ostral8 patch file", 25, PresetKind::patch, "p.syx", withByte (patchFile (25), 5, 0x10), "' is not an OSTRAL patch." },
        { "a sequence type in an Ostral5 patch file", 26, PresetKind::patch, "p.syx", withByte (patchFile (26), 5, 0x10), "' is not an OSTRAL SysEx message." },
        { "a patch type in an fx preset file", 25, PresetKind::fxPreset, "f.syx", withByte (fxFile (25), 5, 0x02), "' is not an OSTRAL fx preset." },
        { "a wrong model in the fifth sequence message", 26, PresetKind::sequence, "s.syx", withByte (sequenceFile (26), 4 * 196 + 4, 0x19), "' is not an OSTRAL sequence." },
        { "a patch type in a sequence message", 25, PresetKind::sequence, "s.syx", withByte (sequenceFile (25), 196 + 5, 0x02), "' is not an OSTRAL sequence." },
        { "a sequence of 21 messages in 4318 bytes", 25, PresetKind::sequence, "s.syx", sequenceFile (25, 21), malformed },
        { "a sequence of 23 messages in 4318 bytes", 26, PresetKind::sequence, "s.syx", sequenceFile (26, 23), malformed },
        { "a third sequence message without F7", 25, PresetKind::sequence, "s.syx", withoutThirdEnd, malformed },
        { "bytes in front of the first F0", 25, PresetKind::sequence, "s.syx", strayLead, malformed },
        { "an F7 inside a sequence message", 26, PresetKind::sequence, "s.syx", sequenceInnerEnd, malformed },
        { "a bad name", 25, PresetKind::patch, "Pad%.syx", patchFile (25), "Invalid characters in 'Pad%.syx'" + invalidName },
        { "no name after the number", 26, PresetKind::patch, "123-.syx", patchFile (26), "Invalid characters in '123-.syx'" + invalidName },
        { "a bad name beats a later malformed message", 26, PresetKind::sequence, "50% Pad.syx", withByte (sequenceFile (26), 3 * 196 - 1, 0x11), "Invalid characters in '50% Pad.syx'" + invalidName },
        { "a malformed first message beats a bad name", 25, PresetKind::sequence, "50% Pad.syx", withByte (sequenceFile (25), 195, 0x11), malformed },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto file = write (c.fileName, c.bytes);
        const auto checked = PresetFiles::checkFile (file, c.kind, rules (c.model));
        EXPECT_FALSE (checked.isAccepted());
        // The texts that follow the file name begin with a quote mark, so a leading "Invalid"
        // reliably marks the ones that are already complete.
        EXPECT_EQ (checked.error, c.text.startsWith ("Invalid") ? c.text : "'" + c.fileName + c.text);
        EXPECT_TRUE (checked.messages.isEmpty()) << "nothing of a refused file may be sent";
        file.deleteFile();
    }
}

TEST_F (PresetFilesTest, aPathThatIsNoReadableFileIsRefusedNotCrashedOn)
{
    const auto& ostral8 = rules (25);

    const auto missing = folder.getChildFile ("missing.syx");
    EXPECT_EQ (PresetFiles::checkFile (missing, PresetKind::patch, ostral8).error, "'missing.syx' has an incorrect file size.");
    // A default File has an empty path and thus an empty file name, which leaves nothing between
    // the quotes.
    EXPECT_EQ (PresetFiles::checkFile (juce::File(), PresetKind::patch, ostral8).error, "'' has an incorrect file size.");

    // A folder whose size on disk happens to be a file's size must not be read as one either.
    const auto directory = folder.getChildFile ("105-Pad.syx");
    ASSERT_TRUE (directory.createDirectory().wasOk());
    for (const int kind : { PresetKind::patch, PresetKind::sequence, PresetKind::fxPreset })
        EXPECT_EQ (PresetFiles::checkFile (directory, kind, ostral8).error, "'105-Pad.syx' has an incorrect file size.");

    const auto locked = write ("locked.syx", patchFile (25));
    locked.setReadOnly (true);
    // setReadOnly takes away only the write permission; mode 0 removes reading as well.
    ASSERT_EQ (::chmod (locked.getFullPathName().toRawUTF8(), 0), 0);
    if (juce::FileInputStream (locked).openedOk())
        return; // the superuser reads every file: there is nothing unreadable to show here
    // The size can still be queried without read permission, so the size check passes and the
    // refusal comes from the content that could not be read.
    EXPECT_EQ (PresetFiles::checkFile (locked, PresetKind::patch, ostral8).error, "'locked.syx' is a malformed SysEx.");
}

// The name ends at the first dot, loses one prefix of exactly three ASCII digits and a dash, and
// is cut to 16 characters. "012-012-X.syx" thus gives "012-X", while "12-Deep.syx" and
// "0123-X.syx" keep their digits. Validity is judged on what remains: the $ in
// "ABCDEFGHIJKLMNOP$.syx" is the 17th character and does no harm, and an empty name is invalid.
TEST (PresetFileNames, aFileGivesThePresetNameWithoutItsNumberAndExtensionAtMostSixteenCharacters)
{
    struct Case
    {
        const char* fileName;
        const char* name;
        bool valid;
    };
    const Case cases[] = {
        { "105-Warm Pad.syx", "Warm Pad", true },
        { "012-Deep Bass.syx", "Deep Bass", true },
        { "12-Deep.syx", "12-Deep", true },
        { "0123-X.syx", "0123-X", true },
        { "012-012-X.syx", "012-X", true },
        { "My.Patch.B.syx", "My", true },
        { "Lead.new.syx", "Lead", true },
        { "ABCDEFGHIJKLMNOPQRS.syx", "ABCDEFGHIJKLMNOP", true },
        { "ABCDEFGHIJKLMNOP$.syx", "ABCDEFGHIJKLMNOP", true },
        { "Pad (B) #1.syx", "Pad (B) #1", true },
        { "Pad:1.syx", "Pad:1", true },
        { "Pad_1 (new).syx", "Pad_1 (new)", true },
        { " !#&'()*+,-:;<=>?@[]_{}~.syx", " !#&'()*+,-:;<=>", true },
        { "NoExtension", "NoExtension", true },
        { "50% Pad.syx", "50% Pad", false },
        { "Pad%.syx", "Pad%", false },
        { "Pad$.syx", "Pad$", false },
        { "Back\\slash.syx", "Back\\slash", false },
        { ".syx", "", false },
        { "012-.syx", "", false },
        { "123-.syx", "", false },
        { "ab-.syx", "ab-", true },
        { "1234", "1234", true },
        { "123-", "", false },
        { "Caf\xc3\xa9.syx", "Caf\xc3\xa9", false },
        { "\xd9\xa1\xd9\xa2\xd9\xa3-X.syx", "\xd9\xa1\xd9\xa2\xd9\xa3-X", false }, // digits of another script are no number prefix
    };
    for (const auto& c : cases)
    {
        // Some names hold UTF-8 bytes, which the plain String constructor for char pointers does
        // not accept.
        const auto fileName = juce::String::fromUTF8 (c.fileName);
        const auto name = PresetFiles::nameFromFileName (fileName);
        EXPECT_EQ (name, juce::String::fromUTF8 (c.name)) << c.fileName;
        EXPECT_EQ (PresetFiles::isValidName (name), c.valid) << c.fileName;
    }
}

TEST (PresetFileNames, aPresetNumberIsBankTimesHundredPlusSlotInThreeDigitsEvenForAnUnreportedSlot)
{
    struct Case
    {
        PresetSlot slot;
        const char* number;
        const char* item;
    };
    // Both texts agree while the slot is below 100. The default slot shows the difference: 255 *
    // 100 + 255 gives 25755, whereas the item text puts 255 and 255 side by side.
    const Case cases[] = { { { "", 1, 5 }, "105", "105" }, { { "", 0, 7 }, "007", "007" }, { { "", 4, 99 }, "499", "499" }, { { "", 0, 0 }, "000", "000" }, { {}, "25755", "255255" } };
    for (const auto& c : cases)
    {
        EXPECT_EQ (PresetFiles::numberText (c.slot), c.number);
        EXPECT_EQ (PresetFiles::itemText (c.slot), c.item);
    }
}

TEST_F (PresetFilesTest, anExportFileNameStaysDirectlyInsideTheFolderWhateverTheInstrumentCallsThePreset)
{
    struct Case
    {
        const char* name;
        int bank, slot;
        const char* fileName;
        bool changed;
    };
    // Unsupported characters become underscores one for one and set the flag; characters outside
    // ASCII are dropped without setting it. The number in front keeps names such as ".." from
    // acting as a path: slot 107 gives "107-...syx". Each case has its own slot, so no two share a
    // file.
    const Case cases[] = {
        { "Warm Pad", 1, 5, "105-Warm Pad.syx", false },
        { "Lead", 0, 7, "007-Lead.syx", false },
        { "Last", 4, 99, "499-Last.syx", false },
        { "", 2, 3, "203-.syx", false },
        { "A/B", 1, 5, "105-A_B.syx", true },
        { "/", 1, 6, "106-_.syx", true },
        { "..", 1, 7, "107-...syx", false },
        { ".", 1, 8, "108-..syx", false },
        { "../x", 1, 9, "109-.._x.syx", true },
        { "..\\..\\x", 1, 10, "110-.._.._x.syx", true },
        { "/etc/passwd", 1, 11, "111-_etc_passwd.syx", true },
        { "~", 1, 12, "112-~.syx", false },
        { "a:b*c?\"d<e>f|g", 1, 13, "113-a_b_c__d_e_f_g.syx", true },
        { "Caf\xc3\xa9 \xe2\x88\x82", 1, 14, "114-Caf .syx", false }, // only what the instrument stores
    };

    juce::StringArray expectedFiles;
    for (const auto& c : cases)
    {
        const PresetSlot preset{ juce::String::fromUTF8 (c.name), c.bank, c.slot };
        // Starts as the opposite of the expected value, so exportFileFor has to set the flag in
        // both directions and cannot pass by leaving it alone.
        bool changed = ! c.changed;
        const auto file = PresetFiles::exportFileFor (folder, preset, changed);
        EXPECT_EQ (file.getFileName(), juce::String::fromUTF8 (c.fileName)) << c.name;
        EXPECT_EQ (file.getParentDirectory(), folder) << c.name;
        EXPECT_EQ (changed, c.changed) << c.name;
        EXPECT_EQ (PresetFiles::writeFile (file, { juce::MidiMessage (patchFile (25).data(), 137) }), "") << c.name;
        expectedFiles.add (file.getFullPathName());
    }

    // What reached the disk: exactly one file per preset, every one of them in the folder itself.
    juce::StringArray onDisk;
    // Searches recursively and lists folders too, so a name that had created a subfolder would add
    // entries here.
    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFilesAndDirectories))
        onDisk.add (entry.getFile().getFullPathName());
    // The iterator promises no order, so both lists are sorted the same way before they are
    // compared.
    onDisk.sort (false);
    expectedFiles.sort (false);
    EXPECT_EQ (onDisk, expectedFiles);

    bool changed = true;
    EXPECT_EQ (PresetFiles::exportFileFor (juce::File(), { "Pad", 1, 5 }, changed), juce::File()) << "no folder, no file";
}

TEST (PresetFileNames, everyListedCharacterIsReplacedAndThePathSeparatorsAreAmongThem)
{
    const auto listed = PresetFiles::unsupportedFileNameCharacters();
    EXPECT_TRUE (listed.containsChar ('/'));
    EXPECT_TRUE (listed.containsChar ('\\'));

    // Uses the list itself as the name, so one call covers each listed character. The equal length
    // shows one replacement per character, and the next check shows that the replacement is not
    // itself on the list.
    auto name = listed;
    EXPECT_TRUE (PresetFiles::replaceUnsupportedFileNameCharacters (name));
    EXPECT_EQ (name.length(), listed.length());
    EXPECT_FALSE (name.containsAnyOf (listed)) << name;
    EXPECT_TRUE (juce::File::createLegalFileName (name) == name) << name;

    juce::String plain = "Pad (B) #1";
    // False means that nothing was replaced, and the text must then be unchanged.
    EXPECT_FALSE (PresetFiles::replaceUnsupportedFileNameCharacters (plain));
    EXPECT_EQ (plain, "Pad (B) #1");
}

TEST_F (PresetFilesTest, anExportedFileHoldsTheMessagesBackToBackAndReadsBackAsTheSamePreset)
{
    struct Case
    {
        int model, kind;
        Bytes bytes;
    };
    const Case cases[] = { { 25, PresetKind::patch, patchFile (25) }, { 24, PresetKind::fxPreset, fxFile (24) }, { 26, PresetKind::sequence, sequenceFile (26) } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.kind);
        juce::Array<juce::MidiMessage> messages;
        if (c.kind == PresetKind::sequence)
        {
            // Cuts at each F0, which works because the bodies are 7-bit. Starting i at 1 skips the
            // F0 that opens the first message, and i equal to the size closes the last one; that
            // test comes first so that the byte behind the end is never read. The first cut is at
            // 196, the last message runs from 4116 to 4318.
            for (size_t start = 0, i = 1; i <= c.bytes.size(); ++i)
                if (i == c.bytes.size() || c.bytes[i] == 0xf0)
                {
                    messages.add (juce::MidiMessage (c.bytes.data() + start, (int) (i - start)));
                    start = i;
                }
            ASSERT_EQ (messages.size(), 22);
        }
        else
        {
            messages.add (juce::MidiMessage (c.bytes.data(), (int) c.bytes.size()));
        }

        // The name as the instrument reported it (Latin-1 above 127 among it), and as the file
        // gives it back: what the instrument can store, with the characters no file name holds
        // replaced.
        const std::pair<juce::String, juce::String> names[] = {
            { "Warm Pad", "Warm Pad" },
            { juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 \xc3\x96l\xc3\xbf")), "Caf l" },
            { juce::String (juce::CharPointer_UTF8 ("\xc3\xa9t\xc3\xa9: Lead*2")), "t_ Lead_2" },
        };
        // In the third name both accented letters vanish while the colon and the asterisk turn
        // into underscores, which leaves "t_ Lead_2". The name read back must equal this reduced
        // form and not the reported one.
        for (const auto& [reported, readBack] : names)
        {
            bool changed = false;
            const auto file = PresetFiles::exportFileFor (folder, { reported, 1, 5 }, changed);
            ASSERT_EQ (PresetFiles::writeFile (file, messages), "") << reported;
            EXPECT_EQ (file.getFileName(), "105-" + readBack + ".syx");
            EXPECT_EQ (fileBytes (file), c.bytes);

            const auto checked = PresetFiles::checkFile (file, c.kind, rules (c.model));
            ASSERT_TRUE (checked.isAccepted()) << checked.error;
            EXPECT_EQ (checked.name, readBack);
            EXPECT_EQ (messagesBytes (checked.messages), c.bytes);
            file.deleteFile();
        }
    }
}

TEST_F (PresetFilesTest, writingReplacesAnOldFileWholeAndNeverExtendsIt)
{
    const auto file = folder.getChildFile ("105-Pad.syx");
    const auto sequence = sequenceFile (25);
    // One MidiMessage carries all 4318 bytes here, since only the amount of data in the old file
    // matters.
    ASSERT_EQ (PresetFiles::writeFile (file, { juce::MidiMessage (sequence.data(), (int) sequence.size()) }), "");
    ASSERT_EQ (file.getSize(), 4318);

    const auto patch = patchFile (25);
    ASSERT_EQ (PresetFiles::writeFile (file, { juce::MidiMessage (patch.data(), 137) }), "");
    // The old file was longer by 4181 bytes, so a write that did not truncate would leave its tail
    // behind.
    EXPECT_EQ (fileBytes (file), patch);

    // An empty message list must leave an empty file in place, neither the old content nor a
    // missing file.
    ASSERT_EQ (PresetFiles::writeFile (file, {}), "");
    EXPECT_TRUE (file.existsAsFile());
    EXPECT_EQ (file.getSize(), 0);

    juce::Array<juce::File> leftOver;
    // The flags do not ask to ignore hidden files, so a temporary file with a leading dot would be
    // found too.
    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories, juce::File::FollowSymlinks::no))
        if (entry.getFile() != file)
            leftOver.add (entry.getFile());
    EXPECT_TRUE (leftOver.isEmpty()) << leftOver.getFirst().getFullPathName();
}

TEST_F (PresetFilesTest, aFileThatCannotBeWrittenIsReportedByItsNameAndNothingElseChanges)
{
    const auto patch = patchFile (25);
    const juce::Array<juce::MidiMessage> messages{ juce::MidiMessage (patch.data(), 137) };

    // The folder was removed while the export ran.
    const auto gone = folder.getChildFile ("gone");
    ASSERT_TRUE (gone.createDirectory().wasOk());
    const auto inGone = gone.getChildFile ("105-Pad.syx");
    gone.deleteRecursively();
    const auto goneError = PresetFiles::writeFile (inGone, messages);
    EXPECT_TRUE (goneError.startsWith ("'105-Pad.syx' ")) << goneError;
    // writeFile must report the missing folder and not create it again.
    EXPECT_FALSE (gone.exists());

    // A folder of the file's name is in the way: it is kept, with what it holds.
    const auto inTheWay = folder.getChildFile ("106-Pad.syx");
    // create also makes the parent folders, which is what turns "106-Pad.syx" into a folder.
    ASSERT_TRUE (inTheWay.getChildFile ("keep").create().wasOk());
    const auto wayError = PresetFiles::writeFile (inTheWay, messages);
    EXPECT_TRUE (wayError.startsWith ("'106-Pad.syx' ")) << wayError;
    EXPECT_TRUE (inTheWay.getChildFile ("keep").existsAsFile());

    // A name longer than any file system takes cannot be created.
    const auto tooLong = folder.getChildFile ("107-" + juce::String::repeatedString ("x", 300) + ".syx");
    // The name has 308 characters, above the usual limit of 255 bytes for one path component.
    const auto longError = PresetFiles::writeFile (tooLong, messages);
    EXPECT_TRUE (longError.startsWith ("'107-xxx")) << longError;
    EXPECT_TRUE (longError.endsWith (".syx' could not be created.")) << longError;

    EXPECT_FALSE (PresetFiles::writeFile (juce::File(), messages).isEmpty());

    juce::StringArray left;
    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
        left.add (entry.getFile().getFileName());
    // The listing is not recursive, so the folder that was in the way appears without its "keep"
    // file.
    EXPECT_EQ (left, juce::StringArray ("106-Pad.syx")) << "no temporary or partial file may stay behind";
}

TEST_F (PresetFilesTest, chosenFoldersGiveTheirOwnSyxFilesInPathOrderIgnoringCaseAndFilesKeepTheirPlace)
{
    const auto bank = folder.getChildFile ("Bank");
    ASSERT_TRUE (bank.createDirectory().wasOk());
    for (const char* name : { "b.syx", "A.syx", "c.syx", "notes.txt", "B2.syx" })
        bank.getChildFile (name).create();
    // Lies one level deeper and must not be collected, because a chosen folder gives only its
    // direct files.
    bank.getChildFile ("sub").getChildFile ("a.syx").create();
    // A folder with the right extension, which must not be taken for a preset file.
    bank.getChildFile ("dir.syx").createDirectory();

    const auto single = write ("z-single.syx", patchFile (25));
    const auto elsewhere = folder.getChildFile ("missing.syx");
    const auto emptyFolder = folder.getChildFile ("Empty");
    emptyFolder.createDirectory();

    const auto files = PresetFiles::collectImportFiles ({ single, bank, emptyFolder, elsewhere });
    // Sorting applies inside a chosen folder only: "z-single.syx" stays in front because it was
    // chosen first. A case-sensitive order would put "B2.syx" before "b.syx". The missing file is
    // passed on as it is, and checkFile is what refuses such a path.
    const juce::Array<juce::File> expected{ single, bank.getChildFile ("A.syx"), bank.getChildFile ("b.syx"), bank.getChildFile ("B2.syx"), bank.getChildFile ("c.syx"), elsewhere };
    EXPECT_EQ (files, expected);

    EXPECT_TRUE (PresetFiles::collectImportFiles ({}).isEmpty());
    EXPECT_TRUE (PresetFiles::collectImportFiles ({ emptyFolder }).isEmpty());
}
} // namespace
