// The Trumil's and the WS2's .syx patch files: the file image, the checks in their order and
// their texts, the name rule, the names of exported files, and the four menu actions of the real
// librarian pages against the process's local library in a temporary home and real files.

#include "LibrarianPageTestSupport.h"
#include "support/InnerButton.h"
#include "support/ScriptedPresetFileDialogs.h"
#include "support/SyntheticMouse.h"
#include "ui/shell/MenuLauncher.h"
#include "tabs/trumilfamily/librarian/LibrarianFileActions.h"
#include "tabs/trumilfamily/librarian/LibrarianPatchFiles.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
using Bytes = std::vector<juce::uint8>;
using Row = LibrarianPatchFiles::Row;

// Looks a model's row up by its code and records a test failure when there is none. Returning the
// row of 120 then lets the test run on with a valid reference instead of a null pointer; this
// fallback needs a row for 120 to exist.
const Row& patchFileRow (int modelCode)
{
    const auto* row = LibrarianPatchFiles::rowFor (modelCode);
    EXPECT_NE (row, nullptr) << modelCode;
    return row != nullptr ? *row : *LibrarianPatchFiles::rowFor (120);
}

/** A patch whose every byte tells its bank, slot and position apart. */
juce::Array<juce::uint8> patchData (const Row& row, int bank, int slot)
{
    juce::Array<juce::uint8> data;
    // Modulo 128 keeps the bytes below 0x80, as SysEx data must be. Bank 3, slot 9 starts at 3 *
    // 37 + 9 * 11 = 210, so its first byte is 82 and the next 83, while bank 0, slot 1 starts at
    // 11. A mix-up of bank or slot therefore shows as a shifted pattern.
    for (int i = 0; i < row.dataSize; ++i)
        data.add ((juce::uint8) ((bank * 37 + slot * 11 + i) % 128));
    return data;
}

/** The file as the instrument's own dump lays it out, written by hand. */
Bytes patchImage (const Row& row, int bank, int slot, const juce::Array<juce::uint8>& data)
{
    // Eight bytes come before the data: the start byte, three maker bytes, the model code, the
    // type 0x02, the bank and the slot. With the end byte the image is dataSize + 9 long. The
    // damage table below counts on these positions: 3 is in the maker, 4 is the model, 5 the type,
    // and the data starts at 8.
    Bytes b{ 0xF0, 0x00, 0x21, 0x07, (juce::uint8) row.modelCode, 0x02, (juce::uint8) bank, (juce::uint8) slot };
    b.insert (b.end(), data.begin(), data.end());
    b.push_back (0xF7);
    return b;
}

// Reads a whole file back for comparison. The result of the load is not checked: a file that is
// not there gives an empty vector, so the mistake shows in the comparison that follows.
Bytes bytesOf (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return Bytes (static_cast<const juce::uint8*> (block.getData()), static_cast<const juce::uint8*> (block.getData()) + block.getSize());
}

// Writes the bytes and hands the file back, so that a call can stand where a file is wanted. With
// an empty vector JUCE's replaceWithData deletes the file rather than writing one of zero length.
juce::File writeBytes (const juce::File& file, const Bytes& bytes)
{
    EXPECT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
    return file;
}

// The one text for a refused name. Both models use it, and so do names that are empty once the
// name rule has been applied.
const juce::String invalidName = "Invalid characters in filename\nMust be alphanumeric characters, or the following symbols:\n !#&'()*+,-.:;<=>?@[]_{}~";

// Gives the format tests a working folder of their own below the home directory. They call encode,
// decode and the naming functions directly, with no page or library.
class LibrarianPatchFileFormat : public TempHomeTest
{
protected:
    // This initialiser runs after the TempHomeTest base is constructed and before SetUp, so it
    // takes the home directory in force at that moment.
    juce::File folder = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("syx");
    void SetUp() override { ASSERT_TRUE (folder.createDirectory()); }
};

TEST_F (LibrarianPatchFileFormat, anExportedPatchIsTheInstrumentsDumpPaddedOrCutAndKeptBelow0x80)
{
    // The same checks run for both model codes, since the rows differ in data size and in the
    // rules read from them.
    for (const int model : { 120, 104 })
    {
        const auto& row = patchFileRow (model);
        const auto data = patchData (row, 3, 9);
        const auto message = LibrarianPatchFiles::encode (row, 3, 9, data);
        // The raw data of the message includes its start and end bytes, so it can be compared with
        // the complete handwritten image.
        const Bytes written (message.getRawData(), message.getRawData() + message.getRawDataSize());
        EXPECT_EQ (written, patchImage (row, 3, 9, data)) << model;
        // The sizes are written as plain numbers so that a wrong dataSize in the row is noticed:
        // 90 less the 9 framing bytes is 81 data bytes for the 120, and 80 less 9 is 71 for the
        // 104.
        EXPECT_EQ ((int) written.size(), model == 120 ? 90 : 80);

        // A short stored patch is padded with 0, a long one cut, a high byte masked.
        juce::Array<juce::uint8> odd{ 0x81, 5 };
        // Two bytes stand for a whole patch here. 0x81 loses its top bit and becomes 0x01, 5
        // stays, and the position after them is already padding.
        const auto shortMessage = LibrarianPatchFiles::encode (row, 0, 1, odd);
        const Bytes shortBytes (shortMessage.getRawData(), shortMessage.getRawData() + shortMessage.getRawDataSize());
        // An assertion rather than an expectation, because the next lines index into the vector
        // and would read past a shorter one.
        ASSERT_EQ ((int) shortBytes.size(), row.dataSize + 9);
        EXPECT_EQ (shortBytes[8], 0x01);
        EXPECT_EQ (shortBytes[9], 5);
        EXPECT_EQ (shortBytes[10], 0);
        EXPECT_EQ (shortBytes.back(), 0xF7);

        // One byte more than the row's data size must not make the message longer. An oversized
        // message would fail the import's size check.
        auto longData = data;
        longData.add (99);
        const auto longMessage = LibrarianPatchFiles::encode (row, 3, 9, longData);
        EXPECT_EQ (longMessage.getRawDataSize(), row.dataSize + 9);

        // What an export writes, an import reads back byte for byte.
        const auto file = writeBytes (folder.getChildFile ("Round.syx"), written);
        // The last argument chooses the wording of a bank import; false is the single import. The
        // patch name is not in the dump, so it has to come from the file name, here "Round".
        const auto decoded = LibrarianPatchFiles::decode (row, file, false);
        ASSERT_TRUE (decoded.isAccepted()) << decoded.error;
        EXPECT_EQ (decoded.data, data);
        EXPECT_EQ (decoded.name, "Round");
    }
}

