// The drop-down menu of the preset pages of the real Zarnel8, Ostral8 and Ostral5 tabs: which
// popup-menu clicks open it and for what (the selection, or a bank), what it offers, and what its
// answers do: Rename edits the clicked slot's name, Export and Import hand the engine the presets
// they act on, each by its own address.

#include "support/FindControl.h"
#include "PresetPageTestSupport.h"
#include "support/ScriptedMenuLauncher.h"
#include "support/ScriptedPresetFileDialogs.h"
#include "support/TestSupport.h"
#include "tabs/frame/PresetFiles.h"

namespace korvane::test
{
namespace
{
class PresetPageMenu : public PresetPagePointer
{
protected:
    static juce::StringArray itemsOf (const juce::PopupMenu& menu)
    {
        juce::StringArray items;
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            items.add (juce::String (it.getItem().itemID) + " " + it.getItem().text
                       + (it.getItem().isEnabled ? "" : " (disabled)") + (it.getItem().isTicked ? " (ticked)" : ""));
        return items;
    }

    /** The page in its window, its menus answered by the test. */
    void connectInWindow()
    {
        PresetPagePointer::connectInWindow();
        auto scripted = std::make_unique<ScriptedMenuLauncher>();
        menus = scripted.get();
        page->setMenuLauncher (std::move (scripted));
    }

    /** A right-click as the pointer makes it; true when it opened a menu, which is then answered
        with the item (0: dismissed, as a click elsewhere does). */
    bool rightClick (juce::Point<float> where, std::function<void()> whilePressed = {}, int answer = 0)
    {
        const int before = menus->shown;
        pressAt (where, juce::ModifierKeys::rightButtonModifier);
        if (whilePressed)
            whilePressed();
        releasePointer();
        const bool opened = menus->shown == before + 1 && menus->isOpen();
        if (opened)
            menus->answer (answer);
        settle (5);
        return opened;
    }

    /** The page in its window, with file choosers that answer as the test prepares them. */
    void connectWithDialogs()
    {
        connectInWindow();
        auto scripted = std::make_unique<ScriptedPresetFileDialogs>();
        dialogs = scripted.get();
        page->getTransfer().setFileDialogs (std::move (scripted));
        folder = home.home().getChildFile ("Presets");
        ASSERT_TRUE (folder.createDirectory().wasOk());
    }

    /** Opens the menu with a popup click and picks the item, as the user does. */
    void choose (int item, juce::Point<float> where) { ASSERT_TRUE (rightClick (where, {}, item)); }

    /** Says "Yes" to the question that comes up, then waits until the operation is over. */
    void confirmAndWait()
    {
        ASSERT_TRUE (waitFor ([&] {
            auto* alert = page->getShownBusyAlert();
            return alert != nullptr && alert->getAlertId() == PresetTransfer::confirmAlertId;
        })) << "no confirmation";
        page->getTransfer().lastAlert()->getButton (1)->triggerClick();
        ASSERT_TRUE (waitFor ([&] { return ! page->getTransfer().isPending(); }, 8000));
        if (auto* alert = page->getShownBusyAlert())
            alert->getButton (0)->triggerClick();
        settle (20);
    }

    juce::File fileOf (int bank, int slot) const
    {
        const PresetSlot preset (memory->name (0, bank, slot), bank, slot);
        return folder.getChildFile (PresetFiles::numberText (preset) + "-" + preset.name + ".syx");
    }

    juce::MemoryBlock dumpBytes (int bank, int slot) const
    {
        juce::MemoryBlock block;
        for (const auto& m : memory->dump (0, bank, slot))
            block.append (m.getRawData(), (size_t) m.getRawDataSize());
        return block;
    }

    static juce::StringArray numbersOf (const juce::Array<PresetSlot>& entries)
    {
        juce::StringArray numbers;
        for (const auto& e : entries)
            numbers.add (juce::String (e.getBank()) + "/" + juce::String (e.getSlot()));
        return numbers;
    }

