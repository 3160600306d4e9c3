// The drop-down menu of the preset pages of the real Zarnel8, Ostral8 and Ostral5 tabs: which
// popup-menu clicks open it and for what (the selection, or a bank), what it offers, and what its
// answers do: Rename edits the clicked slot's name, Export and Import hand the engine the presets
// they act on, each by its own address.

#include "PresetPageTestSupport.h"

namespace korvane::test
{
namespace
{
class PresetPageMenu : public PresetPagePointer
{
protected:
    ~PresetPageMenu() override { juce::PopupMenu::dismissAllActiveMenus(); }

    static juce::StringArray itemsOf (const juce::PopupMenu& menu)
    {
        juce::StringArray items;
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            items.add (juce::String (it.getItem().itemID) + " " + it.getItem().text
                       + (it.getItem().isEnabled ? "" : " (disabled)") + (it.getItem().isTicked ? " (ticked)" : ""));
        return items;
    }

    /** A right-click as the pointer makes it; true when a menu came up (it is closed again, which
        answers it with 0). */
    bool rightClick (juce::Point<float> where, std::function<void()> whilePressed = {})
    {
        pressAt (where, juce::ModifierKeys::rightButtonModifier);
        if (whilePressed)
            whilePressed();
        releasePointer();
        const bool shown = juce::PopupMenu::dismissAllActiveMenus();
        settle (20);
        return shown;
    }

    static juce::StringArray numbersOf (const juce::Array<PresetSlot>& entries)
    {
        juce::StringArray numbers;
        for (const auto& e : entries)
            numbers.add (juce::String (e.getBank()) + "/" + juce::String (e.getSlot()));
        return numbers;
    }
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
    EXPECT_EQ (page->menuSource, 0);
    EXPECT_EQ (pane->selection.size(), 2) << "the right-click keeps the selection as it was";

    // Dismissed: nothing happens.
    EXPECT_EQ (page->transfer->lastAlert(), nullptr);
    EXPECT_FALSE (slot (6).nameLabel.isBeingEdited());

    // "Rename" edits the name of the slot that was clicked.
    page->menuItemChosen (3);
    EXPECT_TRUE (slot (6).nameLabel.isBeingEdited());
    slot (6).nameLabel.hideEditor (true);
}

TEST_P (PresetPageMenu, popupClicksOpenTheMenuOnlyWhereItHasSomethingToActOn)
{
    connectInWindow();
    showLoaded (*page->bankButtons[1], 0, 1);
    select ({ 9 });
    click (*page->bankButtons[0]);
    settle (TwinSynthPresetListSection::clickIntervalMs * 2 + 50);

    // Slot 9 is selected in bank 1, not in the bank shown; the background is no bank.
    EXPECT_FALSE (rightClick (centreOf (slot (9))));
    EXPECT_TRUE (slot (9).isEnabled());
    ASSERT_EQ (pane->selection.size(), 1);
    EXPECT_TRUE (pane->selection[0].isSamePreset ({ {}, 1, 9 })) << "an unselected slot is not selected by it";
    EXPECT_FALSE (rightClick (at (*page, { 3, page->getHeight() - 3 })));

    const int lastBank = patchBanks() - 1;
    page->menuBank = -1;
    ASSERT_TRUE (rightClick (centreOf (*page->bankButtons[lastBank])));
    EXPECT_EQ (page->menuSource, 1);
    EXPECT_EQ (page->menuBank, lastBank);

    // With a kind of one bank, any popup click outside the slots is that bank's.
    showLoaded (page->sequenceKindButton, 1, 0);
    page->menuBank = -1;
    ASSERT_TRUE (rightClick (at (*page, { 3, page->getHeight() - 3 })));
    EXPECT_EQ (page->menuSource, 1);
    EXPECT_EQ (page->menuBank, 0);
    ASSERT_TRUE (rightClick (centreOf (page->sequenceBankButton)));
    EXPECT_EQ (page->menuBank, 0);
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
    ASSERT_TRUE (rightClick (centreOf (*page->bankButtons[2])));
    ASSERT_FALSE (record (0, 2)->namesLoaded);
    ASSERT_TRUE (record (0, 2)->slots[0].isNone());
    const auto bank = page->menuEntries();
    ASSERT_EQ (bank.size(), 100);
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE (bank[i].isSamePreset ({ {}, 2, i })) << i;
}

INSTANTIATE_TEST_SUITE_P (TwinTabs, PresetPageMenu, ::testing::ValuesIn (twinModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