// Damages a valid image in one way at a time and compares the exact text. The order pinned here is
// size, SysEx framing and data bytes, maker, model, message type. Entries with two defects prove
// it: an image without its end byte and with another maker must be called malformed, and one with
// another maker and model must name the maker.
TEST_F (LibrarianPatchFileFormat, hostileFilesAreRefusedWithTheMessageOfTheirFirstFault)
{
    struct Case
    {
        const char* what;
        // Changes the image in place. The loop builds a new valid image before each call, so the
        // damages do not add up.
        std::function<void (Bytes&)> damage;
        const char* trumil;
        // The two WS2 columns are the same but for the text about the other model, whose bank form
        // has no space before "patch.". The comparison is exact, so both spellings are part of
        // what is tested.
        const char* ws2Single;
        const char* ws2Bank;
    };
    const char* const size = "Incorrect file size.";
    const char* const malformed = "Malformed SysEx.";
    const char* const maker = "Not Korvane Electronics SysEx Message.";
    // The size entries remove or insert a byte in front of the end byte, so start and end stay
    // right and the length alone is wrong. Positions 20, 30 lie inside the data of both models,
    // which runs from 8 to 88 for the 120 and from 8 to 78 for the 104.
    const Case cases[] = {
        { "one byte short", [] (Bytes& b) { b.erase (b.end() - 2); }, size, size, size },
        { "one byte long", [] (Bytes& b) { b.insert (b.end() - 1, 0); }, size, size, size },
        { "empty", [] (Bytes& b) { b.clear(); }, size, size, size },
        { "a high data byte", [] (Bytes& b) { b[20] = 0x80; }, malformed, malformed, malformed },
        { "a status byte inside", [] (Bytes& b) { b[30] = 0xF7; }, malformed, malformed, malformed },
        { "no end byte, wrong maker too", [] (Bytes& b) { b.back() = 0x00; b[3] = 0x08; }, malformed, malformed, malformed },
        { "no start byte", [] (Bytes& b) { b[0] = 0x00; }, malformed, malformed, malformed },
        { "another maker, model too", [] (Bytes& b) { b[3] = 0x08; b[4] = 0x01; }, maker, maker, maker },
        { "the other model", [] (Bytes& b) { b[4] = b[4] == 0x78 ? 0x68 : 0x78; }, "Not a TRUMIL synthesiser patch.",
          "Not a WEXEN synth 2.0 patch.", "Not a WEXEN synth 2.0patch." },
        { "another message type", [] (Bytes& b) { b[5] = 0x03; }, "Incorrect TRUMIL synthesiser sysex message.",
          "Incorrect WEXEN synth 2.0 sysex message.", "Incorrect WEXEN synth 2.0 sysex message." },
    };
    for (const int model : { 120, 104 })
    {
        const auto& row = patchFileRow (model);
        for (const auto& c : cases)
        {
            auto bytes = patchImage (row, 0, 0, patchData (row, 0, 0));
            c.damage (bytes);
            const auto file = writeBytes (folder.getChildFile ("Pad.syx"), bytes);
            // The same file is decoded as a single import and as part of a bank, since the texts
            // may depend on that.
            for (const bool bank : { false, true })
            {
                const auto decoded = LibrarianPatchFiles::decode (row, file, bank);
                const auto* expected = model == 120 ? c.trumil : (bank ? c.ws2Bank : c.ws2Single);
                EXPECT_EQ (decoded.error, expected) << model << ": " << c.what << (bank ? " (bank)" : "");
                // A refused file must hand over no data, so that a caller cannot store part of it
                // by mistake.
                EXPECT_TRUE (decoded.data.isEmpty());
            }
        }

        // The other model's valid file, a folder named like a file, a file that is not there.
        const auto other = patchFileRow (model == 120 ? 104 : 120);
        // The other model's file is 80 bytes long where 90 are wanted, or the other way round. The
        // size check comes before the model check, so the text is about the size and not about the
        // model.
        const auto otherFile = writeBytes (folder.getChildFile ("Other.syx"), patchImage (other, 0, 0, patchData (other, 0, 0)));
        EXPECT_EQ (LibrarianPatchFiles::decode (row, otherFile, false).error, size);
        const auto directory = folder.getChildFile ("Folder.syx");
        // A folder can carry the .syx ending as well. It is refused with the size text like a file
        // that is not there, instead of being opened.
        ASSERT_TRUE (directory.createDirectory());
        EXPECT_EQ (LibrarianPatchFiles::decode (row, directory, false).error, size);
        EXPECT_EQ (LibrarianPatchFiles::decode (row, folder.getChildFile ("Gone.syx"), false).error, size);
    }
}