    TempHome home;
    ScriptedMenuLauncher* menus = nullptr;
    ScriptedPresetFileDialogs* dialogs = nullptr;
    juce::File folder;
};
} // namespace

TEST_P (PresetPageMenu, theSelectionMenuOffersRenameAndABanksMenuOnlyExportAndImport)
{
    EXPECT_EQ (itemsOf (TwinSynthPresetSection::buildDropDownMenu (0)), juce::StringArray ({ "1 Export", "2 Import", "3 Rename" }));
    EXPECT_EQ (itemsOf (TwinSynthPresetSection::buildDropDownMenu (1)), juce::StringArray ({ "1 Export", "2 Import" }));
}

TEST_P (PresetPageMenu, aRightClickOnASelectedSlotOpensTheSelectionMenuAndDisablesTheSlotUntilTheRelease)
{
    connectInWindow();
    select ({ 4, 6 });

    bool disabledWhilePressed = false;
    ASSERT_TRUE (rightClick (centreOf (slot (6)), [&] { disabledWhilePressed = ! slot (6).isEnabled(); }));
    EXPECT_TRUE (disabledWhilePressed);
    EXPECT_TRUE (slot (6).isEnabled()) << "enabled again by the release";
    EXPECT_EQ (page->getMenuSource(), 0);
    EXPECT_EQ (menus->items, juce::StringArray ({ "Export", "Import", "Rename" }));
    EXPECT_EQ (pane->getSelection().size(), 2) << "the right-click keeps the selection as it was";

    // Dismissed: nothing happens.
    EXPECT_EQ (page->getTransfer().lastAlert(), nullptr);
    EXPECT_FALSE (slot (6).getNameLabel().isBeingEdited());

    // "Rename" edits the name of the slot that was clicked.
    ASSERT_TRUE (rightClick (centreOf (slot (6)), {}, 3));
    EXPECT_TRUE (slot (6).getNameLabel().isBeingEdited());
    control<juce::Label> (slot (6), "Name").hideEditor (true);
}

TEST_P (PresetPageMenu, popupClicksOpenTheMenuOnlyWhereItHasSomethingToActOn)
{
    connectInWindow();
    showLoaded (bankButton (1), 0, 1);
    select ({ 9 });
    click (bankButton (0));
    waitForClickToEnd();

    // Slot 9 is selected in bank 1, not in the bank shown; the background is no bank.
    EXPECT_FALSE (rightClick (centreOf (slot (9))));
    EXPECT_TRUE (slot (9).isEnabled());
    ASSERT_EQ (pane->getSelection().size(), 1);
    EXPECT_TRUE (pane->getSelection()[0].isSamePreset ({ {}, 1, 9 })) << "an unselected slot is not selected by it";
    EXPECT_FALSE (rightClick (at (*page, { 3, page->getHeight() - 3 })));

    const int lastBank = patchBanks() - 1;
    ASSERT_TRUE (rightClick (centreOf (bankButton (lastBank))));
    EXPECT_EQ (page->getMenuSource(), 1);
    EXPECT_EQ (page->getMenuBank(), lastBank);
    EXPECT_EQ (menus->items, juce::StringArray ({ "Export", "Import" }));

    // With a kind of one bank, any popup click outside the slots is that bank's.
    showLoaded (button ("Seq"), 1, 0);
    ASSERT_TRUE (rightClick (at (*page, { 3, page->getHeight() - 3 })));
    EXPECT_EQ (page->getMenuSource(), 1);
    EXPECT_EQ (page->getMenuBank(), 0);
    ASSERT_TRUE (rightClick (centreOf (button ("Seq Bank"))));
    EXPECT_EQ (page->getMenuBank(), 0);
}

TEST_P (PresetPageMenu, aBanksMenuActsOnEverySlotOfItsBankByItsOwnAddressAndTheSelectionMenuOnTheSelectionInItsOrder)
{
    connectInWindow();
    select ({ 8, 2, 5 });
    ASSERT_TRUE (rightClick (centreOf (slot (2))));
    EXPECT_EQ (numbersOf (page->menuEntries()), juce::StringArray ({ "0/8", "0/2", "0/5" }));
    EXPECT_EQ (page->menuEntries()[0].name, "P0-8");

    // Bank 2 was never shown and stays unreported (the click on its button shows it, and nothing
    // answers): each of its slots still has its address.
    memory->setAnswering (false);
    ASSERT_TRUE (rightClick (centreOf (bankButton (2))));
    ASSERT_FALSE (record (0, 2)->namesLoaded);
    ASSERT_TRUE (record (0, 2)->slots[0].isNone());
    const auto bank = page->menuEntries();
    ASSERT_EQ (bank.size(), 100);
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE (bank[i].isSamePreset ({ {}, 2, i })) << i;
}

TEST_P (PresetPageMenu, theSelectionMenusExportWritesTheSelectedPresetsAndItsImportPutsChosenFilesIntoTheSelectedSlots)
{
    connectWithDialogs();
    select ({ 8, 2 });
    dialogs->answer ({ folder });
    choose (1, centreOf (slot (2)));
    confirmAndWait();
    ASSERT_EQ (dialogs->opened().size(), 1u);
    EXPECT_EQ (dialogs->opened()[0].title, "Export Preset");
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 2);
    for (int s : { 2, 8 })
    {
        juce::MemoryBlock written;
        ASSERT_TRUE (fileOf (0, s).loadFileAsData (written)) << fileOf (0, s).getFullPathName();
        EXPECT_EQ (written, dumpBytes (0, s)) << s;
    }
    EXPECT_TRUE (memory->writes().isEmpty());

