// The Trumil librarian's .syx files with the instrument: a simulated Trumil on in-process ports
// behind the real window, its slots and banks exported to files and files imported into them
// through the page's transfer queue, with the real alerts. The WS2 offers files on its local
// slots and banks only.

#include "LibrarianPageTestSupport.h"
#include "support/ScriptedPresetFileDialogs.h"
#include "support/SyntheticMouse.h"
#include "support/sim/SimulatedTrumilFamilyMemory.h"
#include "tabs/trumilfamily/librarian/LibrarianFileActions.h"
#include "tabs/trumilfamily/librarian/LibrarianPatchFiles.h"
#include "ui/shell/MenuLauncher.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
using Bytes = std::vector<juce::uint8>;
constexpr int slotsPerBank = 16;

/** Menus that answer with the item the test chose, later on the message thread. */
class DevicePatchFileMenuAnswers : public MenuLauncher
{
public:
    // The choice is copied when the menu is asked for, so changing item afterwards does not alter
    // an answer already on its way. Answering later, not from inside this call, matches a real
    // menu, whose result arrives after show has returned.
    void show (juce::PopupMenu, const juce::PopupMenu::Options&, Answer answer) override
    {
        juce::MessageManager::callAsync ([answer, chosen = item] { answer (chosen); });
    }

    // The result handed back as the menu's answer; 0 is what a JUCE menu reports when nothing was
    // chosen.
    int item = 0;
};

// Builds the expected file: eight leading bytes, with the bank at index 6 and the slot at index 7,
// then the data and the closing 0xF7. A patch of 81 bytes gives a file of 90.
Bytes fileImage (int bank, int slot, const juce::Array<juce::uint8>& data)
{
    Bytes b{ 0xF0, 0x00, 0x21, 0x07, 0x78, 0x02, (juce::uint8) bank, (juce::uint8) slot };
    b.insert (b.end(), data.begin(), data.end());
    b.push_back (0xF7);
    return b;
}

// A file that cannot be read leaves the block empty, so the caller's comparison fails on an empty
// vector and needs no check of its own.
Bytes bytesIn (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    const auto* data = static_cast<const juce::uint8*> (block.getData());
    return Bytes (data, data + block.getSize());
}

// Makes recognisable test data. The remainder keeps each byte below 128, as SysEx data requires,
// and different seeds here give different patches: seed 1 starts 13, 16, 19 and seed 10 starts 2,
// 5, 8.
juce::Array<juce::uint8> patchOf (int seed)
{
    juce::Array<juce::uint8> data;
    for (int i = 0; i < 81; ++i)
        data.add ((juce::uint8) ((seed * 13 + i * 3) % 128));
    return data;
}

class LibrarianPatchFileDevice : public ModelTabFixture
{
protected:
    // The steps depend on each other: the model must exist before the tab connects, and the page
    // is looked up in the connected tab. A failed assertion ends SetUp, and GoogleTest then skips
    // the test body, so the tests can use these pointers unchecked.
    void SetUp() override
    {
        addModel (120);
        tab = connectTab<TrumilSection>();
        ASSERT_NE (tab, nullptr);
        page = dynamic_cast<TrumilPresetSection*> (tab->getPage (TrumilFamily::PageSlot::librarian));
        ASSERT_NE (page, nullptr);
        memory = synth->modelState<SimulatedTrumilFamilyMemory>();
        ASSERT_NE (memory, nullptr);
        page->getFileActions().setFileDialogs (dialogs);
        auto launcher = std::make_unique<DevicePatchFileMenuAnswers>();
        // The raw pointer is taken before ownership moves to the page; choose() needs it later to
        // set the next answer.
        menus = launcher.get();
        page->setMenuLauncher (std::move (launcher));
        ASSERT_TRUE (folder.createDirectory());
    }