// Replaces the read step of the import by functions that fail, which real files in a temporary
// folder would not do reliably. The same two readers are then given to the check of the twins to
// show their different wording.
TEST_F (LibrarianPatchFileFormat, aFileThatCannotBeReadWholeIsRefusedAsUnreadableWithNothingKept)
{
    // The suite may read every file, so the failures come through the import's one read: a file
    // that does not open, and one that hands back less than its size (it changed meanwhile).
    const PresetFiles::FileReader unopened = [] (const juce::File&, juce::MemoryBlock&, int) { return false; };
    // Reads properly, then drops the last 9 bytes and still returns the success of the read. For
    // the 120 that leaves 81 of 90 bytes, so the import has to compare the length it got and
    // cannot rely on the return value. The jmax keeps the size from going below zero.
    const PresetFiles::FileReader cutShort = [] (const juce::File& f, juce::MemoryBlock& data, int size) {
        const bool read = PresetFiles::readFile (f, data, size);
        data.setSize ((size_t) juce::jmax (0, size - 9));
        return read;
    };
    for (const int model : { 120, 104 })
    {
        const auto& row = patchFileRow (model);
        const auto file = writeBytes (folder.getChildFile ("Pad.syx"), patchImage (row, 0, 0, patchData (row, 0, 0)));
        // With the normal reader the same file is accepted, which proves that the refusals below
        // come from the reader and not from the image.
        EXPECT_TRUE (LibrarianPatchFiles::decode (row, file, false).isAccepted()) << model;
        for (const auto reader : { unopened, cutShort })
            for (const bool bank : { false, true })
            {
                const auto decoded = LibrarianPatchFiles::decode (row, file, bank, reader);
                // Failing to open and reading too little give the same text, and neither leaves a
                // name or data behind.
                EXPECT_EQ (decoded.error, "The file could not be read.") << model << (bank ? " (bank)" : "");
                EXPECT_TRUE (decoded.name.isEmpty());
                EXPECT_TRUE (decoded.data.isEmpty());
            }
    }

    // The twins word it as a damaged file, naming it.
    const auto* twin = PresetFiles::rulesFor (24);
    ASSERT_NE (twin, nullptr);
    // The dump needs its start and end bytes in place, so that the refusal below is the work of
    // the reader; the 135 bytes between them are zero.
    Bytes dump (137, 0x00);
    dump.front() = 0xF0;
    dump.back() = 0xF7;
    const auto twinFile = writeBytes (folder.getChildFile ("Twin.syx"), dump);
    for (const auto reader : { unopened, cutShort })
    {
        const auto checked = PresetFiles::checkFile (twinFile, PresetKind::patch, *twin, false, reader);
        // Unlike the Trumil and WS2 import, this check puts the file name into the text and has no
        // separate wording for a failed read.
        EXPECT_EQ (checked.error, "'Twin.syx' is a malformed SysEx.");
        EXPECT_TRUE (checked.messages.isEmpty());
    }
}