    // The files of 8 and 2, chosen in that order, go into the selected slots 41 and 40 in the
    // order they were chosen, the slots in preset order.
    select ({ 41, 40 });
    dialogs->answer ({ fileOf (0, 8), fileOf (0, 2) });
    choose (2, centreOf (slot (40)));
    confirmAndWait();
    ASSERT_EQ (dialogs->opened().size(), 2u);
    EXPECT_EQ (dialogs->opened()[1].title, "Import Presets");
    EXPECT_FALSE (dialogs->opened()[1].foldersAllowed) << "a selection takes files only";
    EXPECT_EQ (memory->writes(), juce::StringArray ({ "0 0 40 P0-8", "0 0 41 P0-2" }));
    EXPECT_EQ (memory->data (0, 0, 40), memory->data (0, 0, 8));
}

TEST_P (PresetPageMenu, aBanksImportTakesAFolderIntoItsFirstSlotsAndAnAnswerOfNoOrNoChoiceDoesNothing)
{
    connectWithDialogs();
    for (int s : { 5, 6 })
        ASSERT_TRUE (PresetFiles::writeFile (fileOf (0, s), memory->dump (0, 0, s)).isEmpty());

    const int bank = patchBanks() - 1;
    dialogs->answer ({ folder });
    choose (2, centreOf (bankButton (bank)));
    confirmAndWait();
    ASSERT_EQ (dialogs->opened().size(), 1u);
    EXPECT_TRUE (dialogs->opened()[0].foldersAllowed) << "a bank takes folders too";
    const auto b = juce::String (bank);
    EXPECT_EQ (memory->writes(), juce::StringArray (juce::String ("0 " + b + " 0 P0-5"), juce::String ("0 " + b + " 1 P0-6")));

    // A cancelled chooser asks nothing; "No" to an export opens no chooser.
    dialogs->cancel();
    choose (2, centreOf (bankButton (bank)));
    settle (50);
    EXPECT_EQ (page->getShownBusyAlert(), nullptr);
    EXPECT_FALSE (page->getTransfer().isPending());

    choose (1, centreOf (bankButton (bank)));
    ASSERT_TRUE (waitFor ([&] { return page->getShownBusyAlert() != nullptr; }));
    page->getTransfer().lastAlert()->getButton (2)->triggerClick();
    settle (50);
    EXPECT_EQ (dialogs->opened().size(), 2u);
    EXPECT_FALSE (page->getTransfer().isPending());
    EXPECT_EQ (memory->writes().size(), 2);
}

TEST_P (PresetPageMenu, aPopupClickOnABankButtonOpensItsMenuAndShowsNoOtherBank)
{
    connectInWindow();
    ASSERT_EQ (page->getShownBank(), 0);
    pressAt (centreOf (bankButton (1)), juce::ModifierKeys::rightButtonModifier);
    releasePointer();
    settle (30);
    ASSERT_TRUE (menus->isOpen());
    EXPECT_EQ (page->getMenuBank(), 1);
    menus->dismiss();
    EXPECT_EQ (page->getShownBank(), 0) << "the popup click is not also a click of the button";
    EXPECT_FALSE (bankButton (1).getToggleState());
    EXPECT_TRUE (bankButton (0).getToggleState());

    // A plain click still shows the bank.
    pressAt (centreOf (bankButton (1)));
    releasePointer();
    EXPECT_EQ (page->getShownBank(), 1);
}

INSTANTIATE_TEST_SUITE_P (TwinTabs, PresetPageMenu, ::testing::ValuesIn (twinModels),
                          [] (const auto& info) { return std::string (info.param.name); });
/** The framework's own menu window on the shared display: the only thing these tests leave to it
    is that a popup click opens one. It exists as soon as the click returns; how long it then
    stays is decided by the display's focus, which other programs share, so nothing waits on it. */
class PresetPageMenuOnTheDisplay : public PresetPagePointer
{
protected:
    ~PresetPageMenuOnTheDisplay() override { juce::PopupMenu::dismissAllActiveMenus(); }
};

TEST_P (PresetPageMenuOnTheDisplay, aPopupClickOnABankButtonOpensTheFrameworksMenuWindow)
{
    connectInWindow();
    pressAt (centreOf (bankButton (1)), juce::ModifierKeys::rightButtonModifier);
    EXPECT_TRUE (juce::PopupMenu::dismissAllActiveMenus());
    releasePointer();
    settle (20);
    EXPECT_FALSE (juce::PopupMenu::dismissAllActiveMenus()) << "the dismissal closed it";
}

INSTANTIATE_TEST_SUITE_P (TwinTabs, PresetPageMenuOnTheDisplay, ::testing::Values (twinModels[0]),
                          [] (const auto& info) { return std::string (info.param.name); });

} // namespace korvane::test