    /** Chooses a file item from the menu of a button, the chooser's answer prepared. */
    void choose (juce::Component& button, LibrarianFileAction action, juce::Array<juce::File> answer)
    {
        const auto opened = dialogs->opened().size();
        // The dialog's answer is laid down before the click, because the chooser asks for it as
        // soon as the menu has answered.
        dialogs->answer (std::move (answer));
        // Menu ids are the action's value plus one, since 0 means that nothing was chosen.
        menus->item = (int) action + 1;
        SyntheticMouse (button, juce::ModifierKeys::rightButtonModifier).press (3, 3);
        // Waits for one more dialog than before, so an earlier one cannot be mistaken for it. The
        // transfer that follows may still be running on return, and a failed assertion leaves only
        // this helper, not the test.
        ASSERT_TRUE (waitFor ([&] { return dialogs->opened().size() == opened + 1; }));
        settle (30);
    }

    /** Shows a device bank and waits for its names. */
    void showDeviceBank (int bank)
    {
        page->deviceBankClicked (0, bank);
        // The last slot's name serves as the sign that the bank has arrived. For bank 2 that is
        // "P47", from 2 * 16 + 15, so this works only while that patch keeps its initial name.
        const auto last = "P" + juce::String (bank * slotsPerBank + slotsPerBank - 1);
        ASSERT_TRUE (waitFor ([&] { return page->getKind (0).deviceSlots[slotsPerBank - 1]->getPresetName() == last; }));
    }

    void press (juce::Button* button)
    {
        ASSERT_NE (button, nullptr);
        button->triggerClick();
        settle (50);
    }

    /** The instrument's answer to the librarian's request for a patch, sent by the test. */
    void answerRequest (int number)
    {
        // The name goes out before the data, both taken from the simulated memory. Patch 17, for
        // example, is sent as bank 1, slot 1. createSysExMessage adds the enclosing 0xF0 and 0xF7,
        // so the dump must not contain them.
        synth->send (SimulatedTrumilFamilyMemory::nameReport (120, false, number, memory->name (false, number)));
        juce::Array<juce::uint8> dump{ 0x00, 0x21, 0x07, 0x78, 0x02, (juce::uint8) (number / slotsPerBank), (juce::uint8) (number % slotsPerBank) };
        dump.addArray (memory->item (false, number));
        synth->send (juce::MidiMessage::createSysExMessage (dump.getRawDataPointer(), dump.size()));
    }

    bool idle()
    {
        return waitFor ([&] { return page->getTransfers().isIdle(); }, 20000);
    }
    // A hidden alert window counts as none, so a null result means that the user sees no alert,
    // even if the component still exists.
    WexenAlertWindowComponent* alert() const
    {
        auto* shown = editor->getAlertWindow();
        return shown != nullptr && shown->isVisible() ? shown : nullptr;
    }
    juce::String shownMessage() const { return alert() != nullptr ? alert()->getMessageLabel().getText() : juce::String(); }

    juce::File writeFile (const juce::String& name, const Bytes& bytes)
    {
        const auto file = folder.getChildFile (name);
        EXPECT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
        return file;
    }

    TrumilSection* tab = nullptr;
    TrumilPresetSection* page = nullptr;
    SimulatedTrumilFamilyMemory* memory = nullptr;
    std::shared_ptr<ScriptedPresetFileDialogs> dialogs = std::make_shared<ScriptedPresetFileDialogs>();
    DevicePatchFileMenuAnswers* menus = nullptr;
    juce::File folder = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("trumil files");
};