// Pins the order of the name rule: the name ends at the first dot, the 120 then drops a prefix of
// exactly three digits and a hyphen, the rest is cut to 16 characters, and what remains is
// checked. That is why a "$" in the 17th place is accepted while "Bass$1" is refused.
TEST_F (LibrarianPatchFileFormat, thePatchNameComesFromTheFileNameByEachModelsRule)
{
    struct Case
    {
        const char* fileName;
        const char* trumil; // null: refused for its name
        const char* ws2;
    };
    // Two or four digits are no prefix, so "12-Bass" and "0123-Pad" stay whole on both models.
    // "001-ABCDEFGHIJKLMNOPQ" shows that the prefix goes before the cut: the 120 keeps 16 letters,
    // the WS2 the prefix and 12 letters. "007-" leaves the 120 with nothing, which is refused.
    const Case cases[] = {
        { "007-Warm Pad.syx", "Warm Pad", "007-Warm Pad" },
        { "012-A-B.syx", "A-B", "012-A-B" },
        { "12-Bass.syx", "12-Bass", "12-Bass" },
        { "0123-Pad.syx", "0123-Pad", "0123-Pad" },
        { "Warm Pad.old.syx", "Warm Pad", "Warm Pad" },
        { "A very long patch name.syx", "A very long patc", "A very long patc" },
        { "001-ABCDEFGHIJKLMNOPQ.syx", "ABCDEFGHIJKLMNOP", "001-ABCDEFGHIJKL" },
        { "ABCDEFGHIJKLMNOP$.syx", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP" },
        { "Bass$1.syx", nullptr, nullptr },
        { "Bass|1.syx", nullptr, nullptr },
        { "Pad%1.syx", nullptr, nullptr },
        { "Caf\xc3\xa9.syx", nullptr, nullptr },
        { "007-.syx", nullptr, "007-" },
        { ".syx", nullptr, nullptr },
        { "Plain", "Plain", "Plain" },
    };
    for (const int model : { 120, 104 })
    {
        const auto& row = patchFileRow (model);
        // The header says bank 5, slot 5 while the data is that of bank 1, slot 2. Neither may
        // have a say in the name.
        const auto bytes = patchImage (row, 5, 5, patchData (row, 1, 2));
        for (const auto& c : cases)
        {
            // The accented name is written as UTF-8 bytes, so it has to be converted as UTF-8; the
            // plain juce::String constructor is meant for ASCII text.
            const auto file = writeBytes (folder.getChildFile (juce::String::fromUTF8 (c.fileName)), bytes);
            const auto decoded = LibrarianPatchFiles::decode (row, file, false);
            const auto* expected = model == 120 ? c.trumil : c.ws2;
            if (expected == nullptr)
                EXPECT_EQ (decoded.error, invalidName) << model << ": " << c.fileName;
            else
                EXPECT_EQ (decoded.name, expected) << model << ": " << c.fileName << " " << decoded.error;
            file.deleteFile();
        }
    }
}

// Feeds stored names that would be awkward as file names to the bank export and checks the
// resulting paths without writing a file.
TEST_F (LibrarianPatchFileFormat, bankExportNamesAreDistinctSafeFilesInsideTheFolder)
{
    // The sixteen names cover path steps, names of dots alone, reserved characters, an empty name,
    // accents and repeats. "Lead", "Lead 2", "Lead" is the subtle one: the number given to the
    // second "Lead" must not run into the name already used by its neighbour.
    const juce::StringArray hostile{ "../../escape", "/etc/passwd", "..", "Bass", "bass", "Bass", "A\\B:C*D?", "",
                                     juce::String::fromUTF8 ("Caf\xc3\xa9 \xc3\xbc"), "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", ".",
                                     "Lead", "Lead 2", "Lead", "x" };
    for (const int model : { 120, 104 })
    {
        const auto& row = patchFileRow (model);
        // Takes as many names from the front of the list as the model has slots in a bank, so a
        // model with smaller banks sees fewer of them.
        const auto names = juce::StringArray (hostile.begin(), row.slotsPerBank);
        const auto files = LibrarianPatchFiles::bankExportFiles (row, folder, 1, names);
        ASSERT_EQ (files.size(), row.slotsPerBank);
        juce::StringArray seen;
        for (int slot = 0; slot < files.size(); ++slot)
        {
            const auto& file = files.getReference (slot);
            // An empty File would mean that no target was found for the slot. The assertion ends
            // the test there, as the checks below need a real path.
            ASSERT_NE (file, juce::File()) << model << " slot " << slot;
            // If a separator got through from a name, the parent would be some other folder than
            // the chosen one.
            EXPECT_EQ (file.getParentDirectory(), folder) << file.getFullPathName();
            EXPECT_TRUE (file.getFileName().endsWith (".syx"));
            // The comparison ignores case because "Bass" and "bass" are one file on many file
            // systems, and the later export would overwrite the earlier.
            EXPECT_FALSE (seen.contains (file.getFileName(), true)) << file.getFileName();
            seen.add (file.getFileName());
            // Printable ASCII without the characters that Windows reserves, so the names work on
            // whichever platform the folder is opened.
            for (auto character : file.getFileName())
                EXPECT_TRUE (character >= 0x20 && character < 0x7f && juce::String ("/\\:*?\"<>|").indexOfChar (character) < 0)
                    << file.getFileName();
        }
        if (model == 120)
        {
            // NNN is bank * 16 + slot; the names keep their number prefix.
            EXPECT_EQ (files[0].getFileName(), "016-.._.._escape.syx");
            EXPECT_EQ (files[3].getFileName(), "019-Bass.syx");
            EXPECT_EQ (files[5].getFileName(), "021-Bass.syx");
            EXPECT_EQ (files[15].getFileName(), "031-x.syx");
        }
        else
        {
            // With no number prefix the WS2 has to number the repeats itself. The count ignores
            // case, so "bass" gets 2 and the next "Bass" gets 3, and each name keeps its own
            // capitals.
            EXPECT_EQ (files[3].getFileName(), "Bass.syx");
            EXPECT_EQ (files[4].getFileName(), "bass 2.syx");
            EXPECT_EQ (files[5].getFileName(), "Bass 3.syx");
        }
    }
}

//==============================================================================
/** Menus that answer with the item a test chose, later on the message thread as the platform's do. */
class PatchFileMenuAnswers : public MenuLauncher
{
public:
    // Looks for the wanted item in the menu the page built, so an action the button does not offer
    // fails the test. It then answers 0, JUCE's value for a menu closed without a choice. The
    // answer and the number are copied into the callback, which can run after this call has
    // returned and the item has changed.
    void show (juce::PopupMenu menu, const juce::PopupMenu::Options&, Answer answer) override
    {
        bool offered = false;
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            offered = offered || it.getItem().itemID == item;
        EXPECT_TRUE (offered) << "the menu offers no item " << item;
        juce::MessageManager::callAsync ([answer, chosen = offered ? item : 0] { answer (chosen); });
    }

    // The item ID to choose next, set by the fixture just before it presses the button. 0 stands
    // for no choice.
    int item = 0;
};

/** The real librarian page of a model in its real tab, its file actions answered by scripted
    choosers, over the process's local library in a temporary home. */
template <typename Twin>
class LibrarianPatchFileActions : public LibrarianFixture<Twin>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (folder.createDirectory());
        // Three banks are saved before the tab is made, so the tests have a bank 2 to import into
        // besides the banks 0 and 1.
        setBankCount (this->document(), 3);
        Twin::save (this->library(), 0);
        tab = this->makeTab();
        ASSERT_NE (tab->page, nullptr);
        page().getFileActions().setFileDialogs (dialogs);
        auto launcher = std::make_unique<PatchFileMenuAnswers>();
        // The plain pointer is taken before ownership moves to the page. It stays good as long as
        // the page lives, so nothing may use it once the tab has been reset.
        menus = launcher.get();
        page().setMenuLauncher (std::move (launcher));
        deliverBroadcasts();
    }

    typename Twin::Page& page() { return *tab->page; }
    const Row& row() const { return patchFileRow (Twin::code); }
    // The link of this fixture records the alerts the page asks for instead of showing them. Tests
    // that want an answer call the page's alert callback themselves.
    std::vector<RecordingTabLink::Alert>& alerts() { return tab->link->alerts; }

    // Stores a recognisable patch and name in each slot of a bank through the row's own function.
    // The broadcasts are delivered at the end so that the page shows the new names before the test
    // goes on.
    void fillBank (int bank, const juce::String& prefix)
    {
        for (int slot = 0; slot < row().slotsPerBank; ++slot)
            ASSERT_TRUE (row().storeLocal (this->library(), bank, slot, patchData (row(), bank, slot), prefix + juce::String (slot)));
        deliverBroadcasts();
    }

    juce::Array<juce::uint8> stored (int bank, int slot) { return row().localData (this->library(), bank, slot); }
    juce::String storedName (int bank, int slot) { return row().localName (this->library(), bank, slot); }

    /** The local slot or bank button whose menu the next item is chosen from. */
    void openLocalSlotMenu (int slot) { menuButton = page().getKind (0).localSlots[slot]; }
    void openLocalBankMenu (int bank) { menuButton = page().getKind (0).localBankList->getButton (bank); }

    /** Chooses the item from the button's menu (a right press, as the user opens it) with the
        chooser's answer prepared, and waits until the answer was handled. */
    void run (LibrarianFileAction action, juce::Array<juce::File> answer)
    {
        // The count is taken before the choice, because the chooser opens later from the message
        // loop. Waiting for one more entry proves that this action opened a chooser, and the short
        // pumping afterwards lets its answer be handled.
        const auto opened = dialogs->opened().size();
        dialogs->answer (std::move (answer));
        chooseFromMenu (action);
        ASSERT_TRUE (pumpUntil ([&] { return dialogs->opened().size() == opened + 1; }, 5000));
        pumpFor (30);
    }

    void chooseFromMenu (LibrarianFileAction action)
    {
        ASSERT_NE (menuButton, nullptr);
        // The menu IDs are the action's value plus 1, since 0 is what JUCE reports for a dismissed
        // menu.
        menus->item = (int) action + 1;
        SyntheticMouse (*menuButton, juce::ModifierKeys::rightButtonModifier).press (3, 3);
    }

    // Makes importable files whose headers all say bank 7, slot 7. Their data tells them apart by
    // their index, so a test can see that files are stored in the order chosen and not where their
    // headers point.
    juce::Array<juce::File> validFiles (int count, const juce::String& prefix)
    {
        juce::Array<juce::File> files;
        for (int i = 0; i < count; ++i)
            files.add (writeBytes (folder.getChildFile (prefix + juce::String (i) + ".syx"), patchImage (row(), 7, 7, patchData (row(), 2, i))));
        return files;
    }

    juce::File folder = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("patches");
    std::shared_ptr<ScriptedPresetFileDialogs> dialogs = std::make_shared<ScriptedPresetFileDialogs>();
    std::unique_ptr<LibrarianTab<Twin>> tab;
    PatchFileMenuAnswers* menus = nullptr;
    // The button stays set between calls of run, so a test can choose from the same menu again
    // without opening it anew.
    juce::Component* menuButton = nullptr;
};
TYPED_TEST_SUITE (LibrarianPatchFileActions, LibrarianTwins, LibrarianTwinNames);

TYPED_TEST (LibrarianPatchFileActions, aLocalBankTravelsThroughAFolderIntoAnotherBankByteForByte)
{
    const auto& row = this->row();
    this->fillBank (0, "Pad ");
    this->openLocalBankMenu (0);
    this->run (LibrarianFileAction::exportBank, { this->folder });
    ASSERT_TRUE (this->alerts().empty()) << this->alerts().front().message;

    // Counting the .syx files shows that the export wrote one for each slot and left nothing else
    // of that kind behind.
    auto files = this->folder.findChildFiles (juce::File::findFiles, false, "*.syx");
    ASSERT_EQ (files.size(), row.slotsPerBank);
    for (int slot = 0; slot < row.slotsPerBank; ++slot)
    {
        // For slot 0 this gives "000-Pad 0.syx" on the 120 and "Pad 0.syx" on the 104.
        const auto expectedName = (row.modelCode == 120 ? juce::String (slot).paddedLeft ('0', 3) + "-" : juce::String()) + "Pad " + juce::String (slot) + ".syx";
        const auto file = this->folder.getChildFile (expectedName);
        EXPECT_EQ (bytesOf (file), patchImage (row, 0, slot, patchData (row, 0, slot))) << expectedName;
    }
    EXPECT_EQ (this->page().getFileActions().getLastFolder(), this->folder.getFullPathName());
    EXPECT_EQ (this->page().getFileActions().getBankExportFolder(), this->folder.getFullPathName());

    // Imported into bank 2 in slot order, whatever their bank and slot bytes say.
    juce::Array<juce::File> chosen;
    // The list is built by name because a folder search promises no order, and even a sorted one
    // would put "Pad 10" before "Pad 2". The order of the chosen files decides the slots.
    for (int slot = 0; slot < row.slotsPerBank; ++slot)
        chosen.add (this->folder.getChildFile ((row.modelCode == 120 ? juce::String (slot).paddedLeft ('0', 3) + "-" : juce::String()) + "Pad " + juce::String (slot) + ".syx"));
    this->openLocalBankMenu (2);
    this->run (LibrarianFileAction::importBank, chosen);
    if (row.confirmsLocalBankImport)
    {
        ASSERT_EQ (this->alerts().size(), 1u);
        EXPECT_EQ (this->alerts()[0].id, 4);
        EXPECT_EQ (this->alerts()[0].title, "Overwrite Bank");
        EXPECT_EQ (this->alerts()[0].message, "This will overwrite patches 32 to 47 on this device\n Do you wish to continue?");
        // The files are read but not yet stored while the question is open. Answer 2 agrees and
        // lets the import finish; the next test uses 1 to decline.
        EXPECT_NE (this->stored (2, 0), patchData (row, 0, 0));
        this->page().getFileActions().wexenAlertWindowCallback (4, 2);
    }
    else
        EXPECT_TRUE (this->alerts().empty());
    for (int slot = 0; slot < row.slotsPerBank; ++slot)
    {
        EXPECT_EQ (this->stored (2, slot), patchData (row, 0, slot)) << slot;
        EXPECT_EQ (this->storedName (2, slot), "Pad " + juce::String (slot));
    }
}