TEST_F (LibrarianPatchFileDevice, aDeviceSlotAndADeviceBankAreFetchedIntoFilesNumberedByTheirBank)
{
    showDeviceBank (2);
    const auto single = folder.getChildFile ("one.syx");
    choose (*page->getKind (0).deviceSlots[5], LibrarianFileAction::exportSlot, { single });
    ASSERT_TRUE (idle());
    EXPECT_EQ (alert(), nullptr) << shownMessage();
    EXPECT_EQ (bytesIn (single), fileImage (2, 5, memory->item (false, 2 * slotsPerBank + 5)));
    // The suggested file carries the slot's patch name: slot 5 of bank 2 is patch 37, hence
    // "P37.syx".
    EXPECT_EQ (dialogs->opened().back().startFolder, juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("P37.syx"));

    // The bank of the menu, whichever is shown: numbers, names and data all of bank 1.
    const auto bankFolder = folder.getChildFile ("bank");
    ASSERT_TRUE (bankFolder.createDirectory());
    // Patch 19 gets a name with a slash, which cannot stand in a file name. The export must write
    // it as "019-A_B...syx", replacing the slash and keeping both dots.
    memory->setName (false, 16 + 3, "A/B..");
    choose (*page->getKind (0).deviceBankButtons[1], LibrarianFileAction::exportBank, { bankFolder });
    ASSERT_TRUE (idle());
    EXPECT_EQ (alert(), nullptr) << shownMessage();
    const auto files = bankFolder.findChildFiles (juce::File::findFiles, false, "*.syx");
    // The exact count also rules out extra files, such as patches from bank 2, which is the one on
    // screen.
    ASSERT_EQ (files.size(), slotsPerBank);
    for (int slot = 0; slot < slotsPerBank; ++slot)
    {
        const int number = slotsPerBank + slot;
        const auto name = slot == 3 ? juce::String ("A_B..") : "P" + juce::String (number);
        const auto file = bankFolder.getChildFile (juce::String (number).paddedLeft ('0', 3) + "-" + name + ".syx");
        EXPECT_EQ (bytesIn (file), fileImage (1, slot, memory->item (false, number))) << file.getFileName();
    }
    EXPECT_EQ (page->getFileActions().getLastFolder(), bankFolder.getFullPathName());
}

TEST_F (LibrarianPatchFileDevice, aFolderRemovedDuringABankExportEndsItWithAnAlertNamingTheFile)
{
    const auto bankFolder = folder.getChildFile ("going");
    ASSERT_TRUE (bankFolder.createDirectory());
    // The test answers the instrument's part itself, so that the folder goes between two patches.
    memory->setAnsweringTransfers (false);
    choose (*page->getKind (0).deviceBankButtons[0], LibrarianFileAction::exportBank, { bankFolder });
    ASSERT_TRUE (waitFor ([&] { return memory->transferLog().contains ("request 0"); }));
    answerRequest (0);
    // Both waits are needed before the folder is deleted: the first patch must be on disk and the
    // second already requested, so that the failure falls on writing "001-P1.syx".
    ASSERT_TRUE (waitFor ([&] { return bankFolder.getChildFile ("000-P0.syx").existsAsFile(); }));
    ASSERT_TRUE (waitFor ([&] { return memory->transferLog().contains ("request 1"); }));
    ASSERT_TRUE (bankFolder.deleteRecursively());
    answerRequest (1);

    ASSERT_TRUE (idle());
    ASSERT_NE (alert(), nullptr);
    EXPECT_TRUE (shownMessage().contains ("001-P1.SYX")) << shownMessage();
    EXPECT_TRUE (shownMessage().contains ("NO LONGER EXISTS")) << shownMessage();
    // The folder is not made again, and the export does not go on.
    settle (200);
    EXPECT_FALSE (bankFolder.exists());
}