TYPED_TEST (LibrarianPatchFileActions, aBankImportUsesTheFirstFilesAndABadOneStoresNothingOfIt)
{
    const auto& row = this->row();
    this->fillBank (1, "Keep ");
    // Four files more than the bank has slots, to check what happens to the surplus.
    auto files = this->validFiles (row.slotsPerBank + 4, "In ");

    // The fifth file holds a high byte: one alert, its message, nothing stored.
    auto bad = bytesOf (files[4]);
    // Position 40 is inside the data of both models. The files before it are valid, so finding the
    // whole bank unchanged afterwards proves that the checks are finished before the first slot is
    // stored.
    bad[40] = 0x90;
    writeBytes (files[4], bad);
    this->openLocalBankMenu (1);
    this->run (LibrarianFileAction::importBank, files);
    ASSERT_EQ (this->alerts().size(), 1u);
    EXPECT_EQ (this->alerts()[0].id, row.errorAlertId);
    EXPECT_EQ (this->alerts()[0].title, "Patch Import Error");
    EXPECT_EQ (this->alerts()[0].message, "Malformed SysEx.");
    for (int slot = 0; slot < row.slotsPerBank; ++slot)
        EXPECT_EQ (this->stored (1, slot), patchData (row, 1, slot)) << slot;

    // Mended, with a bad file past the bank's slots, which is never looked at.
    writeBytes (files[4], patchImage (row, 7, 7, patchData (row, 2, 4)));
    // The first file past the bank is one byte long. Had it been decoded, it would have raised the
    // size error.
    writeBytes (files[row.slotsPerBank], { 0x00 });
    this->alerts().clear();
    this->run (LibrarianFileAction::importBank, files);
    if (row.confirmsLocalBankImport)
    {
        ASSERT_EQ (this->alerts().size(), 1u);
        // Bank 1 of 16 slots covers the patches 16 to 31, counted from 0.
        EXPECT_EQ (this->alerts()[0].message, "This will overwrite patches 16 to 31 on this device\n Do you wish to continue?");
        // Cancelled: nothing of it is written, and a second answer finds nothing waiting.
        this->page().getFileActions().wexenAlertWindowCallback (4, 1);
        this->page().getFileActions().wexenAlertWindowCallback (4, 2);
        EXPECT_EQ (this->stored (1, 0), patchData (row, 1, 0));
        // The cancelled import is gone, so the files have to be chosen again before agreeing can
        // store them.
        this->run (LibrarianFileAction::importBank, files);
        this->page().getFileActions().wexenAlertWindowCallback (4, 2);
    }
    else
        EXPECT_TRUE (this->alerts().empty());
    for (int slot = 0; slot < row.slotsPerBank; ++slot)
        EXPECT_EQ (this->stored (1, slot), patchData (row, 2, slot)) << slot;
    EXPECT_EQ (this->storedName (1, 4), "In 4");

    // Three files change three slots and leave the rest.
    this->fillBank (1, "Keep ");
    this->alerts().clear();
    this->run (LibrarianFileAction::importBank, { files[0], files[1], files[2] });
    if (row.confirmsLocalBankImport)
    {
        ASSERT_EQ (this->alerts().size(), 1u);
        EXPECT_EQ (this->alerts()[0].message, "This will overwrite patches 16 to 18 on this device\n Do you wish to continue?");
        this->page().getFileActions().wexenAlertWindowCallback (4, 2);
    }
    for (int slot = 0; slot < row.slotsPerBank; ++slot)
        EXPECT_EQ (this->stored (1, slot), slot < 3 ? patchData (row, 2, slot) : patchData (row, 1, slot)) << slot;
    EXPECT_EQ (this->page().getFileActions().getLastFolder(), this->folder.getFullPathName());
}

TYPED_TEST (LibrarianPatchFileActions, aSingleImportStoresAndNamesTheSlotAndOnlyTheWs2ClicksIt)
{
    const auto& row = this->row();
    this->fillBank (0, "Old ");
    int clicks = 0;
    // Counts clicks on the slot's inner button. It lives on the stack while the button belongs to
    // the fixture's tab, so it has to be removed again at the end of the test.
    struct Counter : juce::Button::Listener
    {
        int& n;
        explicit Counter (int& count) : n (count) {}
        void buttonClicked (juce::Button*) override { ++n; }
    } counter (clicks);
    auto& target = *this->page().getKind (0).localSlots[2];
    innerButtonOf (target).addListener (&counter);

    // From local bank 3 slot 9 by its bytes, onto local slot 2 of the bank shown.
    const auto file = writeBytes (this->folder.getChildFile ("003-Warm Pad.syx"), patchImage (row, 3, 9, patchData (row, 2, 5)));
    this->openLocalSlotMenu (2);
    this->run (LibrarianFileAction::importSlot, { file });
    // Gives a click that was posted to the message loop time to reach the counter; without the
    // wait a click too many could go unnoticed.
    pumpFor (50);
    EXPECT_TRUE (this->alerts().empty());
    const auto name = row.modelCode == 120 ? juce::String ("Warm Pad") : juce::String ("003-Warm Pad");
    EXPECT_EQ (this->stored (0, 2), patchData (row, 2, 5));
    EXPECT_EQ (this->storedName (0, 2), name);
    EXPECT_EQ (target.getPresetName(), name);
    EXPECT_EQ (clicks, row.importClicksSlot ? 1 : 0);
    // The neighbouring slot is checked as well, since the header of the file points to another
    // place than the slot whose menu was used.
    EXPECT_EQ (this->stored (0, 3), patchData (row, 0, 3));

    // A refused file: its alert, the slot as it was; the folder moves all the same.
    const auto other = this->folder.getChildFile ("elsewhere");
    ASSERT_TRUE (other.createDirectory());
    // The content is valid and the name is not, so the alert can come from the name rule alone.
    const auto bad = writeBytes (other.getChildFile ("Bad$.syx"), patchImage (row, 0, 0, patchData (row, 0, 0)));
    this->openLocalSlotMenu (4);
    this->run (LibrarianFileAction::importSlot, { bad });
    ASSERT_EQ (this->alerts().size(), 1u);
    EXPECT_EQ (this->alerts()[0].id, row.errorAlertId);
    EXPECT_EQ (this->alerts()[0].message, invalidName);
    EXPECT_EQ (this->stored (0, 4), patchData (row, 0, 4));
    EXPECT_EQ (this->page().getFileActions().getLastFolder(), other.getFullPathName());

    // A file gone before the answer: nothing at all.
    this->run (LibrarianFileAction::importSlot, { other.getChildFile ("gone.syx") });
    // Decoding an absent file would give the size error, as the format tests show. The count
    // staying at 1 proves that the page drops such a file before that.
    EXPECT_EQ (this->alerts().size(), 1u);
    innerButtonOf (target).removeListener (&counter);
}

TYPED_TEST (LibrarianPatchFileActions, theChoosersOpenWithTheirTitlesModesAndTheFolderUsedLast)
{
    using C = PresetFileDialogs::Chooser;
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    // A reference to the dialogs' growing list, so the later uses of back() see the choosers
    // opened since.
    const auto& opened = this->dialogs->opened();
    auto& page = this->page();

    // The slash in the stored names checks that the file name proposed for an export is cleaned
    // too: "Name/1" becomes "Name_1.syx".
    this->fillBank (0, "Name/");
    this->openLocalSlotMenu (1);
    // An empty answer is a chooser closed without a choice. The four actions are run this way
    // first, while no folder has been used yet.
    this->run (LibrarianFileAction::exportSlot, {});
    this->run (LibrarianFileAction::importSlot, {});
    this->openLocalBankMenu (0);
    this->run (LibrarianFileAction::exportBank, {});
    this->run (LibrarianFileAction::importBank, {});

    struct Expected
    {
        const char* title;
        juce::File start;
        C chooser;
        int flags;
    };
    // With no folder used, the exports start in the home directory, the single one with a proposed
    // file name, and the imports pass on an empty File.
    const Expected expected[] = {
        { "Export Patch", home.getChildFile ("Name_1.syx"), C::saveFile, 130 },
        { "Import Patch", {}, C::openFile, 5 },
        { "Export Patch", home, C::chooseFolder, 137 },
        { "Import Patches To Bank", {}, C::openFiles, 21 },
    };
    ASSERT_EQ (opened.size(), std::size (expected));
    for (size_t i = 0; i < opened.size(); ++i)
    {
        EXPECT_EQ (opened[i].title, expected[i].title) << i;
        EXPECT_EQ (opened[i].startFolder, expected[i].start) << i;
        EXPECT_EQ (opened[i].chooser, expected[i].chooser) << i;
        EXPECT_EQ (PresetFileDialogs::flagsFor (opened[i].chooser), expected[i].flags) << i;
        EXPECT_EQ (opened[i].parent, &page) << i;
    }
    // Cancelled choosers change nothing.
    EXPECT_TRUE (page.getFileActions().getLastFolder().isEmpty());

    // A single export writes the slot and the next choosers start in its folder.
    const auto file = this->folder.getChildFile ("Mine.syx");
    this->openLocalSlotMenu (1);
    this->run (LibrarianFileAction::exportSlot, { file });
    EXPECT_EQ (bytesOf (file), patchImage (this->row(), 0, 1, patchData (this->row(), 0, 1)));
    EXPECT_EQ (page.getFileActions().getExportFile(), file);
    this->run (LibrarianFileAction::exportSlot, {});
    // The folder comes from the last export, but the proposed name is again the slot's own and not
    // the "Mine" used before.
    EXPECT_EQ (opened.back().startFolder, this->folder.getChildFile ("Name_1.syx"));
    this->openLocalBankMenu (0);
    this->run (LibrarianFileAction::exportBank, {});
    EXPECT_EQ (opened.back().startFolder, this->folder);

    // An export into a folder that is gone: nothing, and the folder stays as it was.
    this->openLocalSlotMenu (1);
    this->run (LibrarianFileAction::exportSlot, { home.getChildFile ("gone/x.syx") });
    EXPECT_FALSE (home.getChildFile ("gone").exists());
    EXPECT_EQ (page.getFileActions().getLastFolder(), this->folder.getFullPathName());
}