TEST_F (LibrarianPatchFileDevice, filesImportedIntoDeviceSlotsAndBanksReachTheInstrumentOnlyWhenAllAreGood)
{
    showDeviceBank (1);
    // Its bank and slot bytes say local bank 3 slot 9; it lands on the slot chosen.
    const auto file = writeFile ("007-Warm Pad.syx", fileImage (3, 9, patchOf (1)));
    choose (*page->getKind (0).deviceSlots[2], LibrarianFileAction::importSlot, { file });
    ASSERT_TRUE (idle());
    EXPECT_EQ (alert(), nullptr) << shownMessage();
    EXPECT_EQ (memory->item (false, 16 + 2), patchOf (1));
    // Bank 1, slot 2 is patch 18. The name comes from the file name without its leading number and
    // extension, and the single entry shows that nothing else was written.
    EXPECT_EQ (memory->writes(), juce::StringArray ("patch 18 Warm Pad"));
    EXPECT_EQ (page->getKind (0).deviceSlots[2]->getPresetName(), "Warm Pad");

    // Eight files of which the fifth is for another model: its message, nothing sent.
    juce::Array<juce::File> files;
    for (int i = 0; i < 8; ++i)
        files.add (writeFile ("In " + juce::String (i) + ".syx", fileImage (0, 0, patchOf (10 + i))));
    // Byte 4 is the one that identifies the model. The changed bytes go back under the same file
    // name, so files[4] now refers to the wrong file.
    auto wrongModel = bytesIn (files[4]);
    wrongModel[4] = 0x68;
    writeFile ("In 4.syx", wrongModel);
    // The count is taken before bank 2 is shown, so the check below also requires that fetching
    // names adds nothing to this log.
    const auto before = memory->transferLog().size();
    showDeviceBank (2);
    choose (*page->getKind (0).deviceBankButtons[2], LibrarianFileAction::importBank, files);
    ASSERT_NE (alert(), nullptr);
    EXPECT_EQ (alert()->getAlertId(), 9);
    EXPECT_EQ (alert()->getTitleLabel().getText(), juce::String ("Patch Import Error").toUpperCase());
    EXPECT_EQ (shownMessage(), juce::String ("Not a TRUMIL synthesiser patch.").toUpperCase());
    // Four files before the bad one are good, so the pause gives a transfer started too early time
    // to appear in the log.
    settle (200);
    EXPECT_EQ (memory->transferLog().size(), before);
    EXPECT_TRUE (page->getTransfers().isIdle());
    // The alert has to be closed here, or the next check for an alert would find this one.
    press (alert()->getButton (0));

    // Three good files into bank 2: asked first, then slots 32 to 34 change and 35 stays.
    const auto untouched = memory->item (false, 35);
    choose (*page->getKind (0).deviceBankButtons[2], LibrarianFileAction::importBank, { files[0], files[1], files[2] });
    ASSERT_NE (alert(), nullptr);
    EXPECT_EQ (alert()->getAlertId(), 5);
    EXPECT_EQ (shownMessage(), juce::String ("This will overwrite patches 32 to 34 on this device\n Do you wish to continue?").toUpperCase());
    settle (100);
    EXPECT_EQ (memory->transferLog().size(), before) << "nothing before the answer";
    // Button 1 is the one that continues. Until it is pressed the log must not grow, and
    // afterwards files 0 to 2 land on patches 32 to 34 in the order they were given.
    press (alert()->getButton (1));
    ASSERT_TRUE (idle());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (memory->item (false, 32 + i), patchOf (10 + i)) << i;
    EXPECT_EQ (memory->item (false, 35), untouched);
    EXPECT_TRUE (tab->isEnabled());
}

TEST_F (LibrarianPatchFileDevice, theImportErrorAlertIsPicturedInTheWindow)
{
    // build-tests/snapshots/tabs/librarian/Trumil-device-import-error-alert.png
    editor->setSize (800, 571);
    // The content is built like that of the files imported successfully above, so it is the name
    // with the bar character that leads to the error alert.
    const auto file = writeFile ("Bass|Lead.syx", fileImage (0, 0, patchOf (3)));
    choose (*page->getKind (0).deviceSlots[0], LibrarianFileAction::importSlot, { file });
    ASSERT_NE (alert(), nullptr);
    EXPECT_EQ (alert()->getAlertId(), 9);
    EXPECT_EQ (alert()->getButtonCount(), 1);
    settle (50);
    const auto png = snapshotFolder ("tabs/librarian").getChildFile ("Trumil-device-import-error-alert.png");
    // The test confirms that the picture could be written; it does not compare it with an earlier
    // one, so a change in looks has to be judged by eye.
    EXPECT_TRUE (savePng (editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f), png));
}
} // namespace
} // namespace korvane::test