TYPED_TEST (LibrarianPatchFileActions, anExportThatCannotWriteAFileStopsAndNamesIt)
{
    const auto& row = this->row();
    this->fillBank (0, "P");
    // A folder where the third file would go.
    const auto blocking = this->folder.getChildFile ((row.modelCode == 120 ? juce::String ("002-") : juce::String()) + "P2.syx");
    // A file cannot replace this folder, so the write of slot 2 fails after the slots 0 and 1 have
    // been written.
    ASSERT_TRUE (blocking.createDirectory());
    this->openLocalBankMenu (0);
    this->run (LibrarianFileAction::exportBank, { this->folder });
    ASSERT_EQ (this->alerts().size(), 1u);
    EXPECT_EQ (this->alerts()[0].id, row.errorAlertId);
    EXPECT_EQ (this->alerts()[0].title, "Patch Export Error");
    EXPECT_TRUE (this->alerts()[0].message.contains (blocking.getFileName())) << this->alerts()[0].message;
    EXPECT_TRUE (blocking.isDirectory());
    const auto written = this->folder.findChildFiles (juce::File::findFiles, false, "*.syx");
    // The search takes files and leaves the blocking folder out. Two are left: the export stops at
    // the third and does not take back what it has written.
    EXPECT_EQ (written.size(), 2);

    // A single export onto a folder of the same name reports it too.
    this->openLocalSlotMenu (2);
    this->run (LibrarianFileAction::exportSlot, { blocking });
    ASSERT_EQ (this->alerts().size(), 2u);
    EXPECT_TRUE (this->alerts()[1].message.contains (blocking.getFileName()));
}

TYPED_TEST (LibrarianPatchFileActions, anAnswerAfterThePageIsGoneDoesNothing)
{
    const auto& row = this->row();
    this->fillBank (0, "Stay ");
    const auto files = this->validFiles (2, "Late ");
    // A chooser that keeps its answer until the test gives it.
    struct HeldAnswer : PresetFileDialogs
    {
        void chooseImportFiles (const juce::File&, bool, Chosen) override { ADD_FAILURE(); }
        void chooseExportFolder (const juce::File&, juce::Component*, Chosen) override { ADD_FAILURE(); }
        void choose (const Request&, Chosen done) override { held.push_back (std::move (done)); }
        std::vector<Chosen> held;
    };
    auto chooser = std::make_shared<HeldAnswer>();
    this->page().getFileActions().setFileDialogs (chooser);
    this->openLocalSlotMenu (0);
    // The plain choice is used because run would wait for the scripted dialogs, which have been
    // replaced here.
    this->chooseFromMenu (LibrarianFileAction::importSlot);
    ASSERT_TRUE (pumpUntil ([&] { return chooser->held.size() == 1; }, 5000));
    this->openLocalBankMenu (0);
    this->chooseFromMenu (LibrarianFileAction::importBank);
    ASSERT_TRUE (pumpUntil ([&] { return chooser->held.size() == 2; }, 5000));

    // Destroys the page and its file actions while two answers are outstanding. The callbacks live
    // on in the chooser held by the test, so calling them now shows that they notice the page is
    // gone. The library outlives the tab and can still be read.
    this->tab.reset();
    chooser->held[0]({ files[0] });
    chooser->held[1](files);
    pumpFor (30);
    EXPECT_EQ (this->stored (0, 0), patchData (row, 0, 0));
    EXPECT_EQ (this->storedName (0, 0), "Stay 0");
    EXPECT_EQ (this->stored (0, 1), patchData (row, 0, 1));
}

TYPED_TEST (LibrarianPatchFileActions, theImportErrorAlertIsPicturedInTheWindow)
{
    // build-tests/snapshots/tabs/librarian/<model>-import-error-alert.png
    const auto file = writeBytes (this->folder.getChildFile ("Bass|Lead.syx"), patchImage (this->row(), 0, 0, patchData (this->row(), 0, 0)));
    this->openLocalSlotMenu (0);
    this->run (LibrarianFileAction::importSlot, { file });
    ASSERT_EQ (this->alerts().size(), 1u);
    const auto& shown = this->alerts()[0];

    // The window shows what the page asked its link for, as the editor's link would.
    auto& editor = *this->editor;
    // The page only recorded its request, so the same ID, title and text are given to the real
    // editor, which lays them out for the picture.
    editor.setSize (800, 571);
    auto* alert = editor.showAlert (nullptr, shown.id, shown.title, shown.message, "OK", {}, {}, true, true, false, nullptr);
    ASSERT_NE (alert, nullptr);
    pumpFor (30);
    EXPECT_EQ (alert->getButtonCount(), 1);
    const auto png = snapshotFolder ("tabs/librarian").getChildFile (juce::String (TypeParam::name) + "-import-error-alert.png");
    EXPECT_TRUE (savePng (editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f), png));
}
} // namespace
} // namespace korvane::test
